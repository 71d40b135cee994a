/*
 * Builds the combo box items for coded fields. choiceList dispatches on the field's choice kind.
 * Name lists and code tables give index combos, and the officer list is built from the loaded
 * names. Forces and corps are read from the scenario and give value combos, which carry a stored
 * value for each item. choiceKey gives a cache key only for the kinds whose items depend on the
 * field description and the loaded names alone.
 */
#include "text/choices.h"

#include "text/code_tables.h"
#include "text/shown_text.h"
#include "text/value_helpers.h"

#include <QCoreApplication>

namespace trell {

namespace {

QString noneText()
{
    return QCoreApplication::translate("trell::Choices", "无");
}

// Prefixes a name with its code. For v 3 and name X, Colon gives "3：X" with a full-width colon,
// Dash gives "3-X", and None gives plain X.
QString numbered(std::int64_t v, const QString& name, ChoiceNumbering n)
{
    switch (n) {
    case ChoiceNumbering::Colon: return QString::number(v) + QStringLiteral("：") + name;
    case ChoiceNumbering::Dash: return QString::number(v) + QLatin1Char('-') + name;
    case ChoiceNumbering::None: break;
    }
    return name;
}

} // namespace

QStringList officerChoiceItems(const RefLists& names)
{
    const QStringList& list = names[nlGeneral];
    QStringList items;
    items.reserve(kGeneralCount + 1);
    for (int i = 0; i < kGeneralCount; ++i) {
        // An id past the end of the loaded list is shown as its bare number. So the combo always
        // holds kGeneralCount officers plus the none item, and each item index stays equal to its
        // id.
        const QString n = i < list.size() ? list[i] : QString::number(i);
        items << QString::number(i) + QStringLiteral("：") + n;
    }
    items << noneText();
    return items;
}

QStringList listChoiceItems(const QStringList& list, int count)
{
    QStringList items;
    items.reserve(count + 1);
    for (int i = 0; i < count; ++i)
        items << (i < list.size() ? list[i] : QString::number(i));
    items << noneText();
    return items;
}

ChoiceList forceChoices(const Scenario& s, const RefLists& names)
{
    ChoiceList c;
    for (int f = 0; f < kPowerCount; ++f) {
        const Word ruler = s.S13PowerArr[std::size_t(f)].Monarch;
        // Forces without a ruler are skipped, so an item's position no longer equals its force id.
        // values keeps the id for each item.
        if (ruler == kNoneWord)
            continue;
        c.texts << QString::number(f) + QLatin1Char(':') + GetLstName(ruler, names[nlGeneral]);
        c.values.push_back(f);
    }
    c.texts << noneText();
    c.values.push_back(kNoneByte);
    return c;
}

ChoiceList corpsChoices(const Scenario& s, const RefLists& names)
{
    ChoiceList c;
    // Every mode but stSecPK lists all kCorpsCount ids, named only by number.
    const bool shared = s.mode() != stSecPK;
    const QStringList& officers = names[nlGeneral];
    for (int k = 0; k < kCorpsCount; ++k) {
        if (shared) {
            c.texts << QCoreApplication::translate("trell::Choices", "%1:军团%1").arg(k);
        } else {
            // A governor id beyond the loaded names is shown as its number.
            const int gov = s.S13CorpsArr[std::size_t(k)].Governor;
            if (gov == kNoneWord)
                continue;
            c.texts << QString::number(k) + QLatin1Char(':') +
                           (gov < officers.size() ? officers[gov] : QString::number(gov));
        }
        c.values.push_back(k);
    }
    c.texts << noneText();
    c.values.push_back(kNoneByte);
    return c;
}

ChoiceList choiceList(const FieldDesc& f, const Scenario& s, const RefLists& names)
{
    const FieldChoice& ch = f.choice;
    ChoiceList c;
    switch (ch.kind) {
    case ChoiceKind::None: break;
    case ChoiceKind::NameList:
        c.texts = listChoiceItems(names[NameListId(ch.source)], ch.count);
        // Without lastIsNone, the none item that listChoiceItems appends is dropped, which leaves
        // exactly count items.
        if (!ch.lastIsNone)
            c.texts.removeLast();
        break;
    case ChoiceKind::CodeTable: {
        const auto table = codes::codeTable(CodeTableId(ch.source));
        for (std::size_t i = 0; i < table.size(); ++i)
            c.texts << numbered(std::int64_t(i), shownText(kCodesContext, table[i]), ch.numbering);
        if (ch.lastIsNone) {
            // Model tables: the none value means the game's default model, not "nothing".
            const auto id = CodeTableId(ch.source);
            if (id == CodeTableId::Module)
                c.texts << numbered(f.none, shownText(kCodesContext, codes::ModuleDefault), ch.numbering);
            else if (id == CodeTableId::WeaponModel || id == CodeTableId::HorseModel)
                c.texts << shownText(kCodesContext, codes::ModelDefault);
            else
                c.texts << noneText();
        }
        break;
    }
    case ChoiceKind::Officers: c.texts = officerChoiceItems(names); break;
    case ChoiceKind::Forces: c = forceChoices(s, names); break;
    case ChoiceKind::Corps: c = corpsChoices(s, names); break;
    }
    return c;
}

QString choiceKey(const FieldDesc& f)
{
    const FieldChoice& ch = f.choice;
    switch (ch.kind) {
    case ChoiceKind::None:
    case ChoiceKind::Forces:
    // Force and corps items depend on the scenario's rulers and governors, so they get no shared
    // key.
    case ChoiceKind::Corps: return {};
    case ChoiceKind::Officers: return QStringLiteral("officers");
    case ChoiceKind::NameList: return QStringLiteral("names:%1:%2:%3").arg(ch.source).arg(ch.count).arg(ch.lastIsNone);
    case ChoiceKind::CodeTable:
        // f.none is part of the key because the Module none item shows it as its number.
        return QStringLiteral("codes:%1:%2:%3:%4").arg(ch.source).arg(ch.lastIsNone).arg(int(ch.numbering)).arg(f.none);
    }
    return {};
}

} // namespace trell
