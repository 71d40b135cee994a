/*
 * Builds the force editor as two tabs of bound controls. The basic page holds the ruler,
 * ministers, colour id and country fields, plus a wrapping list of target cities with province
 * shortcut boxes; the diplomacy page holds request fields and three groups of twenty force/value
 * entries. Each city item is a binding of its own whose show and read hooks go through the list
 * item, and an itemChanged handler keeps its touched mark. prepare resets the tab and the shortcut
 * boxes and hides the colour swatch where the scenario has no colour table. SetArr drops the kept
 * forces 44 to 49, then runs the edit as one document command.
 */
#include "gui/editors/uPower.h"

#include "container/table_directory.h"
#include "gui/base/form_grid.h"
#include "gui/editors/editor_parts.h"
#include "gui/editors/uPowColor.h"
#include "text/code_tables.h"
#include "text/shown_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace trell {

namespace {

// The runs of city ids each province box of "攻略城市" checks or clears, in the order of the
// province codes (幽州 first).
struct CityRun {
    // Both ends are inclusive: checkCities walks from first through last.
    int first, last;
};
// The runs follow on from 0 through 59 without gaps; every id must name an item of lvCity, since
// checkCities takes lvCity->item(c) without a check.
constexpr std::array<CityRun, TfrmPower::kProvinceCount> kProvinceCities = {{{0, 2},
                                                                             {3, 7},
                                                                             {8, 9},
                                                                             {10, 11},
                                                                             {12, 14},
                                                                             {15, 17},
                                                                             {18, 21},
                                                                             {22, 24},
                                                                             {25, 27},
                                                                             {28, 29},
                                                                             {30, 39},
                                                                             {40, 49},
                                                                             {50, 56},
                                                                             {57, 59}}};

// Sets the list's fixed height: with a row height of 18 and a frame width of 1 it is 18·10 + 2 + 8
// = 190 pixels.
constexpr int kCityRowsShown = 10; // the city list shows its items in columns of ten
// Entry n sits at row (n − 1) / 5 and column 3·((n − 1) mod 5): entry 7 goes to row 1, with its
// label in column 3, its combo in 4 and its value in 5.
constexpr int kEntriesPerRow = 5;  // diplomacy entries sit in four rows of five

// Field or control name with its number appended: numbered("AllieID", 3) gives "AllieID3".
std::string numbered(const char* base, int n)
{
    return base + std::to_string(n);
}

// The object name doubles as the accessible description; the accessible name is the shown caption.
void nameWidget(QWidget* w, const QString& name, const QString& accessible)
{
    w->setObjectName(name);
    w->setAccessibleDescription(name);
    w->setAccessibleName(accessible);
}

} // namespace

TfrmPower::TfrmPower(EditorContext ctx, QWidget* parent)
    : EditorDialog(ctx, RecordType::Power, slotPower, tr("势力信息"), parent)
{
    setObjectName(QStringLiteral("TfrmPower"));

    // Tab 0 is the basic page; prepare returns to it each time.
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pgcPower"));
    pages->addTab(basicPage(), tr("基本信息"));
    pages->addTab(diplomacyPage(), tr("外交相关"));

    auto* top = new QVBoxLayout(this);
    top->addWidget(pages);
    top->addWidget(noteLabel(blueItemsNote(), "#0000ff", this));
    top->addLayout(buttonRow());
}

QWidget* TfrmPower::basicPage()
{
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);

    auto* grpBase = new QGroupBox(tr("基本信息"), page);
    grpBase->setObjectName(QStringLiteral("grpBase"));
    auto* grid = new QGridLayout(grpBase);
    grid->setVerticalSpacing(3);
    FormGrid f(*this, grid, 3);
    // Ruler and ministers in blue: the game expects them to serve the force.
    f.add(tr("君主："), addCombo(QStringLiteral("cbbMonarch"), "Monarch"), true);
    f.add(tr("军师重臣："), addCombo(QStringLiteral("cbbJSMinister"), "JSMinister"), true);
    f.add(tr("内政重臣："), addCombo(QStringLiteral("cbbNZMinister"), "NZMinister"), true);
    f.add(tr("军事重臣："), addCombo(QStringLiteral("cbbMtMinister"), "MtMinister"), true);

    // The colour id: 255 means "the force's own index", and the edit shows that index. An
    // untouched edit writes nothing, so every selected force keeps its own stored id (255 too).
    edtPowColorID = addEdit(QStringLiteral("edtPowColorID"), "PowColorID");
    Binding& colour = *bindingOf(edtPowColorID);
    // The hook replaces the edit's default display; because setText emits textChanged, the swatch
    // is repainted too. Example: force 12 storing 255 shows 12 and the swatch of colour 12.
    colour.show = [this](std::int64_t v) {
        edtPowColorID->setText(QString::number(v == kNoneByte ? m_ctx.sel.CurRecIndex : v));
    };
    // Range hint taken from the field's own min and max.
    const QString colourRange = QStringLiteral("%1-%2").arg(colour.field->min).arg(colour.field->max);
    edtPowColorID->setToolTip(tr("范围：%1").arg(colourRange));
    edtPowColorID->setPlaceholderText(colourRange);
    edtPowColorID->setAccessibleName(tr("势力色"));
    shpPowColor = new ColorSwatch(page);
    nameWidget(shpPowColor, QStringLiteral("shpPowColor"), tr("势力色样本"));
    auto* colourBox = new QWidget(page);
    auto* colourRow = new QHBoxLayout(colourBox);
    colourRow->setContentsMargins(0, 0, 0, 0);
    colourRow->addWidget(edtPowColorID);
    colourRow->addWidget(shpPowColor);
    colourBox->setFocusProxy(edtPowColorID); // the caption's buddy leads to the edit
    f.add(tr("势力色："), colourBox);
    connect(edtPowColorID, &QLineEdit::textChanged, this, &TfrmPower::showColorSwatch);

    f.add(tr("史实国号："), addCombo(QStringLiteral("cbbHistoryCountry"), "HistoryCountry"));
    f.add(tr("国号："), addCombo(QStringLiteral("cbbCountry"), "Country"));
    f.add(tr("lp101："), addEdit(QStringLiteral("edtlp101"), "lp101"), false, true);
    f.add(tr("lp102："), addEdit(QStringLiteral("edtlp102"), "lp102"), false, true);
    f.add(tr("lp103："), addCombo(QStringLiteral("cbblp103"), "lp103"));
    // The stretch goes to the column one past the last used, which stays empty.
    grid->setColumnStretch(grid->columnCount(), 1); // spare width right of the fields
    lay->addWidget(grpBase);

    // "攻略城市": one check item per city, written byte by byte; an item the user did not change
    // keeps every selected force's own byte.
    auto* grpCity = new QGroupBox(tr("攻略城市："), page);
    grpCity->setObjectName(QStringLiteral("grpCity"));
    auto* cityLay = new QVBoxLayout(grpCity);
    lvCity = new QListWidget(grpCity);
    nameWidget(lvCity, QStringLiteral("lvCity"), tr("攻略城市"));
    // Top-to-bottom flow with wrapping fills columns; the fixed height of ten rows set below makes
    // each column ten cities, and further columns appear to the right with no horizontal scroll
    // bar.
    lvCity->setFlow(QListView::TopToBottom);
    lvCity->setWrapping(true);
    lvCity->setResizeMode(QListView::Adjust);
    lvCity->setUniformItemSizes(true);
    lvCity->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QStringList& cityNames = m_ctx.names[nlCity];
    for (int c = 0; c < kCityCount; ++c) {
        // A names list shorter than kCityCount falls back to a numbered caption.
        const QString name = c < cityNames.size() ? cityNames[c] : tr("城市%1").arg(c);
        auto* item = new QListWidgetItem(
            tr("%1：%2", "a target city: its id and its name").arg(QString::number(c), name), lvCity);
        // Checkable but not selectable: a click toggles the check without selecting the item.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // A list item is no widget of its own: the binding shows and reads it through hooks, and
        // its touched mark follows whether the item differs from what Get showed.
        Binding& b = bind(Kind::Numeric, lvCity, ("ACity[" + std::to_string(c) + "]").c_str());
        // m_cityBindings and the hooks keep this address, so the binding must stay where bind put
        // it.
        Binding* p = &b;
        b.show = [item, p](std::int64_t v) {
            // shownChecked is set before setCheckState, since that call can emit itemChanged and
            // the handler compares against it. Only a stored 1 shows checked: a stored 2 shows
            // unchecked and, left alone, stays 2.
            p->shownChecked = v == 1;
            item->setCheckState(p->shownChecked ? Qt::Checked : Qt::Unchecked);
            p->touched = false;
        };
        // The current stored value is ignored: a touched item writes 1 or 0.
        b.read = [item](std::int64_t) -> std::int64_t { return item->checkState() == Qt::Checked ? 1 : 0; };
        m_cityBindings.push_back(p);
    }
    // Touched means the check differs from what Get showed: unchecking a shown check marks the
    // item, and checking it again clears the mark.
    connect(lvCity, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int row = lvCity->row(item);
        if (row < 0 || row >= int(m_cityBindings.size()))
            return;
        Binding* b = m_cityBindings[std::size_t(row)];
        b->touched = (item->checkState() == Qt::Checked) != b->shownChecked;
    });
    // sizeHintForRow gives no positive height before the list can measure its rows; then the font
    // height plus 4 is used.
    const int rowHeight = lvCity->sizeHintForRow(0) > 0 ? lvCity->sizeHintForRow(0) : fontMetrics().height() + 4;
    lvCity->setFixedHeight(rowHeight * kCityRowsShown + 2 * lvCity->frameWidth() + 8);
    cityLay->addWidget(lvCity);

    auto* boxes = new QGridLayout;
    boxes->setVerticalSpacing(2);
    chkAllSel = new QCheckBox(tr("全选"), grpCity);
    nameWidget(chkAllSel, QStringLiteral("chkAllSel"), chkAllSel->text());
    boxes->addWidget(chkAllSel, 0, 0);
    // Cell 0 is chkAllSel, so province p takes cell p + 1 in rows of eight: p = 7 lands at row 1,
    // column 0.
    for (int p = 0; p < kProvinceCount; ++p) {
        auto* box = new QCheckBox(shownText(kCodesContext, codes::Province[std::size_t(p)]), grpCity);
        nameWidget(box, QStringLiteral("chk%1").arg(p + 1), box->text());
        chkProvince[std::size_t(p)] = box;
        const int cell = p + 1;
        boxes->addWidget(box, cell / 8, cell % 8);
        const CityRun run = kProvinceCities[std::size_t(p)];
        // clicked fires only on a user click, not on setChecked, so chkAllSel setting these boxes
        // runs none of their handlers; run is copied into the lambda.
        connect(box, &QCheckBox::clicked, this, [this, run](bool on) { checkCities(run.first, run.last, on); });
    }
    connect(chkAllSel, &QCheckBox::clicked, this, [this](bool on) {
        for (QCheckBox* box : chkProvince)
            box->setChecked(on);
        // The province boxes are only shortcuts: the city items themselves are checked, and each
        // item that changes is marked through itemChanged.
        checkCities(0, kCityCount - 1, on);
    });
    cityLay->addLayout(boxes);
    lay->addWidget(grpCity);

    auto* grpHint = new QGroupBox(tr("提示信息"), page);
    grpHint->setObjectName(QStringLiteral("grpHint"));
    auto* hintLay = new QHBoxLayout(grpHint);
    for (const QString& t : {tr("lp101：势力方针"), tr("lp102：攻略方针"), tr("lp103：目标势力")})
        hintLay->addWidget(new QLabel(t, grpHint));
    hintLay->addStretch();
    lay->addWidget(grpHint);
    lay->addStretch();
    return page;
}

QWidget* TfrmPower::diplomacyPage()
{
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);

    auto* grpRequest = new QGroupBox(tr("请求与时效"), page);
    grpRequest->setObjectName(QStringLiteral("grpRequest"));
    auto* grid = new QGridLayout(grpRequest);
    grid->setVerticalSpacing(3);
    FormGrid f(*this, grid, 4);
    f.add(tr("请求方："), addCombo(QStringLiteral("cbbRequester"), "Requester"));
    f.add(tr("请求攻击："), addCombo(QStringLiteral("cbbReqConditionAtt"), "ReqConditionAtt"));
    f.add(tr("请求防守："), addCombo(QStringLiteral("cbbReqConditionDef"), "ReqConditionDef"));
    f.add(tr("请求剩余月："), addEdit(QStringLiteral("edtReqSurplusMonth"), "ReqSurplusMonth"), false, true);
    f.add(tr("恶行时效："), addEdit(QStringLiteral("edtEvilTime"), "EvilTime"), false, true);
    f.add(tr("外交解禁："), addEdit(QStringLiteral("edtDiplomacyLifted"), "DiplomacyLifted"), false, true);
    QCheckBox* coalition = addCheck(QStringLiteral("chklpF9"), "lpF9", tr("联合（lpF9）"));
    grid->addWidget(coalition, 1, 5, 1, 2);
    lay->addWidget(grpRequest);

    // Three groups of twenty entries (a force and its value), four rows of five.
    struct Group {
        QString title;
        const char* idField;
        const char* valueField;
        const char* idControl;
        const char* valueControl;
        QString idName, valueName; // accessible names, %1 the entry number
    };
    const Group groups[] = {
        {tr("同盟剩余月"), "AllieID", "AllieTime", "cbbAllieID", "edtAllieTime", tr("同盟势力%1"), tr("同盟剩余月%1")},
        {tr("停战剩余月"), "StopWarID", "StopWarTime", "cbbStopWarID", "edtStopWarTime", tr("停战势力%1"),
         tr("停战剩余月%1")},
        {tr("借出恩义"), "LendBoonID", "LendBoon", "cbbLendBoonID", "edtLendBoon", tr("借出恩义势力%1"),
         tr("借出恩义%1")},
    };
    for (const Group& g : groups) {
        auto* box = new QGroupBox(g.title, page);
        // The box's object name comes from its value field, for example grpAllieTime.
        box->setObjectName(QStringLiteral("grp") + QString::fromLatin1(g.valueField));
        auto* bgrid = new QGridLayout(box);
        bgrid->setVerticalSpacing(3);
        bgrid->setHorizontalSpacing(4);
        for (int n = 1; n <= kDiplomacyEntries; ++n) {
            QComboBox* force =
                addCombo(QString::fromLatin1(g.idControl) + QString::number(n), numbered(g.idField, n).c_str());
            force->setMinimumContentsLength(6);
            force->setAccessibleName(g.idName.arg(n));
            QLineEdit* value =
                addEdit(QString::fromLatin1(g.valueControl) + QString::number(n), numbered(g.valueField, n).c_str());
            value->setAccessibleName(g.valueName.arg(n));
            value->setMaximumWidth(40);
            const Binding* vb = bindingOf(value);
            // Each value edit's tooltip gives its field's range.
            value->setToolTip(QStringLiteral("%1-%2").arg(vb->field->min).arg(vb->field->max));
            const int row = (n - 1) / kEntriesPerRow, col = ((n - 1) % kEntriesPerRow) * 3;
            // The caption is just the entry number, bound to the force combo.
            bgrid->addWidget(label(QString::number(n), force), row, col, Qt::AlignRight);
            bgrid->addWidget(force, row, col + 1);
            bgrid->addWidget(value, row, col + 2);
        }
        lay->addWidget(box);
    }
    lay->addStretch();
    return page;
}

void TfrmPower::prepare()
{
    // Every showing starts on the basic page with all shortcut boxes cleared, since they reflect
    // no stored data.
    pages->setCurrentIndex(0);
    chkAllSel->setChecked(false);
    for (QCheckBox* box : chkProvince)
        box->setChecked(false);
    // Scenarios without a force colour table (independent ones) have no colour to show.
    shpPowColor->setVisible(!secnTableBytes(m_ctx.s, m_ctx.s.mode(), slotPowColor).empty());
}

void TfrmPower::showColorSwatch()
{
    // Non-numeric or empty text reads as 0, and an id past the table is clamped to its last entry;
    // the colour comes from the scenario's stored colour table.
    const int id = std::clamp(edtPowColorID->text().toInt(), 0, kPowColorCount - 1);
    shpPowColor->setColor(powColor(m_ctx.s.S13PowColorArr[std::size_t(id)]));
}

void TfrmPower::checkCities(int first, int last, bool on)
{
    // Inclusive range; item(c) must exist for every c given.
    for (int c = first; c <= last; ++c)
        lvCity->item(c)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void TfrmPower::SetArr()
{
    // Nothing is written without a current record, scratch data or a table slot.
    if (m_ctx.sel.CurRecIndex < 0 || scratch().isEmpty() || m_slot < 0)
        return;
    // Forces 44 to 49 are the game's own (its tribes and the slots after them): the dialog never
    // writes them, even when they are selected.
    RecordEdit edit = recordEdit();
    // Example: a selection of forces 10, 44, 47 and 50 writes only 10 and 50.
    std::erase_if(edit.ids, [](int id) { return id >= kFirstKeptForce && id <= kLastKeptForce; });
    // When only kept forces were selected, no command is run at all.
    if (edit.ids.empty())
        return;
    // The filtered edit is applied inside one document command named by commandText.
    m_ctx.doc.run(commandText(), [&edit](Scenario& s, QStringList&) { applyRecordEdit(s, edit); });
}

} // namespace trell
