#pragma once
// "字段说明": the field reference (text/field_reference.h) in a window of its own, opened at a
// table's section. The window is a child of the widget that asks for it, so it can be read while
// a modal editor is open, and one window serves every request of that widget.

#include "model/fields.h"

#include <QDialog>

#include <optional>

class QTextBrowser;

namespace trell {

class FieldReferenceView : public QDialog {
    Q_OBJECT
public:
    explicit FieldReferenceView(QWidget* parent = nullptr);
    // Scrolls to the section of `table` (the top without one).
    void showTable(std::optional<RecordType> table);
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser = nullptr;
};

// Shows the reference over `parent`, at the section of `table`; returns the window.
FieldReferenceView* showFieldReference(QWidget* parent, std::optional<RecordType> table);

} // namespace trell
