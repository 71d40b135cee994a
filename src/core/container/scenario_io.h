#pragma once
// Opening, saving and exporting a scenario: the archive pair, DLC files and stand-alone files.
// Every open is a transaction: the Scenario (blob, tables, SecInfo, mode) changes only when the
// whole open succeeded. Every save reports what really happened.

#include "model/scenario.h"
#include "util/fail_reason.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace trell {

class BackupSession;

// Why an open or a save did not happen. The commands turn these into their own messages;
// `detail` carries the technical reason (zlib's message, the file error, the bad header value).
enum class SecnError {
    None,
    MissingFile,    // a file of the source does not exist
    Io,             // open, read, seek or write failed
    BadEntry,       // archive entry position/length outside DATA1.S13 or above the cap
    UnknownKind,    // the stored data is neither packed nor a raw blob of the mode
    Unpack,         // the packed container is damaged (see dumpPath)
    WrongMode,      // a raw blob of another mode, or shorter than the mode's size
    TooLarge,       // a whole-file read above the mode's size + 64 KiB
    NotOpen,        // nothing to save or export
    Unsupported,    // a source kind or mode that cannot be written back
    Backup,         // the game file could not be backed up before the save: nothing was written
    Busy,           // another running program is saving into the source (detail names it): nothing was written
    ChangedOutside, // save: the regions the scenario was read from changed since; nothing was written
    DamagedArchive, // save: an entry of DATA0.S13 points past the end of DATA1.S13; nothing was written
    Recovery,       // an unfinished earlier save could not be rolled back (detail says why)
};

// What became of a game file after a write into it failed half-way.
enum class SaveRecovery {
    None,       // no write into an existing file failed
    TakenBack,  // the save's writes were taken back: the files are as they were before this save
    FromBackup, // this session's backup was put back: the files are as before the session's first save
    Failed,     // neither worked: the file may be damaged; backupPath names the copy to put back
};

struct SecnOutcome {
    int result = -1; // open: 1 loaded, 0 declined, -1 failure; save: 0 saved, -1 not saved
    SecnError error = SecnError::None;
    QString detail;   // technical reason, empty on success
    QString dumpPath; // after an unpack failure: where the stored bytes were written for inspection
    // The reason in the user's terms where the failing call told it (a file error); otherwise
    // failReason() derives it from `error`.
    FailReason reason = FailReason::None;
    SaveRecovery recovery = SaveRecovery::None;
    QString backupPath; // save with backups: the copy of the source's first file made this session
    // An earlier save into the source had been interrupted (a crash, a killed program): its
    // journal rolled the files back to their state before it, before this open or save read them.
    bool rolledBack = false;
    QString holder;  // Busy: the program that holds the source's lock
    QString damaged; // DamagedArchive: the name of the damaged scenario
    bool ok() const { return error == SecnError::None; }
    FailReason failReason() const;
};

// A failure in the user's words, for the line after the command's own message: the reason first
// ("文件不存在", "磁盘空间不足", "数据已损坏（解压失败）" …), then what became of the file after a failed
// write and where its backup is, then the technical detail. `saving` words a refused access as a
// write. Empty for a success.
QString secnFailureText(const SecnOutcome& o, bool saving);

// "上次保存未完成，已恢复到保存前的状态" (in the interface's language): said after an open or a
// save whose outcome has rolledBack set.
QString rolledBackText();

// Scenario ids and their names.
inline constexpr std::int64_t kShareEntryPos = 30112;
std::int64_t SecnEntryPos(int id); // 0 to 10 → 30144 + 32·id; −1 → 30112; else −1
extern const char* const SecnBaseNames[11];
extern const char* const SecnDLCNames[9];
extern const char* const SecnDLCFiles[9];
QString secnName(int id);    // name of a scenario id in the interface's language, empty for unknown ids
bool isArchiveId(int id);    // −1 and 0 to 10
bool isDlcId(int id);        // 30 to 35, 100 to 102
QString secnDlcFile(int id); // "D00161.bin" …, empty for other ids

// Game folder helpers. Files are found case-insensitively, component by component.
QString archiveFile(const QString& gamePath, const QString& name); // pk/DATA0.S13 or pk/DATA1.S13, resolved
bool archiveExists(const QString& gamePath);                       // both archive files exist
QString dlcPath(const QString& gamePath, int id);                  // res/pk/<file>, resolved

// Opens scenario `id`: −1 the shared scenario, 0 to 10 a built-in scenario (fileName = game
// folder), DLC ids (fileName = the DLC file's full path). `name` is the display name for ids
// 0 to 10 and the DLC ids (empty: the id's own name). A save into the source that never finished
// (its journal is still there) is rolled back first, under the source's lock (rolledBack tells;
// another program still saving: Busy after a short wait). The state of the regions read is
// noted in the scenario's sourceStamp.
SecnOutcome OpenSecn(Scenario& s, const QString& fileName, int id, const QString& name = {});

// "打开剧本文件": classifies a stand-alone file and loads it as PK shared or PK independent scenario.
// The name of an independent scenario comes from the SecID of its global info record. (Stand-alone
// files are replaced whole by renaming, so no save into them is ever left half-done.)
SecnOutcome openSecFile(Scenario& s, const QString& path);

// How much longer than its mode's blob a stand-alone scenario file may be (export padding and
// whatever other tools append); a longer file is not taken for a scenario.
inline constexpr std::int64_t kSecFileSlack = 64 * 1024;

// Reads a whole stand-alone scenario file into `blob` after classifying it by its first bytes:
// a PK shared or PK independent blob, and a base-game blob when `allowBaseGame` (import sources).
// Refused before anything is read: other kinds (UnknownKind), files shorter than the mode's size
// (WrongMode) and files longer than the mode's size + 64 KiB (TooLarge). `blob` and `mode` change
// only on success.
SecnOutcome readSecFile(const QString& path, QByteArray& blob, TKT_SecMode& mode, bool allowBaseGame = false);

// How a save or an export brings the tables into the blob: by copying every table, or not at all
// because the caller (the document) already stored what changed.
enum class TableStore { AllTables, AlreadyStored };

// The files a save into the source may write, the first naming it: DATA1.S13 and DATA0.S13 of
// an archive scenario, the DLC file, the stand-alone file. Empty when the archive pair cannot
// be found.
QStringList backupFilesOf(const TKT_SecInfo& info);

// The steps of a save that take long enough to be shown.
enum class SaveStage { BackingUp, Writing };

struct SaveOptions {
    // Save even when the source changed outside since it was read (the user said "仍然保存",
    // or --force on the command line).
    bool force = false;
    // Told when a step begins: the backup (only when a copy is made), then the write.
    std::function<void(SaveStage)> onStage;
};

// Stores the tables into the blob and writes it back to its source (archive, DLC, file), holding
// the source's lock (another program saving: Busy, after a short wait). An interrupted earlier
// save is rolled back first. Unless `options.force`, a source whose regions changed since they
// were read is not written (ChangedOutside). An archive whose index points past the end of
// DATA1.S13 is not written (DamagedArchive). Writes into existing game files go through a
// rollback journal (save_journal.h) and are flushed to the disk in an order that never lets an
// entry point at data not yet there; a write that fails half-way is taken back
// (SecnOutcome::recovery). With `backups`, the source's files are backed up first, once per
// session (a backup that cannot be made stops the save), and put back when taking the write back
// fails too.
SecnOutcome SaveSecn(Scenario& s, TableStore store = TableStore::AllTables, BackupSession* backups = nullptr,
                     const SaveOptions& options = {});

// Whether the file regions the scenario was read from (or last saved to) and the files' sizes
// are as they were then. True when nothing is known (nothing open).
bool sourceUnchanged(const Scenario& s);
// The files whose changes sourceUnchanged looks at (for a file-system watcher).
QStringList sourceFiles(const Scenario& s);

// Stores the tables into the blob and writes blob + zero padding as a stand-alone file. With
// `backups`, a file that stands at `path` is backed up first, once per session, like a source
// being saved (a backup that cannot be made stops the export).
SecnOutcome exportSecn(Scenario& s, const QString& path, TableStore store = TableStore::AllTables,
                       BackupSession* backups = nullptr);
// Zero bytes that follow an exported blob of `size` bytes.
int exportPadding(std::int64_t size);

} // namespace trell
