/*
 * Builds the scenario import dialog: a source file, groups of import switches with 从/到 id ranges,
 * 全选, and OK. Every choice lives in m_state, which secnImportStartState makes from the open
 * scenario's mode and the source's mode. Clicks and typing change that state through the
 * secnImport functions, and showState then copies it back to every box and range edit. Choosing or
 * typing a file reads the source and rebuilds the state, which discards earlier choices. OK checks
 * the source again and asks before accepting.
 */
#include "gui/import/uSecnImport.h"

#include "gui/base/busy.h"
#include "gui/base/messages.h"
#include "gui/base/placement.h"
#include "gui/base/prompter.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace trell {

namespace {

using B = ImpBox;
using R = ImpRange;

// Record ids are typed as digits; six of them are more than any table has, and "到" is lowered to
// its limit when the edit is left.
const char* const kIdPattern = "[0-9]{0,6}";
constexpr int kRangeEditWidth = 60;
constexpr int kRangeGap = 8; // between "从" and "到"
// Columns of the officers' field-group boxes.
constexpr int kOfficerBoxColumns = 2;

// The object name also serves as the accessible description; the accessible name carries the
// caption.
void nameControl(QWidget* w, const QString& name, const QString& accessible)
{
    w->setObjectName(name);
    w->setAccessibleDescription(name);
    w->setAccessibleName(accessible);
}

// The number in a range edit; an emptied edit counts as 0.
int editNumber(const QLineEdit* e)
{
    // The validator admits at most six digits, so toInt cannot overflow here.
    return e->text().toInt();
}

} // namespace

TfrmSecnImport::TfrmSecnImport(TKT_SecMode target, Prompter& prompter, const QString& startDir, QWidget* parent)
    : QDialog(parent)
    , m_target(target)
    , m_prompter(prompter)
    , m_startDir(startDir)
    , m_state(secnImportStartState(target, stOther))
{
    // Starting every shown limit at -1 makes each range's first showRange compare against a value
    // it has not shown yet.
    m_shownLimit.fill(-1);
    nameControl(this, QStringLiteral("TfrmSecnImport"), tr("导入剧本数据"));
    setWindowTitle(tr("导入剧本数据"));

    // The source: the file, its kind and the hint.
    auto* fileLabel = new QLabel(tr("选择剧本文件："), this);
    // The path field is editable: every change of its text reclassifies the path through classify.
    btnFile = new QLineEdit(this);
    nameControl(btnFile, QStringLiteral("btnFile"), tr("选择剧本文件"));
    fileLabel->setBuddy(btnFile);
    btnChooseFile = new QToolButton(this);
    nameControl(btnChooseFile, QStringLiteral("btnChooseFile"), tr("选择要导入的剧本文件"));
    btnChooseFile->setText(QStringLiteral("…"));
    btnChooseFile->setToolTip(btnChooseFile->accessibleName());
    btnChooseFile->setFocusPolicy(Qt::StrongFocus);
    lblSecName = new QLabel(this);
    nameControl(lblSecName, QStringLiteral("lblSecName"), tr("剧本类型"));
    // Blue and bold, set by palette and font: a style sheet would cost more than the rest of the
    // dialog's set-up.
    QPalette blue = lblSecName->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblSecName->setPalette(blue);
    QFont bold = lblSecName->font();
    bold.setBold(true);
    lblSecName->setFont(bold);
    auto* hint = new QLabel(tr("说明：要导入信息勾选对应页面的导入选项，区间设定对应相关信息的编号，0为第一个"), this);
    hint->setWordWrap(true);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(btnFile, 1);
    fileRow->addWidget(btnChooseFile);

    // The six groups: the common tables and the PK tables row by row, each with its own range;
    // tribes, items, cities and officers with one range and their field groups.
    QGridLayout* grid = nullptr;
    // groupFrame returns the frame and sets grid to its layout, whose row 0 holds the group's
    // switch. Each table below gets its own row, with a box and its own range.
    QWidget* base = groupFrame(B::chkBase, grid);
    {
        int row = 1;
        for (const ImpBox b : {B::chkArm, B::chkTribeType, B::chkBond, B::chkCityTech, B::chkPowerColor, B::chkTactic,
                               B::chkMina, B::chkWar, B::chkCGSets}) {
            grid->addWidget(makeBox(b, base), row, 0);
            // The range is dereferenced, so every box listed here must have one.
            grid->addLayout(addRange(*impBoxInfo(b).range, base), row, 1);
            ++row;
        }
    }
    QWidget* pk = groupFrame(B::chkPK, grid);
    {
        int row = 1;
        for (const ImpBox b : {B::chkPrestige, B::chkTactical, B::chkMonarchCmd}) {
            grid->addWidget(makeBox(b, pk), row, 0);
            grid->addLayout(addRange(*impBoxInfo(b).range, pk), row, 1);
            ++row;
        }
    }
    // Puts one range spanning all columns in row 1 under the switch, then the field boxes from row
    // 2 on, two grid columns each. With two columns the 14 officer boxes fill rows 2 to 8; box n =
    // 5 goes to row 4, grid column 2.
    auto fieldGroups = [this, &grid](ImpBox groupSwitch, std::initializer_list<ImpBox> boxes, int columns) {
        QWidget* frame = groupFrame(groupSwitch, grid);
        grid->addLayout(addRange(*impBoxInfo(groupSwitch).range, frame), 1, 0, 1, 2 * columns);
        int n = 0;
        for (const ImpBox b : boxes) {
            grid->addWidget(makeBox(b, frame), 2 + n / columns, (n % columns) * 2, 1, 2);
            ++n;
        }
        return frame;
    };
    QWidget* tribe = fieldGroups(B::chkTribe, {B::chkTribelp6, B::chkTribeOther, B::chkTribeSubo}, 1);
    QWidget* items = fieldGroups(B::chkItems, {B::chkItem_Hold, B::chkItem_Other}, 1);
    QWidget* city = fieldGroups(B::chkCity, {B::chkCitySF, B::chkCitySec, B::chkCityOther}, 1);
    QWidget* officers = fieldGroups(B::chkGenera,
                                    {B::chkGenSW, B::chkGenBK, B::chkGenTac, B::chkGenMini, B::chkGenTeachSpEff,
                                     B::chkGenTJ, B::chkGenBond, B::chkGenRW, B::chkGenWife, B::chkGenMode,
                                     B::chkGenPres, B::chkGenLocal, B::chkGenRal, B::chkGenOther},
                                    kOfficerBoxColumns);

    auto* columnA = new QVBoxLayout;
    columnA->addWidget(base);
    columnA->addWidget(pk);
    columnA->addStretch();
    auto* columnB = new QVBoxLayout;
    columnB->addWidget(tribe);
    columnB->addWidget(items);
    columnB->addWidget(city);
    columnB->addStretch();
    auto* columnC = new QVBoxLayout;
    columnC->addWidget(officers);
    columnC->addStretch();
    auto* groups = new QHBoxLayout;
    groups->addLayout(columnA);
    groups->addLayout(columnB);
    groups->addLayout(columnC);

    // 全选 starts checked, and classify checks it again for every new source.
    chkAll = new QCheckBox(tr("全选"), this);
    nameControl(chkAll, QStringLiteral("chkAll"), chkAll->text());
    chkAll->setToolTip(tr("不控制是否导入数据的操作，具体导入细则按上面选框的设定"));
    chkAll->setChecked(true);
    btnOK = new QPushButton(tr("确定"), this);
    nameControl(btnOK, QStringLiteral("btnOK"), btnOK->text());
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("取消"), this);
    nameControl(btnCancel, QStringLiteral("btnCancel"), btnCancel->text());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkAll);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* top = new QVBoxLayout(this);
    top->addLayout(fileRow);
    top->addWidget(lblSecName);
    top->addWidget(hint);
    top->addLayout(groups);
    top->addLayout(buttons);

    connect(btnFile, &QLineEdit::textChanged, this, [this](const QString& path) { classify(path); });
    connect(btnChooseFile, &QToolButton::clicked, this, &TfrmSecnImport::chooseFile);
    // Connected to clicked rather than toggled, so classify's setChecked(true) does not reselect
    // everything.
    connect(chkAll, &QCheckBox::clicked, this, [this](bool checked) {
        secnImportSelectAll(m_state, checked);
        showState();
    });
    connect(btnOK, &QPushButton::clicked, this, &TfrmSecnImport::onOk);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Shows the start state before any file is chosen.
    showState();
}

QWidget* TfrmSecnImport::groupFrame(ImpBox groupSwitch, QGridLayout*& grid)
{
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("grp") + QLatin1String(impBoxInfo(groupSwitch).name).mid(3));
    grid = new QGridLayout(frame);
    QCheckBox* s = makeBox(groupSwitch, frame);
    QFont bold = s->font();
    bold.setBold(true);
    s->setFont(bold);
    // The switch spans five columns of row 0, above the range and the boxes.
    grid->addWidget(s, 0, 0, 1, 5);
    return frame;
}

QCheckBox* TfrmSecnImport::makeBox(ImpBox b, QWidget* parent)
{
    auto* c = new QCheckBox(impBoxCaption(b), parent);
    nameControl(c, QLatin1String(impBoxInfo(b).name), c->text());
    // clicked fires only on the user's action, so showState's setChecked calls do not run back
    // into boxClicked.
    connect(c, &QCheckBox::clicked, this, [this, b](bool checked) { boxClicked(b, checked); });
    // Boxes are stored by enum value. showState reads m_boxes for every box, so each ImpBox has to
    // be made exactly once.
    m_boxes[std::size_t(b)] = c;
    return c;
}

QHBoxLayout* TfrmSecnImport::addRange(ImpRange r, QWidget* parent)
{
    const QString stem = QLatin1String(impRangeInfo(r).stem);
    const QString owner = impBoxCaption(impRangeInfo(r).owner);
    auto edit = [&](const QString& name, const QString& caption) {
        auto* e = new QLineEdit(parent);
        nameControl(e, name, QStringLiteral("%1 %2").arg(owner, caption));
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(kIdPattern)), e));
        e->setFixedWidth(kRangeEditWidth);
        // textEdited fires only on typing, so each keystroke reaches the state while setText from
        // showRange does not come back here. When editing finishes, the edit is rewritten with
        // what the state kept.
        connect(e, &QLineEdit::textEdited, this, [this, r] { rangeEdited(r); });
        connect(e, &QLineEdit::editingFinished, this, [this, r] { showRange(r); });
        return e;
    };
    QLineEdit* from = edit(QStringLiteral("edt%1Min").arg(stem), tr("从"));
    QLineEdit* to = edit(QStringLiteral("edt%1Max").arg(stem), tr("到"));
    auto* fromLabel = new QLabel(tr("从："), parent);
    fromLabel->setBuddy(from);
    auto* toLabel = new QLabel(tr("到："), parent);
    toLabel->setBuddy(to);
    auto* row = new QHBoxLayout;
    row->addWidget(fromLabel);
    row->addWidget(from);
    row->addSpacing(kRangeGap);
    row->addWidget(toLabel);
    row->addWidget(to);
    row->addStretch();
    m_from[std::size_t(r)] = from;
    m_to[std::size_t(r)] = to;
    return row;
}

void TfrmSecnImport::chooseFile()
{
    // The file dialog starts in the folder of the current path if that folder exists, and
    // otherwise in m_startDir.
    QString dir = m_startDir;
    const QFileInfo current(QDir::fromNativeSeparators(btnFile->text().trimmed()));
    if (!btnFile->text().trimmed().isEmpty() && current.absoluteDir().exists())
        dir = current.absolutePath();
    const QString path =
        m_prompter.openFileName(this, tr("选择要导入的剧本文件"), dir, tr("Lorvane剧本文件 (*.s13 *.S13)"));
    // A cancelled dialog or a path that is not a file changes nothing.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const QString shown = QDir::toNativeSeparators(path);
    // setText with an unchanged text emits no textChanged, so the same file has to be reclassified
    // directly.
    if (btnFile->text() == shown)
        classify(shown); // the same file again: it may have changed since
    else
        btnFile->setText(shown);
}

void TfrmSecnImport::classify(const QString& text)
{
    const QString path = QDir::fromNativeSeparators(text.trimmed());
    QString detail;
    // An empty path clears the source and the kind label.
    if (path.isEmpty()) {
        m_source = {};
    } else if (!QFileInfo(path).isFile()) {
        // Typing a path passes through names of no file: nothing to read there.
        m_source = {};
        detail = tr("文件不存在");
    } else {
        // detail receives the reader's message and becomes the label's tool tip.
        BusyScope busy(this, tr("读取剧本文件"));
        m_source = readSecnImportSource(path, &detail);
    }
    // Rebuilt from both modes on every classify, so earlier box and range choices are discarded.
    m_state = secnImportStartState(m_target, m_source.mode);
    lblSecName->setText(path.isEmpty() ? QString() : secnImportKindText(m_source.mode));
    lblSecName->setToolTip(detail);
    chkAll->setChecked(true);
    showState();
}

void TfrmSecnImport::showState()
{
    // setChecked here does not emit clicked, so the state is not written back.
    for (int i = 0; i < kImpBoxCount; ++i) {
        const ImpBoxState& s = m_state.boxes[std::size_t(i)];
        m_boxes[std::size_t(i)]->setChecked(s.checked);
        m_boxes[std::size_t(i)]->setEnabled(s.enabled);
    }
    for (int i = 0; i < kImpRangeCount; ++i)
        showRange(ImpRange(i));
    btnOK->setEnabled(m_state.okEnabled());
}

void TfrmSecnImport::showRange(ImpRange r)
{
    const ImpRangeState& s = m_state.range(r);
    int& shownLimit = m_shownLimit[std::size_t(r)];
    // Tool tips are rewritten only when the limit differs from the one last shown, for example
    // after a new source is read.
    const bool newLimit = shownLimit != s.limit;
    shownLimit = s.limit;
    const QString limits = newLimit ? tr("范围：0-%1").arg(s.limit) : QString();
    for (auto [edit, value] : {std::pair{rangeFrom(r), s.from}, std::pair{rangeTo(r), s.to}}) {
        edit->setEnabled(s.enabled);
        if (newLimit)
            edit->setToolTip(limits);
        const QString text = QString::number(value);
        // Texts are compared first, so an edit whose value did not change keeps its cursor.
        if (edit->text() != text)
            edit->setText(text);
    }
}

void TfrmSecnImport::boxClicked(ImpBox b, bool checked)
{
    // Every box and range is then redrawn from the updated state.
    secnImportSetBox(m_state, b, checked);
    showState();
}

void TfrmSecnImport::rangeEdited(ImpRange r)
{
    // Both numbers go to the state on every keystroke; the edits themselves are rewritten only
    // when editing finishes.
    secnImportSetRange(m_state, r, editNumber(rangeFrom(r)), editNumber(rangeTo(r)));
}

void TfrmSecnImport::onOk()
{
    // What the edits show is what is imported.
    for (int i = 0; i < kImpRangeCount; ++i)
        showRange(ImpRange(i));
    // The source is checked again at OK: it must have been read as a scenario, and its file must
    // still exist.
    const QString path = QDir::fromNativeSeparators(btnFile->text().trimmed());
    if (!m_source.isScenario() || !QFileInfo(path).isFile()) {
        m_prompter.inform(this, Prompter::Information, msg::titleHint(), tr("导入的剧本文件不存在或异常，不能导入！"));
        btnFile->setFocus();
        return;
    }
    // Accepting only closes the dialog after confirmation; the caller performs the import.
    if (!m_prompter.askOkCancel(this, Prompter::Question, msg::titleInfo(), tr("是否要导入信息到剧本中？")))
        return;
    accept();
}

void TfrmSecnImport::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    placeWindow(this);
}

} // namespace trell
