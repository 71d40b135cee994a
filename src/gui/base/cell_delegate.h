#pragma once
// The editor of a list cell, made from the facts of the field the cell shows: a numeric edit
// limited to the field's range, a combo with the items the dialogs offer for coded and reference
// fields, a check box for yes/no fields. Enter commits, Esc cancels, Tab and Shift+Tab commit and
// go to the next or previous editable cell. A number outside the range, or a text the field cannot
// hold, is refused where it is typed: the edit turns red, says why, and stays open.

#include <QStyledItemDelegate>

#include <memory>

namespace trell {

class CellReader;
class TableListModel;

class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    CellDelegate(TableListModel* model, QObject* parent = nullptr);
    ~CellDelegate() override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // The text an editor commits: the typed number, or the stored value a combo or check box picks.
    static QString editorText(QWidget* editor);

Q_SIGNALS:
    // A text was refused in the editor (it stays open).
    void refused(const QString& error);

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    // Source record and column of a view index.
    std::pair<int, int> cellOf(const QModelIndex& index) const;

    TableListModel* m_model;
    mutable std::unique_ptr<CellReader> m_reader; // of the editor open now
    mutable int m_record = -1;
    mutable int m_column = -1;
};

} // namespace trell
