/*
 * Carries out the Prompter interface with Qt's modal dialogs. inform and askOkCancel are both
 * built on ask, which makes a QMessageBox with one push button per caption and answers with the
 * index of the button pressed, so callers never see Qt's standard-button values. Every message
 * text passes through displayText first, so "\r\n" and "\r" breaks show as plain line breaks. The
 * file and folder dialogs hand their arguments straight to QFileDialog's static functions.
 */
#include "gui/base/prompter.h"

#include "gui/base/messages.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace trell {

namespace {

// Maps the interface's icon to Qt's; any value other than the four named ones, NoIcon included,
// gives a box without an icon.
QMessageBox::Icon toQt(Prompter::Icon icon)
{
    switch (icon) {
    case Prompter::Information: return QMessageBox::Information;
    case Prompter::Warning: return QMessageBox::Warning;
    case Prompter::Critical: return QMessageBox::Critical;
    case Prompter::Question: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

QString displayText(const QString& text)
{
    QString t = text;
    // The pair is replaced before the lone "\r"; in the other order "a\r\nb" would become
    // "a\n\nb", with an empty line between.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void QtPrompter::inform(QWidget* parent, Icon icon, const QString& title, const QString& text)
{
    // Default and escape are both index 0, so Enter, Escape and the OK button all end the box the
    // same way.
    ask(parent, icon, title, text, {msg::btnOk()}, 0, 0);
}

bool QtPrompter::askOkCancel(QWidget* parent, Icon icon, const QString& title, const QString& text)
{
    // Cancel, index 1, is both default and escape, so only a press of OK answers true.
    return ask(parent, icon, title, text, {msg::btnOk(), msg::btnCancel()}, 1, 1) == 0;
}

int QtPrompter::ask(QWidget* parent, Icon icon, const QString& title, const QString& text, const QStringList& buttons,
                    int defaultIndex, int escapeIndex)
{
    QMessageBox box(toQt(icon), title, displayText(text), QMessageBox::NoButton, parent);
    QList<QPushButton*> made;
    for (int i = 0; i < buttons.size(); ++i) {
        // The roles only order the buttons; the answer is the index of the button pressed.
        const auto role = i == escapeIndex && buttons.size() > 1 ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        made << box.addButton(buttons[i], role);
    }
    if (defaultIndex >= 0 && defaultIndex < made.size())
        box.setDefaultButton(made[defaultIndex]);
    if (escapeIndex >= 0 && escapeIndex < made.size())
        box.setEscapeButton(made[escapeIndex]);
    box.exec();
    // When the button that ended the box is none of those made here, indexOf gives -1 and the
    // answer falls back to escapeIndex.
    const int chosen = int(made.indexOf(static_cast<QPushButton*>(box.clickedButton())));
    return chosen < 0 ? escapeIndex : chosen;
}

QString QtPrompter::openFileName(QWidget* parent, const QString& title, const QString& dir, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, dir, filter);
}

QString QtPrompter::saveFileName(QWidget* parent, const QString& title, const QString& proposed, const QString& filter)
{
    // DontConfirmOverwrite leaves the overwrite question to the caller.
    return QFileDialog::getSaveFileName(parent, title, proposed, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

QString QtPrompter::browseFolder(QWidget* parent, const QString& start, const QString& title)
{
    return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
}

} // namespace trell
