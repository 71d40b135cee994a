/*
 * Adds a 语言 submenu under the options menu, with one checkable action per language kept exclusive
 * by an action group, and stores a choice through saveLanguage. On failure the in-memory setting
 * and the checks are put back and an error is shown. On success the user is told the change waits
 * for the next start.
 */
#include "gui/main/language_controller.h"

#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "gui/main/uMain.h"
#include "settings/sec_ini.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace trell {

LanguageController::LanguageController(TfrmMain& main)
    : QObject(&main)
    , m_main(main)
{
    auto* options = m_main.findChild<QMenu*>(QStringLiteral("mnuOptions"));
    // Without an options menu nothing is built and m_group stays null.
    if (!options)
        return;
    QMenu* menu = options->addMenu(tr("语言"));
    menu->setObjectName(QStringLiteral("mnuLanguage"));
    m_group = new QActionGroup(this);
    m_group->setExclusive(true);
    // Each language is named in its own words, so it can be found whatever the interface shows.
    const struct {
        const char* objectName;
        const char* code;
        QString caption;
    } items[] = {
        {"mniLangChinese", kLanguageChinese, QStringLiteral("中文")},
        {"mniLangEnglish", kLanguageEnglish, QStringLiteral("English")},
    };
    for (const auto& item : items) {
        QAction* a = menu->addAction(item.caption);
        a->setObjectName(QString::fromLatin1(item.objectName));
        const QString code = QString::fromLatin1(item.code);
        a->setData(code);
        a->setCheckable(true);
        // The stored language's action starts checked; a stored code matching neither language
        // leaves both unchecked.
        a->setChecked(m_main.ini().Language == code);
        m_group->addAction(a);
        // The code is captured by value, so each action always passes its own language, whatever
        // its caption shows.
        connect(a, &QAction::triggered, this, [this, code] { choose(code); });
    }
}

void LanguageController::choose(const QString& language)
{
    TSecIni& ini = m_main.ini();
    if (ini.Language == language)
        return;
    const QString before = ini.Language;
    const IniOutcome out = saveLanguage(ini, language);
    // The exclusive group has already checked the triggered action, so the checks are set again
    // from each action's data to show the earlier language.
    if (!out.ok) {
        // Nothing was stored: the menu shows the language that still applies.
        ini.Language = before;
        for (QAction* a : m_group->actions())
            a->setChecked(a->data().toString() == before);
        m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(),
                                 tr("语言设置无法写入设置文件：%1").arg(out.error));
        return;
    }
    m_main.prompter().inform(
        &m_main, Prompter::Information, msg::titleInfo(),
        tr("界面语言将在下次启动本程序时切换。\nThe interface language changes at the next start."));
}

} // namespace trell
