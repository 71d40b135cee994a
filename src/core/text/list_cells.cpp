/*
 * Turns scenario codes into the cell texts the lists show. Force and corps ids become ruler and
 * governor names through the force and corps tables and the officer name list. Positions and byte
 * runs become formatted strings, and tactic range words become sort values. An out-of-range id
 * gives an empty text or the bare id instead of being used as an index past a table.
 */
#include "text/list_cells.h"

#include "model/tactic_units.h"

#include <cmath>

namespace trell::cells {

QString rulerOf(const TextContext& c, int f)
{
    // An id outside the force table gives an empty name, so S13PowerArr is never indexed past its
    // end.
    if (f < 0 || f >= kPowerCount)
        return QString();
    return officer(c, c.s.S13PowerArr[std::size_t(f)].Monarch);
}

QString forceRulerOrId(const TextContext& c, int f)
{
    if (f == kNoneByte || f < 0 || f >= kPowerCount)
        return QString();
    QString name = rulerOf(c, f);
    return name.isEmpty() ? QString::number(f) : name;
}

QString holdPower(const TextContext& c, int f)
{
    if (f == kNoneByte)
        return QString();
    if (f < 0 || f >= kPowerCount)
        return QString::number(f);
    QString name = rulerOf(c, f);
    return name.isEmpty() ? QString::number(f) : name;
}

namespace {

bool validCorps(int corps)
{
    return corps >= 0 && corps < kCorpsCount;
}

// A PK shared scenario has no corps table: its corps array is empty, and reading a force or a
// governor out of it would name force 0's ruler and officer 0 for every corps. Such a corps is
// shown by its id alone.
bool hasCorpsTable(const TextContext& c)
{
    return c.s.mode() != stSharePK;
}

} // namespace

QString corpsForce(const TextContext& c, int corps)
{
    if (!validCorps(corps) || !hasCorpsTable(c))
        return QString();
    // A corps that belongs to no force (kNoneByte), or that names a force past the table, shows an
    // empty force cell.
    const int f = c.s.S13CorpsArr[std::size_t(corps)].PowerID;
    if (f == kNoneByte || f >= kPowerCount)
        return QString();
    return rulerOf(c, f);
}

QString corpsGovernor(const TextContext& c, int corps)
{
    if (!validCorps(corps))
        return QString();
    // Without a corps table the governor column still shows the corps id, while corpsForce shows
    // nothing for the same corps.
    if (!hasCorpsTable(c))
        return QString::number(corps);
    QString name = officer(c, c.s.S13CorpsArr[std::size_t(corps)].Governor);
    return name.isEmpty() ? QString::number(corps) : name;
}

QString position(TWarXY p)
{
    if (p.x == kNoneByte || p.y == kNoneByte)
        return QString();
    // The bracketed number folds the pair into one index, x + 256·y: x 3 and y 1 give 259.
    return QStringLiteral("X:%1,Y:%2(%3)").arg(p.x).arg(p.y).arg(p.x + 256 * p.y);
}

QString otherPair(TWarXY p)
{
    if (p.Other1 == kNoneByte || p.Other2 == kNoneByte)
        return QString();
    return QString::number(p.Other1) + QLatin1Char(',') + QString::number(p.Other2);
}

QString hexDump(const Byte* bytes, int n)
{
    static const char digits[] = "0123456789ABCDEF";
    // The string holds three characters per byte, so the last byte's trailing space is included; n
    // of 0 gives an empty string.
    QString out(n * 3, Qt::Uninitialized);
    QChar* d = out.data();
    for (int k = 0; k < n; ++k) {
        const Byte b = bytes[k];
        *d++ = QLatin1Char(digits[b >> 4]);
        *d++ = QLatin1Char(digits[b & 15]);
        *d++ = QLatin1Char(' ');
    }
    return out;
}

std::optional<qint64> tacticRange(Word v)
{
    // Words below kRangeBase count as range 0. Only words from kRangeBase up, other than
    // kNoneWord, go through rangeStepOf.
    if (v < tactic::kRangeBase)
        return 0;
    if (v == kNoneWord)
        return std::nullopt;
    return tactic::rangeStepOf(v);
}

ColumnDesc idColumn()
{
    // The column is numeric. Its text is the id in decimal, blank for a negative row, and it sorts
    // by the id itself.
    return ColumnDesc{QStringLiteral(QT_TRANSLATE_NOOP("ListColumn", "编号")), true,
                      [](const TextContext&, int i) { return i < 0 ? QString() : QString::number(i); },
                      [](const TextContext&, int i) -> std::optional<qint64> { return i; }};
}

} // namespace trell::cells
