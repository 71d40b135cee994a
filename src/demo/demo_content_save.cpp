// The demo's registered-officer save (editdata_pk.s13): ten officers a player made up, with
// traditional-character names in Big5 as the game writes them, spread over the 1000 records so
// that empty records lie between and after them.
#include "demo_content.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <cstring>

namespace trell::demo {

namespace {

// kSaveRecords is used as the byte offset of record 0. Records follow it back to back, so the
// whole save is 62080 + 1000 × 1124 = 1,186,080 bytes.
constexpr int kSaveRecords = 62080;
constexpr int kSaveRecordSize = 1124;
constexpr int kSaveRecordCount = 1000;

// Big5 bytes of a text (without terminator); the demo's names are all in Big5.
QByteArray toBig5(const QString& text)
{
    // A converter is opened and closed on every call. If opening fails, the result is empty, so
    // putText writes nothing and the field stays zero.
    UErrorCode err = U_ZERO_ERROR;
    UConverter* conv = ucnv_open("Big5", &err);
    if (U_FAILURE(err))
        return {};
    // With the STOP callback, a character that Big5 cannot map makes the conversion fail rather
    // than be replaced by a substitute. The whole text then comes back empty.
    ucnv_setFromUCallBack(conv, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    // Four bytes per UTF-16 unit plus four is more than the at most two bytes per character that
    // Big5 needs. The buffer is therefore never too small for the conversion.
    QByteArray out(text.size() * 4 + 4, '\0');
    // n counts only the bytes written, not a terminator, so truncating to n leaves exactly the
    // encoded text.
    const int32_t n = ucnv_fromUChars(conv, out.data(), int32_t(out.size()),
                                      reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()), &err);
    ucnv_close(conv);
    if (U_FAILURE(err))
        return {};
    out.truncate(n);
    return out;
}

// Holds one record's fields in the order the initializers of kRegistered list them. record is the
// record index, from 0 to 999.
struct Registered {
    int record;
    const char* family; // traditional characters
    const char* given;
    Byte sex;
    Word cg;
    Byte weapon, voice;
    Word birth, death;
    Byte gov, force, intel, pol;
    Byte gun, ride, bow;
    Word tactic;
    std::pair<int, int> specialties[3]; // specialty id and level; level 0 ends the list
    Byte teach, minister;
    Word bloodline, father, mother, spouse, other, enemy, brother, other2;
    Byte character, type, likeWeapon, likeBook, likeTreasure, sot, material, yiLi, aiYong, aiCai, compat;
    Byte renown, grade;
};

// The automatic numbering puts record r at officer id r + 700 (r < 150) or r + 1165, so the
// relations between registered officers name those ids; others name officers of the demo roster.
const Registered kRegistered[] = {
    {0,   "趙", "翊", 0,     1800,  4,   1, 180,   240,   82, 91, 60, 45, 3, 2, 1, 12, {{11, 3}, {12, 2}},
     255, 255,  700,  65535, 65535, 701, 0, 65535, 65535, 0,  2,  1,  1,  0, 0, 1, 1,  3,
     4,   2,    40,   255,   2},
    {1, "張", "蕙",  1,     1801,  0,   11, 184,   245,   60, 55, 78, 72, 1, 0, 2, 190, {{0, 2}, {8, 4}},
     8, 9,    65535, 65535, 65535, 700, 0,  65535, 65535, 0,  1,  0,  0,  1, 1, 0, 1,   2,
     2, 3,    42,    255,   1},
    {3,   "趙", "霆",  0, 1802,  7,     5, 195, 250, 70, 74, 66, 58, 2, 2, 1, 70, {{3, 1}}, 255, 255, 700,
     700, 701,  65535, 0, 65535, 65535, 0, 1,   1,   1,  0,  0,  0,  1, 2, 3, 2,  40,       255, 1},
    {7,  "關", "霖",  0,     1803,  6,     3, 178, 236, 88, 94, 52, 40, 3, 3, 0, 5, {{9, 4}, {11, 5}, {17, 3}},
     17, 17,   65535, 65535, 65535, 65535, 0, 12,  707, 0,  2,  1,  1,  0, 0, 2, 0, 4,
     4,  1,    75,    10,    3},
    {20,    "孫",  "鑄",  0, 1804,  1,   0, 186, 230, 74, 79, 63, 50, 2, 1, 2, 130, {{10, 2}}, 255, 255, 65535,
     65535, 65535, 65535, 3, 65535, 707, 7, 0,   1,   0,  0,  1,  1,  1, 2, 2, 2,   90,        255, 1},
    {150, "諸葛", "謙",  0,     1805,  10,   7, 181,   234,   68, 35, 96, 90, 0, 0, 1, 220, {{5, 3}, {6, 4}, {19, 5}},
     19,  2,      65535, 65535, 65535, 1316, 0, 65535, 65535, 0,  1,  0,  0,  1, 0, 0, 0,   3,
     2,   4,      12,    40,    3},
    {151, "陳", "嬋",  1,     1806,  0,    12, 186,   242,   58, 62, 74, 80, 1, 1, 1, 200, {{1, 2}, {2, 3}},
     255, 8,    65535, 65535, 65535, 1315, 0,  65535, 65535, 0,  0,  0,  0,  1, 1, 0, 1,   2,
     3,   3,    14,    255,   1},
    {400, "馬", "驍",  0,     1807,  5,     2, 183,   238,   80, 88, 45, 36, 2, 3, 1, 95, {{12, 3}, {18, 2}},
     255, 15,   65535, 65535, 65535, 65535, 0, 65535, 65535, 0,  3,  1,  1,  0, 0, 2, 2,  2,
     4,   1,    120,   255,   2},
    {500, "司馬", "鏡",  0,     1808,  10,    8, 175,   232,   62, 30, 89, 93, 0, 0, 0, 235, {{0, 4}, {13, 2}},
     0,   10,     65535, 65535, 65535, 65535, 0, 65535, 65535, 0,  1,  0,  0,  1, 1, 0, 1,   3,
     1,   4,      60,    255,   2},
    {999,   "劉",  "驥",  0, 1809,  9,     4, 190, 248, 66, 76, 58, 47, 1, 1, 3, 150, {{16, 2}}, 255, 255, 65535,
     65535, 65535, 65535, 0, 65535, 65535, 0, 0,   1,   1,  0,  0,  1,  1, 2, 2, 2,   100,       255, 1},
};

// Keeps only the low 8 bits of v.
void put8(QByteArray& b, int pos, int v)
{
    b[pos] = char(Byte(v));
}

void put16(QByteArray& b, int pos, int v)
{
    // Copies the Word in host byte order through memcpy, so pos need not be aligned.
    const Word w = Word(v);
    std::memcpy(b.data() + pos, &w, 2);
}

// Writes at most room − 1 bytes. The save is zero-filled, so at least one zero byte always follows
// the text inside its field. For example, a family field with room 5 takes at most 4 bytes, which
// is two double-byte characters.
void putText(QByteArray& b, int pos, const char* utf8, int room)
{
    const QByteArray big5 = toBig5(QString::fromUtf8(utf8)).left(room - 1);
    std::memcpy(b.data() + pos, big5.constData(), std::size_t(big5.size()));
}

} // namespace

QByteArray makeRegisteredOfficerSave()
{
    // Zero-filling makes every record not listed in kRegistered an empty record. It also zeroes
    // every byte that the loop below skips.
    QByteArray save(kSaveRecords + kSaveRecordCount * kSaveRecordSize, '\0');
    // The 12 signature bytes are copied without a terminator; the byte after them is already zero.
    std::memcpy(save.data(), "BushouCustom", 12);
    for (const Registered& r : kRegistered) {
        // For example, record 150 starts at 62080 + 150 × 1124 = 230,680.
        const int base = kSaveRecords + r.record * kSaveRecordSize;
        // The family name takes bytes 0 to 4 and the given name bytes 5 to 13. Bytes 14 to 1053
        // are left zero.
        putText(save, base + 0, r.family, 5);
        putText(save, base + 5, r.given, 9);
        put8(save, base + 1054, r.sex);
        put16(save, base + 1055, r.cg);
        put8(save, base + 1057, r.weapon);
        put8(save, base + 1058, r.voice);
        put16(save, base + 1059, r.birth);
        put16(save, base + 1061, r.death);
        put8(save, base + 1063, r.gov);
        put8(save, base + 1064, r.force);
        put8(save, base + 1065, r.intel);
        put8(save, base + 1066, r.pol);
        put8(save, base + 1067, r.gun);
        put8(save, base + 1068, r.ride);
        put8(save, base + 1069, r.bow);
        put16(save, base + 1070, r.tactic);
        // Each specialty id is an offset into a level table starting at byte 1072 and ending
        // before teach at 1092. For example, {11, 3} writes 3 at base + 1083. Entries with level 0
        // are skipped, including the array slots left as {0, 0} by shorter initializers.
        for (const auto& [id, level] : r.specialties)
            if (level > 0)
                put8(save, base + 1072 + id, level);
        put8(save, base + 1092, r.teach);
        put8(save, base + 1093, r.minister);
        put16(save, base + 1094, r.bloodline);
        put16(save, base + 1096, r.father);
        put16(save, base + 1098, r.mother);
        put16(save, base + 1100, r.spouse);
        put16(save, base + 1102, r.other);
        put16(save, base + 1104, r.enemy);
        put16(save, base + 1106, r.brother);
        put16(save, base + 1108, r.other2);
        put8(save, base + 1110, r.character);
        put8(save, base + 1111, r.type);
        put8(save, base + 1112, r.likeWeapon);
        put8(save, base + 1113, r.likeBook);
        put8(save, base + 1114, r.likeTreasure);
        put8(save, base + 1115, r.sot);
        put8(save, base + 1116, r.material);
        put8(save, base + 1117, r.yiLi);
        put8(save, base + 1118, r.aiYong);
        put8(save, base + 1119, r.aiCai);
        put8(save, base + 1120, r.compat);
        // Byte 1121 is not written and stays zero.
        put8(save, base + 1122, r.renown);
        put8(save, base + 1123, r.grade);
    }
    return save;
}

} // namespace trell::demo
