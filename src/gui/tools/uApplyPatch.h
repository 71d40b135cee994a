#pragma once
// The preview of 文件 → "应用补丁…": what the patch would do to the open scenario, line by line
// (applied, already there, conflict with the value the scenario holds, skipped with the reason)
// and in counts. "应用" is offered while something would change and there is no conflict, or
// while "冲突时以补丁为准" is ticked; the window's controller then applies it as one command.

#include "patch/patch_file.h"
#include "settings/ref_lists.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace trell {

class TfrmApplyPatch : public QDialog {
    Q_OBJECT
public:
    // Record names come from the lists of the open scenario `s`.
    TfrmApplyPatch(const QString& fileName, const Patch& patch, const PatchPlan& plan, const Scenario& s,
                   const RefLists& names, QWidget* parent = nullptr);

    bool force() const;

    QLabel* lblSummary;
    QTreeWidget* lvLines;
    QCheckBox* chkForce;
    QPushButton* btnApply;
    QPushButton* btnCancel;

private:
    void updateButtons();

    const PatchPlan& m_plan;
};

} // namespace trell
