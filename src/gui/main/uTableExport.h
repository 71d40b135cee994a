#pragma once
// The dialog of "导出表格…": which records of the list's table go into the file (all of them, the
// rows the filter shows, or the selected rows), the format (TSV, the default, or CSV) and whether
// a display-text column follows every coded field.

#include "table/table_file.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace trell {

class TfrmTableExport : public QDialog {
    Q_OBJECT
public:
    enum class Scope { All, Shown, Selected };

    // The counts label the choices; "筛选后显示的记录" is offered while a filter hides rows,
    // "所选记录" while rows are selected.
    TfrmTableExport(const QString& listCaption, int total, int shown, int selected, QWidget* parent = nullptr);

    Scope scope() const;
    TableFormat format() const;
    bool withText() const;

    QRadioButton* rbAll;
    QRadioButton* rbShown;
    QRadioButton* rbSelected;
    QRadioButton* rbTsv;
    QRadioButton* rbCsv;
    QCheckBox* chkWithText;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace trell
