/*
 * Builds the registered-officer import dialog and the table model behind its list. Loading a save
 * replaces the model's rows through setRows. Each numbering button reads the model's records or
 * targets, passes them to one core function together with the selection or a spin-box value, and
 * writes the returned ids back with setTargets. Sorting reorders the stored rows themselves, so
 * records(), targets() and importRows() always walk the rows in the order shown, and returned ids
 * line up with rows by index. On OK the dialog only asks for confirmation; the caller reads
 * save(), importRows() and options() afterwards.
 */
#include "gui/import/uE_BushouImp.h"

#include "gui/base/messages.h"
#include "gui/base/placement.h"
#include "gui/base/prompter.h"
#include "gui/base/table_view.h"
#include "settings/ref_lists.h"
#include "util/gb_big5_convert.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace trell {

namespace {

// The object names of the option check boxes, in the order of BushouOption.
constexpr const char* kOptionNames[kBushouOptionCount] = {
    "chkAbility", "chkArms",  "chkTactic",   "chkMinister", "chkSpEff", "chkFamily",
    "chkSpouse",  "chkLooks", "chkPrestige", "chkOther",    "chkTeach",
};

// Rows whose texts decide the width of a column when the list is filled: a full save has 1000
// rows of 40 columns, and measuring every cell would cost more than filling the list.
constexpr int kFitRows = 40;

// Sets the object name, uses the caption as the accessible name and the object name again as the
// accessible description. It returns the widget so that creating and naming fit in one expression.
template <class W>
W* named(W* w, const QString& objectName, const QString& accessibleName)
{
    w->setObjectName(objectName);
    w->setAccessibleName(accessibleName);
    w->setAccessibleDescription(objectName);
    return w;
}

// With autoDefault off, a numbering button does not become the dialog's default button when it
// takes focus, so Enter does not press it. An empty hint leaves the tool tip unset.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& hint = {})
{
    auto* b = named(new QPushButton(caption, parent), QString::fromLatin1(name), caption);
    b->setAutoDefault(false);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

// Id edits are spin boxes without arrows, limited to 0..kBushouIdEditMax. Here only edtID is
// created with group separators.
QSpinBox* idEdit(QWidget* parent, const char* name, const QString& caption, bool groupSeparators)
{
    auto* e = named(new QSpinBox(parent), QString::fromLatin1(name), caption);
    e->setRange(0, kBushouIdEditMax);
    e->setGroupSeparatorShown(groupSeparators);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setMinimumWidth(70);
    return e;
}

} // namespace

// ------------------------------------------------------------------------- BushouListModel

BushouListModel::BushouListModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_captions(bushouColumnCaptions())
{
}

// Each list row is moved in, and every row starts with kNoBushouTarget and no tick. The reset
// makes views drop their selections and reread every row.
void BushouListModel::setRows(std::vector<BushouListRow> rows)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(rows.size());
    for (BushouListRow& r : rows)
        m_rows.push_back({std::move(r), kNoBushouTarget, false});
    endResetModel();
}

int BushouListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int BushouListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kBushouColumnCount;
}

QVariant BushouListModel::data(const QModelIndex& index, int role) const
{
    // Out-of-range indexes give an empty value instead of reading past m_rows.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kBushouColumnCount)
        return {};
    const Row& r = m_rows[std::size_t(index.row())];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        // The target column is not among the texts core made. It is rendered from the chosen id,
        // so it follows every setTargets. The tool tip repeats the cell, so a cut-off text can
        // still be read.
        if (index.column() == bcTargetId)
            return bushouTargetText(r.target);
        // QStringList::value gives an empty string for a column the row has no text for.
        return r.list.texts.value(index.column());
    }
    if (role == Qt::CheckStateRole && index.column() == bcRecord)
        return r.checked ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool BushouListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the check box of the record column can be changed through the model; texts and ids are
    // refused.
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() != bcRecord || index.row() >= rowCount())
        return false;
    // Goes through setChecked, which emits only when the state really changes.
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

QVariant BushouListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_captions.value(section);
    return {};
}

Qt::ItemFlags BushouListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == bcRecord)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

void BushouListModel::sort(int column, Qt::SortOrder order)
{
    // An out-of-range column, or fewer than two rows, leaves the order as it is.
    if (column < 0 || column >= kBushouColumnCount || m_rows.size() < 2)
        return;
    // Compares the same text that data() shows, so the target column sorts by its displayed id
    // text.
    auto cell = [column](const Row& r) {
        return column == bcTargetId ? bushouTargetText(r.target) : r.list.texts.value(column);
    };
    // Sorting a permutation of row numbers keeps each row's old position known, which is needed to
    // move the persistent indexes. Example: rows with cells B, A, B sorted ascending give perm {1,
    // 0, 2}; stable_sort keeps row 0 before row 2.
    std::vector<int> perm(m_rows.size());
    std::iota(perm.begin(), perm.end(), 0);
    std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) {
        const int c = compareBushouCells(column, cell(m_rows[std::size_t(a)]), cell(m_rows[std::size_t(b)]));
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });

    // Views must be told before the rows move, so they can record their persistent indexes against
    // the old order.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // newRowOf inverts perm: old row perm[i] becomes row i. For perm {2, 0, 1}, newRowOf is {1, 2,
    // 0}.
    std::vector<int> newRowOf(m_rows.size());
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (std::size_t i = 0; i < perm.size(); ++i) {
        newRowOf[std::size_t(perm[i])] = int(i);
        sorted.push_back(std::move(m_rows[std::size_t(perm[i])]));
    }
    m_rows = std::move(sorted);
    // Every persistent index, such as a selection or the current item, moves to its row's new
    // position in the same column, so selections follow their rows.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after << index(newRowOf[std::size_t(i.row())], i.column());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::vector<int> BushouListModel::records() const
{
    std::vector<int> out;
    out.reserve(m_rows.size());
    for (const Row& r : m_rows)
        out.push_back(r.list.record);
    return out;
}

BushouTargets BushouListModel::targets() const
{
    BushouTargets out;
    out.reserve(m_rows.size());
    for (const Row& r : m_rows)
        out.push_back(r.target);
    return out;
}

void BushouListModel::setTargets(const BushouTargets& ids)
{
    // An empty model ignores the call.
    if (m_rows.empty())
        return;
    // If ids is shorter than the list, the remaining rows get kNoBushouTarget; extra ids are
    // ignored. Only the target column is reported as changed.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].target = i < ids.size() ? ids[i] : kNoBushouTarget;
    Q_EMIT dataChanged(index(0, bcTargetId), index(rowCount() - 1, bcTargetId));
}

bool BushouListModel::isChecked(int row) const
{
    // Rows that do not exist count as unticked.
    return row >= 0 && row < rowCount() && m_rows[std::size_t(row)].checked;
}

void BushouListModel::setChecked(int row, bool checked)
{
    // Nothing is emitted for a row that does not exist or whose state is unchanged.
    if (row < 0 || row >= rowCount() || m_rows[std::size_t(row)].checked == checked)
        return;
    m_rows[std::size_t(row)].checked = checked;
    const QModelIndex i = index(row, bcRecord);
    Q_EMIT dataChanged(i, i, {Qt::CheckStateRole});
}

void BushouListModel::setAllChecked(bool checked)
{
    if (m_rows.empty())
        return;
    for (Row& r : m_rows)
        r.checked = checked;
    // One signal covers the whole record column instead of one signal per row.
    Q_EMIT dataChanged(index(0, bcRecord), index(rowCount() - 1, bcRecord), {Qt::CheckStateRole});
}

std::vector<BushouImportRow> BushouListModel::importRows() const
{
    std::vector<BushouImportRow> out;
    out.reserve(m_rows.size());
    for (const Row& r : m_rows)
        out.push_back({r.list.record, r.target, r.checked});
    return out;
}

// ------------------------------------------------------------------------- TfrmE_BushouImp

TfrmE_BushouImp::TfrmE_BushouImp(BushouImpContext ctx, QWidget* parent)
    : QDialog(parent)
    , m_ctx(std::move(ctx))
    , m_model(new BushouListModel(this))
{
    setObjectName(QStringLiteral("TfrmE_BushouImp"));
    setAccessibleName(tr("导入登陆武将"));
    setAccessibleDescription(objectName());
    setWindowTitle(tr("导入登陆武将"));

    // Whole rows are selected and several can be, which btnFillSel relies on. Cells are never
    // edited in place; only the check box changes, through setData.
    lvE_BuShou = named(new QTableView(this), QStringLiteral("lvE_BuShou"), tr("登陆武将"));
    lvE_BuShou->setModel(m_model);
    lvE_BuShou->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvE_BuShou->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvE_BuShou->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvE_BuShou->setWordWrap(false);
    lvE_BuShou->setTabKeyNavigation(false);
    lvE_BuShou->verticalHeader()->hide();
    lvE_BuShou->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height taken from the font keeps every row the same without measuring each one.
    lvE_BuShou->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = lvE_BuShou->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Section -1 shows no sort indicator until a header is clicked.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The view's own sorting is not enabled, so header clicks sort only through headerClicked and
    // follow m_sortUD.
    connect(header, &QHeaderView::sectionClicked, this, &TfrmE_BushouImp::headerClicked);

    // The right side: the save, the note, the numbering, the options and the steps.
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("pnlSide"));
    auto* sideLay = new QVBoxLayout(side);
    sideLay->setContentsMargins(0, 0, 0, 0);

    auto* fileRow = new QHBoxLayout;
    btnFile = named(new QLineEdit(side), QStringLiteral("btnFile"), tr("选择文件"));
    // The path field is read-only; a path gets in only through the browse button and loadFile.
    btnFile->setReadOnly(true);
    btnFileBrowse = named(new QToolButton(side), QStringLiteral("btnFileBrowse"), tr("选择文件"));
    btnFileBrowse->setText(QStringLiteral("…"));
    btnFileBrowse->setToolTip(tr("选择登陆武将存档"));
    btnFileBrowse->setFocusPolicy(Qt::StrongFocus);
    auto* fileLabel = new QLabel(tr("选择文件："), side);
    fileLabel->setBuddy(btnFileBrowse);
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(btnFile, 1);
    fileRow->addWidget(btnFileBrowse);
    sideLay->addLayout(fileRow);
    connect(btnFileBrowse, &QToolButton::clicked, this, &TfrmE_BushouImp::btnFileClick);

    auto* note = new QLabel(tr("导入说明：导入按编号进行对应，导入前请设定要导入行对应的剧本武将编号"), side);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #0000ff;"));
    sideLay->addWidget(note);
    // buildAssignment creates btnLoadID, so it must run before the constructor's last line uses
    // that button.
    sideLay->addWidget(buildAssignment());
    sideLay->addWidget(buildOptions());

    auto* steps = new QLabel(
        displayText(tr("操作说明：\r\n1.选择文件，载入登陆武将存档；\r\n2.设定列表行对应的剧本武将编号；\r\n3."
                       "设定所要导入的选项；\r\n4.勾选所要导入的行。\r\n最后点击确认按钮导入。")),
        side);
    steps->setObjectName(QStringLiteral("lblSteps"));
    steps->setWordWrap(true);
    sideLay->addWidget(steps);
    sideLay->addStretch(1);

    chkAll = named(new QCheckBox(tr("全选"), side), QStringLiteral("chkAll"), tr("全选"));
    // 全选 sets every row on the model directly, and loadFile resets it to unchecked.
    connect(chkAll, &QCheckBox::toggled, m_model, &BushouListModel::setAllChecked);
    btnOK = button(side, "btnOK", tr("确定"));
    // 确定 stays disabled until a save with at least one row has been loaded.
    btnOK->setEnabled(false);
    btnCancel = button(side, "btnCancel", tr("取消"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmE_BushouImp::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkAll);
    bottom->addStretch(1);
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    sideLay->addLayout(bottom);
    // The side panel is at least 380 pixels wide and never stretches; the list takes the rest of
    // the width.
    side->setFixedWidth(std::max(side->sizeHint().width(), 380));

    auto* top = new QHBoxLayout(this);
    top->addWidget(lvE_BuShou, 1);
    top->addWidget(side);
    resize(1100, 640);

    // Loading the previous assignment is offered only when lastIds holds one.
    btnLoadID->setEnabled(!m_ctx.lastIds.empty());
}

TfrmE_BushouImp::~TfrmE_BushouImp() = default;

QWidget* TfrmE_BushouImp::buildAssignment()
{
    auto* grp =
        named(new QGroupBox(tr("对应剧本武将编号设定"), this), QStringLiteral("grpAssign"), tr("对应剧本武将编号设定"));
    auto* grid = new QGridLayout(grp);

    edtGenID = idEdit(grp, "edtGenID", tr("剧本武将编号"), false);
    btnSetGenID = button(grp, "btnSetGenID", tr("设定编号"), tr("设定所选单行对应剧本编号"));
    auto* genLabel = new QLabel(tr("剧本武将编号："), grp);
    genLabel->setBuddy(edtGenID);
    grid->addWidget(genLabel, 0, 0, 1, 2);
    grid->addWidget(edtGenID, 0, 2);
    grid->addWidget(btnSetGenID, 0, 3);

    auto* seqLabel = new QLabel(tr("按序自动生成编号，起始序号："), grp);
    edtID = idEdit(grp, "edtID", tr("起始序号"), true);
    seqLabel->setBuddy(edtID);
    btnFillAll = button(grp, "btnFillAll", tr("填充序列"),
                        tr("从列表第一行开始，按起始序号开始自动填充列表所有行的对应剧本武将编号"));
    btnFillSel = button(grp, "btnFillSel", tr("所选填充"), tr("按起始序号开始自动填充列表所选行的对应剧本武将编号"));
    grid->addWidget(seqLabel, 1, 0, 1, 4);
    grid->addWidget(edtID, 2, 0);
    grid->addWidget(btnFillAll, 2, 1);
    grid->addWidget(btnFillSel, 2, 2);

    btnSameID = button(grp, "btnSameID", tr("同列表编号"), tr("列表中列【编号】与【对应剧本编号】一致"));
    btnClearID = button(grp, "btnClearID", tr("清除所有编号"));
    btnAdaptive = button(grp, "btnAdaptive", tr("自适应剧本"), tr("对应剧本武将编号700-849，然后1315+"));
    btnLoadID = button(grp, "btnLoadID", tr("载入编号"), tr("载入前一次操作所设定的对应剧本武将编号"));
    grid->addWidget(btnSameID, 3, 0);
    grid->addWidget(btnClearID, 3, 1);
    grid->addWidget(btnAdaptive, 3, 2);
    grid->addWidget(btnLoadID, 3, 3);

    // Every button sets the "剧本武将编号" column only: core computes the new ids of all rows.
    connect(btnSetGenID, &QPushButton::clicked, this, [this] {
        // Only the topmost selected row gets the id, even when several are selected; with nothing
        // selected the button does nothing.
        const std::vector<int> sel = selectedRows();
        if (!sel.empty())
            m_model->setTargets(bushouSetId(m_model->targets(), sel.front(), edtGenID->value()));
    });
    // The core gets the record numbers in the current row order plus the start value, and its
    // result replaces every row's target.
    connect(btnFillAll, &QPushButton::clicked, this,
            [this] { m_model->setTargets(bushouFillSequence(m_model->records(), edtID->value())); });
    connect(btnFillSel, &QPushButton::clicked, this,
            [this] { m_model->setTargets(bushouFillSelected(m_model->targets(), selectedRows(), edtID->value())); });
    connect(btnSameID, &QPushButton::clicked, this,
            [this] { m_model->setTargets(bushouSameAsList(m_model->records())); });
    // Asks before clearing, because every chosen id is lost. The core needs only the row count.
    connect(btnClearID, &QPushButton::clicked, this, [this] {
        if (m_ctx.prompter.askOkCancel(this, Prompter::Question, msg::titleHint(), tr("是否要清除所有编号？？？")))
            m_model->setTargets(bushouClearAll(std::size_t(m_model->rowCount())));
    });
    connect(btnAdaptive, &QPushButton::clicked, this,
            [this] { m_model->setTargets(bushouAdaptive(m_model->records())); });
    connect(btnLoadID, &QPushButton::clicked, this,
            [this] { m_model->setTargets(bushouLoadIds(m_model->records(), m_ctx.lastIds)); });
    return grp;
}

QWidget* TfrmE_BushouImp::buildOptions()
{
    auto* grp = named(new QGroupBox(tr("导入选项"), this), QStringLiteral("grpOptions"), tr("导入选项"));
    auto* grid = new QGridLayout(grp);
    // Three options per grid row: option o goes to row o / 3, column o % 3, so o = 10 lands at row
    // 3, column 1.
    constexpr int kColumns = 3;
    for (int o = 0; o < kBushouOptionCount; ++o) {
        const QString caption = bushouOptionCaption(BushouOption(o));
        QCheckBox* c = named(new QCheckBox(caption, grp), QString::fromLatin1(kOptionNames[o]), caption);
        // Every option checked as the dialog opens; a PK independent scenario's officers store
        // none of the fields of the options it does not offer.
        c->setChecked(true);
        // An option the scenario's mode does not offer stays ticked but disabled; options() leaves
        // it out.
        c->setEnabled(bushouOptionEnabled(BushouOption(o), m_ctx.mode));
        chkOptions[std::size_t(o)] = c;
        grid->addWidget(c, o / kColumns, o % kColumns);
    }
    return grp;
}

void TfrmE_BushouImp::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    placeWindow(this);
}

BushouOptions TfrmE_BushouImp::options() const
{
    // An option counts only when it is both checked and enabled.
    BushouOptions out{};
    for (int o = 0; o < kBushouOptionCount; ++o)
        out[std::size_t(o)] = chkOptions[std::size_t(o)]->isChecked() && chkOptions[std::size_t(o)]->isEnabled();
    return out;
}

std::vector<int> TfrmE_BushouImp::selectedRows() const
{
    std::vector<int> rows;
    // Sorting puts the rows top to bottom, whatever order the user selected them in.
    for (const QModelIndex& i : lvE_BuShou->selectionModel()->selectedRows())
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TfrmE_BushouImp::btnFileClick()
{
    const QString path = m_ctx.prompter.openFileName(this, tr("选择文件"), m_ctx.startFolder,
                                                     tr("Lorvane登录存档(editdata_pk.s13) (editdata_pk*.s13)"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    loadFile(path);
}

bool TfrmE_BushouImp::loadFile(const QString& path)
{
    // The path is shown before the read, so it stays visible even when loading fails.
    btnFile->setText(QDir::toNativeSeparators(path));
    BushouSave save;
    // The save is read into a local first. m_save and the rows change only on success, so after a
    // failed load the old rows still match the old records.
    const BushouLoadOutcome r = loadBushouSave(path, save);
    if (r.error == BushouLoadError::Missing) {
        btnOK->setEnabled(false);
        return false;
    }
    if (!r.ok()) {
        btnOK->setEnabled(false);
        m_ctx.prompter.inform(this, Prompter::Critical, msg::titleError(),
                              tr("载入登陆武将存档失败，请确认是否被其他程序占用或正确的存档格式！！！"));
        return false;
    }
    m_save = std::move(save);
    // The converter and the simplified-names flag go to core, which builds the texts of the rows.
    const TGBBIG5Convert convert;
    m_model->setRows(bushouListRows(m_save, m_ctx.names, {convert, m_ctx.simplifiedNames}));
    // Only the first kFitRows rows are measured. Cells are read through the model, so the target
    // column is measured as shown.
    fitColumnsToTexts(lvE_BuShou, kFitRows,
                      [this](int row, int column) { return m_model->index(row, column).data().toString(); });
    // New rows start unticked. If 全选 was checked, unchecking it emits toggled, which unticks the
    // rows again and changes nothing.
    chkAll->setChecked(false);
    // OK is enabled only if the save produced rows.
    btnOK->setEnabled(m_model->rowCount() > 0);
    return true;
}

void TfrmE_BushouImp::headerClicked(int column)
{
    // The direction flag flips before each sort; "编号" reads it the other way round, so the first
    // click on it sorts ascending and the first click on any other column descending, as the
    // main window's lists do.
    m_sortUD = m_sortUD == 0 ? 1 : 0;
    // m_sortUD starts at 1, so the first click makes it 0: 编号 sorts ascending, any other column
    // descending. The second click makes it 1 and reverses both.
    const bool ascending = column == bcRecord ? m_sortUD == 0 : m_sortUD == 1;
    const Qt::SortOrder order = ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    m_model->sort(column, order);
    lvE_BuShou->horizontalHeader()->setSortIndicator(column, order);
    // The selection moved with its rows, so the view scrolls to the topmost selected row in its
    // new place.
    const std::vector<int> sel = selectedRows();
    if (!sel.empty())
        lvE_BuShou->scrollTo(m_model->index(sel.front(), 0));
}

void TfrmE_BushouImp::btnOKClick()
{
    // With no rows there is nothing to import.
    if (m_model->rowCount() == 0)
        return;
    if (!m_ctx.prompter.askOkCancel(this, Prompter::Question, msg::titleInfo(), tr("是否要导入信息到剧本中？")))
        return;
    // Accepting only closes the dialog; the caller then performs the import with save(),
    // importRows() and options().
    accept();
}

} // namespace trell
