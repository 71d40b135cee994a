#pragma once
// Every message box, file dialog and folder browser of the program goes through this interface,
// so that tests can answer them and drive a command end to end.

#include <QString>
#include <QStringList>

class QWidget;

namespace trell {

class Prompter {
public:
    enum Icon { NoIcon, Information, Warning, Critical, Question };

    virtual ~Prompter() = default;

    // A message with one OK button.
    virtual void inform(QWidget* parent, Icon icon, const QString& title, const QString& text) = 0;
    // A question with OK and Cancel, Cancel the default. True when OK was chosen.
    virtual bool askOkCancel(QWidget* parent, Icon icon, const QString& title, const QString& text) = 0;
    // A question with the given buttons; the index of the chosen button (escapeIndex on Escape).
    virtual int ask(QWidget* parent, Icon icon, const QString& title, const QString& text, const QStringList& buttons,
                    int defaultIndex, int escapeIndex) = 0;
    // File dialogs; an empty result means cancelled. Filters are Qt filters ("名称 (*.s13 *.S13)").
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& dir, const QString& filter) = 0;
    // Does not ask about overwriting: the caller asks in its own words.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                 const QString& filter) = 0;
    virtual QString browseFolder(QWidget* parent, const QString& start, const QString& title) = 0;
};

// The real dialogs.
class QtPrompter : public Prompter {
public:
    void inform(QWidget* parent, Icon icon, const QString& title, const QString& text) override;
    bool askOkCancel(QWidget* parent, Icon icon, const QString& title, const QString& text) override;
    int ask(QWidget* parent, Icon icon, const QString& title, const QString& text, const QStringList& buttons,
            int defaultIndex, int escapeIndex) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& dir, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                         const QString& filter) override;
    QString browseFolder(QWidget* parent, const QString& start, const QString& title) override;
};

// Texts written with "\r\n" or "\r" as line breaks, as the game's tools write them, shown with
// plain line breaks.
QString displayText(const QString& text);

} // namespace trell
