#pragma once
// The lists as spreadsheets in the window: every table list gets its ListSheet (cells edited in
// place, paste, fill, "设为…"), the popups and the "编辑" menu get those commands, the "历史记录"
// dock shows the document's history (a click goes back or forward to that point), and the window
// shows unsaved changes: the modified mark in its title and "已修改" / "已保存" in the status bar.

#include <QObject>

#include <functional>
#include <map>

class QDockWidget;
class QLabel;
class QUndoView;

namespace trell {

class TfrmMain;
class TableListView;
class ListSheet;

class SheetController : public QObject {
    Q_OBJECT
public:
    explicit SheetController(TfrmMain& main);

    ListSheet* sheet(const TableListView* v) const;
    QDockWidget* historyDock() const { return m_dock; }
    QUndoView* historyView() const { return m_history; }
    QLabel* modifiedLabel() const { return m_modified; }
    // "设为…" asks here (tests answer it); null: an input dialog.
    void setAskText(std::function<bool(const QString& caption, QString& text)> ask);

private:
    void buildCommands();
    void runSet(ListSheet* s);
    void buildHistory();
    void buildModifiedMark();
    void showModified(bool clean);
    // The list a command of the "编辑" menu works on: the one in front.
    ListSheet* currentSheet() const;

    TfrmMain& m_main;
    std::map<const TableListView*, ListSheet*> m_sheets;
    QDockWidget* m_dock = nullptr;
    QUndoView* m_history = nullptr;
    QLabel* m_modified = nullptr;
    std::function<bool(const QString& caption, QString& text)> m_askText;
};

} // namespace trell
