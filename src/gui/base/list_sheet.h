#pragma once
// A table list worked like a spreadsheet, on the document's change path: a cell edited in place,
// a block of tab-separated text pasted (Ctrl+V), the selected cells of a column filled from the
// topmost (Ctrl+D) or set to a typed value ("设为…"). Each is one command of the document
// ("修改 武力", "粘贴 武力", "填充 武力", "设为 武力"); a paste or a fill is checked whole first, and
// on any error nothing changes and a message lists the first errors by row and column.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QWidget;

namespace trell {

class ScenarioDoc;
class Prompter;
class TableListView;
class CellDelegate;
struct PastePlan;

class ListSheet : public QObject {
    Q_OBJECT
public:
    struct Env {
        ScenarioDoc* doc = nullptr;
        Prompter* prompter = nullptr;
        QWidget* window = nullptr;
        std::function<void(const QString&)> message; // a short note in the status bar
        // "设为…": asks for the text (false when cancelled); null uses an input dialog.
        std::function<bool(const QString& caption, QString& text)> askText;
    };
    ListSheet(TableListView* view, Env env);

    TableListView* view() const { return m_view; }
    // The view's shortcuts: Ctrl+C, Ctrl+V, Ctrl+D, "设为…".
    QAction* copyAction() const { return m_copy; }
    QAction* pasteAction() const { return m_paste; }
    QAction* fillAction() const { return m_fill; }
    QAction* setAction() const { return m_set; }

    // Ctrl+C: the selected rows as the copy command writes them (a header line, then the rows),
    // which a paste puts back where they came from.
    QString copyText() const;
    void copyRows();
    // Writes one cell's text; the error when refused (nothing changed).
    QString commitCell(int record, int column, const QString& text);
    // Pastes a block onto the selection from the current cell. False when nothing was written.
    bool paste(const QString& text);
    bool pasteClipboard();
    // Ctrl+D on the current column.
    bool fillDown();
    // "设为…" on the current column: every selected row's cell gets `text`.
    bool setSelected(const QString& text);
    void askAndSet();

private:
    // The command's column: the current cell's, when it is editable; else a message and −1.
    int editableColumn(const QString& refusedText);
    // Selected records in the order shown, from the top.
    std::vector<int> selectedRecords() const;
    // The columns a block of `width` cells covers from view column `first`, in the order shown.
    std::vector<int> blockColumns(int first, int width) const;
    bool run(const QString& commandText, const PastePlan& plan);
    void refuse(const QString& title, const QString& text);

    TableListView* m_view;
    Env m_env;
    CellDelegate* m_delegate = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_fill = nullptr;
    QAction* m_set = nullptr;
};

} // namespace trell
