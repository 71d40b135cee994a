#pragma once
// Opening the scenario named on the command line, shared by the scenario commands: PATH is a game
// folder (then --scenario ID picks the archive or DLC scenario) or a stand-alone scenario file.

#include "cli.h"
#include "container/archive.h"
#include "model/scenario.h"
#include "settings/ref_lists.h"

#include <QByteArrayView>

#include <memory>

namespace trell::cli {

struct OpenedScenario {
    std::unique_ptr<Scenario> scenario;
    QString path;       // PATH as given
    QString sourceFile; // the file the data came from (DATA1.S13, the DLC file, the .s13 file)
    int id = 0;         // the scenario id (0 for stand-alone files)
    bool archive = false;
    TKT_DataEntry entry{}; // archive scenarios: the directory entry as read before the open

    QStringList files() const; // the files a save into the source writes (DATA1.S13 + DATA0.S13, or the one)
};

// Parses PATH and --scenario from `a` and opens the scenario as the editor does. Returns 0 when it
// is open; otherwise the exit code (2: bad usage or input) after the message has been printed.
int openFromArgs(const Args& a, OpenedScenario& out);
// Opens one PATH the same way, the scenario id of a game folder taken from the option idOption
// (commands that open two scenarios name them --scenario-a and --scenario-b).
int openScenario(const QString& path, const Args& a, const QString& idOption, OpenedScenario& out);

// One line for a failed open or save: the reason and the technical detail.
QString outcomeText(const SecnOutcome& r, bool writing = false);
// The name lists: from --datares DIR, else from the DataRes folder of the game (or demo) folder
// that `path` names or lies in, else from the program's DataRes, as the editor finds them.
// A --datares that is no folder: 2 after the message; unreadable lists are warned about.
int loadNameLists(const Args& a, const QString& path, RefLists& names);
// A file error in a user's words ("the disk is full"); empty for None and Other.
QString reasonWords(FailReason reason, bool writing);
// What data that does not open as a scenario is, in a user's words ("not a scenario file (it is a
// registered-officer save: see registered)"), from its first bytes; empty where they begin a PK
// scenario (or a base-game one, when that counts as a scenario).
QString kindOfData(QByteArrayView head, bool baseGameIsScenario);
// The same for a file; empty also when it cannot be read.
QString kindOfFile(const QString& path);

} // namespace trell::cli
