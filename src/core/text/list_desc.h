#pragma once
// Descriptions of the table lists of the main window: for every list its name, tag, tab, kind,
// row count per mode and columns, with the text of every cell as a pure function of the scenario
// and the name lists. Texts are produced on demand, so a list is always current.

#include "model/scenario.h"
#include "settings/ref_lists.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace trell {

struct TextContext {
    const Scenario& s;
    const RefLists& names;
};

using CellTextFn = std::function<QString(const TextContext&, int record)>;

// The value a numeric column sorts by: the number it shows, or nothing for a blank cell (sorted as
// 65535, as the game's tools do).
using SortValueFn = std::function<std::optional<qint64>(const TextContext&, int record)>;

struct ColumnDesc {
    QString caption;
    bool numericSort = false; // the column's Tag is 10: sorted as integers
    CellTextFn text;
    SortValueFn sortValue; // numeric columns: the typed value, so sorting never parses text back
    // The record field whose code this column turns into a name or a mark ("Monarch" for 势力 of
    // the force list); empty for columns that show numbers or values derived from several fields.
    // Table files write this column's text as "Monarch:text" beside the stored number.
    std::string field;
    // The cell shows what its field leads to (the force of an officer's corps), not the field's own
    // value: it is never edited in the list itself (table/cell_edit.h).
    bool shownOnly = false;
};

enum class ListKind { OwnerData, Filled };
// The scenario modes whose tab set shows a list.
enum class ListModes { Shared, Independent, Both };
// Sortable lists sort alone, or share their direction with the lists of the shared group (city,
// prestige, independent items and officers, and the swap detail list).
enum class SortGroup { Own, Shared };
enum class ListDraw { None, SelectedRows, ForceColour };

struct ListDesc {
    QString name;      // "lvGeneral"
    int tag = 0;       // identifies the list to the popup commands
    QString tab;       // caption of its tab or page ("武将信息", "城市信息")
    QString parentTab; // "基本信息" for the pages of that tab; empty for the outer tabs
    ListKind kind = ListKind::OwnerData;
    bool multiSelect = true;
    bool sortable = false; // the filled lists can be sorted by column
    ListDraw draw = ListDraw::SelectedRows;
    // Rows shown when a scenario of the mode is loaded (0: the list is empty in that mode).
    std::function<int(TKT_SecMode)> rowCount;
    // columns[0] is "编号", the record id in decimal; row i shows record i. Column 0 is always
    // compared as integers (with its own direction rule), so its numericSort is true.
    std::vector<ColumnDesc> columns;
    // The column that shows the record's own name from a name list (the officer's, the city's
    // name); −1 when the list shows none.
    int nameColumn = -1;
    // The table the rows come from: a slot of the scenario's table directory (SecnSlot), whose
    // record layout and record count per mode the directory gives; row i is record i. When
    // elementField is set, the rows are the elements of that numbered field of the slot's single
    // record instead ("GenRecom": row i is the word GenRecom[i] of the global info).
    int slot = -1;
    std::string elementField;

    QString tabObjectName;                // "rztbCity": the page that holds the list
    ListModes modes = ListModes::Shared;  // which tab sets show it
    SortGroup sortGroup = SortGroup::Own; // sortable lists only
    QString editor;                       // the dialog that edits its records ("TfrmCity")
    bool shownIn(TKT_SecMode mode) const
    {
        return modes == ListModes::Both || (mode == stSecPK) == (modes == ListModes::Independent);
    }
};

// A column's caption and a list's tab or page caption as the user reads them: the Chinese text of
// the description in the interface's language (shownText). The descriptions keep the Chinese.
QString shownCaption(const ColumnDesc& column);
QString shownTab(const QString& tab);

// Every table list, in the order of the main window's list directory.
const std::vector<ListDesc>& listDescs();
const ListDesc* findList(const QString& name);
const ListDesc* findListByTag(int tag);
// The list that shows a table of the mode (the global info record: lvGlobalInfo); null for none.
const ListDesc* listOfSlot(int slot, TKT_SecMode mode);

// The copy command's clipboard text for the given records, in the given order: a header line of
// every caption (as shown) followed by a tab; then per record its id, a tab and every other cell followed by
// a tab, line breaks inside texts replaced by tabs; CR LF after every line.
QString copyRowsText(const ListDesc& list, const TextContext& ctx, std::span<const int> records);
// The same for every row of the list in id order, as many rows as the list shows in `mode`.
QString dumpListText(const ListDesc& list, const TextContext& ctx, TKT_SecMode mode);

} // namespace trell
