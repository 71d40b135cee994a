#pragma once
// A table list with its filter line above it: "筛选：" and an edit where the user types a filter
// (text, 列名:文本, 列名>N …; see text/list_filter.h). Rows that do not match are hidden as the
// user types; a filter that does not parse shows its error under the line and hides nothing.
// Esc in the line clears it (and, when it is empty already, goes back to the list); Enter and
// Down go to the list.

#include <QWidget>

class QLabel;
class QLineEdit;

namespace trell {

class TableListView;

class ListPane : public QWidget {
    Q_OBJECT
public:
    // Takes `view` into the pane, under the filter line. The view must have its proxy.
    explicit ListPane(TableListView* view, QWidget* parent = nullptr);

    TableListView* view() const { return m_view; }
    QLineEdit* filterEdit() const { return m_edit; }
    // The error of the filter typed, as shown under the line; empty when it parses.
    QString filterError() const;

    // Rows shown and rows of the list before filtering.
    int shownRows() const;
    int totalRows() const;
    // A filter is typed (one that parses or not).
    bool hasFilterText() const;

    // Ctrl+L: the filter line gets the focus with its text selected.
    void focusFilter();
    void clearFilter();

Q_SIGNALS:
    // The rows shown or the rows of the list changed (filter typed, tables changed, list refilled).
    void rowsShownChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void applyFilter(const QString& text);

    TableListView* m_view;
    QLineEdit* m_edit = nullptr;
    QLabel* m_error = nullptr;
};

} // namespace trell
