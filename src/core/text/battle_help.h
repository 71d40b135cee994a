#pragma once
// The documentation the tactic and war scene editors show beside their fields: what the game
// makes of each number, as far as players have found out.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace trell::help {

// The help text of a tactic editor edit ("edtTech"), line breaks written "\r\n"; empty for a
// control without one.
QString tacticHelp(QStringView control);

// The notes on every war scene field (55 lines, joined with "\n").
QString warSceneNotes();
// The hint lines of a war scene editor edit ("edtlp29"); empty for a control without hint.
QStringList warSceneHint(QStringView control);

} // namespace trell::help
