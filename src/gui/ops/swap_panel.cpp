#include "ops/swap_panel.h"

#include "main/prompter.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace trell {

namespace {

QLabel* note(const QString& text, QWidget* parent, bool blue = false)
{
    auto* l = new QLabel(displayText(text), parent);
    l->setWordWrap(true);
    if (blue)
        l->setStyleSheet(QStringLiteral("color: #0000ff;"));
    return l;
}

void named(QWidget* w, const char* name, const QString& accessible)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setAccessibleDescription(QString::fromLatin1(name));
    w->setAccessibleName(accessible);
}

} // namespace

SwapPanel::SwapPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SwapPanel"));
    grpSwap = new QGroupBox(QStringLiteral("批量武将对换"), this);
    grpSwap->setObjectName(QStringLiteral("grpSwap"));

    edtInitS = new QLineEdit(grpSwap);
    named(edtInitS, "edtInitS", QStringLiteral("源武将ID"));
    edtInitS->setValidator(new QIntValidator(0, 2164, edtInitS));
    edtInitD = new QLineEdit(grpSwap);
    named(edtInitD, "edtInitD", QStringLiteral("目标武将ID"));
    edtInitD->setValidator(new QIntValidator(0, 2164, edtInitD));
    btnGenRep = new QPushButton(QStringLiteral("武将对换"), grpSwap);
    named(btnGenRep, "btnGenRep", QStringLiteral("武将对换"));
    btnGenRep->setToolTip(QStringLiteral("单独武将对换，不添加到批量处理列表"));
    btnAdd = new QPushButton(QStringLiteral("添加到批量"), grpSwap);
    named(btnAdd, "btnAdd", QStringLiteral("添加到批量"));
    btnAdd->setToolTip(QStringLiteral("添加到批量处理列表中，添加完后批量对换"));
    btnBat = new QPushButton(QStringLiteral("批对换"), grpSwap);
    named(btnBat, "btnBat", QStringLiteral("批对换"));
    btnBat->setToolTip(QStringLiteral("执行批量对换操作"));

    auto* ids = new QFormLayout;
    auto* ls = new QLabel(QStringLiteral("源武将ID："), grpSwap);
    ls->setBuddy(edtInitS);
    auto* ld = new QLabel(QStringLiteral("目标武将ID："), grpSwap);
    ld->setBuddy(edtInitD);
    ids->addRow(ls, edtInitS);
    ids->addRow(ld, edtInitD);
    auto* btns = new QHBoxLayout;
    btns->addWidget(btnGenRep);
    btns->addWidget(btnAdd);
    btns->addWidget(btnBat);

    tabsBatch = new QTabWidget(grpSwap);
    tabsBatch->setObjectName(QStringLiteral("tabsBatch"));
    lvRepBat = new QTreeWidget(tabsBatch);
    named(lvRepBat, "lvRepBat", QStringLiteral("批量对换"));
    lvRepBat->setRootIsDecorated(false);
    lvRepBat->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvRepBat->setHeaderLabels({QStringLiteral("序"), QStringLiteral("源"), QStringLiteral("武将"),
                               QStringLiteral("目标"), QStringLiteral("武将")});
    lvRepBat->setContextMenuPolicy(Qt::CustomContextMenu);
    mmoReInfo = new QPlainTextEdit(tabsBatch);
    named(mmoReInfo, "mmoReInfo", QStringLiteral("对换历史记录"));
    mmoReInfo->setReadOnly(true);
    tabsBatch->addTab(lvRepBat, QStringLiteral("批量对换"));
    tabsBatch->addTab(mmoReInfo, QStringLiteral("对换历史记录"));

    auto* swapLayout = new QVBoxLayout(grpSwap);
    swapLayout->addLayout(ids);
    swapLayout->addLayout(btns);
    swapLayout->addWidget(tabsBatch, 1);

    grpCity = new QGroupBox(QStringLiteral("武将所属城市对调"), this);
    grpCity->setObjectName(QStringLiteral("grpCity"));
    cbbCityS = new QComboBox(grpCity);
    named(cbbCityS, "cbbCityS", QStringLiteral("源城市"));
    cbbCityD = new QComboBox(grpCity);
    named(cbbCityD, "cbbCityD", QStringLiteral("目标城市"));
    btnCityRep = new QPushButton(QStringLiteral("所属对换"), grpCity);
    named(btnCityRep, "btnCityRep", QStringLiteral("所属对换"));
    auto* cityForm = new QFormLayout(grpCity);
    auto* lcs = new QLabel(QStringLiteral("源城市："), grpCity);
    lcs->setBuddy(cbbCityS);
    auto* lcd = new QLabel(QStringLiteral("目标城市："), grpCity);
    lcd->setBuddy(cbbCityD);
    cityForm->addRow(lcs, cbbCityS);
    cityForm->addRow(lcd, cbbCityD);
    cityForm->addRow(QString(), btnCityRep);

    grpNotes = new QGroupBox(QStringLiteral("武将对换与城市对调说明"), this);
    grpNotes->setObjectName(QStringLiteral("grpNotes"));
    auto* notes = new QVBoxLayout(grpNotes);
    notes->addWidget(
        note(QStringLiteral("武将对换:\r\n    会把2个武将之间的信息完整调换，\r\n并同时更新关联的 各项信息："),
             grpNotes, true));
    notes->addWidget(
        note(QStringLiteral("武将信息：血缘、父亲、母亲、 配偶、\r\n  义兄弟、仇敌、亲近感武将"), grpNotes));
    notes->addWidget(note(QStringLiteral("势力信息：势力君主、三大重臣"), grpNotes));
    notes->addWidget(note(QStringLiteral("军团信息：军团都督、三大重臣"), grpNotes));
    notes->addWidget(note(QStringLiteral("城市信息：城市太守、三大重臣"), grpNotes));
    notes->addWidget(note(QStringLiteral("宝物信息：持有武将、原持有武将"), grpNotes));
    notes->addWidget(note(QStringLiteral("全局信息：汉帝、推荐武将"), grpNotes));
    notes->addWidget(note(QStringLiteral("威名信息：固有武将"), grpNotes));
    notes->addWidget(note(
        QStringLiteral(
            "注：武将对换后，会临时变更武将名称列\r\n表的信息，要保存变更，点菜单“选项”\r\n-“保存武将描述文本”即可"),
        grpNotes));
    notes->addWidget(
        note(QStringLiteral("城市对调：\r\n  会把2个城市全部武将进行对调，并同\r\n时更新2个城市的太守、军团、三大重臣"),
             grpNotes, true));

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 4);
    top->addWidget(grpSwap, 1);
    top->addWidget(grpCity);
    top->addWidget(grpNotes);
}

void SwapPanel::fillCityChoosers(const QStringList& cityNames)
{
    for (QComboBox* c : {cbbCityS, cbbCityD}) {
        c->clear();
        c->addItems(cityNames.mid(0, 60));
        c->addItem(QStringLiteral("无"));
        c->setCurrentIndex(c->count() - 1);
    }
}

} // namespace trell
