/*
 * Shows the integrity-check findings in a table through a private model that formats every cell
 * text once, in set, from the scenario and name lists passed at that moment. showFindings counts
 * errors and fixable findings for the summary label, hands the findings to the model and sizes the
 * columns. clear returns the panel to its unchecked state. The fix button follows the selection:
 * updateButtons enables it only while some selected finding has a fix. chosen and chosenWithFix
 * read the selection back in ascending row order. Activating a row emits recordActivated, and both
 * buttons only emit request signals.
 */
#include "gui/tools/check_panel.h"

#include "text/list_desc.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace trell {

namespace {

// Colours for the severity column: Error findings use the red colour, and every other severity
// uses the warning colour.
const QColor kErrorColour(0xC0, 0x00, 0x00);
const QColor kWarningColour(0xA0, 0x60, 0x00);

// The object name doubles as the accessible description; the caption becomes the accessible name.
void nameControl(QWidget* w, const QString& name, const QString& caption)
{
    w->setObjectName(name);
    w->setAccessibleDescription(name);
    w->setAccessibleName(caption);
}

} // namespace

// One row per finding; the texts are made once, when the findings arrive, because the record
// names come from the scenario as it was checked.
class CheckFindingModel : public QAbstractTableModel {
public:
    explicit CheckFindingModel(QObject* parent)
        : QAbstractTableModel(parent)
    {
    }

    // The scenario and name lists are only borrowed for this call, so every text is built now.
    // Resetting the model makes attached views drop their rows and selection.
    void set(std::vector<CheckFinding> findings, const Scenario& s, const RefLists& names)
    {
        beginResetModel();
        m_findings = std::move(findings);
        m_texts.clear();
        m_texts.reserve(m_findings.size());
        const TextContext ctx{s, names};
        for (const CheckFinding& f : m_findings) {
            const CheckRuleInfo& info = checkRuleInfo(f.rule);
            // If the list name is unknown, the raw list name stands in for the tab name, with no
            // record name after the id.
            const ListDesc* list = findList(QString::fromLatin1(f.list));
            // "城市信息 6 邺": the tab that shows the list, the id, the name the list shows.
            QString record = (list ? shownTab(list->tab) : QString::fromLatin1(f.list)) + QLatin1Char(' ') +
                             QString::number(f.record);
            // Column 1 of the list supplies the record name. An empty name is left out, which
            // gives, for example, "城市信息 6" alone.
            if (list && list->columns.size() > 1) {
                const QString name = list->columns[1].text(ctx, f.record);
                if (!name.isEmpty())
                    record += QLatin1Char(' ') + name;
            }
            Texts t;
            t[CheckPanel::colSeverity] = severityText(info.severity);
            t[CheckPanel::colRule] = QString::fromLatin1(info.id);
            t[CheckPanel::colRecord] = record;
            // A finding with no field shows an empty field cell.
            t[CheckPanel::colField] = f.field ? QString::fromStdString(f.field->name) : QString();
            t[CheckPanel::colValue] = QString::number(f.value);
            // The fix column says "可修复" only for findings that carry a fix.
            t[CheckPanel::colFix] = f.fix ? CheckPanel::tr("可修复") : QString();
            t[CheckPanel::colMessage] = f.message;
            m_texts.push_back(std::move(t));
        }
        endResetModel();
    }

    void clear()
    {
        beginResetModel();
        m_findings.clear();
        m_texts.clear();
        endResetModel();
    }

    const std::vector<CheckFinding>& findings() const { return m_findings; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // The table is flat: no index has children.
        return parent.isValid() ? 0 : int(m_findings.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : CheckPanel::kColumnCount;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Indexes past the last finding yield no data.
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const CheckFinding& f = m_findings[std::size_t(index.row())];
        const int c = index.column();
        switch (role) {
        // Display text comes from the texts built in set, so painting the view never rebuilds
        // them.
        case Qt::DisplayRole: return m_texts[std::size_t(index.row())][std::size_t(c)];
        case Qt::ToolTipRole:
            // Rule and severity cells show the rule's description, translated when hovered.
            // Because word wrap is off, the message cell's tooltip shows the full message.
            if (c == CheckPanel::colRule || c == CheckPanel::colSeverity)
                return QCoreApplication::translate("IntegrityCheck", checkRuleInfo(f.rule).description);
            if (c == CheckPanel::colMessage)
                return f.message;
            return {};
        case Qt::ForegroundRole:
            // The colour is chosen from the rule's severity, looked up afresh for each paint.
            if (c == CheckPanel::colSeverity)
                return QBrush(checkRuleInfo(f.rule).severity == CheckSeverity::Error ? kErrorColour : kWarningColour);
            return {};
        case Qt::TextAlignmentRole:
            if (c == CheckPanel::colValue)
                return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // QT_TRANSLATE_NOOP only marks the captions for extraction. They are translated in the
        // CheckPanel context when asked for.
        static const char* const captions[CheckPanel::kColumnCount] = {
            QT_TRANSLATE_NOOP("trell::CheckPanel", "级别"), QT_TRANSLATE_NOOP("trell::CheckPanel", "规则"),
            QT_TRANSLATE_NOOP("trell::CheckPanel", "记录"), QT_TRANSLATE_NOOP("trell::CheckPanel", "字段"),
            QT_TRANSLATE_NOOP("trell::CheckPanel", "值"),   QT_TRANSLATE_NOOP("trell::CheckPanel", "修复"),
            QT_TRANSLATE_NOOP("trell::CheckPanel", "说明")};
        // A section outside the column range yields an empty QVariant.
        return section >= 0 && section < CheckPanel::kColumnCount ? CheckPanel::tr(captions[section]) : QVariant();
    }

private:
    using Texts = std::array<QString, CheckPanel::kColumnCount>;
    std::vector<CheckFinding> m_findings;
    std::vector<Texts> m_texts;
};

CheckPanel::CheckPanel(QWidget* parent)
    : QWidget(parent)
    , m_model(new CheckFindingModel(this))
{
    nameControl(this, QStringLiteral("CheckPanel"), tr("剧本检查"));

    lblSummary = new QLabel(this);
    nameControl(lblSummary, QStringLiteral("lblSummary"), tr("检查结果"));
    lblSummary->setWordWrap(true);

    lvCheck = new QTableView(this);
    nameControl(lvCheck, QStringLiteral("lvCheck"), tr("问题列表"));
    lvCheck->setModel(m_model);
    lvCheck->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvCheck->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvCheck->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvCheck->setWordWrap(false);
    lvCheck->verticalHeader()->hide();
    // Each row is one line of text plus 6 px, since word wrap is off.
    lvCheck->verticalHeader()->setDefaultSectionSize(lvCheck->fontMetrics().height() + 6);
    lvCheck->horizontalHeader()->setStretchLastSection(true);
    lvCheck->horizontalHeader()->setHighlightSections(false);
    lvCheck->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    btnCheck = new QPushButton(tr("重新检查"), this);
    nameControl(btnCheck, QStringLiteral("btnCheck"), btnCheck->text());
    btnFix = new QPushButton(tr("修复所选"), this);
    nameControl(btnFix, QStringLiteral("btnFix"), btnFix->text());
    btnFix->setToolTip(tr("对所选问题中可修复的，按规则的修复方法一次改正（可撤销），然后重新检查"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCheck);
    buttons->addWidget(btnFix);
    buttons->addStretch();
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 4);
    top->addWidget(lblSummary);
    top->addWidget(lvCheck, 1);
    top->addLayout(buttons);

    // No proxy sits between the view and the model, so the view row indexes the findings directly.
    connect(lvCheck, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        const std::vector<CheckFinding>& all = m_model->findings();
        if (index.isValid() && std::size_t(index.row()) < all.size()) {
            const CheckFinding& f = all[std::size_t(index.row())];
            Q_EMIT recordActivated(QString::fromLatin1(f.list), f.record);
        }
    });
    // setModel replaces the selection model, so this connection must come after lvCheck->setModel
    // to reach the model in use.
    connect(lvCheck->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { updateButtons(); });
    connect(btnCheck, &QPushButton::clicked, this, &CheckPanel::checkRequested);
    connect(btnFix, &QPushButton::clicked, this, &CheckPanel::fixRequested);
    // Starts in the unchecked state: the summary reads "尚未检查" and both buttons are disabled.
    clear();
}

void CheckPanel::showFindings(std::vector<CheckFinding> findings, const Scenario& s, const RefLists& names,
                              const QString& note)
{
    int errors = 0, fixable = 0;
    // Findings that are not Error count as warnings. For example, 5 findings with 2 errors and 1
    // fix give "发现 5 个问题：错误 2 个，警告 3 个。其中 1 个可修复。".
    for (const CheckFinding& f : findings) {
        errors += checkRuleInfo(f.rule).severity == CheckSeverity::Error ? 1 : 0;
        fixable += f.fix ? 1 : 0;
    }
    // The total is taken before findings is moved into the model.
    const int total = int(findings.size());
    m_model->set(std::move(findings), s, names);
    QString summary = total == 0
                          ? tr("没有发现问题。")
                          : tr("发现 %1 个问题：错误 %2 个，警告 %3 个。").arg(total).arg(errors).arg(total - errors);
    if (fixable > 0)
        summary += tr("其中 %1 个可修复。").arg(fixable);
    // prepend places the note ahead of the count text.
    summary.prepend(note);
    lblSummary->setText(summary);
    // Columns are first fitted to their contents, then every column before colMessage is capped at
    // 180 px, so a 260 px record column shrinks to 180 px. The stretched last column takes the
    // rest.
    lvCheck->resizeColumnsToContents();
    // The message column takes the rest; the others never grow wider than a readable column.
    for (int c = 0; c < colMessage; ++c)
        lvCheck->setColumnWidth(c, std::min(lvCheck->columnWidth(c), 180));
    // Once a result has been shown, a re-check is possible.
    btnCheck->setEnabled(true);
    updateButtons();
}

void CheckPanel::clear()
{
    m_model->clear();
    lblSummary->setText(tr("尚未检查。"));
    // With no scenario there is nothing to re-check.
    btnCheck->setEnabled(false);
    updateButtons();
}

const std::vector<CheckFinding>& CheckPanel::findings() const
{
    return m_model->findings();
}

int CheckPanel::rowCount() const
{
    return m_model->rowCount();
}

std::vector<CheckFinding> CheckPanel::chosen() const
{
    // selectedRows lists rows in the order they were selected, so they are sorted to return
    // findings top to bottom.
    QList<int> rows;
    for (const QModelIndex& i : lvCheck->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    std::vector<CheckFinding> out;
    for (int r : rows)
        out.push_back(m_model->findings()[std::size_t(r)]);
    return out;
}

std::vector<CheckFinding> CheckPanel::chosenWithFix() const
{
    std::vector<CheckFinding> out = chosen();
    // Erase-remove keeps the ascending order of the findings that remain.
    out.erase(std::remove_if(out.begin(), out.end(), [](const CheckFinding& f) { return !f.fix; }), out.end());
    return out;
}

void CheckPanel::selectRows(const QList<int>& rows)
{
    // The old selection is dropped first, so only the given rows end up selected.
    lvCheck->clearSelection();
    for (int r : rows) {
        const QModelIndex i = m_model->index(r, 0);
        // Rows outside the model are skipped.
        if (!i.isValid())
            continue;
        // NoUpdate moves the current index to the first listed row without changing the selection.
        // If that row is invalid, the current index is not moved.
        if (r == rows.first())
            lvCheck->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
        lvCheck->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

QString CheckPanel::textAt(int row, int column) const
{
    // Reads through data, so the text matches exactly what the cell displays.
    return m_model->data(m_model->index(row, column), Qt::DisplayRole).toString();
}

void CheckPanel::updateButtons()
{
    bool any = false;
    // Stops at the first selected finding that has a fix.
    for (const QModelIndex& i : lvCheck->selectionModel()->selectedRows()) {
        if (m_model->findings()[std::size_t(i.row())].fix) {
            any = true;
            break;
        }
    }
    btnFix->setEnabled(any);
}

} // namespace trell
