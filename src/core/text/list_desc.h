#pragma once
// Descriptions of the table lists of the main window: for every list its name, tag, tab, kind,
// row count per mode and columns, with the text of every cell as a pure function of the scenario
// and the name lists. Texts are produced on demand, so a list is always current.

#include "model/scenario.h"
#include "settings/ref_lists.h"

#include <QString>

#include <functional>
#include <vector>

namespace trell {

struct TextContext {
    const Scenario& s;
    const RefLists& names;
};

using CellTextFn = std::function<QString(const TextContext&, int record)>;

struct ColumnDesc {
    QString caption;
    bool numericSort = false; // the column's Tag is 10: sorted as integers
    CellTextFn text;
};

enum class ListKind { OwnerData, Filled };
enum class ListDraw { None, SelectedRows, ForceColour };

struct ListDesc {
    QString name; // "lvGeneral"
    int tag = 0;  // identifies the list to the popup commands
    QString tab;  // caption of its tab or page ("武将信息", "城市信息")
    ListKind kind = ListKind::OwnerData;
    bool multiSelect = true;
    bool sortable = false; // the filled lists can be sorted by column
    ListDraw draw = ListDraw::SelectedRows;
    // Rows shown when a scenario of the mode is loaded (0: the list is empty in that mode).
    std::function<int(TKT_SecMode)> rowCount;
    // columns[0] is "编号", the record id in decimal; row i shows record i.
    std::vector<ColumnDesc> columns;
};

// Every table list, in the order of the main window's list directory.
const std::vector<ListDesc>& listDescs();
const ListDesc* findList(const QString& name);
const ListDesc* findListByTag(int tag);

} // namespace trell
