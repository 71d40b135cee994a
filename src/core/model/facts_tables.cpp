// Facts of the fields of the troop types, tribes, items, bonds, minister traits, portrait sets, prestige, tacticals and
// monarch commands.

#include "model/field_facts.h"

namespace trell {

void tableFacts(RecordType t, FactSetter& f)
{
    (void)f;
    switch (t) {
    default: break;
    }
}

} // namespace trell
