#pragma once
// Building blocks of the list column texts: the column text rules (decimal, decimal or blank,
// names from the name lists and fixed tables, flags, positions, hex dumps) and the helper that
// turns a per-record text function into a column. Used by the list_*.cpp files only.

#include "model/records.h"
#include "text/code_tables.h"
#include "text/list_desc.h"
#include "text/shown_text.h"
#include "text/value_helpers.h"

#include <QString>

#include <optional>
#include <type_traits>

namespace trell::cells {

// The value in decimal: unsigned fields unsigned, signed (ShortInt, SmallInt) fields signed.
template <class V>
inline QString dec(V v)
{
    if constexpr (std::is_signed_v<V>)
        return QString::number(int(v));
    else if constexpr (sizeof(V) <= 2)
        return QString::number(uint(v));
    else
        return QString::number(qulonglong(v));
}

// Empty for the field's none value (255, 65535, 4294967295 by its width), else decimal.
template <class V>
inline QString decOrBlank(V v)
{
    static_assert(std::is_unsigned_v<V>);
    if (v == V(~V(0)))
        return QString();
    return dec(v);
}

// Line i of a list, or empty when the list has no such line.
inline QString lineOf(const QStringList& list, int i)
{
    return i >= 0 && i < list.size() ? list.at(i) : QString();
}
// Line i of a list, or the record's default name when the list is shorter: the prefix (marked
// with QT_TRANSLATE_NOOP in kCellContext) in the interface's language, then i.
inline QString lineOr(const QStringList& list, int i, const char* prefix)
{
    return i >= 0 && i < list.size() ? list.at(i)
                                     : shownText(kCellContext, QString::fromUtf8(prefix)) + QString::number(i);
}

// Name from a name list with an empty none text.
inline QString nameFrom(const TextContext& c, NameListId list, std::int64_t v)
{
    return GetLstName(v, c.names[list]);
}
inline QString officer(const TextContext& c, std::int64_t id)
{
    return GetLstName(id, c.names[nlGeneral]);
}
inline QString city(const TextContext& c, std::int64_t id)
{
    return GetLstName(id, c.names[nlCity]);
}

// A fixed table's name with an empty none text.
template <std::size_t N>
inline QString table(std::int64_t v, const std::array<QString, N>& t)
{
    return GetArrName(v, t);
}

// Flags: 0 "x", 1 "○"; any other stored value in decimal, so that it is not hidden.
inline QString yesNo(std::int64_t v)
{
    if (v == 0 || v == 1)
        return codes::YesNo[std::size_t(v)];
    return QString::number(v);
}

// The ruler's name of force f (f within the force table).
QString rulerOf(const TextContext& c, int f);
// A force id as the corps and pass lists show it: 255 or beyond the force table → empty; else the
// ruler's name, or the id when the name is empty.
QString forceRulerOrId(const TextContext& c, int f);
// The item lists' 持有势力: 255 → empty; beyond the force table → the id; else the ruler's name,
// or the id when the name is empty.
QString holdPower(const TextContext& c, int f);
// The two columns 势力 and 军团 of a corps id (the city and officer lists).
QString corpsForce(const TextContext& c, int corps);
QString corpsGovernor(const TextContext& c, int corps);

// War scene positions: "X:10,Y:2(522)", empty when x or y is 255; and the companion pair.
QString position(TWarXY p);
QString otherPair(TWarXY p);
// Every byte as two upper-case hexadecimal digits and a space.
QString hexDump(const Byte* bytes, int n);
// Tactic ranges: below 1000 0, 65535 blank, else the step number (halves to even).
std::optional<qint64> tacticRange(Word v);

// A numeric cell's value: blank (no value) for the field's none value (255, 65535, 4294967295
// by its width).
template <class V>
inline std::optional<qint64> orBlank(V v)
{
    static_assert(std::is_unsigned_v<V>);
    if (v == V(~V(0)))
        return std::nullopt;
    return qint64(v);
}

// A numeric cell's value taken by copy: a record field is a member of a packed struct, and
// std::optional's converting constructor would bind a reference to it (misaligned).
template <class V>
inline std::optional<qint64> asValue(V v)
{
    return qint64(v);
}
template <class V>
inline std::optional<qint64> asValue(std::optional<V> v)
{
    if (!v)
        return std::nullopt;
    return qint64(*v);
}

// Builds a numeric column's value function over one table of the scenario: f(context, record, id).
template <class T, std::size_t N, class F>
SortValueFn valueOn(std::array<T, N> Scenario::*arr, F f)
{
    return [arr, f](const TextContext& c, int i) -> std::optional<qint64> {
        if (i < 0 || std::size_t(i) >= N)
            return std::nullopt;
        return f(c, (c.s.*arr)[std::size_t(i)], i);
    };
}

// Builds a column text function over one table of the scenario: f(context, record, id).
template <class T, std::size_t N, class F>
CellTextFn on(std::array<T, N> Scenario::*arr, F f)
{
    return [arr, f](const TextContext& c, int i) -> QString {
        if (i < 0 || std::size_t(i) >= N)
            return QString();
        return f(c, (c.s.*arr)[std::size_t(i)], i);
    };
}

// The first column of every list: the record id.
ColumnDesc idColumn();

} // namespace trell::cells

// A numeric column's value over the record type R of the current list (an integer, or
// std::optional for a cell that may be blank).
#define TRELL_VALUE(expr)                                                                                              \
    [](const ::trell::TextContext& c, const R& r, int i) -> std::optional<qint64> {                                    \
        (void)c;                                                                                                       \
        (void)r;                                                                                                       \
        (void)i;                                                                                                       \
        return ::trell::cells::asValue(expr);                                                                          \
    }

// A column text function over the record type R of the current list: the expression may use the
// context c, the record r and the record id i.
#define TRELL_CELL(expr)                                                                                               \
    [](const ::trell::TextContext& c, const R& r, int i) -> QString {                                                  \
        (void)c;                                                                                                       \
        (void)r;                                                                                                       \
        (void)i;                                                                                                       \
        return expr;                                                                                                   \
    }
