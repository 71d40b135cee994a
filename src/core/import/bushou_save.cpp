/*
 * Reads a registered-officer save into a fixed array of 1000 records and turns those records into
 * the texts and sort order of the import list. loadBushouSave reads the file and hands its bytes
 * to parseBushouSave, which checks the file kind and copies only whole records. isListed, built on
 * recordBytes and the family-name helpers, decides which records become rows. bushouListRows walks
 * those rows in record order and asks bushouRowTexts for each row's 40 texts, which follow the
 * BushouColumn order. compareBushouCells orders cells when a column is sorted.
 */
#include "import/bushou_save.h"

#include "container/sec_file_kind.h"
#include "text/code_tables.h"
#include "text/value_helpers.h"
#include "util/gb_big5_convert.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstring>

namespace trell {

namespace {

// In BushouColumn order; bushouColumnCaptions translates them one by one.
const char* const kCaptions[kBushouColumnCount] = {
    QT_TRANSLATE_NOOP("BushouImport", "编号"),     QT_TRANSLATE_NOOP("BushouImport", "剧本武将编号"),
    QT_TRANSLATE_NOOP("BushouImport", "武将"),     QT_TRANSLATE_NOOP("BushouImport", "性别"),
    QT_TRANSLATE_NOOP("BushouImport", "容貌"),     QT_TRANSLATE_NOOP("BushouImport", "武器"),
    QT_TRANSLATE_NOOP("BushouImport", "语音"),     QT_TRANSLATE_NOOP("BushouImport", "生年"),
    QT_TRANSLATE_NOOP("BushouImport", "卒年"),     QT_TRANSLATE_NOOP("BushouImport", "统率"),
    QT_TRANSLATE_NOOP("BushouImport", "武力"),     QT_TRANSLATE_NOOP("BushouImport", "智力"),
    QT_TRANSLATE_NOOP("BushouImport", "政治"),     QT_TRANSLATE_NOOP("BushouImport", "枪兵适性"),
    QT_TRANSLATE_NOOP("BushouImport", "骑兵适性"), QT_TRANSLATE_NOOP("BushouImport", "弓兵适性"),
    QT_TRANSLATE_NOOP("BushouImport", "战法"),     QT_TRANSLATE_NOOP("BushouImport", "传授特技"),
    QT_TRANSLATE_NOOP("BushouImport", "重臣特性"), QT_TRANSLATE_NOOP("BushouImport", "血缘"),
    QT_TRANSLATE_NOOP("BushouImport", "父亲"),     QT_TRANSLATE_NOOP("BushouImport", "母亲"),
    QT_TRANSLATE_NOOP("BushouImport", "配偶"),     QT_TRANSLATE_NOOP("BushouImport", "义兄"),
    QT_TRANSLATE_NOOP("BushouImport", "仇敌"),     QT_TRANSLATE_NOOP("BushouImport", "个性"),
    QT_TRANSLATE_NOOP("BushouImport", "类型"),     QT_TRANSLATE_NOOP("BushouImport", "喜欢武具"),
    QT_TRANSLATE_NOOP("BushouImport", "喜欢书籍"), QT_TRANSLATE_NOOP("BushouImport", "喜欢宝物"),
    QT_TRANSLATE_NOOP("BushouImport", "嗜酒"),     QT_TRANSLATE_NOOP("BushouImport", "物欲"),
    QT_TRANSLATE_NOOP("BushouImport", "义理"),     QT_TRANSLATE_NOOP("BushouImport", "爱勇"),
    QT_TRANSLATE_NOOP("BushouImport", "爱才"),     QT_TRANSLATE_NOOP("BushouImport", "相性"),
    QT_TRANSLATE_NOOP("BushouImport", "威名"),     QT_TRANSLATE_NOOP("BushouImport", "品级"),
    QT_TRANSLATE_NOOP("BushouImport", "其他"),     QT_TRANSLATE_NOOP("BushouImport", "其他2"),
};

// The import list shows drinking with a plain "x" for none, as it shows the three likes.
const std::array<QString, 3> kDrinking = {QStringLiteral("x"), QStringLiteral("△"), QStringLiteral("○")};

// A text that is not a number sorts as the none id.
constexpr int kUnparsedSortValue = 65535;

// Base-10 parse. An empty cell, or any text toInt rejects, gets 65535, so empty "剧本武将编号" cells
// sort after every id in ascending order.
int sortNumber(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : kUnparsedSortValue;
}

// Bytes up to the first zero byte.
QByteArrayView zeroTerminated(QByteArrayView bytes)
{
    // Without a zero byte the whole view is kept.
    const qsizetype end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.first(end);
}

// The family name's bytes: at most the first five bytes of the record, up to a zero byte.
QByteArrayView familyBytes(QByteArrayView record)
{
    // Cut to five bytes first, so a five-byte family name with no zero byte still stops there.
    return zeroTerminated(record.first(kBushouFamilyNameSize));
}

// The given name's bytes: from byte 5 up to a zero byte, never past the record.
QByteArrayView givenBytes(QByteArrayView record)
{
    return zeroTerminated(record.sliced(kBushouGivenNameOffset));
}

// Blank as the game's editor trims: every byte up to the space counts as blank.
bool isBlank(QByteArrayView bytes)
{
    // Also true for an empty view, so a family name whose first byte is zero counts as blank.
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) > ' ')
            return false;
    }
    return true;
}

QString nameText(QByteArrayView bytes, const BushouNameStyle& style)
{
    // Both branches decode Big5; the simplified one also converts to simplified characters.
    return style.simplified ? style.convert.BIG5ToGB(bytes) : style.convert.decodeBig5(bytes);
}

TS13E_Bushou recordAt(const BushouSave& save, int r)
{
    TS13E_Bushou rec;
    // Copies the record out of the array; the caller bounds r.
    std::memcpy(&rec, &save.S13E_BushouArr[std::size_t(r)], sizeof rec);
    return rec;
}

// Decimal, the none value of the field's width shown empty.
QString byteOrBlank(Byte v)
{
    // The none value of the field's width shows as an empty cell instead of its number.
    return GetValueStr(v, kNoneByte, QString());
}
QString wordOrBlank(Word v)
{
    return GetValueStr(v, kNoneWord, QString());
}

} // namespace

QByteArrayView BushouSave::recordBytes(int r) const
{
    // An out-of-range r gives an empty view, which bushouName treats as no record.
    if (r < 0 || std::size_t(r) >= S13E_BushouArr.size())
        return {};
    // The view points into S13E_BushouArr and stays valid only while that array is neither
    // reassigned nor destroyed.
    return QByteArrayView(reinterpret_cast<const char*>(&S13E_BushouArr[std::size_t(r)]), kBushouRecordSize);
}

bool BushouSave::isListed(int r) const
{
    // Records past completeRecords are zeros in the array, so they are refused here rather than
    // shown as rows.
    if (r < 0 || r >= completeRecords || std::size_t(r) >= S13E_BushouArr.size())
        return false;
    return !isBlank(familyBytes(recordBytes(r)));
}

std::vector<int> BushouSave::listedRecords() const
{
    std::vector<int> out;
    for (int r = 0; r < completeRecords; ++r) {
        if (isListed(r))
            out.push_back(r);
    }
    return out;
}

BushouLoadOutcome parseBushouSave(QByteArrayView file, BushouSave& out)
{
    // Only the first 32 bytes go to the kind check; a shorter file passes what it has.
    if (GetSecFileKind(file.first(std::min<qsizetype>(file.size(), 32))) != skEntryEdit)
        return {BushouLoadError::NotASave, {}};
    BushouSave save;
    // A fresh zeroed array, so records the file lacks read as zeros.
    save.S13E_BushouArr.assign(std::size_t(kBushouRecordCount), TS13E_Bushou{});
    const qsizetype held =
        std::clamp<qsizetype>(file.size() - kBushouRecordsOffset, 0, qsizetype(kBushouRecordCount) * kBushouRecordSize);
    save.completeRecords = int(held / kBushouRecordSize);
    if (save.completeRecords > 0)
        std::memcpy(save.S13E_BushouArr.data(), file.data() + kBushouRecordsOffset,
                    std::size_t(save.completeRecords) * kBushouRecordSize);
    // out is assigned only after every step has succeeded.
    out = std::move(save);
    return {};
}

BushouLoadOutcome loadBushouSave(const QString& path, BushouSave& out)
{
    // Checked first, so a missing path or a directory is reported as Missing rather than as an
    // open error.
    if (!QFileInfo(path).isFile())
        return {BushouLoadError::Missing, {}};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {BushouLoadError::Io, f.errorString()};
    // Reads no more than a full save's size, however large the file.
    const QByteArray bytes = f.read(kBushouSaveSize);
    // The read can fail after a successful open; the device's error state shows it.
    if (f.error() != QFileDevice::NoError)
        return {BushouLoadError::Io, f.errorString()};
    BushouSave save;
    const BushouLoadOutcome r = parseBushouSave(bytes, save);
    if (!r.ok())
        return r;
    // The name is stored only for a save that parsed.
    save.fileName = path;
    out = std::move(save);
    return r;
}

QStringList bushouColumnCaptions()
{
    QStringList out;
    out.reserve(kBushouColumnCount);
    for (const char* c : kCaptions)
        out << QCoreApplication::translate("BushouImport", c);
    return out;
}

bool bushouColumnNumeric(int column)
{
    switch (column) {
    case bcRecord:
    case bcTargetId:
    case bcCG:
    case bcBirth:
    case bcDie:
    case bcGovern:
    case bcForce:
    case bcIntellect:
    case bcPolitic: return true;
    default: return false;
    }
}

int compareBushouCells(int column, const QString& a, const QString& b)
{
    if (bushouColumnNumeric(column)) {
        const int x = sortNumber(a);
        const int y = sortNumber(b);
        // Three-way result on the parsed integers; equal numbers, including two texts that do not
        // parse, compare as 0.
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Text columns compare case-insensitively through QString::compare.
    return a.compare(b, Qt::CaseInsensitive);
}

QString bushouName(const BushouSave& save, int r, const BushouNameStyle& style)
{
    const QByteArrayView rec = save.recordBytes(r);
    if (rec.isEmpty())
        return QString();
    // Family and given name are decoded separately and joined with no separator.
    return nameText(familyBytes(rec), style) + nameText(givenBytes(rec), style);
}

QStringList bushouRowTexts(const BushouSave& save, int r, const RefLists& names, const BushouNameStyle& style)
{
    QStringList t;
    if (r < 0 || std::size_t(r) >= save.S13E_BushouArr.size())
        return t;
    const TS13E_Bushou b = recordAt(save, r);
    const QStringList& officers = names[nlGeneral];
    const QStringList& tactics = names[nlTactic];
    t.reserve(kBushouColumnCount);
    // The second text stays empty; the target id is the dialog's to fill.
    t << QString::number(r) << QString() << bushouName(save, r, style);
    t << GetArrName(b.Sex, codes::Sex) << wordOrBlank(b.CG) << GetArrName(b.Weapon, codes::Weapon)
      << GetArrName(b.Voice, codes::Voice) << wordOrBlank(b.Birth) << wordOrBlank(b.Die);
    t << byteOrBlank(b.InitGovern) << byteOrBlank(b.InitForce) << byteOrBlank(b.InitIntellect)
      << byteOrBlank(b.InitPolitic);
    t << GetArrName(b.GunSuitable, codes::Rank) << GetArrName(b.RideSuitable, codes::Rank)
      << GetArrName(b.BowSuitable, codes::Rank);
    // A tactic id beyond the tactic list shows as empty.
    t << (b.TacticID < tactics.size() ? tactics.at(b.TacticID) : QString());
    t << GetArrName(b.TeachSpEff, codes::Specialty) << GetLstName(b.MinisterSpEff, names[nlMinister]);
    t << GetLstName(b.Bloodline, officers) << GetLstName(b.Father, officers) << GetLstName(b.Mother, officers)
      << GetLstName(b.Wife, officers) << GetLstName(b.Brother, officers) << GetLstName(b.Enemy, officers);
    t << GetArrName(b.Character, codes::Character) << GetArrName(b.aType, codes::OfficerType)
      << GetArrName(b.bLWeapon, codes::YesNo) << GetArrName(b.bLBook, codes::YesNo)
      << GetArrName(b.bLTreasure, codes::YesNo) << GetArrName(b.Sot, kDrinking)
      << GetArrName(b.Material, codes::Material);
    t << GetArrName(b.YiLi, codes::Regard) << GetArrName(b.AiYong, codes::Regard) << GetArrName(b.AiCai, codes::Regard);
    t << QString::number(b.Personality) << GetLstName(b.Prestige, names[nlPrestige]) << GetArrName(b.Grade, codes::Rank)
      << QString::number(b.Other) << QString::number(b.Other2);
    return t;
}

std::vector<BushouListRow> bushouListRows(const BushouSave& save, const RefLists& names, const BushouNameStyle& style)
{
    std::vector<BushouListRow> rows;
    // Only listed records become rows, so there can be fewer rows than completeRecords.
    for (const int r : save.listedRecords())
        rows.push_back({r, bushouRowTexts(save, r, names, style)});
    return rows;
}

} // namespace trell
