/*
 * Builds the list pane: the caption and filter edit on one row, an error label hidden below it,
 * and the table view filling the rest. Each change of the edit's text builds a ListFilter from the
 * view's list description, shows its error, and hands it to the view's sort proxy.
 * rowsShownChanged is raised after each such change and is also forwarded from the proxy's
 * filtered and modelReset signals, so row counts follow refilters and rebuilds too. The
 * constructor connects to the view's sort proxy, so the view needs its proxy before it is passed
 * in. Key presses in the edit reach the pane's eventFilter before the edit handles them.
 */
#include "gui/base/list_pane.h"

#include "gui/base/list_sort_proxy.h"
#include "gui/base/table_view.h"
#include "text/list_desc.h"
#include "text/list_filter.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace trell {

ListPane::ListPane(TableListView* view, QWidget* parent)
    : QWidget(parent)
    , m_view(view)
{
    setObjectName(QStringLiteral("pnlList"));
    setAccessibleDescription(objectName());
    // The pane is named after the tab the view's list belongs to.
    setAccessibleName(shownTab(view->desc().tab));

    auto* caption = new QLabel(tr("筛选："), this);
    caption->setObjectName(QStringLiteral("lblFilter"));
    caption->setAccessibleName(caption->text());
    caption->setAccessibleDescription(caption->objectName());
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("edtFilter"));
    // The edit takes the caption's text as its accessible name, so it is announced as the
    // captioned field.
    m_edit->setAccessibleName(caption->text());
    m_edit->setAccessibleDescription(m_edit->objectName());
    m_edit->setClearButtonEnabled(true);
    m_edit->setPlaceholderText(tr("文字、列名:文字、列名>数值 …（Ctrl+L）"));
    m_edit->setToolTip(tr("显示含有这些文字的行；“列名:文字”只看该列；“列名>数值”“列名<数值”“列名=数值”比较该列的数值。"
                          "多个条件以空格分开，全部满足的行才显示。Esc 清除。"));
    // The pane sees the edit's key presses first; eventFilter takes Esc, Enter, Return and Down.
    m_edit->installEventFilter(this);
    caption->setBuddy(m_edit);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("lblFilterError"));
    m_error->setAccessibleDescription(m_error->objectName());
    m_error->setStyleSheet(QStringLiteral("color: #C00000;"));
    m_error->setWordWrap(true);
    // Stays hidden until applyFilter meets a filter that does not parse.
    m_error->hide();

    auto* line = new QHBoxLayout;
    line->setContentsMargins(4, 3, 4, 1);
    line->setSpacing(4);
    line->addWidget(caption);
    line->addWidget(m_edit, 1);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addLayout(line);
    auto* errorLine = new QHBoxLayout;
    errorLine->setContentsMargins(4, 0, 4, 2);
    errorLine->addWidget(m_error);
    lay->addLayout(errorLine);
    // The view is reparented into the pane and given stretch 1 so it takes all spare height below
    // the two lines.
    m_view->setParent(this);
    lay->addWidget(m_view, 1);

    // Every keystroke refilters at once.
    connect(m_edit, &QLineEdit::textChanged, this, &ListPane::applyFilter);
    ListSortProxy* proxy = m_view->sortProxy();
    connect(proxy, &ListSortProxy::filtered, this, &ListPane::rowsShownChanged);
    connect(proxy, &QAbstractItemModel::modelReset, this, &ListPane::rowsShownChanged);
}

QString ListPane::filterError() const
{
    return m_view->sortProxy()->rowFilter().error();
}

int ListPane::shownRows() const
{
    return m_view->rowCountShown();
}

int ListPane::totalRows() const
{
    return m_view->sortProxy()->sourceRowCount();
}

bool ListPane::hasFilterText() const
{
    // Text of spaces only, such as "   ", counts as no filter.
    return !m_edit->text().trimmed().isEmpty();
}

void ListPane::focusFilter()
{
    m_edit->setFocus(Qt::ShortcutFocusReason);
    m_edit->selectAll();
}

void ListPane::clearFilter()
{
    m_edit->clear();
}

void ListPane::applyFilter(const QString& text)
{
    ListFilter filter(m_view->desc(), text);
    m_error->setText(filter.error());
    m_error->setVisible(!filter.isValid());
    // A filter that does not parse matches every row, so a half-typed term hides nothing.
    m_view->sortProxy()->setRowFilter(std::move(filter));
    // Emitted even when the proxy skips refiltering (no filter before or after), so listeners
    // always hear of a change; when it does refilter they hear twice.
    Q_EMIT rowsShownChanged();
}

bool ListPane::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_edit && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
            // Returning true stops the key here. Clearing goes through textChanged, so the filter
            // is dropped and the rows come back.
            if (m_edit->text().isEmpty())
                m_view->setFocus(Qt::OtherFocusReason);
            else
                m_edit->clear();
            return true;
        }
        // Only unmodified keys move to the list; Shift+Enter and the like still reach the edit.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down) &&
            k->modifiers() == Qt::NoModifier) {
            m_view->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace trell
