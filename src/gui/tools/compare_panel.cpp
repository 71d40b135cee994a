/*
 * Shows a ScenarioDiff as a tree and collects which differences the user picks. ComparePanel owns
 * the diff and the DiffTexts built from the open scenario. It fills the table filter from runs of
 * equal slot and rebuilds DiffTreeModel whenever the diff or the filter changes. The model
 * flattens the diff into a node vector; each QModelIndex carries its node's position in that
 * vector as its internal id, and record names and list texts are made lazily and cached by
 * difference index. The selection enables the merge button and feeds chosenFields, while the
 * buttons only emit signals for the controller.
 */
#include "gui/tools/compare_panel.h"

#include "text/list_desc.h"
#include "text/shown_text.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace trell {

namespace {

// Trees of up to this many differing fields open with every record unfolded; larger ones show
// their tables and records folded, so that opening the panel stays quick.
constexpr std::size_t kUnfoldAllUpTo = 3000;
constexpr int kNumberColumnWidth = 90; // a stored number: up to ten digits and a sign

// The object name doubles as the accessible description; the caption becomes the accessible name.
void nameControl(QWidget* w, const QString& name, const QString& caption)
{
    w->setObjectName(name);
    w->setAccessibleDescription(name);
    w->setAccessibleName(caption);
}

// Falls back to the raw list name when findList knows no such list.
QString tableCaption(const char* list)
{
    const ListDesc* d = findList(QString::fromLatin1(list));
    return d ? shownTab(d->tab) : QString::fromLatin1(list);
}

} // namespace

// The differences as a tree: tables, their records, the records' fields; then one group of the
// byte ranges outside the tables. The list texts of a field are made when a row is first painted.
class DiffTreeModel : public QAbstractItemModel {
public:
    enum class Kind { Table, Record, Field, BlobGroup, Blob };
    // Nodes live in one vector and refer to each other by index, since the vector grows while the
    // tree is built.
    struct Node {
        Kind kind;
        int parent; // node index, -1 at the top
        int row;    // under its parent
        int index;  // Table, Record: first difference; Field: the difference; Blob: the byte range
        std::vector<int> children;
    };

    explicit DiffTreeModel(QObject* parent)
        : QAbstractItemModel(parent)
    {
    }

    // The per-difference caches are sized to every field, not only the filtered ones, because they
    // are indexed by difference number. They are dropped here because they belong to the previous
    // diff.
    void set(const ScenarioDiff* diff, DiffTexts* texts, int filter)
    {
        beginResetModel();
        m_diff = diff;
        m_texts = texts;
        m_nodes.clear();
        m_top.clear();
        m_cells.assign(diff ? diff->fields.size() : 0, std::nullopt);
        m_names.clear();
        if (diff)
            build(*diff, filter);
        endResetModel();
    }

    // Valid only for indexes this model made; their internal id is a position in m_nodes.
    const Node& node(const QModelIndex& i) const { return m_nodes[std::size_t(i.internalId())]; }
    const FieldDiff& field(const Node& n) const { return m_diff->fields[std::size_t(n.index)]; }

    // Every difference under a node.
    void fieldsUnder(int n, std::set<int>& out) const
    {
        const Node& x = m_nodes[std::size_t(n)];
        if (x.kind == Kind::Field)
            out.insert(x.index);
        for (int c : x.children)
            fieldsUnder(c, out);
    }

    // All columns of a row share the same node id; only the column number differs.
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        const std::vector<int>& rows = parent.isValid() ? node(parent).children : m_top;
        if (row < 0 || row >= int(rows.size()) || column < 0 || column >= ComparePanel::kColumnCount)
            return {};
        return createIndex(row, column, quintptr(rows[std::size_t(row)]));
    }

    QModelIndex parent(const QModelIndex& child) const override
    {
        if (!child.isValid())
            return {};
        const int p = node(child).parent;
        if (p < 0)
            return {};
        // A parent index always points at column 0, using the row recorded when the node was
        // added.
        return createIndex(m_nodes[std::size_t(p)].row, 0, quintptr(p));
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        if (!parent.isValid())
            return int(m_top.size());
        // Only column 0 has children, as the tree view expects.
        return parent.column() == 0 ? int(node(parent).children.size()) : 0;
    }

    int columnCount(const QModelIndex& = {}) const override { return ComparePanel::kColumnCount; }

    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid())
            return {};
        const Node& n = node(i);
        if (role == Qt::FontRole && (n.kind == Kind::Table || n.kind == Kind::BlobGroup)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        // Right-aligns the two stored-number columns.
        if (role == Qt::TextAlignmentRole && (i.column() == ComparePanel::colA || i.column() == ComparePanel::colB))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::ToolTipRole && (n.kind == Kind::BlobGroup || n.kind == Kind::Blob))
            return ComparePanel::tr("表格以外的字节只列出、不合并：它们不属于文档中可撤销的表格数据。");
        if (role != Qt::DisplayRole)
            return {};
        switch (n.kind) {
        case Kind::Table:
            return i.column() == ComparePanel::colItem
                       ? ComparePanel::tr("%1（%2 个字段）").arg(tableCaption(field(n).list)).arg(countFields(n))
                       : QVariant();
        case Kind::Record: return i.column() == ComparePanel::colItem ? recordText(n) : QVariant();
        case Kind::Field: return fieldText(n, i.column());
        case Kind::BlobGroup:
            return i.column() == ComparePanel::colItem
                       ? ComparePanel::tr("表格以外的字节（%1 段）").arg(m_diff->blob.size())
                       : QVariant();
        case Kind::Blob: {
            if (i.column() != ComparePanel::colItem)
                return {};
            const ByteRange& r = m_diff->blob[std::size_t(n.index)];
            // The range end is exclusive; for example, begin 16 and end 20 show as 16–19 with 4
            // bytes.
            return ComparePanel::tr("偏移 %1–%2（%3 字节）").arg(r.begin).arg(r.end - 1).arg(r.end - r.begin);
        }
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // The order must match the Column enum in the header.
        static const char* const captions[ComparePanel::kColumnCount] = {
            QT_TRANSLATE_NOOP("trell::ComparePanel", "表格 / 记录 / 字段"),
            QT_TRANSLATE_NOOP("trell::ComparePanel", "列"),
            QT_TRANSLATE_NOOP("trell::ComparePanel", "本剧本"),
            QT_TRANSLATE_NOOP("trell::ComparePanel", "本剧本显示"),
            QT_TRANSLATE_NOOP("trell::ComparePanel", "对方"),
            QT_TRANSLATE_NOOP("trell::ComparePanel", "对方显示")};
        return section >= 0 && section < ComparePanel::kColumnCount ? ComparePanel::tr(captions[section]) : QVariant();
    }

private:
    int add(Kind kind, int parent, int index)
    {
        std::vector<int>& siblings = parent < 0 ? m_top : m_nodes[std::size_t(parent)].children;
        const int id = int(m_nodes.size());
        // The new node's row is the sibling count before it is appended.
        m_nodes.push_back({kind, parent, int(siblings.size()), index, {}});
        // `siblings` may have moved with the nodes: look it up again.
        (parent < 0 ? m_top : m_nodes[std::size_t(parent)].children).push_back(id);
        return id;
    }

    void build(const ScenarioDiff& d, int filter)
    {
        // Relies on differences of one slot lying together and, within a slot, those of one record
        // lying together. For example, (slot 1, rec 5), (1,5), (1,7), (2,0) give table 1 with
        // records 5 (two fields) and 7, then table 2 with record 0.
        int table = -1, record = -1;
        if (filter != ComparePanel::kBlobOnly) {
            for (std::size_t k = 0; k < d.fields.size(); ++k) {
                const FieldDiff& f = d.fields[k];
                // A slot filter keeps only its table; kAllTables is negative and keeps everything.
                if (filter >= 0 && f.slot != filter)
                    continue;
                if (table < 0 || field(m_nodes[std::size_t(table)]).slot != f.slot) {
                    table = add(Kind::Table, -1, int(k));
                    // Records are compared only by number, so a new table must start a new record
                    // even when the number repeats.
                    record = -1;
                }
                if (record < 0 || field(m_nodes[std::size_t(record)]).record != f.record)
                    record = add(Kind::Record, table, int(k));
                add(Kind::Field, record, int(k));
            }
        }
        // The byte ranges appear only under "all" or "bytes only", never under a single-table
        // filter.
        if ((filter == ComparePanel::kAllTables || filter == ComparePanel::kBlobOnly) && !d.blob.empty()) {
            const int group = add(Kind::BlobGroup, -1, 0);
            for (std::size_t k = 0; k < d.blob.size(); ++k)
                add(Kind::Blob, group, int(k));
        }
    }

    // Counts the field nodes two levels down, so the number shown follows the current filter.
    int countFields(const Node& table) const
    {
        int n = 0;
        for (int r : table.children)
            n += int(m_nodes[std::size_t(r)].children.size());
        return n;
    }

    // Cached by the record's first difference index; the text is the record number, followed by
    // its name when DiffTexts gives one.
    QString recordText(const Node& n) const
    {
        const int key = n.index;
        auto it = m_names.find(key);
        if (it == m_names.end()) {
            const FieldDiff& f = field(n);
            QString text = QString::number(f.record);
            const QString name = m_texts ? m_texts->recordName(f) : QString();
            if (!name.isEmpty())
                text += QLatin1Char(' ') + name;
            it = m_names.emplace(key, text).first;
        }
        return it->second;
    }

    // The stored numbers are formatted directly. The text columns share one Cell, computed on
    // first request and cached by difference index.
    QVariant fieldText(const Node& n, int column) const
    {
        const FieldDiff& f = field(n);
        switch (column) {
        case ComparePanel::colItem: return QString::fromStdString(f.name());
        case ComparePanel::colA: return QString::number(f.a);
        case ComparePanel::colB: return QString::number(f.b);
        default: break;
        }
        std::optional<DiffTexts::Cell>& cell = m_cells[std::size_t(n.index)];
        if (!cell)
            cell = m_texts ? m_texts->cell(f) : DiffTexts::Cell{};
        switch (column) {
        case ComparePanel::colColumn: return shownText(kColumnContext, cell->caption);
        case ComparePanel::colTextA: return cell->a;
        case ComparePanel::colTextB: return cell->b;
        default: return {};
        }
    }

    const ScenarioDiff* m_diff = nullptr;
    DiffTexts* m_texts = nullptr;
    std::vector<Node> m_nodes;
    std::vector<int> m_top;
    // Mutable because the caches fill from data(), which is const.
    mutable std::vector<std::optional<DiffTexts::Cell>> m_cells;
    mutable std::map<int, QString> m_names;
};

ComparePanel::ComparePanel(QWidget* parent)
    : QWidget(parent)
    , m_model(new DiffTreeModel(this))
{
    nameControl(this, QStringLiteral("ComparePanel"), tr("剧本比较"));

    lblSummary = new QLabel(this);
    nameControl(lblSummary, QStringLiteral("lblSummary"), tr("比较结果"));
    lblSummary->setWordWrap(true);
    lblSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    cbbTable = new QComboBox(this);
    nameControl(cbbTable, QStringLiteral("cbbTable"), tr("表格"));
    cbbTable->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* tableLabel = new QLabel(tr("表格："), this);
    tableLabel->setBuddy(cbbTable);

    lvDiff = new QTreeView(this);
    nameControl(lvDiff, QStringLiteral("lvDiff"), tr("差异列表"));
    lvDiff->setModel(m_model);
    lvDiff->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvDiff->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvDiff->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvDiff->setUniformRowHeights(true);
    // Expansion is left to the activated handler below, which toggles table and byte-range rows on
    // double-click or Enter.
    lvDiff->setExpandsOnDoubleClick(false);
    lvDiff->header()->setStretchLastSection(true);
    lvDiff->header()->setDefaultSectionSize(110);

    lblNote = new QLabel(this);
    nameControl(lblNote, QStringLiteral("lblNote"), tr("说明"));
    lblNote->setWordWrap(true);
    lblNote->setStyleSheet(QStringLiteral("color: #606060;"));

    btnOther = new QPushButton(tr("比较其他剧本…"), this);
    nameControl(btnOther, QStringLiteral("btnOther"), btnOther->text());
    btnCompare = new QPushButton(tr("重新比较"), this);
    nameControl(btnCompare, QStringLiteral("btnCompare"), btnCompare->text());
    btnMerge = new QPushButton(tr("采用所选"), this);
    nameControl(btnMerge, QStringLiteral("btnMerge"), btnMerge->text());
    btnMerge->setToolTip(tr("把所选字段的值从对方剧本复制到本剧本（一次可撤销的修改）"));
    btnExportPatch = new QPushButton(tr("导出补丁…"), this);
    nameControl(btnExportPatch, QStringLiteral("btnExportPatch"), btnExportPatch->text());
    btnExportPatch->setToolTip(tr("把所有不同的字段写成补丁文件（本剧本的值为旧值，对方的为新值）"));

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(tableLabel);
    filterRow->addWidget(cbbTable);
    filterRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOther);
    buttons->addWidget(btnCompare);
    buttons->addWidget(btnMerge);
    buttons->addWidget(btnExportPatch);
    buttons->addStretch();
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 4);
    top->addWidget(lblSummary);
    top->addLayout(filterRow);
    top->addWidget(lvDiff, 1);
    top->addWidget(lblNote);
    top->addLayout(buttons);

    // Uses activated, so only a user's choice rebuilds; the index set inside fillFilter does not,
    // because showDiff and setTableFilter rebuild themselves.
    connect(cbbTable, &QComboBox::activated, this, [this] { rebuild(); });
    connect(lvDiff, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        if (!index.isValid())
            return;
        const DiffTreeModel::Node& n = m_model->node(index);
        if (n.kind == DiffTreeModel::Kind::Record || n.kind == DiffTreeModel::Kind::Field) {
            const FieldDiff& f = m_model->field(n);
            Q_EMIT recordActivated(QString::fromLatin1(f.list), f.record);
        } else {
            // Expansion is keyed on the column-0 index, whichever cell was activated.
            lvDiff->setExpanded(index.siblingAtColumn(0), !lvDiff->isExpanded(index.siblingAtColumn(0)));
        }
    });
    // The view keeps its selection model when the tree is rebuilt (a model reset).
    connect(lvDiff->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { updateButtons(); });
    connect(btnOther, &QPushButton::clicked, this, &ComparePanel::otherRequested);
    connect(btnCompare, &QPushButton::clicked, this, &ComparePanel::compareRequested);
    connect(btnMerge, &QPushButton::clicked, this, &ComparePanel::mergeRequested);
    connect(btnExportPatch, &QPushButton::clicked, this, &ComparePanel::exportPatchRequested);
    // Sets the empty state; the widgets it touches must already exist.
    clear();
}

ComparePanel::~ComparePanel() = default;

// The filter is read before fillFilter empties the chooser. The new texts reflect `a` at call
// time, and rebuild() below points the model at the new diff and texts.
void ComparePanel::showDiff(ScenarioDiff diff, const Scenario& a, const RefLists& names, const QString& otherName)
{
    const int keep = tableFilter();
    m_diff = std::move(diff);
    m_texts = std::make_unique<DiffTexts>(a, names);

    // Records are counted as distinct (slot, record) pairs, so the same record number in two
    // tables counts twice.
    std::set<std::pair<int, int>> records;
    for (const FieldDiff& f : m_diff.fields)
        records.emplace(f.slot, f.record);
    QString summary = m_diff.fields.empty() ? tr("本剧本与【%1】的表格相同。").arg(otherName)
                                            : tr("本剧本与【%1】：%2 个字段不同（%3 条记录）。")
                                                  .arg(otherName)
                                                  .arg(m_diff.fields.size())
                                                  .arg(records.size());
    if (!m_diff.blob.empty())
        summary += tr("表格以外有 %1 段字节不同。").arg(m_diff.blob.size());
    lblSummary->setText(summary);
    QStringList notes;
    if (!m_diff.sameMode)
        notes << tr(
            "两个剧本的类型不同（共享剧本与独立剧本）：只比较两者都有的表格中名称相同的字段，表格以外的字节不比较。");
    if (!m_diff.blob.empty())
        notes << tr("表格以外的字节只列出、不合并：它们不属于文档中可撤销的表格数据。");
    lblNote->setText(notes.join(QLatin1Char('\n')));
    lblNote->setVisible(!notes.isEmpty());
    fillFilter(keep);
    rebuild();
    btnCompare->setEnabled(true);
}

// The model is emptied before the texts are freed, so it never points at released texts.
void ComparePanel::clear()
{
    m_diff = {};
    m_model->set(nullptr, nullptr, kAllTables);
    m_texts.reset();
    lblSummary->setText(tr("尚未比较。"));
    lblNote->clear();
    lblNote->hide();
    cbbTable->clear();
    btnCompare->setEnabled(false);
    updateButtons();
}

// Adds one entry per run of equal slot, with the run's length; for example, 3 fields of slot 2
// followed by 1 of slot 5 give two entries, (3) and (1). If `keep` has no entry now, "all" at
// index 0 is chosen.
void ComparePanel::fillFilter(int keep)
{
    cbbTable->clear();
    cbbTable->addItem(tr("全部（%1 个字段）").arg(m_diff.fields.size()), kAllTables);
    for (std::size_t k = 0; k < m_diff.fields.size();) {
        const FieldDiff& f = m_diff.fields[k];
        std::size_t end = k;
        while (end < m_diff.fields.size() && m_diff.fields[end].slot == f.slot)
            ++end;
        cbbTable->addItem(tr("%1（%2）").arg(tableCaption(f.list)).arg(end - k), f.slot);
        k = end;
    }
    if (!m_diff.blob.empty())
        cbbTable->addItem(tr("表格以外的字节（%1 段）").arg(m_diff.blob.size()), kBlobOnly);
    const int at = cbbTable->findData(keep);
    cbbTable->setCurrentIndex(at >= 0 ? at : 0);
}

int ComparePanel::tableFilter() const
{
    // An empty chooser (as after clear) reads as kAllTables.
    return cbbTable->currentIndex() < 0 ? kAllTables : cbbTable->currentData().toInt();
}

void ComparePanel::setTableFilter(int filter)
{
    // A filter that the current compare lacks leaves the view unchanged.
    const int at = cbbTable->findData(filter);
    if (at < 0)
        return;
    cbbTable->setCurrentIndex(at);
    rebuild();
}

void ComparePanel::rebuild()
{
    m_model->set(&m_diff, m_texts.get(), tableFilter());
    // The threshold counts every difference, not only those the filter shows.
    if (m_diff.fields.size() <= kUnfoldAllUpTo) {
        lvDiff->expandAll();
    } else {
        // Only top rows (tables and the byte group) unfold, leaving records folded.
        for (int r = 0; r < m_model->rowCount(); ++r)
            lvDiff->expand(m_model->index(r, 0));
    }
    lvDiff->resizeColumnToContents(colItem);
    // Wide enough for a stored number and for the column's caption in the language shown.
    for (const int c : {int(colA), int(colB)})
        lvDiff->setColumnWidth(c, std::max(kNumberColumnWidth, lvDiff->header()->sectionSizeHint(c)));
    updateButtons();
}

std::vector<FieldDiff> ComparePanel::chosenFields() const
{
    std::set<int> chosen;
    // selectedRows yields one column-0 index per row; its internal id is the node to collect from.
    for (const QModelIndex& i : lvDiff->selectionModel()->selectedRows())
        m_model->fieldsUnder(int(i.internalId()), chosen);
    std::vector<FieldDiff> out;
    out.reserve(chosen.size());
    for (int k : chosen)
        out.push_back(m_diff.fields[std::size_t(k)]);
    return out;
}

void ComparePanel::updateButtons()
{
    bool any = false;
    if (lvDiff->selectionModel()) {
        for (const QModelIndex& i : lvDiff->selectionModel()->selectedRows()) {
            const DiffTreeModel::Kind k = m_model->node(i).kind;
            // Merging needs at least one selected row that is not a byte range; export, below,
            // needs only some differing field.
            if (k != DiffTreeModel::Kind::BlobGroup && k != DiffTreeModel::Kind::Blob) {
                any = true;
                break;
            }
        }
    }
    btnMerge->setEnabled(any);
    btnExportPatch->setEnabled(!m_diff.fields.empty());
}

} // namespace trell
