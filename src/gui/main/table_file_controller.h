#pragma once
// Table files from the window: "导出表格…" writes the table of a list (all records, the rows the
// filter shows or the selected rows) as TSV or CSV; "导入表格…" reads such a file back into the same
// table as one command of the document, after the question "将修改 N 条记录中的 M 个字段，是否继续？".
// A file with any fault imports nothing: its errors, each naming line and column, are shown.
// Both are in the File menu (for the list in front) and in every list's popup.

#include <QObject>
#include <QString>

class QAction;

namespace trell {

class TfrmMain;
class TableListView;

class TableFileController : public QObject {
    Q_OBJECT
public:
    explicit TableFileController(TfrmMain& main);

    void exportTable(TableListView* v);
    void importTable(TableListView* v);

private:
    // A list whose table the open scenario holds; false (nothing to do) otherwise.
    bool usable(TableListView* v) const;
    // The folder offered by the file dialogs: the last one used, else the scenario file's.
    QString startFolder() const;
    void addPopupItems();
    void addFileMenuItems();

    TfrmMain& m_main;
    QString m_lastFolder;
};

} // namespace trell
