/*
 * Builds the colour-code viewer and keeps it in step with m_rows, the rows parsed from the colour
 * list. showCodes replaces the rows and the tree, then shows the window; a change of the current
 * tree item, or a match found by btnFindClick, goes through showRow, which paints the swatch and
 * the sample text. setDraw, driven by chkMsg, colours the tree's own text, and the copy buttons
 * put an edit's text on the clipboard.
 */
#include "gui/tools/uMsgFColor.h"

#include "gui/base/placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace trell {

namespace {

// Sets the object name, the accessible name and, as description, the object name again, and hands
// the widget back so creation and naming fit in one expression.
template <class W>
W* named(W* w, const QString& objectName, const QString& accessibleName)
{
    w->setObjectName(objectName);
    w->setAccessibleName(accessibleName);
    w->setAccessibleDescription(objectName);
    return w;
}

// The MsgRgb channels map straight to an opaque QColor.
QColor qcolor(const MsgRgb& c)
{
    return QColor(c.r, c.g, c.b);
}

// A read-only edit holding a code, and its "复制" button.
QLineEdit* codeEdit(QWidget* parent, const char* name, const QString& caption, const QString& text)
{
    auto* e = named(new QLineEdit(text, parent), QString::fromLatin1(name), caption);
    e->setReadOnly(true);
    return e;
}

// Not auto-default, so pressing Enter in the dialog's edits does not press a copy button.
QPushButton* copyButton(QWidget* parent, const char* name, const QString& caption, const QString& accessibleName)
{
    auto* b = named(new QPushButton(caption, parent), QString::fromLatin1(name), accessibleName);
    b->setAutoDefault(false);
    return b;
}

constexpr int kSwatchSize = 48;

} // namespace

TfrmMSGFColor::TfrmMSGFColor(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmMSGFColor"));
    setWindowTitle(tr("MSG部份颜色指令效果查看"));
    setAccessibleName(windowTitle());
    setAccessibleDescription(objectName());
    // Non-modal: the window stays open beside the main window.
    setModal(false);

    lvMsgColor = named(new QTreeWidget(this), QStringLiteral("lvMsgColor"), tr("颜色指令"));
    lvMsgColor->setColumnCount(2);
    lvMsgColor->setHeaderLabels({tr("颜色指令"), tr("类似颜色")});
    lvMsgColor->setRootIsDecorated(false);
    lvMsgColor->setUniformRowHeights(true);
    lvMsgColor->setSelectionMode(QAbstractItemView::SingleSelection);
    lvMsgColor->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lvMsgColor->setMinimumWidth(320);
    // A click, Up and Down all move the current row; the row shown follows it.
    connect(lvMsgColor, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { showRow(item ? lvMsgColor->indexOfTopLevelItem(item) : -1); });

    edtCode = named(new QLineEdit(this), QStringLiteral("edtCode"), tr("代码指令"));
    btnFind = named(new QPushButton(tr("定位"), this), QStringLiteral("btnFind"), tr("定位"));
    btnFind->setAutoDefault(false);
    btn2 = copyButton(this, "btn2", tr("复制"), tr("复制代码指令"));
    edtEnd = codeEdit(this, "edtEnd", tr("结尾符"), QString::fromLatin1(kMsgColorEnd));
    btn1 = copyButton(this, "btn1", tr("复制"), tr("复制结尾符"));
    connect(btnFind, &QPushButton::clicked, this, &TfrmMSGFColor::btnFindClick);
    connect(edtCode, &QLineEdit::returnPressed, this, &TfrmMSGFColor::btnFindClick);
    connect(btn2, &QPushButton::clicked, this, [this] { copyEdit(edtCode); });
    connect(btn1, &QPushButton::clicked, this, [this] { copyEdit(edtEnd); });

    shpColor = named(new QFrame(this), QStringLiteral("shpColor"), tr("颜色"));
    shpColor->setFrameShape(QFrame::Box);
    shpColor->setFixedSize(kSwatchSize, kSwatchSize);
    // Auto-fill makes the Window colour set in showRow paint as the swatch's background.
    shpColor->setAutoFillBackground(true);

    // The sample text sits on the background of the game's message window.
    mmoMsg = named(new QPlainTextEdit(this), QStringLiteral("mmoMsg"), tr("效果"));
    mmoMsg->setReadOnly(true);
    mmoMsg->setPlainText(tr("煮豆持作羹，\n漉菽以为汁。\n萁在釜下燃，\n豆在釜中泣。\n本是同根生，\n相煎何太急？"));
    QPalette memo = mmoMsg->palette();
    // Base is set for every colour group, so the sample background stays the same when the window
    // is inactive or disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        memo.setColor(group, QPalette::Base, qcolor(kMsgSampleBackground));
    mmoMsg->setPalette(memo);
    QFont big = mmoMsg->font();
    // Scaled only when the font has a point size; pointSizeF() is -1 for pixel-sized fonts.
    if (big.pointSizeF() > 0) {
        big.setPointSizeF(big.pointSizeF() * 1.4);
        mmoMsg->setFont(big);
    }

    auto* grpDef = named(new QGroupBox(tr("默认【演】、【史】完整指令"), this), QStringLiteral("grpDef"),
                         tr("默认【演】、【史】完整指令"));
    edtY = codeEdit(grpDef, "edtY", tr("【演】字"), QString::fromLatin1(kMsgMarkFiction));
    edtS = codeEdit(grpDef, "edtS", tr("【史】字"), QString::fromLatin1(kMsgMarkHistory));
    btnCopyY = copyButton(grpDef, "btnCopyY", tr("复制"), tr("复制【演】字指令"));
    btnCopyS = copyButton(grpDef, "btnCopyS", tr("复制"), tr("复制【史】字指令"));
    connect(btnCopyY, &QPushButton::clicked, this, [this] { copyEdit(edtY); });
    connect(btnCopyS, &QPushButton::clicked, this, [this] { copyEdit(edtS); });
    auto* defGrid = new QGridLayout(grpDef);
    auto* lblY = new QLabel(tr("【演】字："), grpDef);
    lblY->setBuddy(edtY);
    auto* lblS = new QLabel(tr("【史】字："), grpDef);
    lblS->setBuddy(edtS);
    defGrid->addWidget(lblY, 0, 0);
    defGrid->addWidget(edtY, 0, 1);
    defGrid->addWidget(btnCopyY, 0, 2);
    defGrid->addWidget(lblS, 1, 0);
    defGrid->addWidget(edtS, 1, 1);
    defGrid->addWidget(btnCopyS, 1, 2);

    chkMsg = named(new QCheckBox(tr("列表字体颜色绘制"), this), QStringLiteral("chkMsg"), tr("列表字体颜色绘制"));
    connect(chkMsg, &QCheckBox::toggled, this, &TfrmMSGFColor::setDraw);
    btnColoe = named(new QPushButton(tr("关闭"), this), QStringLiteral("btnColoe"), tr("关闭"));
    // Not auto-default either, so Enter in edtCode does not close the window.
    btnColoe->setAutoDefault(false);
    connect(btnColoe, &QPushButton::clicked, this, &QDialog::close);

    auto* note = new QLabel(
        tr("注：所使用的颜色是用拾色器从游戏时拾取的，所以显示的颜色效果会跟游戏有差异化，仅供参考。"), this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #0000ff;"));
    // The explanation thread of the colour codes: this program has none of its own yet.
    lblLink = new QLabel(tr("（暂无）"), this);
    lblLink->setObjectName(QStringLiteral("lblLink"));

    auto* codeGrid = new QGridLayout;
    auto* lblCode = new QLabel(tr("代码指令："), this);
    lblCode->setBuddy(edtCode);
    auto* lblEnd = new QLabel(tr("结尾符："), this);
    lblEnd->setBuddy(edtEnd);
    codeGrid->addWidget(lblCode, 0, 0);
    codeGrid->addWidget(edtCode, 0, 1);
    codeGrid->addWidget(btnFind, 0, 2);
    codeGrid->addWidget(btn2, 0, 3);
    codeGrid->addWidget(lblEnd, 1, 0);
    codeGrid->addWidget(edtEnd, 1, 1);
    codeGrid->addWidget(btn1, 1, 3);

    auto* sample = new QHBoxLayout;
    sample->addWidget(shpColor, 0, Qt::AlignTop);
    sample->addWidget(mmoMsg, 1);

    auto* link = new QHBoxLayout;
    link->addWidget(new QLabel(tr("论坛帖子："), this));
    link->addWidget(lblLink, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkMsg);
    bottom->addStretch(1);
    bottom->addWidget(btnColoe);

    auto* right = new QVBoxLayout;
    right->addLayout(codeGrid);
    right->addLayout(sample, 1);
    right->addWidget(grpDef);
    right->addWidget(note);
    right->addLayout(link);
    right->addLayout(bottom);

    auto* top = new QHBoxLayout(this);
    top->addWidget(lvMsgColor, 1);
    top->addLayout(right, 2);
    resize(820, 460);
    // Fixes the window at the 820×460 set just above, so the user cannot resize it.
    setFixedSize(size());
    // Starts with no row shown: the swatch in the window colour and the sample text white.
    showRow(-1);
}

void TfrmMSGFColor::showCodes(const QStringList& lines)
{
    m_rows = msgColorRows(lines);
    {
        // Signals are blocked while the tree is cleared and refilled, so currentItemChanged does
        // not reach showRow mid-rebuild; the explicit showRow(-1) below resets the view instead.
        const QSignalBlocker quiet(lvMsgColor);
        lvMsgColor->clear();
        for (const MsgColorRow& r : m_rows)
            new QTreeWidgetItem(lvMsgColor, {r.code, r.colorText});
    }
    // New items start with default brushes, so the current draw setting is applied to them again.
    setDraw(m_bDraw);
    showRow(-1);
    show();
    // Placed only on the first showing; later calls leave the window where it is.
    if (!m_placed) {
        placeWindow(this);
        m_placed = true;
    }
    // raise and activateWindow bring a window that was already visible to the front.
    raise();
    activateWindow();
}

void TfrmMSGFColor::showRow(int row)
{
    // Any row outside m_rows, including -1, counts as none shown.
    const bool shown = row >= 0 && std::size_t(row) < m_rows.size();
    const QColor c = shown ? qcolor(m_rows[std::size_t(row)].rgb()) : palette().color(QPalette::Window);
    // edtCode keeps its text when no row is shown, so a typed search survives a rebuild.
    if (shown)
        edtCode->setText(m_rows[std::size_t(row)].code);
    QPalette swatch = shpColor->palette();
    swatch.setColor(QPalette::Window, c);
    shpColor->setPalette(swatch);
    QPalette memo = mmoMsg->palette();
    // With no row the text is white on the sample background; with a row it takes the row's
    // colour, the same as the swatch.
    const QColor text = shown ? c : QColor(Qt::white);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        memo.setColor(group, QPalette::Text, text);
    mmoMsg->setPalette(memo);
}

void TfrmMSGFColor::btnFindClick()
{
    const int row = findMsgColorRow(m_rows, edtCode->text());
    // No match leaves the tree and the view unchanged.
    if (row < 0)
        return;
    QTreeWidgetItem* item = lvMsgColor->topLevelItem(row);
    // setCurrentItem emits currentItemChanged, and so calls showRow, only when the row changes;
    // the explicit showRow below also covers a match that is already current.
    lvMsgColor->setCurrentItem(item);
    item->setSelected(true);
    lvMsgColor->setFocus();
    lvMsgColor->scrollToItem(item);
    showRow(row);
}

void TfrmMSGFColor::setDraw(bool on)
{
    m_bDraw = on;
    // Bounded by both counts, so a tree and row list of different lengths never index past either.
    for (int i = 0; i < lvMsgColor->topLevelItemCount() && std::size_t(i) < m_rows.size(); ++i) {
        const QBrush brush = on ? QBrush(qcolor(m_rows[std::size_t(i)].rgb())) : QBrush();
        QTreeWidgetItem* item = lvMsgColor->topLevelItem(i);
        item->setForeground(0, brush);
        item->setForeground(1, brush);
    }
}

void TfrmMSGFColor::copyEdit(QLineEdit* e)
{
    e->selectAll();
    // Selecting all marks the copied text in the edit; the clipboard pointer is checked before
    // use.
    if (QClipboard* cb = QApplication::clipboard())
        cb->setText(e->text());
}

} // namespace trell
