/*
 * Builds the swap side panel: a scroll area around three group boxes, which are the officer swap
 * with its batch list and history tabs, the city membership swap, and the explanation notes. The
 * constructor only creates and lays out widgets. Other code reaches them through the public
 * pointers. The remaining methods fill both city choosers, read, add and remove batch rows, and
 * append history lines. Each batch row keeps its number in column 0, the source id and name in
 * columns 1 and 2, and the target id and name in columns 3 and 4; batchRows reads only the two id
 * columns.
 */
#include "gui/ops/swap_panel.h"

#include "gui/base/prompter.h"
#include "ops/gen_rep.h"
#include "text/choices.h"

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
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace trell {

namespace {

// Makes one wrapping label from a line of explanation text, passed through displayText first. When
// blue is set, a style sheet colours the text pure blue so highlighted lines stand out.
QLabel* note(const QString& text, QWidget* parent, bool blue = false)
{
    auto* l = new QLabel(displayText(text), parent);
    l->setWordWrap(true);
    if (blue)
        l->setStyleSheet(QStringLiteral("color: #0000ff;"));
    return l;
}

// The Latin-1 name is used as both the object name and the accessible description, so the widget
// can be found by objectName. The readable caption is set separately as its accessible name.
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
    // The groups scroll inside the side panel when the window is too low for all of them.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sbxGenRep"));
    // With a resizable widget and no horizontal bar, the body is squeezed to the viewport width
    // instead of scrolling sideways, so the word-wrapped note labels wrap rather than widen the
    // panel.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* body = new QWidget(scroll);
    grpSwap = new QGroupBox(tr("批量武将对换"), body);
    named(grpSwap, "grpSwap", grpSwap->title());

    edtInitS = new QLineEdit(grpSwap);
    named(edtInitS, "edtInitS", tr("源武将ID"));
    // QIntValidator rejects non-digits and values above 2164, but an empty or half-typed field is
    // still accepted as intermediate input. Readers of the text must therefore not assume it holds
    // a valid id.
    edtInitS->setValidator(new QIntValidator(0, 2164, edtInitS));
    edtInitS->setPlaceholderText(QStringLiteral("0-2164"));
    edtInitD = new QLineEdit(grpSwap);
    named(edtInitD, "edtInitD", tr("目标武将ID"));
    edtInitD->setValidator(new QIntValidator(0, 2164, edtInitD));
    edtInitD->setPlaceholderText(QStringLiteral("0-2164"));
    btnGenRep = new QPushButton(tr("武将对换"), grpSwap);
    named(btnGenRep, "btnGenRep", tr("武将对换"));
    btnGenRep->setToolTip(tr("单独武将对换，不添加到批量处理列表"));
    btnAdd = new QPushButton(tr("添加到批量"), grpSwap);
    named(btnAdd, "btnAdd", tr("添加到批量"));
    btnAdd->setToolTip(tr("添加到批量处理列表中，添加完后批量对换"));
    btnBat = new QPushButton(tr("批对换"), grpSwap);
    named(btnBat, "btnBat", tr("批对换"));
    btnBat->setToolTip(tr("执行批量对换操作"));

    auto* ids = new QFormLayout;
    auto* ls = new QLabel(tr("源武将ID："), grpSwap);
    ls->setBuddy(edtInitS);
    auto* ld = new QLabel(tr("目标武将ID："), grpSwap);
    ld->setBuddy(edtInitD);
    ids->addRow(ls, edtInitS);
    ids->addRow(ld, edtInitD);
    auto* btns = new QHBoxLayout;
    btns->addWidget(btnGenRep);
    btns->addWidget(btnAdd);
    btns->addWidget(btnBat);

    tabsBatch = new QTabWidget(grpSwap);
    named(tabsBatch, "tabsBatch", tr("批量对换与对换历史记录"));
    lvRepBat = new QTreeWidget(tabsBatch);
    named(lvRepBat, "lvRepBat", tr("批量对换"));
    lvRepBat->setRootIsDecorated(false);
    lvRepBat->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Five columns: the row number, the source id and name, and the target id and name. batchRows
    // depends on the ids staying in columns 1 and 3.
    lvRepBat->setHeaderLabels({tr("序"), tr("源"), tr("武将"), tr("目标"), tr("武将")});
    // With CustomContextMenu the view shows no menu of its own and only emits
    // customContextMenuRequested, so the menu comes from whoever connects to that signal.
    lvRepBat->setContextMenuPolicy(Qt::CustomContextMenu);
    lvRepBat->setUniformRowHeights(true);
    lvRepBat->setAllColumnsShowFocus(true);
    lvRepBat->setMinimumHeight(150);
    {
        // Ids are short and names at most a few characters: all five columns fit the side panel.
        const QFontMetrics fm(lvRepBat->font());
        // Column width is the text advance plus 14 px of padding. For example, if each digit is 7
        // px wide, "2164" gives 28 + 14 = 42 px. The name width is measured the same way on a
        // four-character sample.
        const int id = fm.horizontalAdvance(QStringLiteral("2164")) + 14;
        const int name = fm.horizontalAdvance(QStringLiteral("某某某某")) + 14;
        for (const auto& [col, w] : {std::pair{0, id}, {1, id}, {2, name}, {3, id}, {4, name}})
            lvRepBat->setColumnWidth(col, w);
    }
    mmoReInfo = new QPlainTextEdit(tabsBatch);
    named(mmoReInfo, "mmoReInfo", tr("对换历史记录"));
    mmoReInfo->setReadOnly(true);
    // The memo is read-only, so Tab has nothing to insert; this lets Tab move focus on instead of
    // being swallowed by the memo.
    mmoReInfo->setTabChangesFocus(true);
    mmoReInfo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    tabsBatch->addTab(lvRepBat, tr("批量对换"));
    tabsBatch->addTab(mmoReInfo, tr("对换历史记录"));

    auto* swapLayout = new QVBoxLayout(grpSwap);
    swapLayout->addLayout(ids);
    swapLayout->addLayout(btns);
    // Stretch factor 1 gives the tab widget all spare height inside the group, so the batch list
    // grows with the window.
    swapLayout->addWidget(tabsBatch, 1);

    grpCity = new QGroupBox(tr("武将所属城市对调"), body);
    named(grpCity, "grpCity", grpCity->title());
    cbbCityS = new QComboBox(grpCity);
    named(cbbCityS, "cbbCityS", tr("源城市"));
    cbbCityD = new QComboBox(grpCity);
    named(cbbCityD, "cbbCityD", tr("目标城市"));
    btnCityRep = new QPushButton(tr("所属对换"), grpCity);
    named(btnCityRep, "btnCityRep", tr("所属对换"));
    auto* cityForm = new QFormLayout(grpCity);
    auto* lcs = new QLabel(tr("源城市："), grpCity);
    lcs->setBuddy(cbbCityS);
    auto* lcd = new QLabel(tr("目标城市："), grpCity);
    lcd->setBuddy(cbbCityD);
    cityForm->addRow(lcs, cbbCityS);
    cityForm->addRow(lcd, cbbCityD);
    // The empty label text puts the button in the field column, under the two choosers.
    cityForm->addRow(QString(), btnCityRep);

    grpNotes = new QGroupBox(tr("武将对换与城市对调说明"), body);
    named(grpNotes, "grpNotes", grpNotes->title());
    auto* notes = new QVBoxLayout(grpNotes);
    // Tight spacing keeps the many note lines compact.
    notes->setSpacing(2);
    // The same texts and colours as the core's explanation of what a swap rewrites.
    for (const RepExplanationLine& line : repExplanation())
        notes->addWidget(note(line.text, grpNotes, line.highlighted));

    auto* groups = new QVBoxLayout(body);
    groups->setContentsMargins(4, 4, 4, 4);
    // Only grpSwap stretches; the city and notes groups keep their preferred height.
    groups->addWidget(grpSwap, 1);
    groups->addWidget(grpCity);
    groups->addWidget(grpNotes);
    scroll->setWidget(body);
    auto* top = new QVBoxLayout(this);
    // Zero margins let the scroll area fill the panel edge to edge.
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(scroll);
}

void SwapPanel::fillCityChoosers(const QStringList& cityNames)
{
    // Item i is city i and the last item "无" stands for no city, also when the name list is short.
    const QStringList items = listChoiceItems(cityNames, kCityCount);
    // Each chooser is cleared before items are added, so refilling after a new scenario replaces
    // the entries instead of appending duplicates.
    for (QComboBox* c : {cbbCityS, cbbCityD}) {
        c->clear();
        c->addItems(items);
        // Index count − 1 is the last item. For example, with 61 items it selects index 60.
        c->setCurrentIndex(c->count() - 1);
    }
}

std::vector<RepBatchRow> SwapPanel::batchRows() const
{
    std::vector<RepBatchRow> rows;
    rows.reserve(std::size_t(lvRepBat->topLevelItemCount()));
    for (int i = 0; i < lvRepBat->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvRepBat->topLevelItem(i);
        // The ids are copied as the text shown in the row and are not parsed or checked here.
        rows.push_back({item->text(1), item->text(3)});
    }
    return rows;
}

void SwapPanel::addBatchRow(const QString& source, const QString& sourceName, const QString& target,
                            const QString& targetName)
{
    // The number is the count of rows before insertion, so the first row gets 0 and the second
    // gets 1.
    auto* item =
        new QTreeWidgetItem({QString::number(lvRepBat->topLevelItemCount()), source, sourceName, target, targetName});
    lvRepBat->addTopLevelItem(item);
}

void SwapPanel::removeSelectedBatchRows()
{
    // From the last row to the first; the rows left keep their numbers.
    for (int i = lvRepBat->topLevelItemCount() - 1; i >= 0; --i) {
        // Walking backwards means takeTopLevelItem(i) only shifts rows already visited, so no
        // selected row is skipped.
        if (lvRepBat->topLevelItem(i)->isSelected())
            delete lvRepBat->takeTopLevelItem(i);
    }
}

void SwapPanel::appendHistory(const QStringList& lines)
{
    // appendPlainText adds each line as its own paragraph at the end of the memo.
    for (const QString& l : lines)
        mmoReInfo->appendPlainText(l);
}

} // namespace trell
