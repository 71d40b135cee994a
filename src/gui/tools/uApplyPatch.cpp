/*
 * Shows the preview of a patch plan: a summary label, a list of the plan's line results, and the
 * force checkbox with apply and cancel buttons. The constructor fills everything once from the
 * plan; afterwards only updateButtons runs, on each toggle of chkForce, asking the stored plan
 * whether applying is allowed and would change anything. The dialog keeps a reference to the plan,
 * so the caller must keep that plan alive while the dialog exists; force() tells the caller
 * afterwards which way conflicts go.
 */
#include "gui/tools/uApplyPatch.h"

#include "gui/base/placement.h"
#include "text/list_desc.h"

#include <QBrush>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace trell {

namespace {

// Caps the rows of the tree; the summary from the plan still counts every result.
constexpr int kShownLines = 20000; // rows listed; the counts cover every line

void nameControl(QWidget* w, const QString& name, const QString& caption)
{
    w->setObjectName(name);
    w->setAccessibleDescription(name);
    w->setAccessibleName(caption);
}

} // namespace

TfrmApplyPatch::TfrmApplyPatch(const QString& fileName, const Patch& patch, const PatchPlan& plan, const Scenario& s,
                               const RefLists& names, QWidget* parent)
    : QDialog(parent)
    , m_plan(plan)
{
    nameControl(this, QStringLiteral("TfrmApplyPatch"), tr("应用补丁"));
    setWindowTitle(tr("应用补丁 - %1").arg(fileName));
    setSizeGripEnabled(true);

    lblSummary = new QLabel(this);
    nameControl(lblSummary, QStringLiteral("lblSummary"), tr("摘要"));
    lblSummary->setWordWrap(true);
    QString summary = plan.summary();
    // A mode that differs at either end of the patch adds a note that only fields with the same
    // name and width are applied.
    if (patch.fromMode != plan.targetMode || patch.toMode != plan.targetMode)
        summary += QLatin1Char('\n') + tr("补丁来自 %1 → %2 剧本，本剧本为 %3：只应用两种记录中名称与宽度相同的字段。")
                                           .arg(QLatin1String(secModeName(patch.fromMode)),
                                                QLatin1String(secModeName(patch.toMode)),
                                                QLatin1String(secModeName(plan.targetMode)));
    if (plan.results.size() > std::size_t(kShownLines))
        summary += QLatin1Char('\n') + tr("列出 %1 行（冲突与跳过的行在前）。").arg(kShownLines);
    lblSummary->setText(summary);

    lvLines = new QTreeWidget(this);
    nameControl(lvLines, QStringLiteral("lvLines"), tr("补丁各行"));
    lvLines->setRootIsDecorated(false);
    lvLines->setUniformRowHeights(true);
    lvLines->setHeaderLabels({tr("结果"), tr("行"), tr("列表"), tr("编号"), tr("名称"), tr("字段"), tr("旧值"), tr("新值"),
                              tr("说明")});
    lvLines->header()->setStretchLastSection(true);
    const TextContext ctx{s, names};
    auto recordName = [&](const PatchLine& l) {
        const ListDesc* d = listOfSlot(l.slot, plan.targetMode);
        // Empty when the slot has no list in the target mode, the list has no name column, its
        // rows are elements of a field, or the record lies beyond the list's row count.
        if (!d || d->nameColumn < 0 || !d->elementField.empty() || l.record >= d->rowCount(plan.targetMode))
            return QString();
        return d->columns[std::size_t(d->nameColumn)].text(ctx, l.record);
    };
    QList<QTreeWidgetItem*> items;
    // Conflicts and skipped lines first: they are what the user has to read.
    for (const PatchStatus want : {PatchStatus::Conflict, PatchStatus::Skipped, PatchStatus::Applied, PatchStatus::Already}) {
        for (const PatchLineResult& r : plan.results) {
            // Past the cap the scan goes on but adds nothing; because each status gets its own
            // pass, the listed rows keep the order conflict, skipped, applied, already.
            if (r.status != want || items.size() >= kShownLines)
                continue;
            const PatchLine& l = *r.line;
            QString note;
            // Only conflicts and skipped lines get a note: the value found in the scenario, or the
            // reason given.
            if (r.status == PatchStatus::Conflict)
                note = tr("剧本中为 %1").arg(r.found);
            else if (r.status == PatchStatus::Skipped)
                note = r.reason;
            auto* item = new QTreeWidgetItem({patchStatusText(r.status), QString::number(l.line), QLatin1String(l.list),
                                              QString::number(l.record), recordName(l),
                                              QString::fromStdString(l.fieldName()),
                                              QString::number(l.oldValue), QString::number(l.newValue), note});
            if (r.status == PatchStatus::Conflict)
                item->setForeground(0, QBrush(QColor(0xb0, 0, 0)));
            items << item;
        }
    }
    lvLines->addTopLevelItems(items);
    // The first eight columns fit their contents; the ninth, the note, takes the rest through
    // setStretchLastSection.
    for (int c = 0; c < 8; ++c)
        lvLines->resizeColumnToContents(c);

    chkForce = new QCheckBox(tr("冲突时以补丁为准（覆盖剧本中的值）"), this);
    nameControl(chkForce, QStringLiteral("chkForce"), chkForce->text());
    // The checkbox can be ticked only when the plan has at least one conflict.
    chkForce->setEnabled(plan.conflicts > 0);
    btnApply = new QPushButton(tr("应用"), this);
    nameControl(btnApply, QStringLiteral("btnApply"), btnApply->text());
    btnApply->setDefault(true);
    btnCancel = new QPushButton(tr("取消"), this);
    nameControl(btnCancel, QStringLiteral("btnCancel"), btnCancel->text());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkForce);
    buttons->addStretch();
    buttons->addWidget(btnApply);
    buttons->addWidget(btnCancel);
    auto* top = new QVBoxLayout(this);
    top->addWidget(lblSummary);
    top->addWidget(lvLines, 1);
    top->addLayout(buttons);

    connect(chkForce, &QCheckBox::toggled, this, &TfrmApplyPatch::updateButtons);
    connect(btnApply, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    updateButtons();
    resize(820, 520);
    placeWindow(this);
}

bool TfrmApplyPatch::force() const
{
    return chkForce->isChecked();
}

void TfrmApplyPatch::updateButtons()
{
    // Apply needs the plan to allow it under the current force setting and to change at least one
    // value with that setting.
    btnApply->setEnabled(m_plan.canApply(force()) && m_plan.changes(force()) > 0);
}

} // namespace trell
