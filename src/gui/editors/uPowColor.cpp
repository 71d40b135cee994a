/*
 * Edits a force colour record as three byte edits kept in step with a clickable ColorSwatch, which
 * the force editor also uses to show a force's colour. Every edit change repaints the swatch
 * through editedColor. A click on the swatch or on the button opens a colour dialog, and its
 * choice is written back into the edits and marked touched. Get, Set and SetArr come from
 * EditorDialog, so the edits reach the record only through their bindings. showEvent puts the
 * colour's id in the title when one colour is selected.
 */
#include "gui/editors/uPowColor.h"

#include "gui/base/form_grid.h"
#include "text/value_helpers.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace trell {

namespace {

// Edge of the square swatch in pixels; the size is fixed, so no layout stretches it.
constexpr int kSwatchSide = 30;
// Fallback component for editedColor when an edit's text cannot be read as 0 to 255.
constexpr std::int64_t kUnreadableComponent = 255;

} // namespace

ColorSwatch::ColorSwatch(QWidget* parent)
    : QFrame(parent)
{
    setFixedSize(kSwatchSide, kSwatchSide);
    setFrameShape(QFrame::Box);
}

void ColorSwatch::setColor(const QColor& c)
{
    m_color = c;
    update();
}

void ColorSwatch::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        Q_EMIT clicked();
    QFrame::mousePressEvent(e);
}

void ColorSwatch::paintEvent(QPaintEvent* e)
{
    {
        // The painter ends with this block before the base paints its frame, since a widget takes
        // one active painter at a time; the frame is drawn over the fill.
        QPainter p(this);
        p.fillRect(contentsRect(), m_color);
    }
    QFrame::paintEvent(e);
}

QColor powColor(const TS13PowColor& c)
{
    return QColor(c.R, c.G, c.B);
}

TfrmPowColor::TfrmPowColor(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::PowColor, slotPowColor, tr("势力色"), parent)
{
    setObjectName(QStringLiteral("TfrmPowColor"));

    auto* grid = new QGridLayout;
    FormGrid f(*this, grid, 1);
    edtR = addEdit(QStringLiteral("edtR"), "R");
    edtG = addEdit(QStringLiteral("edtG"), "G");
    edtB = addEdit(QStringLiteral("edtB"), "B");
    f.add(tr("红："), edtR, false, true);
    f.add(tr("绿："), edtG, false, true);
    f.add(tr("蓝："), edtB, false, true);

    shpColor = new ColorSwatch(this);
    shpColor->setObjectName(QStringLiteral("shpColor"));
    shpColor->setAccessibleName(tr("颜色"));
    shpColor->setAccessibleDescription(QStringLiteral("shpColor"));
    shpColor->setCursor(Qt::PointingHandCursor);
    btnColor = new QPushButton(tr("获取颜色"), this);
    btnColor->setObjectName(QStringLiteral("btnColor"));
    btnColor->setAccessibleName(btnColor->text());
    btnColor->setAccessibleDescription(QStringLiteral("btnColor"));

    auto* pick = new QHBoxLayout;
    pick->addWidget(shpColor);
    pick->addWidget(btnColor);
    pick->addStretch();

    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(pick);
    top->addStretch();
    top->addLayout(buttonRow());

    // setText in a binding's show hook also emits textChanged, so the swatch follows records
    // loaded by Get as well as typing.
    for (QLineEdit* e : {edtR, edtG, edtB})
        connect(e, &QLineEdit::textChanged, this, [this] { shpColor->setColor(editedColor()); });
    connect(btnColor, &QPushButton::clicked, this, &TfrmPowColor::pickColor);
    connect(shpColor, &ColorSwatch::clicked, this, &TfrmPowColor::pickColor);
}

QColor TfrmPowColor::editedColor() const
{
    // An emptied edit reads as 255 (the none value of a byte), as does text outside 0 to 255.
    auto component = [](const QLineEdit* e) { return int(GetStrValue(e->text(), 0, 255, kUnreadableComponent)); };
    return QColor(component(edtR), component(edtG), component(edtB));
}

void TfrmPowColor::pickColor()
{
    // The dialog opens on the colour the edits spell now; a cancel leaves the edits and their
    // touched marks as they were.
    QColorDialog dlg(editedColor(), this);
    dlg.setObjectName(QStringLiteral("dlgColor"));
    dlg.setWindowTitle(tr("获取颜色"));
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The chosen colour is one choice: all three components go to every selected record.
    const QColor c = dlg.selectedColor();
    const std::pair<QLineEdit*, int> parts[] = {{edtR, c.red()}, {edtG, c.green()}, {edtB, c.blue()}};
    for (const auto& [e, v] : parts) {
        e->setText(QString::number(v));
        markTouched(e);
    }
}

void TfrmPowColor::showEvent(QShowEvent* e)
{
    // The base handler runs first, so any title it sets is replaced here when the selection holds
    // a single colour.
    EditorDialog::showEvent(e);
    // The list names force colours by id only: a single colour's caption shows its id.
    if (m_ctx.sel.SelIDLst.size() == 1)
        setWindowTitle(tr("势力色【%1】").arg(m_ctx.sel.SelIDLst.first()));
}

} // namespace trell
