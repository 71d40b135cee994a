/*
 * Edits list cells in place: cellOf maps a view index through any chain of proxy models to the
 * record and column of the TableListModel, and createEditor picks a line edit, combo or check box
 * from the column's CellSpec. The CellReader built when an editor opens is kept for that editor
 * and shared by setEditorData, which loads the stored value, and eventFilter, which checks typed
 * numbers on Enter, Tab or Shift+Tab before they reach the model. setModelData commits the text
 * from editorText through setData.
 */
#include "gui/base/cell_delegate.h"

#include "gui/base/table_model.h"
#include "table/cell_edit.h"

#include <QAbstractProxyModel>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolTip>

namespace trell {

namespace {

const char* const kRefusedStyle = "QLineEdit { background: #ffe0e0; border: 1px solid #d00000; }";

} // namespace

CellDelegate::CellDelegate(TableListModel* model, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{
}

CellDelegate::~CellDelegate() = default;

std::pair<int, int> CellDelegate::cellOf(const QModelIndex& index) const
{
    QModelIndex src = index;
    // Walks down through the proxies until it reaches m_model; an invalid index leaves the loop at
    // once and yields its row and column, both -1.
    while (src.isValid() && src.model() != m_model) {
        const auto* proxy = qobject_cast<const QAbstractProxyModel*>(src.model());
        // A model that is neither m_model nor a proxy gives {-1, -1}, and no editor opens.
        if (!proxy)
            return {-1, -1};
        src = proxy->mapToSource(src);
    }
    return {src.row(), src.column()};
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const auto [record, column] = cellOf(index);
    const CellSpec& cell = m_model->cellSpec(column);
    if (record < 0 || !cell.editable())
        return nullptr;
    const TextContext ctx = m_model->textContext();
    // The reader, record and column are replaced each time an editor opens, so they describe only
    // the editor open now.
    m_reader = std::make_unique<CellReader>(m_model->desc(), ctx.s, ctx.names);
    m_record = record;
    m_column = column;
    const FieldDesc* f = m_reader->field(column);
    QWidget* editor = nullptr;
    switch (cell.kind) {
    case CellKind::ReadOnly: return nullptr;
    case CellKind::Number: {
        auto* e = new QLineEdit(parent);
        // The pattern lets a minus sign and an empty text through; the range in the tooltip is
        // checked only when the edit commits.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d*")), e));
        e->setToolTip(tr("范围 %1～%2").arg(f->min).arg(f->max));
        e->setFrame(false);
        editor = e;
        break;
    }
    case CellKind::Choice: {
        auto* c = new QComboBox(parent);
        const ChoiceList& items = m_reader->choices(column);
        const std::vector<std::int64_t>& values = m_reader->choiceValues(column);
        // texts and values are parallel: item i shows texts[i] and carries values[i] as its data.
        for (qsizetype i = 0; i < items.texts.size(); ++i)
            c->addItem(items.texts[i], QVariant::fromValue<qint64>(values[std::size_t(i)]));
        c->setMaxVisibleItems(20);
        editor = c;
        break;
    }
    case CellKind::YesNo: {
        auto* c = new QCheckBox(parent);
        c->setAutoFillBackground(true);
        editor = c;
        break;
    }
    }
    editor->setObjectName(QStringLiteral("cellEditor"));
    editor->setAccessibleName(shownCaption(m_model->desc().columns[std::size_t(column)]));
    return editor;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const auto [record, column] = cellOf(index);
    if (!m_reader)
        return;
    const std::optional<std::int64_t> v = m_reader->value(column, record);
    if (auto* e = qobject_cast<QLineEdit*>(editor)) {
        // The number as the list shows it (blank for none).
        const QString shown = m_reader->text(column, record);
        // The edit stays blank when the list shows nothing or the record has no value, rather than
        // showing a number the list hides.
        e->setText(shown.isEmpty() || !v ? QString() : QString::number(*v));
    } else if (auto* c = qobject_cast<QComboBox*>(editor)) {
        // A stored value that is not among the items leaves the combo without a choice, and
        // setModelData then writes nothing.
        c->setCurrentIndex(v ? c->findData(QVariant::fromValue<qint64>(*v)) : -1);
    } else if (auto* k = qobject_cast<QCheckBox*>(editor)) {
        k->setChecked(v && *v != 0);
    }
}

QString CellDelegate::editorText(QWidget* editor)
{
    if (auto* e = qobject_cast<QLineEdit*>(editor))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(editor))
        return c->currentIndex() < 0 ? QString() : QString::number(c->currentData().toLongLong());
    if (auto* k = qobject_cast<QCheckBox*>(editor))
        return k->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return {};
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // A combo left without a choice writes nothing.
    if (auto* c = qobject_cast<QComboBox*>(editor); c && c->currentIndex() < 0)
        return;
    model->setData(index, editorText(editor), Qt::EditRole);
}

void CellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    QRect r = option.rect;
    if (qobject_cast<QComboBox*>(editor))
        r.setWidth(std::max(r.width(), editor->sizeHint().width()));
    editor->setGeometry(r);
}

bool CellDelegate::eventFilter(QObject* object, QEvent* event)
{
    // Only key presses are checked, and only while a reader exists, i.e. after an editor has
    // opened.
    if (event->type() != QEvent::KeyPress || !m_reader)
        return QStyledItemDelegate::eventFilter(object, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool commits = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
    if (auto* e = qobject_cast<QLineEdit*>(object)) {
        if (commits) {
            // The text is checked against the field before any commit; on refusal the event is
            // consumed, so the editor stays open in red with the reason as tooltip.
            const CellRead r = m_reader->read(m_column, m_record, e->text());
            if (!r.ok()) {
                e->setStyleSheet(QString::fromLatin1(kRefusedStyle));
                e->setToolTip(r.error);
                QToolTip::showText(e->mapToGlobal(QPoint(0, e->height())), r.error, e);
                Q_EMIT refused(r.error);
                return true;
            }
        } else if (!e->styleSheet().isEmpty()) {
            e->setStyleSheet(QString());
        }
    }
    // Enter ends the edit here: the list must not take it as well (it would open the dialog).
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (auto* editor = qobject_cast<QWidget*>(object)) {
            Q_EMIT commitData(editor);
            Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace trell
