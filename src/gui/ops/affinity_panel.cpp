/*
 * Shows the affinity entries of one officer as a three-column list of entry number, name and value
 * inside a captioned group, with a hide button the owner wires up. fill rebuilds all rows from a
 * GenRalPanel, refresh updates texts in place when the row count matches and falls back to fill
 * otherwise, and clear empties the list and resets the caption. Row indices are used as entry
 * indices, since rows are added in panel.rows order and nothing here reorders them. A double-click
 * or a bare Enter in the list emits editRequested, after which the owner reads selectedEntries or
 * currentEntryRow.
 */
#include "gui/ops/affinity_panel.h"

#include "ops/gen_ral.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace trell {

namespace {

// Column 0 is the entry number, 1 the name, 2 the value; fill and refresh both write through here
// so the columns stay the same.
void setRowTexts(QTreeWidgetItem* item, const GenRalRow& r)
{
    item->setText(0, QString::number(r.entry));
    item->setText(1, r.name);
    item->setText(2, QString::number(r.value));
}

} // namespace

AffinityPanel::AffinityPanel(const QString& listName, const QString& hideName, QWidget* parent)
    : QWidget(parent)
{
    // The exact name "lvGenRal" picks the object names without I_; any other list name picks the
    // I_ ones.
    setObjectName(listName == QLatin1String("lvGenRal") ? QStringLiteral("tsGenRal") : QStringLiteral("tsI_GenRal"));
    group = new QGroupBox(tr("亲近感当前武将：【】"), this);
    group->setObjectName(listName == QLatin1String("lvGenRal") ? QStringLiteral("gbGenRal")
                                                               : QStringLiteral("gbI_GenRal"));
    group->setAccessibleName(group->title());
    group->setAccessibleDescription(group->objectName());
    btnHide = new QPushButton(tr("隐藏"), group);
    btnHide->setObjectName(hideName);
    btnHide->setAccessibleName(tr("隐藏"));
    btnHide->setAccessibleDescription(hideName);
    btnHide->setToolTip(tr("隐藏亲近感列表与对换操作"));
    list = new QTreeWidget(group);
    list->setObjectName(listName);
    list->setAccessibleName(tr("亲近感"));
    list->setAccessibleDescription(listName);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setHeaderLabels({QString(), tr("武将"), tr("亲近感")});
    // CustomContextMenu makes the list emit customContextMenuRequested instead of showing a
    // default menu, for the owner to handle.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    list->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // The filter sees Enter before the tree view does, see eventFilter.
    list->installEventFilter(this);
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { Q_EMIT editRequested(); });

    auto* gl = new QVBoxLayout(group);
    gl->setContentsMargins(4, 4, 4, 4);
    gl->addWidget(btnHide, 0, Qt::AlignRight);
    gl->addWidget(list, 1);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 4);
    top->addWidget(group);
}

bool AffinityPanel::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == list && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Only a bare Return or Enter counts; with a modifier, e.g. Ctrl+Enter, the key goes on to
        // the base handling. Returning true consumes the key so the view does not act on it too.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            Q_EMIT editRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void AffinityPanel::clear()
{
    list->clear();
    group->setTitle(tr("亲近感当前武将：【】"));
    group->setAccessibleName(group->title());
}

void AffinityPanel::fill(const GenRalPanel& panel)
{
    list->clear();
    group->setTitle(panel.caption);
    group->setAccessibleName(panel.caption);
    // Items are created unparented and added in one call rather than inserted one at a time.
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(panel.rows.size()));
    for (const GenRalRow& r : panel.rows) {
        auto* item = new QTreeWidgetItem;
        setRowTexts(item, r);
        items << item;
    }
    list->addTopLevelItems(items);
}

void AffinityPanel::refresh(const GenRalPanel& panel)
{
    // A count mismatch, e.g. 0 rows before the first fill, means the items can't be reused, so the
    // rows are rebuilt and the selection is lost.
    if (list->topLevelItemCount() != int(panel.rows.size())) {
        fill(panel);
        return;
    }
    group->setTitle(panel.caption);
    group->setAccessibleName(panel.caption);
    // With the same count only texts change, so the selection, current item and scroll position
    // stay.
    for (int k = 0; k < int(panel.rows.size()); ++k)
        setRowTexts(list->topLevelItem(k), panel.rows[std::size_t(k)]);
}

int AffinityPanel::rowCount() const
{
    return list->topLevelItemCount();
}

std::vector<int> AffinityPanel::selectedEntries() const
{
    std::vector<int> out;
    for (QTreeWidgetItem* item : list->selectedItems())
        out.push_back(list->indexOfTopLevelItem(item));
    std::sort(out.begin(), out.end());
    return out;
}

int AffinityPanel::currentEntryRow() const
{
    QTreeWidgetItem* cur = list->currentItem();
    // The focused row counts only if it is also selected; after Ctrl-click deselects it, the
    // topmost selected row is used instead.
    if (cur && cur->isSelected())
        return list->indexOfTopLevelItem(cur);
    const std::vector<int> sel = selectedEntries();
    return sel.empty() ? -1 : sel.front();
}

QString AffinityPanel::textAt(int row, int column) const
{
    QTreeWidgetItem* item = list->topLevelItem(row);
    // A row out of range gives an empty string instead of failing.
    return item ? item->text(column) : QString();
}

void AffinityPanel::selectAllRows()
{
    list->selectAll();
}

} // namespace trell
