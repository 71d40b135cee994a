/*
 * Maps each dialog name that a list description gives as its editor to a factory that builds that
 * dialog, so callers create editors from a string without knowing the dialog types. The table is
 * built on the first call to factories(), and both createEditor and hasEditor look names up in it.
 * A name that is not in the table gives nullptr from createEditor and false from hasEditor. Adding
 * a dialog takes its header include and one row in the table.
 */
#include "gui/editors/editor_registry.h"

#include "gui/editors/uArm.h"
#include "gui/editors/uBond.h"
#include "gui/editors/uCGSets.h"
#include "gui/editors/uCity.h"
#include "gui/editors/uCityTech.h"
#include "gui/editors/uCorps.h"
#include "gui/editors/uGenRecom.h"
#include "gui/editors/uGeneral.h"
#include "gui/editors/uGlobalInfo.h"
#include "gui/editors/uI_Items.h"
#include "gui/editors/uItems.h"
#include "gui/editors/uMinister.h"
#include "gui/editors/uMonarchCmd.h"
#include "gui/editors/uPass.h"
#include "gui/editors/uPowColor.h"
#include "gui/editors/uPower.h"
#include "gui/editors/uPrestige.h"
#include "gui/editors/uTactic.h"
#include "gui/editors/uTactical.h"
#include "gui/editors/uTribe.h"
#include "gui/editors/uTribeType.h"
#include "gui/editors/uWarScene.h"

#include <functional>
#include <map>

namespace trell {

namespace {

using Factory = std::function<EditorDialog*(EditorContext, QWidget*)>;

// Wraps the constructor of dialog type D in a Factory. The lambda captures nothing, and each call
// builds a fresh D on the heap with the given context and parent, then hands back the raw pointer.
template <class D>
Factory make()
{
    return [](EditorContext c, QWidget* p) -> EditorDialog* { return new D(c, p); };
}

const std::map<QString, Factory>& factories()
{
    // A function-local static, so it is built once on the first lookup and shared by every later
    // one. Keys are exact, case-sensitive QStrings: "tfrmCity" would find nothing.
    static const std::map<QString, Factory> f = {
        {QStringLiteral("TfrmGeneral"), make<TfrmGeneral>()},
        {QStringLiteral("TfrmI_General"), make<TfrmI_General>()},
        {QStringLiteral("TfrmTactic"), make<TfrmTactic>()},
        {QStringLiteral("TfrmWarScene"), make<TfrmWarScene>()},
        {QStringLiteral("TfrmPass"), make<TfrmPass>()},
        {QStringLiteral("TfrmGlobalInfo"), make<TfrmGlobalInfo>()},
        {QStringLiteral("TfrmPower"), make<TfrmPower>()},
        {QStringLiteral("TfrmCorps"), make<TfrmCorps>()},
        {QStringLiteral("TfrmPowColor"), make<TfrmPowColor>()},
        {QStringLiteral("TfrmCity"), make<TfrmCity>()},
        {QStringLiteral("TfrmCityTech"), make<TfrmCityTech>()},
        // Troop types, tribes, items and the small tables
        {QStringLiteral("TfrmArm"), make<TfrmArm>()},
        {QStringLiteral("TfrmTribe"), make<TfrmTribe>()},
        {QStringLiteral("TfrmTribeType"), make<TfrmTribeType>()},
        {QStringLiteral("TfrmItems"), make<TfrmItems>()},
        {QStringLiteral("TfrmI_Items"), make<TfrmI_Items>()},
        {QStringLiteral("TfrmBond"), make<TfrmBond>()},
        {QStringLiteral("TfrmMinister"), make<TfrmMinister>()},
        {QStringLiteral("TfrmCGSets"), make<TfrmCGSets>()},
        {QStringLiteral("TfrmGenRecom"), make<TfrmGenRecom>()},
        {QStringLiteral("TfrmPrestige"), make<TfrmPrestige>()},
        {QStringLiteral("TfrmTactical"), make<TfrmTactical>()},
        {QStringLiteral("TfrmMonarchCmd"), make<TfrmMonarchCmd>()},
    };
    return f;
}

} // namespace

EditorDialog* createEditor(const QString& name, EditorContext ctx, QWidget* parent)
{
    const auto it = factories().find(name);
    // The lookup runs once. A miss returns nullptr and constructs nothing; a hit calls the
    // factory, so every call builds a new dialog.
    return it == factories().end() ? nullptr : it->second(ctx, parent);
}

bool hasEditor(const QString& name)
{
    // On a std::map, count is 0 or 1, so this only tells whether a factory exists; it builds no
    // dialog.
    return factories().count(name) > 0;
}

} // namespace trell
