// Facts of the fields of the tactics, war scenes and passes.

#include "model/field_facts.h"

namespace trell {

void battleFacts(RecordType t, FactSetter& f)
{
    (void)f;
    switch (t) {
    default: break;
    }
}

} // namespace trell
