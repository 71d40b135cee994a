#pragma once
// Rules the officer editor applies to every officer it writes.

#include "model/records.h"

namespace trell {

// The state of an officer in service ("现役").
inline constexpr Byte kOfficerInService = 3;

// The option "当武将状态不是现役时，保存时所属军团、官爵、原始忠诚、功绩为空": an officer who is not
// in service keeps no corps, post, loyalty or merit.
inline void clearInactiveOfficer(TS13PKS_General& g)
{
    if (g.State == kOfficerInService)
        return;
    g.OfficialPost = kNoneByte;
    g.Loyal = 0;
    g.Corps = kNoneByte;
    g.Merit = 0;
}

} // namespace trell
