#include "gui/editors/uWarScene.h"

#include "gui/base/form_grid.h"
#include "gui/base/prompter.h"
#include "gui/editors/editor_parts.h"
#include "text/battle_help.h"
#include "text/value_helpers.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QVBoxLayout>

namespace trell {

namespace {

constexpr int kEditWidth = 64;
constexpr int kCombinedWidth = 96;
constexpr std::int64_t kByteUnset = 255;           // a coordinate of 255: the position is unset
constexpr std::int64_t kFourBytesMax = 4294967295; // the four bytes as one unsigned number
constexpr std::int64_t kXYOnlyBelow = 65536;       // a smaller number gives x and y only

const char* const kPositionFields[TfrmWarScene::kPositionCount] = {"lp14", "lp18", "lp1C", "lp20", "lp24"};

// A number typed into a position edit; 0 when it is not one (or empty).
std::int64_t textNumber(const QLineEdit* e)
{
    bool ok = false;
    const qlonglong v = e->text().toLongLong(&ok, 10);
    return ok ? v : 0;
}

std::int64_t combined(std::int64_t x, std::int64_t y, const TWarXY& rest)
{
    return x + 256 * y + 65536 * std::int64_t(rest.Other1) + 16777216 * std::int64_t(rest.Other2);
}

void nameControl(QWidget* w, const QString& name)
{
    w->setObjectName(name);
    w->setAccessibleDescription(name);
}

// Digits only; the range is checked on OK.
QLineEdit* digitEdit(QWidget* parent, const QString& name, int digits, int width)
{
    auto* e = new QLineEdit(parent);
    nameControl(e, name);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), e));
    e->setMaximumWidth(width);
    return e;
}

// Scoped: the dialog itself is rewriting position edits (no touched marks, no new sync).
class Syncing {
public:
    explicit Syncing(bool& flag)
        : m_flag(flag)
        , m_old(flag)
    {
        m_flag = true;
    }
    ~Syncing() { m_flag = m_old; }
    Syncing(const Syncing&) = delete;
    Syncing& operator=(const Syncing&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

} // namespace

TfrmWarScene::TfrmWarScene(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::PKWarScene, slotWarScene, tr("战场信息"), parent)
{
    setObjectName(QStringLiteral("TfrmWarScene"));
    setSizeGripEnabled(true);

    auto* fields = new QWidget(this);
    auto* lay = new QVBoxLayout(fields);
    lay->setContentsMargins(0, 0, 0, 0);

    // Sub-camps and gates.
    auto* bytesGrid = new QGridLayout;
    bytesGrid->setVerticalSpacing(3);
    FormGrid b(*this, bytesGrid, 4);
    for (const char* f : {"lp5", "lp6", "lp7", "lp8", "lp9", "lpA", "lpB", "lpC", "lpD", "lpE", "lpF", "lp10"}) {
        const QString name = QString::fromLatin1(f);
        QLineEdit* e = addEdit(QStringLiteral("edt") + name, f);
        e->setMaximumWidth(kEditWidth);
        b.add(fieldCaption(name), e, false, true);
        // The sub-camp bytes take 0 to 255; the hint names the codes the game uses.
        if (name != QLatin1String("lp5") && name != QLatin1String("lp6"))
            e->setToolTip(tr("范围：%1").arg(QStringLiteral("0-254")));
    }
    lay->addLayout(bytesGrid);

    // The defence weapon positions: x, y and the four bytes as one number.
    auto* grpPos = new QGroupBox(tr("守城兵器位置"), fields);
    grpPos->setObjectName(QStringLiteral("grpPositions"));
    auto* posGrid = new QGridLayout(grpPos);
    posGrid->setVerticalSpacing(3);
    for (int k = 0; k < kPositionCount; ++k) {
        Position& p = m_pos[std::size_t(k)];
        p.field = QString::fromLatin1(kPositionFields[k]);
        const FieldDesc* fx = field((p.field + QStringLiteral(".x")).toLatin1().constData());
        const QString coordRange = tr("范围：%1-%2").arg(fx->min).arg(fx->max);
        p.x = digitEdit(grpPos, QStringLiteral("edt") + p.field + QLatin1Char('X'), 3, kEditWidth);
        p.y = digitEdit(grpPos, QStringLiteral("edt") + p.field + QLatin1Char('Y'), 3, kEditWidth);
        p.xy = digitEdit(grpPos, QStringLiteral("edt") + p.field, 10, kCombinedWidth);
        p.x->setToolTip(coordRange);
        p.y->setToolTip(coordRange);
        posGrid->addWidget(label(fieldCaption(p.field + QStringLiteral(".X")), p.x), k, 0, Qt::AlignRight);
        posGrid->addWidget(p.x, k, 1);
        posGrid->addWidget(label(fieldCaption(p.field + QStringLiteral(".Y")), p.y), k, 2, Qt::AlignRight);
        posGrid->addWidget(p.y, k, 3);
        posGrid->addWidget(label(fieldCaption(p.field), p.xy), k, 4, Qt::AlignRight);
        posGrid->addWidget(p.xy, k, 5);
        for (QLineEdit* e : {p.x, p.y}) {
            connect(e, &QLineEdit::textChanged, this, [this, k] {
                Position& q = m_pos[std::size_t(k)];
                if (m_syncing)
                    return;
                if (bUpdate)
                    q.touched = true;
                q.xyStale = true;
            });
            e->installEventFilter(this);
        }
        connect(p.xy, &QLineEdit::textChanged, this, [this, k] {
            if (!m_syncing && bUpdate)
                m_pos[std::size_t(k)].touched = true;
            if (bXYSync)
                combinedChanged(k);
        });
        p.xy->installEventFilter(this);
    }
    posGrid->setColumnStretch(6, 1);
    lay->addWidget(grpPos);

    // Gates, terrain, region and size of the field.
    auto* restGrid = new QGridLayout;
    restGrid->setVerticalSpacing(3);
    FormGrid r(*this, restGrid, 3);
    for (const char* f : {"lp28", "lp29", "lp2A", "lp2C", "lp2E"}) {
        const QString name = QString::fromLatin1(f);
        QLineEdit* e = addEdit(QStringLiteral("edt") + name, f);
        e->setMaximumWidth(kEditWidth);
        r.add(fieldCaption(name), e, false, true);
    }
    lay->addLayout(restGrid);
    lay->addStretch();
    for (const auto& bnd : bindings())
        bnd->control->installEventFilter(this);

    auto* grpHint = new QGroupBox(tr("提示信息"), this);
    grpHint->setObjectName(QStringLiteral("grpHint"));
    redtHint = new QTextEdit(grpHint);
    nameControl(redtHint, QStringLiteral("redtHint"));
    redtHint->setAccessibleName(tr("提示信息"));
    redtHint->setReadOnly(true);
    redtHint->setMinimumWidth(300);
    redtHint->setPlainText(help::warSceneNotes());
    auto* hintLay = new QVBoxLayout(grpHint);
    hintLay->addWidget(redtHint);

    auto* body = new QHBoxLayout;
    body->addWidget(fields);
    body->addWidget(grpHint, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addWidget(noteLabel(displayText(tr("注：lp14,lp18,lp1C,lp20,lp24会自动转换为对应的x,y坐标值，\r\n"
                                            "x,y坐标值修改时也会转换为对应的值")),
                             "#0000ff", this));
    top->addWidget(referenceNote(this, {{tr("战场表"), RecordType::PKWarScene}, {tr("全部表"), std::nullopt}}));
    top->addLayout(buttonRow());
}

void TfrmWarScene::prepare()
{
    sText = redtHint->toPlainText();
    bXYSync = false;
    showPositions(m_ctx.sel.CurRecIndex);
    bXYSync = true;
}

void TfrmWarScene::GetWarScene(int index)
{
    const bool sync = bXYSync;
    bXYSync = false;
    Get(index);
    showPositions(index);
    bXYSync = sync;
}

void TfrmWarScene::SetWarScene(int index)
{
    Set(index);
    readPositions(index);
}

TWarXY TfrmWarScene::positionOf(const void* record, int k) const
{
    const QString& f = m_pos[std::size_t(k)].field;
    auto byte = [&](const char* part) {
        return Byte(readField(record, *field((f + QLatin1String(part)).toLatin1().constData())));
    };
    return TWarXY{byte(".x"), byte(".y"), byte(".Other1"), byte(".Other2")};
}

TWarXY TfrmWarScene::currentPosition(int k) const
{
    const void* rec = m_recordAt(m_ctx.sel.CurRecIndex);
    return rec ? positionOf(rec, k) : TWarXY{kNoneByte, kNoneByte, kNoneByte, kNoneByte};
}

void TfrmWarScene::showPositions(int index)
{
    const void* rec = index < 0 ? nullptr : m_recordAt(index);
    if (!rec)
        return;
    Syncing guard(m_syncing);
    for (int k = 0; k < kPositionCount; ++k) {
        Position& p = m_pos[std::size_t(k)];
        const TWarXY v = positionOf(rec, k);
        if (v.x == kByteUnset || v.y == kByteUnset) {
            p.x->clear();
            p.y->clear();
            p.xy->clear();
        } else {
            p.x->setText(QString::number(v.x));
            p.y->setText(QString::number(v.y));
            p.xy->setText(QString::number(combined(v.x, v.y, v)));
        }
        p.touched = false;
        p.xyStale = false;
    }
}

void TfrmWarScene::combinedChanged(int k)
{
    Position& p = m_pos[std::size_t(k)];
    Syncing guard(m_syncing);
    p.xyStale = false;
    if (p.xy->text().isEmpty()) {
        p.x->clear();
        p.y->clear();
        return;
    }
    const std::int64_t v = textNumber(p.xy);
    if (v < 0 || v > kFourBytesMax)
        return; // no position: Set keeps the record's bytes
    p.x->setText(QString::number(v & 0xFF));
    p.y->setText(QString::number((v >> 8) & 0xFF));
}

void TfrmWarScene::xyLeft(int k)
{
    Position& p = m_pos[std::size_t(k)];
    if (!bXYSync || !p.xyStale)
        return;
    p.xyStale = false;
    if (p.x->text().isEmpty() && p.y->text().isEmpty()) {
        p.xy->clear();
        return;
    }
    // Rebuilt from x and y with the current record's companion bytes; the combined edit then
    // rewrites x and y (an x of 300 becomes 44 and adds 1 to y).
    p.xy->setText(QString::number(combined(textNumber(p.x), textNumber(p.y), currentPosition(k))));
}

void TfrmWarScene::readPositions(int index)
{
    const void* rec = index < 0 ? nullptr : m_recordAt(index);
    if (!rec)
        return;
    for (int k = 0; k < kPositionCount; ++k) {
        Position& p = m_pos[std::size_t(k)];
        // An x or y typed and confirmed with Enter has not been carried into the combined edit
        // by leaving it yet.
        xyLeft(k);
        p.cleared = false;
        p.read = positionOf(rec, k);
        if (!p.touched)
            continue;
        if (p.xy->text().isEmpty()) {
            p.cleared = true;
            p.read = TWarXY{kNoneByte, kNoneByte, kNoneByte, kNoneByte};
            continue;
        }
        const std::int64_t v = textNumber(p.xy);
        if (v < kXYOnlyBelow) {
            const FieldDesc* fx = field((p.field + QStringLiteral(".x")).toLatin1().constData());
            p.read.x = Byte(GetEdtValue(p.x->text(), std::int32_t(fx->min), fx->max, p.read.x).value);
            p.read.y = Byte(GetEdtValue(p.y->text(), std::int32_t(fx->min), fx->max, p.read.y).value);
        } else if (v <= kFourBytesMax) {
            p.read = TWarXY{Byte(v & 0xFF), Byte((v >> 8) & 0xFF), Byte((v >> 16) & 0xFF), Byte((v >> 24) & 0xFF)};
        }
        // Larger numbers are no position: the record's bytes stay.
    }
}

void TfrmWarScene::SetArr()
{
    const int cur = m_ctx.sel.CurRecIndex;
    if (cur < 0 || scratch().isEmpty() || m_slot < 0)
        return;
    readPositions(cur);
    RecordEdit e = recordEdit();
    if (e.currentRecord.isEmpty())
        return;
    // A position the user changed is applied byte by byte like an untouched control: a byte that
    // differs from the current record's reaches every selected war scene, the others keep each
    // record's own. Emptied, it is unset (255 255 255 255) in all of them. A position left alone
    // is not written, also where it is half unset (only x or only y is 255).
    for (const Position& p : m_pos) {
        if (!p.touched)
            continue;
        const std::int64_t bytes[4] = {p.read.x, p.read.y, p.read.Other1, p.read.Other2};
        const char* const parts[4] = {".x", ".y", ".Other1", ".Other2"};
        for (int j = 0; j < 4; ++j)
            e.fields.push_back(
                FieldEdit{field((p.field + QLatin1String(parts[j])).toLatin1().constData()), bytes[j], p.cleared, {}});
    }
    m_ctx.doc.run(commandText(), [&e](Scenario& s, QStringList&) { applyRecordEdit(s, e); });
}

bool TfrmWarScene::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const QStringList lines = help::warSceneHint(watched->objectName());
        if (!lines.isEmpty())
            redtHint->setPlainText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + sText);
    } else if (event->type() == QEvent::FocusOut) {
        for (int k = 0; k < kPositionCount; ++k) {
            const Position& p = m_pos[std::size_t(k)];
            if (watched == p.x || watched == p.y)
                xyLeft(k);
        }
    }
    return EditorDialog::eventFilter(watched, event);
}

} // namespace trell
