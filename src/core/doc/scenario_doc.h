#pragma once
// The open scenario as a document: the Scenario with every table, and the officer name list that
// swaps rewrite. Every change to them runs through run() as one named command; the document
// records the bytes and name lines the command changed (by comparing the tables with a copy of
// their previous state), reports which records changed, undoes and redoes commands, knows
// whether the present state is the saved one, and stores only the records changed since the last
// store when the scenario is saved or exported.

#include "container/table_directory.h"
#include "model/scenario.h"
#include "settings/ref_lists.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace trell {

struct SecnOutcome;
struct SaveOptions;
class BackupSession;

// What one command, undo or redo changed.
struct DocChange {
    enum class Cause { Command, Undo, Redo };
    Cause cause = Cause::Command;
    QString text; // the command's name ("修改武将")
    // Changed record ids per table slot of the open mode, ascending.
    std::array<std::vector<int>, kSecnSlotCount> records;
    // Changed lines of the officer name list, ascending.
    std::vector<int> nameLines;
    // The swap history lines the command wrote (its own lines, also on undo and redo).
    QStringList history;

    bool empty() const;
    bool touches(int slot) const { return slot >= 0 && slot < kSecnSlotCount && !records[std::size_t(slot)].empty(); }
};

// One recorded command: the bytes it changed, before and after, and the name lines it rewrote.
class DocCommand {
public:
    struct Run {
        std::uint8_t slot = 0;
        std::uint32_t offset = 0; // from the start of the table
        std::uint32_t length = 0;
        std::uint32_t data = 0; // position of the bytes before in m_bytes; the bytes after follow
    };
    struct NameLine {
        int line = 0;
        QString before, after;
    };

    QString text;
    // Lines the command wrote into the swap history memo (empty for other commands).
    QStringList history;

    const std::vector<Run>& runs() const { return m_runs; }
    const std::vector<NameLine>& nameLines() const { return m_names; }
    // Memory the command holds for its differences.
    std::size_t bytesHeld() const;

private:
    friend class ScenarioDoc;
    std::vector<Run> m_runs;
    QByteArray m_bytes;
    std::vector<NameLine> m_names;
    qsizetype m_namesBefore = 0, m_namesAfter = 0;
};

class ScenarioDoc : public QObject {
    Q_OBJECT
public:
    explicit ScenarioDoc(QObject* parent = nullptr);
    ~ScenarioDoc() override;

    Scenario& scenario() { return *m_s; }
    const Scenario& scenario() const { return *m_s; }
    RefLists& names() { return m_names; }
    const RefLists& names() const { return m_names; }

    // After a scenario was loaded into scenario() or the name lists were (re)loaded: the present
    // state becomes the start of an empty history, clean and fully stored.
    void reset();

    // Runs `change` on the scenario and the officer names as one command named `text`. A change
    // that leaves every byte and name as it was records nothing. `history`, read after the change
    // ran, holds the lines the command wrote into the swap history memo; they stay with the command.
    using ChangeFn = std::function<void(Scenario& s, QStringList& officerNames)>;
    DocChange run(const QString& text, const ChangeFn& change, const QStringList* history = nullptr);

    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < int(m_commands.size()); }
    int count() const { return int(m_commands.size()); }
    int index() const { return m_index; }
    const DocCommand* command(int i) const;
    // The command undo() would take back / redo() would apply again; null when there is none.
    const DocCommand* undoCommand() const { return command(m_index - 1); }
    const DocCommand* redoCommand() const { return command(m_index); }
    DocChange undo();
    DocChange redo();

    // Whether the present state is the one last saved (or loaded).
    bool isClean() const { return m_index == m_clean; }
    void setClean();

    // Copies the records changed since the last store into the blob. Saving and exporting call it.
    void storeChanged();
    // Records whose bytes the blob does not hold yet.
    int unstoredRecords() const;
    // Save back to the source / export, storing only what changed; a successful save marks the
    // document clean. With `backups` (the program's session), the game file or the file an export
    // replaces is backed up before its first write of the session; null writes without backups.
    // `options` as SaveSecn's (force: save over changes made outside since the scenario was read).
    SecnOutcome save(BackupSession* backups, const SaveOptions& options);
    SecnOutcome save(BackupSession* backups);
    SecnOutcome exportTo(const QString& path, BackupSession* backups);

    // Memory the history holds.
    std::size_t historyBytes() const;

Q_SIGNALS:
    // After a command, an undo or a redo.
    void changed(const trell::DocChange& change);
    // A command was recorded (the history above it is gone).
    void commandRecorded(const trell::DocCommand* command);
    // reset() emptied the history.
    void historyReset();
    void cleanChanged(bool clean);

private:
    DocChange apply(const DocCommand& c, bool forward, DocChange::Cause cause);
    void markUnstored(int slot, std::uint32_t offset, std::uint32_t length);
    void setIndex(int index);

    std::unique_ptr<Scenario> m_s;
    RefLists m_names;
    TKT_SecMode m_mode = stOther;
    // The tables and officer names as the last command left them.
    std::array<QByteArray, kSecnSlotCount> m_shadow;
    QStringList m_shadowNames;
    // Per slot, the records the blob does not hold yet.
    std::array<std::vector<bool>, kSecnSlotCount> m_unstored;
    std::vector<std::unique_ptr<DocCommand>> m_commands;
    int m_index = 0;
    int m_clean = 0; // −1: the saved state is no longer reachable
};

} // namespace trell
