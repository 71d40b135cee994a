/*
 * Shows the field reference markdown in a resizable dialog holding one text browser, and scrolls
 * it to a table's section. showFieldReference reuses the view that is already a direct child of
 * the parent, or creates one, then shows and raises it before showTable scrolls. showTable looks
 * for the level-2 heading whose text equals the table's referenceHeading and leaves the section's
 * heading at the top of the view.
 */
#include "gui/base/field_reference_view.h"

#include "text/field_reference.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace trell {

FieldReferenceView::FieldReferenceView(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgFieldReference"));
    setWindowTitle(tr("字段说明"));
    setAccessibleName(windowTitle());
    setSizeGripEnabled(true);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("redtFields"));
    m_browser->setAccessibleName(windowTitle());
    m_browser->setAccessibleDescription(QStringLiteral("redtFields"));
    m_browser->setOpenExternalLinks(false);
    m_browser->setMarkdown(fieldReferenceMarkdown());
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addWidget(m_browser);
    resize(960, 640);
}

void FieldReferenceView::showTable(std::optional<RecordType> table)
{
    // The cursor starts at the document's beginning, so it stays there when there is no table or
    // no heading matches.
    QTextCursor at(m_browser->document());
    if (table) {
        const QString heading = referenceHeading(*table);
        for (QTextBlock b = m_browser->document()->begin(); b.isValid(); b = b.next()) {
            if (b.blockFormat().headingLevel() == 2 && b.text() == heading) {
                at = QTextCursor(b);
                break;
            }
        }
    }
    // Past the end first, so that scrolling back up puts the section's heading at the top.
    m_browser->moveCursor(QTextCursor::End);
    m_browser->ensureCursorVisible();
    // Ensuring the cursor visible after jumping to the end makes the browser scroll upward, which
    // stops with the heading's line at the top.
    m_browser->setTextCursor(at);
    m_browser->ensureCursorVisible();
    // Without a table the scroll bar is reset as well, so the view shows the very top.
    if (!table)
        m_browser->verticalScrollBar()->setValue(0);
}

FieldReferenceView* showFieldReference(QWidget* parent, std::optional<RecordType> table)
{
    // Only direct children are searched; with a null parent every call creates a new window with
    // no parent.
    auto* view = parent ? parent->findChild<FieldReferenceView*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!view)
        view = new FieldReferenceView(parent);
    view->show();
    view->raise();
    view->showTable(table);
    return view;
}

} // namespace trell
