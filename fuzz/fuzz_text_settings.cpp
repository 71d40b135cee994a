// The settings file and the name lists with arbitrary bytes: the text decoder (byte-order mark,
// strict UTF-8, else GB18030) and line splitter, the settings reader with every key the program
// reads (the recent files and the backup limit included), a key written back into the arbitrary
// file, and the name lists and colour list read from a DataRes folder.

#include "fuzz_common.h"
#include "settings/ini_file.h"
#include "settings/ref_lists.h"
#include "settings/sec_ini.h"
#include "util/backup.h"
#include "util/text_file.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>

using namespace trell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // Bytes taken as UTF-8 without a mark are valid UTF-8 throughout: encoding the text again
    // gives the same bytes (anything else is read as GB18030).
    const DecodedText d = decodeText(bytes);
    if (d.encoding == TextEncoding::Utf8 && encodeText(d.text, d.encoding) != bytes)
        __builtin_trap();
    const QStringList lines = splitLines(d.text);
    for (const QString& l : lines) {
        if (l.contains(QLatin1Char('\n')))
            __builtin_trap();
    }

    // The settings file.
    const QString ini = dir.filePath(QStringLiteral("Trellmoor.ini"));
    if (!fuzz::writeScratch(ini, bytes.constData(), bytes.size()))
        return 0;
    TSecIni s;
    if (!LoadSecIni(s, ini).ok)
        return 0;
    if (s.BackupKeep < 1 || s.BackupKeep > kMaxBackupKeep || s.Recent.entries().size() > kRecentCount)
        __builtin_trap();
    const QList<RecentEntry>& recent = s.Recent.entries();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        for (qsizetype j = i + 1; j < recent.size(); ++j) {
            if (recent[i].sameAs(recent[j]))
                __builtin_trap();
        }
    }
    // Writing a key keeps the rest and reads back verbatim (a replaced file: some inputs only).
    if (size > 0 && (data[0] & 7) == 0) {
        const QString path = QStringLiteral("C:\\Games\\游戏\\");
        if (!saveGamePath(s, path).ok)
            return 0;
        IniFile back;
        if (!back.load(ini) ||
            back.readString(QString::fromLatin1(kIniSection), QStringLiteral("GamePath"), {}) != path)
            __builtin_trap();
    }

    // The name lists and the colour list of a DataRes folder (padding every list to its length
    // costs thousands of names: some inputs only).
    if (size == 0 || (data[size - 1] & 3) != 0)
        return 0;
    const QString dataRes = dir.filePath(QStringLiteral("DataRes"));
    QDir().mkpath(dataRes);
    if (!fuzz::writeScratch(QDir(dataRes).filePath(QString::fromUtf8(nameListSpec(nlCity).file)), bytes.constData(),
                            bytes.size()) ||
        !fuzz::writeScratch(QDir(dataRes).filePath(QString::fromUtf8(kColorListFile)), bytes.constData(), bytes.size()))
        return 0;
    RefLists lists;
    LoadInfoLst(lists, dataRes);
    for (int i = 0; i < kNameListCount; ++i) {
        if (lists[NameListId(i)].size() < nameListSpec(NameListId(i)).length)
            __builtin_trap();
    }
    msgColorRows(lists.colors);
    return 0;
}
