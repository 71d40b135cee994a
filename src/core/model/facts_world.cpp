// Facts of the fields of the global info, forces, corps, force colours, cities and city techs.

#include "model/field_facts.h"

namespace trell {

void worldFacts(RecordType t, FactSetter& f)
{
    (void)f;
    switch (t) {
    default: break;
    }
}

} // namespace trell
