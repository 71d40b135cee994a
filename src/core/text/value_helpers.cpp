/*
 * Converts stored field values to combo indexes, edit readings and display names, and converts
 * them back. The none value depends on the field's width: 255, 65535 or 4294967295. GetCbbIndex
 * and GetCbbValue mirror each other: ordinary items map to their index, and the last item maps to
 * the none value.
 */
#include "text/value_helpers.h"

#include "text/code_tables.h"
#include "text/shown_text.h"

#include <QCoreApplication>

namespace trell {

namespace {

bool isNoneId(std::int64_t v)
{
    // Only these two codes count as none here, so 4294967295 is shown as a number by GetArrName
    // and GetLstName.
    return v == 255 || v == 65535;
}

} // namespace

std::int64_t noneValueForMax(std::int64_t max)
{
    // For example, max 100 gives 255, max 1000 gives 65535, and max 100000 gives 4294967295.
    if (max <= 255)
        return 255;
    if (max <= 65535)
        return 65535;
    return 4294967295LL;
}

int GetCbbIndex(std::int64_t value, int count, std::int64_t noneValue, bool lastIsNone)
{
    if (count <= 0)
        return -1;
    if (!lastIsNone)
        return value >= 0 && value < count ? int(value) : -1;
    // With count 5 and noneValue 255, values 0–3 select items 0–3 and 255 selects item 4. A stored
    // 4 gives −1.
    if (value >= 0 && value < count - 1)
        return int(value);
    if (value == noneValue)
        return count - 1;
    return -1;
}

std::int64_t GetCbbValue(int index, int count, std::int64_t noneValue, std::int64_t oldValue, bool lastIsNone)
{
    if (index == -1)
        return count <= 0 ? noneValue : oldValue;
    if (!lastIsNone)
        return index >= 0 && index < count ? index : oldValue;
    if (index >= 0 && index < count - 1)
        return index;
    if (index == count - 1)
        return noneValue;
    return oldValue;
}

EdtValue GetEdtValue(const QString& text, std::int32_t min, std::int64_t max, std::int64_t old)
{
    if (text.isEmpty())
        return {noneValueForMax(max), false};
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok, 10);
    // min is widened from 32 bits for the compare. For example, "-5" with min 0 falls back to old.
    if (!ok || v < min || v > max)
        return {old, true};
    return {v, false};
}

std::int64_t GetStrValue(const QString& text, std::int64_t min, std::int64_t max, std::int64_t old)
{
    if (text.isEmpty())
        return noneValueForMax(max);
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok, 10);
    if (!ok || v < min || v > max)
        return old;
    return v;
}

std::int64_t GetArrValue(bool touched, std::int64_t own, std::int64_t cur, std::int64_t newValue)
{
    if (touched)
        return newValue;
    // For example, own 7, cur 3 and newValue 3 give 7, so the record keeps its own value. newValue
    // 5 gives 5.
    if (newValue == cur)
        return own;
    return newValue;
}

QString GetValueStr(std::int64_t value, std::int64_t special, const QString& text)
{
    return value == special ? text : QString::number(value);
}

QString GetArrName(std::int64_t value, std::span<const QString> table, const QString& noneText)
{
    if (value >= 0 && value < std::int64_t(table.size()))
        return shownText(kCodesContext, table[std::size_t(value)]);
    if (isNoneId(value))
        return noneText;
    return QString::number(value);
}

QString GetLstName(std::int64_t value, const QStringList& list, const QString& noneText)
{
    if (value >= 0 && value < list.size())
        return list.at(qsizetype(value));
    if (isNoneId(value))
        return noneText;
    return QString::number(value);
}

QString GetSpEffStr(std::int64_t id, std::int64_t level)
{
    if (level == 0 || level == 255)
        return QString();
    if (id == 255)
        return QCoreApplication::translate("Codes", "无-%1").arg(level);
    // The none text defaults to empty, so id 65535 with level 2 gives just "2".
    return GetArrName(id, codes::Specialty) + QString::number(level);
}

} // namespace trell
