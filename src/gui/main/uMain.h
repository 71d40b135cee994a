#pragma once
// The main window: menus, the tabs with one list per table, the side panels and the status bar.

#include <QMainWindow>

class QLabel;
class QAction;

namespace trell {

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // "【Lorvane】剧本信息修改器" followed by the version and build tag.
    static QString baseTitle();

    QAction* action(const QString& objectName) const;
    QLabel* statusPanel(int index) const;

private:
    void buildMenus();
    void buildStatusBar();

    QLabel* m_status[4] = {};
};

} // namespace trell
