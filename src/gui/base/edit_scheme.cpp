#include "gui/base/edit_scheme.h"

#include "container/table_directory.h"
#include "gui/base/messages.h"
#include "gui/base/placement.h"
#include "gui/base/prompter.h"
#include "text/choices.h"
#include "text/value_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStringListModel>

#include <algorithm>

namespace trell {

namespace {

// Combos with at most this many items are as wide as their longest item.
constexpr int kWholeChoiceItems = 64;

void nameControl(QWidget* w, const QString& name)
{
    w->setObjectName(name);
    w->setAccessibleDescription(name);
}

QString stripColon(QString t)
{
    while (t.endsWith(QStringLiteral("：")) || t.endsWith(QLatin1Char(':')))
        t.chop(1);
    return t;
}

std::function<void*(int)> slotRecords(Scenario& s, int slot)
{
    return [&s, slot](int id) -> void* {
        const TKT_SecMode mode = s.mode();
        const std::span<std::byte> t = secnTableBytes(s, mode, slot);
        if (t.empty() || id < 0 || id >= secnRecordCount(mode, slot))
            return nullptr;
        return t.data() + std::size_t(id) * recordSize(secnRecordType(mode, slot));
    };
}

} // namespace

EditorDialog::EditorDialog(EditorContext ctx, RecordType type, int slot, const QString& caption, QWidget* parent)
    : EditorDialog(ctx, type, slotRecords(ctx.s, slot), caption, parent)
{
    m_slot = slot;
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
    btnOK = new QPushButton(tr("确定"), this);
    nameControl(btnOK, QStringLiteral("btnOK"));
    btnCancel = new QPushButton(tr("取消"), this);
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

const FieldDesc* EditorDialog::field(const char* name) const
{
    const FieldDesc* f = findField(m_type, name);
    Q_ASSERT_X(f, "EditorDialog::field", name);
    return f;
}

EditorDialog::Binding* EditorDialog::bindingOf(const QWidget* control) const
{
    for (const auto& b : m_bindings) {
        if (b->control == control)
            return b.get();
    }
    return nullptr;
}

void EditorDialog::markTouched(QWidget* control)
{
    if (Binding* b = bindingOf(control))
        b->touched = true;
}

EditorDialog::Binding& EditorDialog::bind(Kind kind, QWidget* control, const char* fieldName)
{
    auto b = std::make_unique<Binding>();
    b->kind = kind;
    b->control = control;
    b->field = field(fieldName);
    b->lo = b->field->min;
    b->hi = b->field->max;
    m_bindings.push_back(std::move(b));
    Binding& ref = *m_bindings.back();
    track(ref);
    return ref;
}

void EditorDialog::track(Binding& b)
{
    Binding* p = &b;
    auto mark = [this, p] {
        if (!bUpdate)
            return;
        if (p->tracked)
            p->touched = true;
        // The user changed what a preset put there: the control's own reading holds again.
        p->hasPreset = false;
        refreshMarks(*p);
    };
    if (auto* e = qobject_cast<QLineEdit*>(b.control))
        connect(e, &QLineEdit::textChanged, this, mark);
    else if (auto* c = qobject_cast<QComboBox*>(b.control))
        connect(c, &QComboBox::currentIndexChanged, this, mark);
    // Check boxes count as touched when their state differs from the one shown (Set): toggled
    // twice, a box writes nothing. Their marks follow that state.
    else if (auto* k = qobject_cast<QCheckBox*>(b.control)) {
        connect(k, &QCheckBox::toggled, this, [this, p] {
            if (!bUpdate)
                return;
            p->hasPreset = false;
            refreshMarks(*p);
        });
    }
}

bool EditorDialog::inputValid(const Binding& b)
{
    // Only what would be written is checked: an untouched edit keeps each record's own value,
    // and a preset's stored value is kept exactly.
    const auto* e = qobject_cast<const QLineEdit*>(b.control);
    if (b.kind != Kind::Numeric || !e || !b.touched || b.hasPreset)
        return true;
    const QString text = e->text();
    if (text.isEmpty())
        return true;
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok, 10);
    if (!ok)
        return false;
    if (v >= b.lo && v <= b.hi)
        return true;
    return std::find(b.alsoAccepted.begin(), b.alsoAccepted.end(), std::int64_t(v)) != b.alsoAccepted.end();
}

QString EditorDialog::rangeText(const Binding& b)
{
    return QStringLiteral("%1-%2").arg(b.lo).arg(b.hi);
}

QList<const EditorDialog::Binding*> EditorDialog::invalidInputs() const
{
    QList<const Binding*> out;
    for (const auto& b : m_bindings) {
        if (!inputValid(*b))
            out << b.get();
    }
    return out;
}

void EditorDialog::refreshMarks(Binding& b)
{
    // Marks belong to controls of one field; a dialog's own controls (a list of check items) have none.
    const char* cls = qobject_cast<QLineEdit*>(b.control)   ? "QLineEdit"
                      : qobject_cast<QComboBox*>(b.control) ? "QComboBox"
                      : qobject_cast<QCheckBox*>(b.control) ? "QCheckBox"
                                                            : nullptr;
    if (!cls)
        return;
    const bool refused = !inputValid(b);
    const auto* box = qobject_cast<QCheckBox*>(b.control);
    const bool changed = b.kind == Kind::Check && box && box->isChecked() != b.shownChecked;
    const bool mixed = b.distinct > 1 && !b.touched && !changed;
    QStringList tip;
    if (!b.baseTip.isEmpty())
        tip << b.baseTip;
    if (refused && b.baseTip != rangeText(b))
        tip << tr("范围：%1").arg(rangeText(b));
    if (mixed)
        tip << tr("所选 %1 条记录中此项有 %2 种不同的值").arg(m_ctx.sel.SelIDLst.size()).arg(b.distinct);
    const QString tipText = tip.join(QLatin1Char('\n'));
    if (b.control->toolTip() != tipText)
        b.control->setToolTip(tipText);
    b.control->setProperty("inputRefused", refused);
    b.control->setProperty("mixedValues", mixed);

    // Refused input: a red frame (rare, while typing). Mixed values: a tinted background through
    // the palette, which costs no style sheet on a dialog that opens with a hundred marks.
    const QString css =
        refused ? QStringLiteral("%1 { border: 2px solid #d00000; }").arg(QLatin1String(cls)) : QString();
    if (b.control->styleSheet() != css)
        b.control->setStyleSheet(css);
    const bool tinted = b.control->property("tinted").toBool();
    if (mixed != tinted) {
        b.control->setProperty("tinted", mixed);
        if (mixed) {
            QPalette p = b.control->palette();
            // Buttons (a combo without an edit) are drawn lighter than their colour: a deeper one.
            p.setColor(QPalette::Base, QColor(0xff, 0xf0, 0xb8));
            p.setColor(QPalette::Window, QColor(0xff, 0xf0, 0xb8));
            p.setColor(QPalette::Button, QColor(0xff, 0xd8, 0x70));
            b.control->setPalette(p);
        } else {
            b.control->setPalette(QPalette()); // the parent's again
        }
        if (b.kind == Kind::Check)
            b.control->setAutoFillBackground(mixed);
    }
}

void EditorDialog::countDistinctValues()
{
    std::vector<const void*> records;
    for (const int id : m_ctx.sel.ids()) {
        if (const void* r = m_recordAt(id))
            records.push_back(r);
    }
    std::vector<std::int64_t> values;
    values.reserve(records.size());
    std::vector<bool> seen;
    for (auto& b : m_bindings) {
        b->distinct = 1;
        const FieldDesc& f = *b->field;
        if (records.size() > 1 && !f.isBytes) {
            if (f.size <= 2) {
                // Bytes and words: a mark per possible value (the stored bits, sign aside).
                const std::uint32_t mask = f.size == 1 ? 0xFFu : 0xFFFFu;
                seen.assign(std::size_t(mask) + 1, false);
                int k = 0;
                for (const void* r : records) {
                    const auto v = std::size_t(std::uint64_t(readField(r, f)) & mask);
                    if (!seen[v]) {
                        seen[v] = true;
                        ++k;
                    }
                }
                b->distinct = k;
            } else {
                values.clear();
                for (const void* r : records)
                    values.push_back(readField(r, f));
                std::sort(values.begin(), values.end());
                b->distinct = int(std::unique(values.begin(), values.end()) - values.begin());
            }
        }
        if (b->distinct > 1)
            refreshMarks(*b);
    }
}

void EditorDialog::presetValue(Binding& b, std::int64_t stored)
{
    const bool update = bUpdate;
    bUpdate = false;
    if (b.kind == Kind::Check) {
        static_cast<QCheckBox*>(b.control)->setChecked(stored != 0);
    } else if (b.kind == Kind::Numeric && !b.show) {
        static_cast<QLineEdit*>(b.control)->setText(QString::number(stored));
    } else {
        // showValue would note a check box's shown state; only Get may do that.
        if (b.show)
            b.show(stored);
        else
            showValue(b, stored);
    }
    bUpdate = update;
    b.touched = true;
    b.hasPreset = true;
    b.preset = stored;
    if (b.kind == Kind::Numeric)
        b.presetText = static_cast<QLineEdit*>(b.control)->text();
    refreshMarks(b);
}

QLineEdit* EditorDialog::addEdit(const QString& name, const char* fieldName)
{
    auto* e = new QLineEdit(this);
    nameControl(e, name);
    Binding& b = bind(Kind::Numeric, e, fieldName);
    // Digits only (and a leading minus where the field may be negative), typed or pasted; the
    // range is checked while typing and on OK.
    const bool negative = b.field->min < 0;
    const QString pattern = negative ? QStringLiteral("-?[0-9]{0,10}") : QStringLiteral("[0-9]{0,10}");
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    e->setMaximumWidth(110);
    return e;
}

QAbstractItemModel* EditorDialog::sharedChoices(const QString& key, const QStringList& items)
{
    if (!key.isEmpty()) {
        auto it = m_choiceModels.find(key);
        if (it != m_choiceModels.end())
            return it->second;
    }
    auto* model = new QStringListModel(items, this);
    if (!key.isEmpty())
        m_choiceModels.emplace(key, model);
    return model;
}

QComboBox* EditorDialog::addCombo(const QString& name, const char* fieldName)
{
    const FieldDesc* f = field(fieldName);
    auto* c = new QComboBox(this);
    nameControl(c, name);
    // Long choice lists: measure a few characters, not every item, and scroll the popup.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(10);
    c->setMaxVisibleItems(20);
    const QString key = choiceKey(*f);
    const auto shared = m_choiceModels.find(key);
    if (!key.isEmpty() && shared != m_choiceModels.end()) {
        c->setModel(shared->second);
        bind(Kind::IndexCombo, c, fieldName);
    } else {
        const ChoiceList items = choiceList(*f, m_ctx.s, m_ctx.names);
        if (items.isValueCombo()) {
            for (std::size_t i = 0; i < items.values.size(); ++i)
                c->addItem(items.texts[qsizetype(i)], QVariant::fromValue<qint64>(items.values[i]));
            bind(Kind::ValueCombo, c, fieldName);
        } else {
            c->setModel(sharedChoices(key, items.texts));
            bind(Kind::IndexCombo, c, fieldName);
        }
    }
    // A short list of choices is shown whole: the combo is as wide as its longest item, in the
    // language shown ("0-Ferghana horse", "255：(default model)").
    if (c->count() <= kWholeChoiceItems)
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    c->setCurrentIndex(-1);
    return c;
}

QCheckBox* EditorDialog::addCheck(const QString& name, const char* fieldName, const QString& caption)
{
    auto* c = new QCheckBox(caption, this);
    nameControl(c, name);
    c->setAccessibleName(caption);
    bind(Kind::Check, c, fieldName);
    return c;
}

QLabel* EditorDialog::label(const QString& text, QWidget* buddy, bool blue)
{
    auto* l = new QLabel(text, this);
    l->setBuddy(buddy);
    if (blue)
        l->setStyleSheet(QStringLiteral("color: #0000ff;"));
    if (buddy && buddy->accessibleName().isEmpty())
        buddy->setAccessibleName(stripColon(text));
    return l;
}

void EditorDialog::showValue(Binding& b, std::int64_t v)
{
    if (b.show) {
        b.show(v);
        return;
    }
    const FieldDesc& f = *b.field;
    switch (b.kind) {
    case Kind::Numeric: static_cast<QLineEdit*>(b.control)->setText(QString::number(v)); break;
    case Kind::IndexCombo: {
        auto* c = static_cast<QComboBox*>(b.control);
        c->setCurrentIndex(GetCbbIndex(v, c->count(), f.none, f.choice.lastIsNone));
        break;
    }
    case Kind::ValueCombo: {
        auto* c = static_cast<QComboBox*>(b.control);
        int idx = -1;
        if (v == kNoneByte && c->count() > 0 && c->itemData(c->count() - 1).toLongLong() == kNoneByte)
            idx = c->count() - 1;
        else
            idx = c->findData(QVariant::fromValue<qint64>(v));
        c->setCurrentIndex(idx);
        break;
    }
    case Kind::Check: {
        auto* c = static_cast<QCheckBox*>(b.control);
        c->setChecked(v != 0);
        b.shownChecked = c->isChecked();
        break;
    }
    }
}

std::int64_t EditorDialog::readValue(Binding& b, std::int64_t current)
{
    // A check box the user clicked counts when its state differs from the one shown (clicked
    // twice, it writes nothing); one a preset or a button set counts always.
    if (b.kind == Kind::Check && static_cast<QCheckBox*>(b.control)->isChecked() != b.shownChecked)
        b.touched = true;
    // An untouched control never writes: it reads back the current record's own value. A
    // control without a touched mark reads what it shows; the apply rule writes that where it
    // differs from the current record's.
    if (!b.touched && b.tracked)
        return current;
    // A preset's stored value, exactly (the control still shows what the preset put there).
    if (b.hasPreset)
        return b.preset;
    if (b.read)
        return b.read(current);
    const FieldDesc& f = *b.field;
    switch (b.kind) {
    case Kind::Numeric: {
        const EdtValue r = GetEdtValue(static_cast<QLineEdit*>(b.control)->text(), std::int32_t(f.min), f.max, current);
        if (r.clearTouched)
            b.touched = false;
        return r.value;
    }
    case Kind::IndexCombo: {
        auto* c = static_cast<QComboBox*>(b.control);
        if (c->currentIndex() < 0)
            return current;
        return GetCbbValue(c->currentIndex(), c->count(), f.none, current, f.choice.lastIsNone);
    }
    case Kind::ValueCombo: {
        auto* c = static_cast<QComboBox*>(b.control);
        if (c->currentIndex() < 0)
            return current;
        return c->currentData().toLongLong();
    }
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
    m_shown = QByteArray(static_cast<const char*>(rec), int(recordSize(m_type)));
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
    m_scratch = QByteArray(static_cast<const char*>(cur), int(recordSize(m_type)));
    for (auto& b : m_bindings)
        writeField(m_scratch.data(), *b->field, readValue(*b, readField(cur, *b->field)));
}

RecordEdit EditorDialog::recordEdit() const
{
    RecordEdit e;
    e.slot = m_slot;
    e.type = m_type;
    for (const int id : m_ctx.sel.ids())
        e.ids.push_back(id);
    e.current = m_ctx.sel.CurRecIndex;
    e.currentRecord = m_shown;
    for (const auto& b : m_bindings)
        e.fields.push_back(FieldEdit{b->field, readField(m_scratch.constData(), *b->field), b->touched, b->keepsOwn});
    e.afterRecord = afterRecordRule();
    return e;
}

QString EditorDialog::commandText() const
{
    QString noun = m_caption;
    if (noun.endsWith(QStringLiteral("信息")))
        noun.chop(2);
    return tr("修改%1").arg(noun);
}

void EditorDialog::SetArr()
{
    if (m_ctx.sel.CurRecIndex < 0 || m_scratch.isEmpty() || m_shown.isEmpty() || m_slot < 0)
        return;
    const RecordEdit edit = recordEdit();
    m_ctx.doc.run(commandText(), [&edit](Scenario& s, QStringList&) { applyRecordEdit(s, edit); });
}

void EditorDialog::onOk()
{
    // Refused input is never dropped silently: one message names every such field with its
    // range, and the dialog stays open on the first of them.
    const QList<const Binding*> refused = invalidInputs();
    if (!refused.isEmpty()) {
        QStringList lines;
        for (const Binding* b : refused) {
            QString name = b->control->accessibleName();
            if (name.isEmpty())
                name = QString::fromStdString(b->field->name);
            lines << tr("%1：%2").arg(name, rangeText(*b));
        }
        m_ctx.prompter.inform(
            this, Prompter::Warning, msg::titleHint(),
            tr("以下各项不是有效范围内的数字，请改正后再确定：\n%1").arg(lines.join(QLatin1Char('\n'))));
        QWidget* first = refused.front()->control;
        first->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(first))
            e->selectAll();
        return;
    }
    Set(m_ctx.sel.CurRecIndex);
    SetArr();
    accept();
}

void EditorDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_shown_once)
        return;
    m_shown_once = true;
    // Enter confirms wherever the focus is: no button may take it for itself.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    if (accessibleDescription().isEmpty())
        setAccessibleDescription(objectName());
    bUpdate = false;
    prepare();
    for (auto& b : m_bindings)
        b->baseTip = b->control->toolTip();
    Get(m_ctx.sel.CurRecIndex);
    const QString which = m_ctx.sel.SelIndexLst.size() > 1 ? tr("多选修改") : m_ctx.sel.CurRecName;
    setWindowTitle(tr("%1【%2】").arg(m_caption, which));
    // A screen reader names the dialog as its title reads, a multi-record edit included.
    setAccessibleName(windowTitle());
    if (m_ctx.sel.SelIDLst.size() > 1)
        countDistinctValues();
    if (m_presetCombo)
        m_presetCombo->setCurrentIndex(m_presetCombo->count() - 1);
    bUpdate = true;
    placeWindow(this);
}

void EditorDialog::keyPressEvent(QKeyEvent* e)
{
    // Enter anywhere in the dialog confirms, as OK does.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        btnOK->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void EditorDialog::setPresets(QComboBox* combo, QPushButton* button, std::vector<Preset> presets,
                              const QString& doneText)
{
    m_presetCombo = combo;
    m_presets = std::move(presets);
    combo->clear();
    for (const Preset& p : m_presets)
        combo->addItem(p.name);
    combo->addItem(tr("无"));
    const QString done = doneText.isEmpty() ? tr("套取复制参数完成！！！") : doneText;
    connect(button, &QPushButton::clicked, this, [this, done] {
        const int idx = m_presetCombo->currentIndex();
        if (idx < 0 || idx >= int(m_presets.size()))
            return;
        // A preset's value reaches every selected record, also where the current one held it.
        for (const auto& [name, value] : m_presets[std::size_t(idx)].values) {
            if (Binding* b = bindingOf(findChild<QWidget*>(name)))
                presetValue(*b, value);
        }
        m_ctx.prompter.inform(this, Prompter::Information, msg::titleInfo(), done);
    });
}

} // namespace trell
