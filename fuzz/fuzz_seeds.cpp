// fuzz_seeds DIR: writes seed corpora for the fuzz targets into DIR/<target>/.

#include "container/table_directory.h"
#include "demo_content.h"
#include "demo_folder.h"
#include "import/bushou_save.h"
#include "settings/ref_lists.h"
#include "table/table_file.h"
#include "util/text_file.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <memory>

using namespace trell;

namespace {

// A blob of the mode with its header words and zero tables: small once packed.
QByteArray plainBlob(TKT_SecMode mode, int secId)
{
    // Starts from zeros of the full mode size. The kind word goes into the first two bytes and two
    // fixed 32-bit values go at offsets 8 and 16, all in the host's byte order through memcpy.
    QByteArray b(qsizetype(SecnSizes[mode]), '\0');
    const std::uint16_t kind = SecnKindWords[mode];
    const std::uint32_t v305 = 305, v6948 = 6948;
    std::memcpy(b.data(), &kind, 2);
    std::memcpy(b.data() + 8, &v305, 4);
    std::memcpy(b.data() + 16, &v6948, 4);
    // secId is stored as one byte at the offset secnOffset gives for slotGlobalInfo, truncated by
    // the char cast: -1 becomes 0xFF and 101 stays 101.
    b[qsizetype(secnOffset(mode, slotGlobalInfo))] = char(secId);
    return b;
}

// Creates the directory with its parents, then writes the whole file, replacing any older one.
// Returns false when opening fails or when fewer bytes than data holds were written. The result of
// mkpath is not checked, so a missing directory shows up as an open failure.
bool put(const QString& dir, const QString& name, const QByteArray& data)
{
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// The first byte of a table_import input picks the list by its place in listDescs().
QByteArray listByte(const QString& name)
{
    // The index is written as a single byte, so it can only name lists at places 0 to 255. A name
    // that is not found yields 0, the same byte as the first list.
    const auto& lists = listDescs();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (lists[i].name == name)
            return QByteArray(1, char(i));
    }
    return QByteArray(1, '\0');
}

// A few records of some tables of the demo's shared scenario as the export writes them, and filters.
bool tableSeeds(const QString& dir)
{
    // Loads the demo's shared scenario the same way as the text benchmark, so the exported records
    // have real contents.
    auto s = std::make_unique<Scenario>();
    s->msSecData = demo::makeBlob(stSharePK, -1);
    s->SecInfo.s_SecMode = stSharePK;
    s->SecInfo.S_FileName = QStringLiteral("seed");
    if (!LoadSecnTables(*s, stSharePK))
        return false;
    RefLists names;
    // The path names a folder inside the seed directory that this program never creates.
    LoadInfoLst(names, QDir(dir).filePath(QStringLiteral("no-DataRes")));
    const struct {
        const char* list;
        std::vector<int> ids;
        TableFormat format;
        bool withText;
    } seeds[] = {{"lvCity", {0, 1, 2}, TableFormat::Tsv, true},
                 {"lvTactical", {0}, TableFormat::Csv, false},
                 {"lvGenRecom", {0, 1, 2}, TableFormat::Tsv, false},
                 {"lvGeneral", {5}, TableFormat::Csv, true}};
    // ok short-circuits: once an export or a write fails, the remaining seeds are neither exported
    // nor written, and the function returns false.
    bool ok = true;
    for (const auto& seed : seeds) {
        const QString name = QString::fromLatin1(seed.list);
        TableExportOptions options;
        options.ids = seed.ids;
        options.format = seed.format;
        options.withText = seed.withText;
        const TableExport e = exportTable(*findList(name), TextContext{*s, names}, options);
        ok = ok && e.ok() && put(dir, name, listByte(name) + e.data);
    }
    // The filter seed is the lvGeneral list byte followed by filter text, in place of exported
    // records.
    return ok &&
           put(dir, QStringLiteral("filter"), listByte(QStringLiteral("lvGeneral")) + "武力>=90 武将:\"曹 操\" 5");
}

} // namespace

int main(int argc, char* argv[])
{
    // Exactly one argument, the corpus root, is accepted; anything else exits with 2 and writes
    // nothing.
    if (argc != 2)
        return 2;
    const QString root = QString::fromLocal8Bit(argv[1]);
    QByteArray small(20000, '\0');
    // A slowly rising ramp that wraps every 256 values. i*7/13 keeps each value for one or two
    // bytes: i = 0 and 1 give 0, and i = 13 gives 7. The data therefore packs well without being a
    // single repeated byte.
    for (qsizetype i = 0; i < small.size(); ++i)
        small[i] = char(i * 7 / 13);
    const QString ku = root + QStringLiteral("/kind_unpack");
    // Each seed is written only while ok is still true, so the first failed write stops every
    // later one and main returns 1.
    bool ok = put(ku, QStringLiteral("packed"), demo::packZp(small, 4096, 2)) &&
              put(ku, QStringLiteral("shared_head"), plainBlob(stSharePK, -1).left(64)) &&
              put(ku, QStringLiteral("bushou"), QByteArray("BushouCustom")) &&
              put(ku, QStringLiteral("sig7"), QByteArray("\x53\x1D\x52\x96\xDD\x3F\x00\x5E\xB0\x1F\x29\xED", 12));
    const QString dlc = root + QStringLiteral("/dlc_open");
    ok = ok && put(dlc, QStringLiteral("packed"), demo::packZp(plainBlob(stSecPK, 30), 131072, 2)) &&
         put(dlc, QStringLiteral("packed_small_chunks"), demo::packZp(plainBlob(stSecPK, 101), 65536));
    const QString sec = root + QStringLiteral("/sec_file");
    ok = ok && put(sec, QStringLiteral("shared"), plainBlob(stSharePK, -1).left(512)) &&
         put(sec, QStringLiteral("independent"), plainBlob(stSecPK, 101).left(512));
    ok = ok && tableSeeds(root + QStringLiteral("/table_import"));
    // Patches: one of each kind of line, and one across modes.
    const QString pr = root + QStringLiteral("/patch_reader");
    ok = ok &&
         put(pr, QStringLiteral("shared"),
             "trellmoor-patch\t1\tstSharePK\tstSharePK\nlist\tid\tfield\told\tnew\tname\n"
             "lvGeneral\t3\tInitForce\t0\t77\t\xE6\x9B\xB9\nlvGeneral\t3\tYLValue\t0\t-12\t\n"
             "lvCity\t7\tMoney\t0\t3000000000\t\nlvGlobalInfo\t0\tUnk9[1]\t0\t5\t\n# note\r\n") &&
         put(pr, QStringLiteral("across"),
             "trellmoor-patch\t1\tstSecPK\tstSecPK\nlvI_General\t5\tLoyal\t0\t9\nlvCorps\t2\tPowerID\t0\t1\n");
    // The third byte picks the size the import target stretches the seed to: 2 is within bounds.
    auto importSeed = [](TKT_SecMode mode, int secId) {
        // Only the first 512 bytes are kept, because the secn_import target tiles its input up to
        // the mode's size itself.
        QByteArray b = plainBlob(mode, secId).left(512);
        // The import target takes pick = data[2] % 8, so 2 gives pick 2 and a length of the mode's
        // size plus 2 % 41 = 2. That is inside the allowed slack, so the stretched seed may be
        // classified as a scenario without tripping the target's bounds check.
        b[2] = 2;
        return b;
    };
    const QString imp = root + QStringLiteral("/secn_import");
    ok = ok && put(imp, QStringLiteral("base_game"), importSeed(stDefSec, 0)) &&
         put(imp, QStringLiteral("shared"), importSeed(stSharePK, -1)) &&
         put(imp, QStringLiteral("independent"), importSeed(stSecPK, 101));
    // Registered officers: flags, first record, number, then the records from the first one on.
    const QByteArray save = demo::makeRegisteredOfficerSave();
    // Cuts count whole records out of the demo save, starting at record first; past the end of the
    // save, mid returns fewer bytes or none.
    auto records = [&save](int first, int count) {
        return save.mid(kBushouRecordsOffset + qsizetype(first) * kBushouRecordSize,
                        qsizetype(count) * kBushouRecordSize);
    };
    const QString reg = root + QStringLiteral("/registered");
    // Each registered seed is five header bytes in the target's flags, first-record and number
    // layout, followed by the records from that first record on. record_999_cut keeps at most 1100
    // bytes of its record.
    ok = ok && put(reg, QStringLiteral("records_0_1"), QByteArray("\x00\x00\x00\xE8\x03", 5) + records(0, 2)) &&
         put(reg, QStringLiteral("record_150_simplified"), QByteArray("\x25\x96\x00\x10\x00", 5) + records(150, 1)) &&
         put(reg, QStringLiteral("record_999_cut"),
             QByteArray("\x06\xE7\x03\x00\x00", 5) + records(999, 1).left(1100)) &&
         put(reg, QStringLiteral("colours"), defaultColorLines().join(QLatin1Char('\n')).toUtf8());
    const QString text = root + QStringLiteral("/text_settings");
    const QString ini =
        QStringLiteral("; mine\r\n[Config]\r\nGamePath=D:\\游戏\\\r\nWidth=$400\r\nBackupKeep=3\r\n[Recent]\r\n"
                       "File1=D:\\游戏\\\r\nScenario1=101\r\nFile2=/x/a.s13\r\nFile3=/x/./a.s13\r\n");
    // The same settings text in UTF-8 with and without a byte-order mark, short lists in three
    // encodings, and a colour list whose last line has no tab.
    ok = ok && put(text, QStringLiteral("ini_utf8"), ini.toUtf8()) &&
         put(text, QStringLiteral("ini_utf8_bom"), "\xEF\xBB\xBF" + ini.toUtf8()) &&
         put(text, QStringLiteral("list_utf16"),
             encodeText(QStringLiteral("襄平\r\n北平\r\n蓟\r\n"), TextEncoding::Utf16LE)) &&
         put(text, QStringLiteral("list_utf16be"), encodeText(QStringLiteral("襄平\n北平\n"), TextEncoding::Utf16BE)) &&
         put(text, QStringLiteral("list_gb18030"),
             encodeText(QStringLiteral("襄平\r\n北平\r\n"), TextEncoding::Gb18030)) &&
         put(text, QStringLiteral("colors"), QByteArray("\\CR\t#E73333\r\n\\CG\t#33E733\r\nbad line\r\n"));
    // Returns 0 only when every seed file was written.
    return ok ? 0 : 1;
}
