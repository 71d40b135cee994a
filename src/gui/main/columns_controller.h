#pragma once
// The columns of every table list: the id and name columns are frozen at the left edge; the
// header's context menu hides and shows columns, columns are dragged to a new order, and both are
// kept per list in the settings file (section [ListColumns], one key per list: the column count,
// then the columns in the order shown, hidden ones marked with "-"). "恢复默认列" puts a list's
// columns back as they were built.

#include <QObject>

class QMenu;

namespace trell {

class TfrmMain;
class TableListView;

class ColumnsController : public QObject {
    Q_OBJECT
public:
    explicit ColumnsController(TfrmMain& main);

    // The header menu of a list (built afresh for each showing).
    QMenu* headerMenu(TableListView* v);
    // Hides or shows a column and keeps the choice.
    void setColumnShown(TableListView* v, int column, bool shown);
    void restoreDefault(TableListView* v);

    // The settings text of a list's columns now ("66:0,1,-2,…"); empty when they are the default.
    static QString columnsText(const TableListView* v);
    // Applies a settings text; false when it does not fit the list (another column count).
    static bool applyColumnsText(TableListView* v, const QString& text);

private:
    void save(TableListView* v);
    void load(TableListView* v);

    TfrmMain& m_main;
    bool m_loading = false;
};

} // namespace trell
