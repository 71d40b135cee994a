#pragma once
// "选项 → 语言": the interface language, 中文 or English, one of them checked. The choice is written
// to the settings file at once and applies from the next start, since every window builds its
// texts when it is created.

#include <QObject>

class QActionGroup;

namespace trell {

class TfrmMain;

class LanguageController : public QObject {
    Q_OBJECT
public:
    explicit LanguageController(TfrmMain& main);

    // Stores the language ("zh_CN" or "en") and says that it applies at the next start. Choosing
    // the stored language again changes nothing.
    void choose(const QString& language);

private:
    TfrmMain& m_main;
    QActionGroup* m_group = nullptr;
};

} // namespace trell
