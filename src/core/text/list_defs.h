#pragma once
// The list descriptions, one function per list; listDescs() puts them in directory order.

#include "container/table_directory.h"
#include "text/list_cells.h"

#include <functional>

namespace trell::lists {

// A list with its first column "编号". Filled lists are the sortable ones.
ListDesc makeList(const char* name, int tag, const char* tab, const char* parentTab, ListKind kind, ListDraw draw,
                  bool multiSelect, std::function<int(TKT_SecMode)> rowCount);
// Rows in a PK shared and in a PK independent scenario; no rows in other modes.
std::function<int(TKT_SecMode)> rows(int shared, int independent);

// Adds a column over one table of the scenario and returns it (to name the field it shows).
template <class T, std::size_t N, class F>
ColumnDesc& addColumn(ListDesc& d, std::array<T, N> Scenario::*arr, const char* caption, bool numeric, F f)
{
    d.columns.push_back(ColumnDesc{QString::fromUtf8(caption), numeric, cells::on(arr, f)});
    return d.columns.back();
}

// Adds a numeric column: it shows its value in decimal (blank without one) and sorts by the value.
template <class T, std::size_t N, class F>
ColumnDesc& addNumber(ListDesc& d, std::array<T, N> Scenario::*arr, const char* caption, F f)
{
    SortValueFn value = cells::valueOn(arr, f);
    CellTextFn text = [value](const TextContext& c, int i) {
        const std::optional<qint64> v = value(c, i);
        return v ? QString::number(*v) : QString();
    };
    d.columns.push_back(ColumnDesc{QString::fromUtf8(caption), true, std::move(text), std::move(value), {}});
    return d.columns.back();
}

// Pages of the tab "基本信息"
ListDesc globalInfoList();
ListDesc powerList();
ListDesc corpsList();
ListDesc cityList();
ListDesc passList();
ListDesc cityTechList();
ListDesc warSceneList();
ListDesc powColorList();
ListDesc genRecomList();
ListDesc prestigeList();
ListDesc tacticalList();
ListDesc monarchCmdList();
// Outer tabs
ListDesc armList();
ListDesc tribeTypeList();
ListDesc tribeList();
ListDesc itemsList();
ListDesc tacticList();
ListDesc generalList();
ListDesc bondList();
ListDesc ministerList();
ListDesc cgSetsList();
ListDesc itemsPKIList();
ListDesc generalPKIList();

} // namespace trell::lists
