#pragma once
// Shared helpers of the GUI tests: a prompter that answers from a script and records every
// message, and a main window set up on a temporary folder.

#include "main/prompter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

namespace trell::test {

class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        Icon icon;
        QString title;
        QString text;
    };

    // Answers, consumed in order by the kind of question asked.
    std::deque<bool> okCancel;         // askOkCancel (default: Cancel)
    std::deque<int> choices;           // ask (default: the escape button)
    std::deque<QString> openFiles;     // openFileName (default: cancelled)
    std::deque<QString> saveFiles;     // saveFileName (default: cancelled)
    std::deque<QString> folders;       // browseFolder (default: cancelled)
    QList<Shown> shown;                // every message and question, in order
    QStringList proposedSaveNames;     // what saveFileName proposed
    QStringList filters;               // filters of the file dialogs

    void inform(QWidget*, Icon icon, const QString& title, const QString& text) override;
    bool askOkCancel(QWidget*, Icon icon, const QString& title, const QString& text) override;
    int ask(QWidget*, Icon icon, const QString& title, const QString& text, const QStringList& buttons,
            int defaultIndex, int escapeIndex) override;
    QString openFileName(QWidget*, const QString& title, const QString& dir, const QString& filter) override;
    QString saveFileName(QWidget*, const QString& title, const QString& proposed, const QString& filter) override;
    QString browseFolder(QWidget*, const QString& start, const QString& title) override;

    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    QString lastTitle() const { return shown.isEmpty() ? QString() : shown.last().title; }
};

} // namespace trell::test
