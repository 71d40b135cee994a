/*
 * Turns record fields into dialog controls and back, and applies one dialog's edit to every
 * selected record. A dialog first creates its controls through the add* factories; each call
 * registers a Binding that links the control to a field descriptor of the record type. On the
 * first show, `prepare` and `Get` fill the controls while `bUpdate` is false, so the fill sets no
 * touched marks. On OK, `Set` builds a scratch copy of the current record from the controls, then
 * `SetArr` merges that scratch into each selected record field by field, using the touched marks
 * and a snapshot of the current record.
 */
#include "editors/edit_scheme.h"

#include "main/messages.h"
#include "main/placement.h"
#include "main/prompter.h"
#include "text/value_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStringListModel>

#include <cstring>

namespace trell {

namespace {

// The object name and the accessible description are both set to the same name.
void nameControl(QWidget* w, const QString& name)
{
    w->setObjectName(name);
    w->setAccessibleDescription(name);
}

// Removes every trailing full-width or ASCII colon, so a caption such as "名称：" becomes the
// accessible name "名称".
QString stripColon(QString t)
{
    while (t.endsWith(QStringLiteral("：")) || t.endsWith(QLatin1Char(':')))
        t.chop(1);
    return t;
}

} // namespace

// One item per id in the form "id：name", with the id standing in for a missing name, then a final
// "无"; with three names and id 3 beyond the list, item 3 reads "3：3".
QStringList officerChoiceItems(const RefLists& names)
{
    const QStringList& list = names[nlGeneral];
    QStringList items;
    items.reserve(kGeneralCount + 1);
    for (int i = 0; i < kGeneralCount; ++i) {
        const QString n = i < list.size() ? list[i] : QString::number(i);
        items << QString::number(i) + QStringLiteral("：") + n;
    }
    items << QStringLiteral("无");
    return items;
}

// Like officerChoiceItems, but without the id prefix: an item past the end of `list` shows its
// index instead.
QStringList listChoiceItems(const QStringList& list, int count)
{
    QStringList items;
    items.reserve(count + 1);
    for (int i = 0; i < count; ++i)
        items << (i < list.size() ? list[i] : QString::number(i));
    items << QStringLiteral("无");
    return items;
}

EditorDialog::EditorDialog(EditorContext ctx, RecordType type, std::function<void*(int id)> recordAt,
                           const QString& caption, QWidget* parent)
    : QDialog(parent)
    , m_ctx(ctx)
    , m_type(type)
    , m_recordAt(std::move(recordAt))
    , m_caption(caption)
{
    setWindowTitle(caption);
    btnOK = new QPushButton(QStringLiteral("确定"), this);
    nameControl(btnOK, QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    nameControl(btnCancel, QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, &EditorDialog::onOk);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

EditorDialog::~EditorDialog() = default;

QBoxLayout* EditorDialog::buttonRow()
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btnOK);
    row->addWidget(btnCancel);
    return row;
}

// A linear search through the bindings in creation order; returns null for a control that was
// never bound.
EditorDialog::Binding* EditorDialog::bindingOf(const QWidget* control) const
{
    for (const auto& b : m_bindings) {
        if (b->control == control)
            return b.get();
    }
    return nullptr;
}

// Each Binding lives in its own heap object owned by a unique_ptr, so the reference returned here
// and the pointer captured by track stay valid when m_bindings grows. The field lookup is checked
// only by Q_ASSERT.
EditorDialog::Binding& EditorDialog::bind(Kind kind, QWidget* control, const char* field)
{
    auto b = std::make_unique<Binding>();
    b->kind = kind;
    b->control = control;
    b->field = findField(m_type, field);
    Q_ASSERT_X(b->field, "EditorDialog::bind", field);
    m_bindings.push_back(std::move(b));
    Binding& ref = *m_bindings.back();
    track(ref);
    return ref;
}

void EditorDialog::track(Binding& b)
{
    Binding* p = &b;
    // A change sets the touched mark only while bUpdate is true and the binding is tracked;
    // changes made by Get during showEvent, when bUpdate is false, therefore never count as user
    // edits.
    auto mark = [this, p] {
        if (bUpdate && p->tracked)
            p->touched = true;
    };
    if (auto* e = qobject_cast<QLineEdit*>(b.control))
        connect(e, &QLineEdit::textChanged, this, mark);
    else if (auto* c = qobject_cast<QComboBox*>(b.control))
        connect(c, &QComboBox::currentIndexChanged, this, mark);
    // Check boxes carry no touched mark: they take effect through the apply rule alone.
}

QLineEdit* EditorDialog::addEdit(const QString& name, const char* field, std::int64_t min, std::int64_t max,
                                 bool isSigned)
{
    auto* e = new QLineEdit(this);
    nameControl(e, name);
    // Digits only (and a leading minus in signed edits), typed or pasted; the range is checked on OK.
    const QString pattern = isSigned ? QStringLiteral("-?[0-9]{0,10}") : QStringLiteral("[0-9]{0,10}");
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    e->setMaximumWidth(110);
    Binding& b = bind(isSigned ? Kind::SignedNumeric : Kind::Numeric, e, field);
    b.min = min;
    b.max = max;
    return e;
}

QAbstractItemModel* EditorDialog::sharedChoices(const QString& key, const std::function<QStringList()>& make)
{
    // Choice lists whose items join to the same key share one model, which the dialog owns, and
    // `make` runs only for the first such list.
    auto it = m_choiceModels.find(key);
    if (it != m_choiceModels.end())
        return it->second;
    auto* model = new QStringListModel(make(), this);
    m_choiceModels.emplace(key, model);
    return model;
}

QComboBox* EditorDialog::addIndexCombo(const QString& name, const char* field, QAbstractItemModel* model,
                                       std::int64_t noneValue, bool lastIsNone)
{
    auto* c = new QComboBox(this);
    nameControl(c, name);
    // Long choice lists: measure a few characters, not every item, and scroll the popup.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(10);
    c->setMaxVisibleItems(20);
    c->setModel(model);
    // Starts with no item chosen: readValue keeps the record's own value while the index is −1, so
    // a combo that Get could not match writes nothing new.
    c->setCurrentIndex(-1);
    Binding& b = bind(Kind::IndexCombo, c, field);
    b.noneValue = noneValue;
    b.lastIsNone = lastIsNone;
    return c;
}

QComboBox* EditorDialog::addIndexCombo(const QString& name, const char* field, const QStringList& items,
                                       std::int64_t noneValue, bool lastIsNone)
{
    // The items joined with a unit separator form the sharing key; the lambda captures `items` by
    // reference, which holds because sharedChoices calls it before returning.
    return addIndexCombo(name, field, sharedChoices(items.join(QLatin1Char('\x1f')), [&] { return items; }), noneValue,
                         lastIsNone);
}

QComboBox* EditorDialog::addValueCombo(const QString& name, const char* field,
                                       const QList<QPair<QString, std::int64_t>>& items)
{
    auto* c = new QComboBox(this);
    nameControl(c, name);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(10);
    c->setMaxVisibleItems(20);
    for (const auto& [text, value] : items)
        c->addItem(text, QVariant::fromValue<qint64>(value));
    c->setCurrentIndex(-1);
    bind(Kind::ValueCombo, c, field);
    return c;
}

QCheckBox* EditorDialog::addCheck(const QString& name, const char* field, const QString& caption)
{
    auto* c = new QCheckBox(caption, this);
    nameControl(c, name);
    c->setAccessibleName(caption);
    bind(Kind::Check, c, field);
    return c;
}

QLabel* EditorDialog::label(const QString& text, QWidget* buddy, bool blue)
{
    auto* l = new QLabel(text, this);
    l->setBuddy(buddy);
    if (blue)
        l->setStyleSheet(QStringLiteral("color: #0000ff;"));
    // An accessible name that is already set is kept; otherwise the label text without its colon
    // becomes the name.
    if (buddy && buddy->accessibleName().isEmpty())
        buddy->setAccessibleName(stripColon(text));
    return l;
}

void EditorDialog::showValue(Binding& b, std::int64_t v)
{
    // A dialog-specific `show` replaces the default display for every kind.
    if (b.show) {
        b.show(v);
        return;
    }
    switch (b.kind) {
    case Kind::Numeric:
    case Kind::SignedNumeric: static_cast<QLineEdit*>(b.control)->setText(QString::number(v)); break;
    case Kind::IndexCombo: {
        auto* c = static_cast<QComboBox*>(b.control);
        c->setCurrentIndex(GetCbbIndex(v, c->count(), b.noneValue, b.lastIsNone));
        break;
    }
    case Kind::ValueCombo: {
        auto* c = static_cast<QComboBox*>(b.control);
        int idx = -1;
        // A stored 255 prefers the last item when that item carries 255; findData alone would pick
        // the first item with that data.
        if (v == 255 && c->count() > 0 && c->itemData(c->count() - 1).toLongLong() == 255)
            idx = c->count() - 1;
        else
            idx = c->findData(QVariant::fromValue<qint64>(v));
        c->setCurrentIndex(idx);
        break;
    }
    case Kind::Check: static_cast<QCheckBox*>(b.control)->setChecked(v != 0); break;
    }
}

std::int64_t EditorDialog::readValue(Binding& b, std::int64_t current)
{
    if (b.read)
        return b.read(current);
    switch (b.kind) {
    case Kind::Numeric:
    case Kind::SignedNumeric: {
        // Bad or out-of-range text falls back to `current`. When the helper asks for it, the
        // touched mark is cleared, so SetArr does not force that fallback onto the other records.
        const EdtValue r = GetEdtValue(static_cast<QLineEdit*>(b.control)->text(), std::int32_t(b.min), b.max, current);
        if (r.clearTouched)
            b.touched = false;
        return r.value;
    }
    case Kind::IndexCombo: {
        auto* c = static_cast<QComboBox*>(b.control);
        if (c->currentIndex() < 0)
            return current;
        return GetCbbValue(c->currentIndex(), c->count(), b.noneValue, current, b.lastIsNone);
    }
    case Kind::ValueCombo: {
        auto* c = static_cast<QComboBox*>(b.control);
        if (c->currentIndex() < 0)
            return current;
        return c->currentData().toLongLong();
    }
    // A check box always yields 0 or 1, never `current`; this is why SetArr applies it only
    // through the compare rule.
    case Kind::Check: return static_cast<QCheckBox*>(b.control)->isChecked() ? 1 : 0;
    }
    return current;
}

void EditorDialog::Get(int index)
{
    if (index < 0)
        return;
    const void* rec = m_recordAt(index);
    if (!rec)
        return;
    for (auto& b : m_bindings)
        showValue(*b, readField(rec, *b->field));
}

void EditorDialog::Set(int index)
{
    if (index < 0)
        return;
    const void* cur = m_recordAt(index);
    if (!cur)
        return;
    // The scratch starts as a byte copy of the current record, so fields without a binding keep
    // the current record's values; each bound field is then replaced by what its control reads,
    // with the current field as the fallback.
    m_scratch = QByteArray(static_cast<const char*>(cur), int(recordSize(m_type)));
    for (auto& b : m_bindings)
        writeField(m_scratch.data(), *b->field, readValue(*b, readField(cur, *b->field)));
}

void EditorDialog::SetArr()
{
    const int curIndex = m_ctx.sel.CurRecIndex;
    // Nothing is written unless Set filled the scratch for a valid current record.
    if (curIndex < 0 || m_scratch.isEmpty())
        return;
    const void* curLive = m_recordAt(curIndex);
    if (!curLive)
        return;
    // The current record as it was before anything is written: every selected record compares
    // against these values, whichever order the records are written in.
    const QByteArray cur(static_cast<const char*>(curLive), int(recordSize(m_type)));
    const QList<int> ids = m_ctx.sel.ids();
    // The selected ids are written in reverse order. Every binding is merged through GetArrValue,
    // which receives this record's value, the snapshot's value and the scratch value; after all
    // fields of one record are written, afterRecordWritten is called before the next record.
    for (auto it = ids.crbegin(); it != ids.crend(); ++it) {
        void* rec = m_recordAt(*it);
        if (!rec)
            continue;
        for (const auto& b : m_bindings) {
            const FieldDesc& f = *b->field;
            // Check boxes never count as touched, whatever their mark says.
            const bool touched = b->kind != Kind::Check && b->touched;
            const std::int64_t v = GetArrValue(touched, readField(rec, f), readField(cur.constData(), f),
                                               readField(m_scratch.constData(), f));
            writeField(rec, f, v);
        }
        afterRecordWritten(*it, rec);
    }
}

void EditorDialog::onOk()
{
    // Set must run first: SetArr returns early on an empty scratch.
    Set(m_ctx.sel.CurRecIndex);
    SetArr();
    accept();
}

void EditorDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only the first show prepares and fills the dialog; showing it again keeps what the user
    // typed.
    if (m_shown)
        return;
    m_shown = true;
    bUpdate = false;
    prepare();
    Get(m_ctx.sel.CurRecIndex);
    // With more than one record selected, the title reads "多选修改" instead of the current record's
    // name.
    const QString which = m_ctx.sel.SelIndexLst.size() > 1 ? QStringLiteral("多选修改") : m_ctx.sel.CurRecName;
    setWindowTitle(m_caption + QStringLiteral("【") + which + QStringLiteral("】"));
    if (m_presetCombo)
        m_presetCombo->setCurrentIndex(m_presetCombo->count() - 1);
    bUpdate = true;
    placeWindow(this);
}

void EditorDialog::keyPressEvent(QKeyEvent* e)
{
    // Enter anywhere in the dialog confirms, as OK does.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // This also fires while an edit or combo has focus, so Enter always confirms the whole
        // dialog.
        btnOK->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void EditorDialog::setPresets(QComboBox* combo, QPushButton* button, std::vector<Preset> presets)
{
    m_presetCombo = combo;
    m_presets = std::move(presets);
    combo->clear();
    for (const Preset& p : m_presets)
        combo->addItem(p.name);
    // The trailing "无" item has no preset, so the button handler's index check ignores it.
    combo->addItem(QStringLiteral("无"));
    connect(button, &QPushButton::clicked, this, [this] {
        const int idx = m_presetCombo->currentIndex();
        if (idx < 0 || idx >= int(m_presets.size()))
            return;
        for (const auto& [name, value] : m_presets[std::size_t(idx)].values) {
            // Values go into the line edits found by object name, and names with no match are
            // skipped. Because bUpdate is already true by then, each setText marks its binding as
            // touched, and the preset values are forced onto all selected records.
            if (auto* e = findChild<QLineEdit*>(name))
                e->setText(QString::number(value));
        }
        m_ctx.prompter.inform(this, Prompter::Information, msg::titleInfo(), QStringLiteral("套取复制参数完成！！！"));
    });
}

} // namespace trell
