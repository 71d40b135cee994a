#include "main/uMain.h"

#include "version.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

namespace trell {

TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(baseTitle());
    buildMenus();
    buildStatusBar();
    resize(1123, 759);
}

TfrmMain::~TfrmMain() = default;

QString TfrmMain::baseTitle()
{
    return QStringLiteral("【Lorvane】剧本信息修改器 V%1 (%2)")
        .arg(QString::fromUtf8(kVersion), QString::fromUtf8(kBuildTag));
}

QAction* TfrmMain::action(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

QLabel* TfrmMain::statusPanel(int index) const
{
    return (index >= 0 && index < 4) ? m_status[index] : nullptr;
}

void TfrmMain::buildMenus()
{
    auto add = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(false);
        return a;
    };
    // Captions keep the game tools' "文件(F)" look; the mnemonic letter opens the menu with Alt.
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    add(file, "mniShare", QStringLiteral("共享剧本"));
    add(file, "mniSelSec", QStringLiteral("选择剧本..."));
    add(file, "mniOpenSec", QStringLiteral("打开剧本文件"));
    file->addSeparator();
    add(file, "mniSave", QStringLiteral("保存"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    add(file, "mniExpSec", QStringLiteral("导出剧本数据"));
    add(file, "mniImpSec", QStringLiteral("导入剧本数据"));
    add(file, "mniImpE_Bushou", QStringLiteral("导入登陆武将"));
    file->addSeparator();
    QAction* exit = add(file, "mniExit", QStringLiteral("退出"));
    exit->setEnabled(true);
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑(&E)"));
    edit->setEnabled(false);

    QMenu* search = menuBar()->addMenu(QStringLiteral("搜索(&S)"));
    add(search, "mniSearch", QStringLiteral("查找武将信息"));

    QMenu* options = menuBar()->addMenu(QStringLiteral("选项(&O)"));
    add(options, "mniSetPath", QStringLiteral("指定游戏路径"));
    QAction* pcolor = add(options, "mniPColor", QStringLiteral("势力色绘制"));
    pcolor->setCheckable(true);
    pcolor->setChecked(true);
    add(options, "mniMsgColor", QStringLiteral("MSG颜色代码查看"));
    add(options, "mniGenName", QStringLiteral("保存武将描述文本"));

    QMenu* view = menuBar()->addMenu(QStringLiteral("视图(&V)"));
    QAction* statu = add(view, "mniStatu", QStringLiteral("状态栏"));
    statu->setCheckable(true);
    statu->setChecked(true);
    statu->setEnabled(true);
    connect(statu, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    add(help, "mniAbout", QStringLiteral("关于") + QString::fromUtf8(kProgramName));
}

void TfrmMain::buildStatusBar()
{
    static const int widths[4] = {100, 600, 120, 150};
    for (int i = 0; i < 4; ++i) {
        m_status[i] = new QLabel(this);
        m_status[i]->setObjectName(QStringLiteral("statMainPanel%1").arg(i));
        m_status[i]->setMinimumWidth(widths[i]);
        statusBar()->addWidget(m_status[i], i == 1 ? 1 : 0);
    }
    statusBar()->setObjectName(QStringLiteral("statMain"));
    m_status[3]->setText(QString::fromUtf8(kProgramName));
}

} // namespace trell
