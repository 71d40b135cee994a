#pragma once
// Small helpers shared by the cross-reference operations: name lookups, word access to packed
// records and the apply rule of the editors. They are kept here so that the operations depend on
// nothing but the tables and the name lists.

#include "model/records.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace trell::opsdetail {

// Line `v` of a name list; past the end of the list the none values 255 and 65535 give an empty
// text and any other value its decimal number. Line 255 of the officer list is a real officer,
// so the list is consulted before the none values.
inline QString lstName(const QStringList& list, std::int64_t v)
{
    if (v >= 0 && v < list.size())
        return list.at(qsizetype(v));
    if (v == kNoneByte || v == kNoneWord)
        return {};
    return QString::number(v);
}

inline Word loadWord(const unsigned char* p)
{
    Word w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

inline void storeWord(unsigned char* p, Word w)
{
    std::memcpy(p, &w, sizeof w);
}

// The editors' apply rule for one field of one selected record: a touched control forces its
// value; an untouched one writes only a value that differs from the current record's (`cur`),
// and otherwise every record keeps its own value.
inline std::int64_t arrValue(bool touched, std::int64_t own, std::int64_t cur, std::int64_t scratch)
{
    if (touched)
        return scratch;
    if (scratch == cur)
        return own;
    return scratch;
}

// The raw bytes of one record of a table array.
template <class R>
unsigned char* recordBytes(R& r)
{
    return reinterpret_cast<unsigned char*>(&r);
}
template <class R>
const unsigned char* recordBytes(const R& r)
{
    return reinterpret_cast<const unsigned char*>(&r);
}

} // namespace trell::opsdetail
