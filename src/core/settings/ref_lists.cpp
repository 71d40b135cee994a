/*
 * Loads the name lists, the colour list and the tactic template from DataRes, and writes the
 * officer names back. loadAll() goes through kSpecs in NameListId order and reads each file
 * through a resolver, either AppPaths::dataFile() or a fixed folder. It then pads each list with
 * numbered default names up to the spec's length, so any id below that length has an entry.
 * generalNamesSource holds where the officer names were read from. saveGeneralNames() writes there
 * when it can, otherwise into userDataRes, and afterwards sets generalNamesSource to the path it
 * wrote.
 */
#include "settings/ref_lists.h"

#include "util/text_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <functional>

namespace trell {

namespace {

// The default names' prefixes are shown in the interface's language (a program without
// translations, such as the command line, keeps them Chinese).
constexpr NameListSpec kSpecs[kNameListCount] = {
    {"兵种.txt", kArmCount, QT_TRANSLATE_NOOP("NameList", "兵种")},
    {"部落效果.txt", kTribeTypeCount, QT_TRANSLATE_NOOP("NameList", "部落类型")},
    {"部落类型.txt", kTribeTypeCount, QT_TRANSLATE_NOOP("NameList", "部落类型说明")},
    {"部落名.txt", kTribeCount, QT_TRANSLATE_NOOP("NameList", "部落")},
    {"名品.txt", kItemsCount, QT_TRANSLATE_NOOP("NameList", "名品")},
    {"城市.txt", kCityCount, QT_TRANSLATE_NOOP("NameList", "城市")},
    {"战法.txt", kTacticCount, QT_TRANSLATE_NOOP("NameList", "战法")},
    {"武将.txt", kGeneralCount, nullptr},
    {"官爵.txt", 82, QT_TRANSLATE_NOOP("NameList", "官爵")},
    {"都市技术.txt", kCityTechCount, QT_TRANSLATE_NOOP("NameList", "都市技术")},
    {"绊.txt", kBondCount, QT_TRANSLATE_NOOP("NameList", "绊")},
    {"国号.txt", 43, QT_TRANSLATE_NOOP("NameList", "国号")},
    {"重臣.txt", kMinisterCount, QT_TRANSLATE_NOOP("NameList", "重臣特性")},
    {"威名.txt", kPrestigeCount, QT_TRANSLATE_NOOP("NameList", "威名")},
    {"战术.txt", kTacticalCount, QT_TRANSLATE_NOOP("NameList", "战术")},
    {"君令.txt", kMonarchCmdCount, QT_TRANSLATE_NOOP("NameList", "君令")},
    {"关隘.txt", kPassCount, nullptr},
};

// These lines are used unchanged as the colour list when the colour list file is absent.
const char* const kDefaultColors[] = {
    "[0x1B][0x43][0x30]\t#060302", "[0x1B][0x43][0x31]\t#7CE6D8",    "[0x1B][0x43][0x32]\t#BF1F49",
    "[0x1B][0x43][0x33]\t#D01FCE", "[0x1B][0x43][0x34]\t#16B20A",    "[0x1B][0x43][0x35]\t#25D6D6",
    "[0x1B][0x43][0x36]\t#E7C43C", "[0x1B][0x43][0x37]\t#EDEDED",    "[0x1B][0x43][0x38]\t#4A4746",
    "[0x1B][0x43][0x39]\t#EDEDED", "[0x1B][0x43][0x3A-3F]\t#060302", "[0x1B][0x43][0x40]\t#060302",
    "[0x1B][0x43][0x41]\t#79E1D4", "[0x1B][0x43][0x42]\t#E73333",    "[0x1B][0x43][0x43]\t#625D5D",
    "[0x1B][0x43][0x44]\t#BCA654", "[0x1B][0x43][0x45]\t#CBC396",    "[0x1B][0x43][0x46]\t#351716",
    "[0x1B][0x43][0x47]\t#332B1B", "[0x1B][0x43][0x48]\t#332B1B",    "[0x1B][0x43][0x49]\t#060302",
    "[0x1B][0x43][0x4A]\t#98C8C9", "[0x1B][0x43][0x4B]\t#34466C",    "[0x1B][0x43][0x4C]\t#A2C974",
    "[0x1B][0x43][0x4D]\t#338C17", "[0x1B][0x43][0x4E]\t#755D0F",    "[0x1B][0x43][0x4F]\t#C0BFBF",
    "[0x1B][0x43][0x50]\t#A19F9F", "[0x1B][0x43][0x51]\t#D5D0AC",    "[0x1B][0x43][0x52]\t#BCA654",
    "[0x1B][0x43][0x53]\t#C99B16", "[0x1B][0x43][0x54]\t#6F6A69",    "[0x1B][0x43][0x55]\t#C0BFBF",
    "[0x1B][0x43][0x56]\t#8F5628", "[0x1B][0x43][0x57]\t#060302",    "[0x1B][0x43][0x58]\t#351716",
    "[0x1B][0x43][0x59]\t#332B1B", "[0x1B][0x43][0x5A]\t#EDEDED",    "[0x1B][0x43][0x5B-5F]\t#060302",
    "[0x1B][0x43][0x60]\t#060302", "[0x1B][0x43][0x61]\t#332B1B",    "[0x1B][0x43][0x62]\t#C74A4A",
    "[0x1B][0x43][0x63]\t#671110", "[0x1B][0x43][0x64]\t#CB5428",    "[0x1B][0x43][0x65]\t#46B243",
    "[0x1B][0x43][0x66]\t#878686", "[0x1B][0x43][0x67]\t#928F8F",    "[0x1B][0x43][0x68]\t#060302",
};
// The table must hold exactly 48 lines; adding or dropping one stops the build.
static_assert(sizeof(kDefaultColors) / sizeof(kDefaultColors[0]) == 48);

// Template layout: length byte, nine tag characters, a zero, the record size, the record count.
constexpr int kTplHeaderSize = 17;
// The tag has nine characters, which matches the length byte 9 that LoadTacticTemplate expects in
// front of it.
constexpr char kTplTag[] = "TacticsMD";
// The record count in the header is 16 bits, so no valid template needs more than 65535 records;
// bytes beyond this size are never read.
constexpr qint64 kTplMaxSize = kTplHeaderSize + qint64(65535) * qint64(sizeof(TS13Tactic));

using Resolver = std::function<QString(const QString& fileName)>;

// Reads a list file into `list`. A missing file leaves the list empty; an unreadable one too,
// with a line in `problems`.
void loadListFile(const QString& path, QStringList& list, QStringList& problems)
{
    list.clear();
    // A missing file is not a problem: the list stays empty and is padded later.
    if (!QFileInfo(path).isFile())
        return;
    DecodedText d;
    QString error;
    if (!readTextFile(path, d, &error)) {
        // The problem is recorded and loading carries on with the next list.
        problems << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), error);
        return;
    }
    list = splitLines(d.text);
}

QStringList loadAll(RefLists& lists, const Resolver& resolve)
{
    QStringList problems;
    for (int i = 0; i < kNameListCount; ++i) {
        const auto id = NameListId(i);
        const NameListSpec& info = kSpecs[i];
        const QString path = resolve(QString::fromUtf8(info.file));
        QStringList& list = lists[id];
        loadListFile(path, list, problems);
        if (id == nlGeneral)
            lists.generalNamesSource = QFileInfo(path).isFile() ? path : QString();
        // Specs with no prefix (the officers and the passes) are padded with empty strings. For
        // example, a city file of 3 lines gets entries "<prefix>3", "<prefix>4" and so on up to
        // kCityCount − 1.
        FillDefNames(info.prefix ? QCoreApplication::translate("NameList", info.prefix) : QString(), info.length, list);
        if (id == nlTactic)
            FillDefNames(QCoreApplication::translate("NameList", kTacticLandingPrefix), kTacticNameCount, list);
    }
    const QString colorPath = resolve(QString::fromUtf8(kColorListFile));
    // The colour list is never padded. An unreadable file leaves it empty and is reported as a
    // problem; the default lines are used only when there is no file at all.
    if (QFileInfo(colorPath).isFile())
        loadListFile(colorPath, lists.colors, problems);
    else
        lists.colors = defaultColorLines();
    return problems;
}

// TrimRight of the Delphi runtime: removes every character up to and including the blank.
void trimRight(QString& s)
{
    qsizetype n = s.size();
    // Every code point up to the blank counts, CR, LF and tab included, so the CR LF after the
    // last entry and any empty entries at the end are removed.
    while (n > 0 && s.at(n - 1).unicode() <= u' ')
        --n;
    s.truncate(n);
}

// Lines of a text as a multi-line text control sees them: CR LF, CR and LF each end a line.
QStringList controlLines(const QString& text)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    QString cur;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // For example, "a\r\nb\rc" gives the lines "a", "b" and "c"; a CR LF pair ends only one
        // line.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << cur;
            cur.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            cur += c;
        }
    }
    lines << cur; // the text was trimmed: it never ends with a line break
    return lines;
}

} // namespace

const NameListSpec& nameListSpec(NameListId id)
{
    return kSpecs[id];
}

void FillDefNames(const QString& prefix, int count, QStringList& list)
{
    // Padding starts at the current size, so loaded names are kept and the numbers follow their
    // index: a list of 2 with count 4 gains "<prefix>2" and "<prefix>3".
    for (qsizetype n = list.size(); n < count; ++n)
        list.append(prefix + QString::number(n));
}

QStringList LoadInfoLst(RefLists& lists, const AppPaths& paths)
{
    return loadAll(lists, [&paths](const QString& f) { return paths.dataFile(f); });
}

QStringList LoadInfoLst(RefLists& lists, const QString& dataResDir)
{
    return loadAll(lists, [&dataResDir](const QString& f) { return QDir(dataResDir).filePath(f); });
}

QStringList defaultColorLines()
{
    QStringList out;
    for (const char* l : kDefaultColors)
        out << QString::fromLatin1(l);
    return out;
}

bool LoadTacticTemplate(RefLists& lists, const QString& path, QString* error)
{
    lists.TplTacticArr.clear();
    // A missing template leaves the array empty and returns true with no error.
    if (!QFileInfo(path).isFile())
        return true;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const QByteArray bytes = f.read(kTplMaxSize);
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = f.errorString();
        return false;
    }
    if (bytes.size() < kTplHeaderSize) {
        if (error)
            *error = QStringLiteral("the template is shorter than its %1-byte header").arg(kTplHeaderSize);
        return false;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (b[0] != 9 || std::memcmp(b + 1, kTplTag, 9) != 0) {
        if (error)
            *error = QStringLiteral("the template does not start with the tag TacticsMD");
        return false;
    }
    // The record count is little-endian in bytes 15–16. The zero byte and the record-size bytes
    // between the tag and the count are not checked.
    const int declared = b[15] | (b[16] << 8);
    // Only whole records count; a partial record at the end is ignored.
    const qsizetype present = (bytes.size() - kTplHeaderSize) / qsizetype(sizeof(TS13Tactic));
    // For example, a header that declares 100 records over the bytes of 40 loads 40 and returns
    // true, with the shortfall described in the error text.
    const qsizetype n = std::min<qsizetype>(declared, present);
    lists.TplTacticArr.resize(std::size_t(n));
    if (n > 0)
        std::memcpy(lists.TplTacticArr.data(), b + kTplHeaderSize, std::size_t(n) * sizeof(TS13Tactic));
    if (n < declared && error)
        *error = QStringLiteral("the template declares %1 records but holds %2").arg(declared).arg(n);
    return true;
}

QStringList loadRefLists(RefLists& lists, const AppPaths& paths)
{
    QStringList problems = LoadInfoLst(lists, paths);
    // The template is always taken from dataResDir(), never from the user's DataRes.
    const QString tpl = QDir(paths.dataResDir()).filePath(QString::fromUtf8(kTacticTemplateFile));
    QString error;
    // The return value is not used: an error text, which a short template also produces, marks a
    // problem.
    LoadTacticTemplate(lists, tpl, &error);
    if (!error.isEmpty())
        problems << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(tpl), error);
    return problems;
}

bool SaveLstToFile(const QStringList& list, const QString& fileName, QString* error)
{
    QString text;
    for (const QString& entry : list) {
        text += entry;
        text += QLatin1String("\r\n");
    }
    // Trimming drops empty entries at the end and the blanks that close the last entry.
    trimRight(text);
    // controlLines() splits the text again, so a CR or LF inside an entry makes a line of its own
    // in the file.
    return writeUtf16Lines(fileName, controlLines(text), error);
}

SaveNamesOutcome saveGeneralNames(RefLists& lists, const AppPaths& paths)
{
    SaveNamesOutcome out;
    const QString name = QString::fromUtf8(kGeneralNamesFile);
    const QString readFrom =
        lists.generalNamesSource.isEmpty() ? QDir(paths.dataResDir()).filePath(name) : lists.generalNamesSource;
    const QFileInfo info(readFrom);
    QStringList reasons;
    // Writable means the folder accepts new files and the file is either missing or itself
    // writable.
    const bool writable = canWriteInDir(info.absolutePath()) && (!info.exists() || info.isWritable());
    if (writable) {
        QString error;
        if (SaveLstToFile(lists[nlGeneral], readFrom, &error)) {
            out.ok = true;
            out.path = readFrom;
            // On success the source is updated, so the next save goes to the same place.
            lists.generalNamesSource = readFrom;
            return out;
        }
        reasons << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(readFrom), error);
    }
    // Without a user data folder there is nowhere else to write; the error gives the failed write,
    // or says the file was not writable.
    if (paths.userDataRes.isEmpty()) {
        out.error = reasons.isEmpty() ? QStringLiteral("%1: not writable").arg(QDir::toNativeSeparators(readFrom))
                                      : reasons.join(QLatin1Char('\n'));
        return out;
    }
    const QString user = QDir(paths.userDataRes).filePath(name);
    // The user's DataRes may not exist yet the first time the names go there.
    if (!QDir().mkpath(paths.userDataRes)) {
        reasons << QStringLiteral("%1: cannot create the folder").arg(QDir::toNativeSeparators(paths.userDataRes));
        out.error = reasons.join(QLatin1Char('\n'));
        return out;
    }
    QString error;
    if (!SaveLstToFile(lists[nlGeneral], user, &error)) {
        reasons << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(user), error);
        out.error = reasons.join(QLatin1Char('\n'));
        return out;
    }
    out.ok = true;
    out.path = user;
    // From here on the user's copy is the source, which matches dataFile() preferring that copy
    // when it exists.
    lists.generalNamesSource = user;
    return out;
}

} // namespace trell
