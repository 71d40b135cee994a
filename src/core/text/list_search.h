#pragma once
// The search across every list: a name or a number looked up in every cell of every list a
// scenario of the mode shows. A number finds the cells that show exactly that number (the record
// ids too); any other text the cells that contain it, ignoring letter case.

#include "text/list_desc.h"

#include <QString>

#include <vector>

namespace trell {

struct ListHit {
    const ListDesc* list = nullptr;
    int record = 0;
    int column = 0;
    QString text; // the cell's text
};

struct ListSearch {
    std::vector<ListHit> hits; // by list (directory order), record, column
    bool cut = false;          // more hits than the limit; the rest not listed
};

inline constexpr int kMaxListHits = 2000;

ListSearch searchAllLists(const TextContext& ctx, TKT_SecMode mode, const QString& query, int limit = kMaxListHits);

} // namespace trell
