/*
 * Assembles the table list descriptions and answers lookups over them. Each list function builds
 * its description with makeList and the column helpers. listDescs collects them once, in directory
 * order, and stamps each with its window placement from kPlacements. The lookups scan that single
 * vector and return pointers into it. The copy and dump commands walk a list's columns to build
 * tab-separated clipboard text.
 */
#include "text/list_desc.h"

#include "container/table_directory.h"
#include "text/list_defs.h"
#include "text/shown_text.h"

namespace trell {

namespace lists {

ListDesc makeList(const char* name, int tag, const char* tab, const char* parentTab, ListKind kind, ListDraw draw,
                  bool multiSelect, std::function<int(TKT_SecMode)> rowCount)
{
    ListDesc d;
    d.name = QString::fromLatin1(name);
    d.tag = tag;
    d.tab = QString::fromUtf8(tab);
    d.parentTab = parentTab ? QString::fromUtf8(parentTab) : QString();
    d.kind = kind;
    d.multiSelect = multiSelect;
    // Only filled lists are sortable; owner-data lists are not.
    d.sortable = kind == ListKind::Filled;
    d.draw = draw;
    d.rowCount = std::move(rowCount);
    // The id column is pushed before the list function adds its own columns, which keeps
    // columns[0] the record id.
    d.columns.push_back(cells::idColumn());
    return d;
}

std::function<int(TKT_SecMode)> rows(int shared, int independent)
{
    // Any mode other than stSharePK and stSecPK gives 0 rows, so the list stays empty there.
    return [shared, independent](TKT_SecMode mode) {
        switch (mode) {
        case stSharePK: return shared;
        case stSecPK: return independent;
        default: return 0;
        }
    };
}

namespace {

// Where each list lives in the window and what it shows and opens.
struct Placement {
    const char* name;
    const char* tabObjectName;
    ListModes modes;
    SortGroup group;
    const char* editor;
};
// Each entry is matched to a description by its name field in placed().
constexpr Placement kPlacements[] = {
    {"lvGlobalInfo", "rztbGlobalInfo", ListModes::Both, SortGroup::Own, "TfrmGlobalInfo"},
    {"lvPower", "rztbPower", ListModes::Both, SortGroup::Own, "TfrmPower"},
    {"lvCorps", "rztbCorps", ListModes::Independent, SortGroup::Own, "TfrmCorps"},
    {"lvCity", "rztbCity", ListModes::Both, SortGroup::Shared, "TfrmCity"},
    {"lvPass", "rztbPass", ListModes::Both, SortGroup::Own, "TfrmPass"},
    {"lvCityTech", "rztbCityTech", ListModes::Shared, SortGroup::Own, "TfrmCityTech"},
    {"lvWarScene", "rztbWarScene", ListModes::Shared, SortGroup::Own, "TfrmWarScene"},
    {"lvPowColor", "rztbPowColor", ListModes::Shared, SortGroup::Own, "TfrmPowColor"},
    {"lvGenRecom", "rztbGenRecom", ListModes::Both, SortGroup::Own, "TfrmGenRecom"},
    {"lvPrestige", "rztbPrestige", ListModes::Shared, SortGroup::Shared, "TfrmPrestige"},
    {"lvTactical", "rztbTactical", ListModes::Shared, SortGroup::Own, "TfrmTactical"},
    {"lvMonarchCmd", "rztbMonarchCmd", ListModes::Shared, SortGroup::Own, "TfrmMonarchCmd"},
    {"lvArm", "rztbArm", ListModes::Shared, SortGroup::Own, "TfrmArm"},
    {"lvTribeType", "rztbTribeType", ListModes::Shared, SortGroup::Own, "TfrmTribeType"},
    {"lvTribe", "rztbTribe", ListModes::Both, SortGroup::Own, "TfrmTribe"},
    {"lvItems", "rztbItems", ListModes::Shared, SortGroup::Own, "TfrmItems"},
    {"lvTactic", "rztbTactic", ListModes::Shared, SortGroup::Own, "TfrmTactic"},
    {"lvGeneral", "rztbGeneral", ListModes::Shared, SortGroup::Own, "TfrmGeneral"},
    {"lvBond", "rztbBond", ListModes::Shared, SortGroup::Own, "TfrmBond"},
    {"lvMinister", "rztbMinister", ListModes::Shared, SortGroup::Own, "TfrmMinister"},
    {"lvCGSets", "rztbCGSets", ListModes::Shared, SortGroup::Own, "TfrmCGSets"},
    {"lvI_Items", "rztbI_Items", ListModes::Independent, SortGroup::Shared, "TfrmI_Items"},
    {"lvI_General", "rztbI_General", ListModes::Independent, SortGroup::Shared, "TfrmI_General"},
};

// Copies the placement of the entry whose name equals the list's name. The scan does not stop at a
// match, so a later entry with the same name would win. A list without an entry keeps ListDesc's
// defaults: shown in shared mode, its own sort group, and no editor.
ListDesc placed(ListDesc d)
{
    for (const Placement& p : kPlacements) {
        if (d.name != QLatin1String(p.name))
            continue;
        d.tabObjectName = QString::fromLatin1(p.tabObjectName);
        d.modes = p.modes;
        d.sortGroup = p.group;
        d.editor = QString::fromLatin1(p.editor);
    }
    return d;
}

} // namespace

} // namespace lists

QString shownCaption(const ColumnDesc& column)
{
    return shownText(kColumnContext, column.caption);
}

QString shownTab(const QString& tab)
{
    return shownText(kTabContext, tab);
}

const std::vector<ListDesc>& listDescs()
{
    // Built once, on the first call, as a function-local static. The vector is never changed
    // afterwards, so pointers returned by the lookups below stay valid for the rest of the
    // program.
    static const std::vector<ListDesc> all = [] {
        using namespace lists;
        std::vector<ListDesc> v{
            globalInfoList(), powerList(),     corpsList(),    cityList(),     passList(),       cityTechList(),
            warSceneList(),   powColorList(),  genRecomList(), prestigeList(), tacticalList(),   monarchCmdList(),
            armList(),        tribeTypeList(), tribeList(),    itemsList(),    tacticList(),     generalList(),
            bondList(),       ministerList(),  cgSetsList(),   itemsPKIList(), generalPKIList(),
        };
        for (ListDesc& d : v)
            d = placed(std::move(d));
        return v;
    }();
    return all;
}

const ListDesc* listOfSlot(int slot, TKT_SecMode mode)
{
    for (const ListDesc& d : listDescs()) {
        // Element lists share the slot of their single record, so they are skipped; the first
        // remaining list shown in the mode is returned.
        if (d.slot == slot && d.shownIn(mode) && d.elementField.empty())
            return &d;
    }
    return nullptr;
}

const ListDesc* findList(const QString& name)
{
    // Names are compared exactly, and the first match is returned.
    for (const ListDesc& d : listDescs()) {
        if (d.name == name)
            return &d;
    }
    return nullptr;
}

const ListDesc* findListByTag(int tag)
{
    for (const ListDesc& d : listDescs()) {
        if (d.tag == tag)
            return &d;
    }
    return nullptr;
}

namespace {

// A cell as the clipboard receives it: line breaks become tabs, the cell ends with a tab.
void appendCell(QString& out, const QString& text)
{
    // Text without line breaks is appended as it is, without a copy.
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
        QString t = text;
        // CR LF is replaced before the single characters so that each pair becomes one tab rather
        // than two: "a\r\nb\nc" becomes "a\tb\tc".
        t.replace(QLatin1String("\r\n"), QLatin1String("\t"));
        t.replace(QLatin1Char('\r'), QLatin1Char('\t'));
        t.replace(QLatin1Char('\n'), QLatin1Char('\t'));
        out += t;
    } else {
        out += text;
    }
    out += QLatin1Char('\t');
}

} // namespace

QString copyRowsText(const ListDesc& list, const TextContext& ctx, std::span<const int> records)
{
    QString out;
    for (const ColumnDesc& col : list.columns)
        appendCell(out, shownCaption(col));
    out += QLatin1String("\r\n");
    // Ids are passed straight to every column's text function, which decides what an id outside
    // its table shows.
    for (int id : records) {
        for (const ColumnDesc& col : list.columns)
            appendCell(out, col.text(ctx, id));
        out += QLatin1String("\r\n");
    }
    return out;
}

QString dumpListText(const ListDesc& list, const TextContext& ctx, TKT_SecMode mode)
{
    // A list without a row counter dumps only the header line. A negative count gives an empty id
    // vector, and the loop below does not run.
    const int n = list.rowCount ? list.rowCount(mode) : 0;
    std::vector<int> ids(std::size_t(std::max(n, 0)));
    // Row i is record i, so the ids are simply 0 to n−1.
    for (int i = 0; i < n; ++i)
        ids[std::size_t(i)] = i;
    return copyRowsText(list, ctx, ids);
}

} // namespace trell
