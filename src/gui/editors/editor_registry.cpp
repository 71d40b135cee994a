#include "editors/editor_registry.h"

#include "editors/uGeneral.h"

#include <functional>
#include <map>

namespace trell {

namespace {

using Factory = std::function<EditorDialog*(EditorContext, QWidget*)>;

const std::map<int, Factory>& factories()
{
    static const std::map<int, Factory> f = {
        {6, [](EditorContext c, QWidget* p) -> EditorDialog* { return new TfrmGeneral(c, p); }},
        {101, [](EditorContext c, QWidget* p) -> EditorDialog* { return new TfrmI_General(c, p); }},
    };
    return f;
}

} // namespace

EditorDialog* createEditor(int tag, EditorContext ctx, QWidget* parent)
{
    const auto it = factories().find(tag);
    return it == factories().end() ? nullptr : it->second(ctx, parent);
}

bool hasEditor(int tag)
{
    return factories().count(tag) > 0;
}

} // namespace trell
