#pragma once
// The game units of the tactic fields that are stored in raw units: command points (指挥) are
// stored ×10, the effect duration (效果时间) ×40, and the two ranges (效果范围, 目标范围) as steps
// of 250 starting at 1000 for step 1. The field facts give the stored ranges from these; the
// tactic editor shows and reads the game units with them.

#include <cstdint>

namespace trell::tactic {

inline constexpr int kTechUnit = 10;     // 指挥: stored = shown × 10
inline constexpr int kTechShownMax = 10; // shown 0 to 10
inline constexpr int kDurTimeUnit = 40;  // 效果时间: stored = shown × 40; 0 is an instant effect
inline constexpr int kDurTimeShownMax = 240;
inline constexpr int kRangeBase = 1000;  // range step 1; stored values below it mean a single target
inline constexpr int kRangeStep = 250;   // one range step
inline constexpr int kRangeStepMax = 15; // the widest range, stored 4500

// The stored value of range step n (n ≥ 1).
constexpr std::int64_t rangeStored(std::int64_t step)
{
    return kRangeBase + kRangeStep * (step - 1);
}

// The step of a stored range value: the nearest integer to (stored − 1000) ÷ 250, halves going to
// the even neighbour, plus 1 (1000 → 1, 1125 → 1, 1375 → 3, 4500 → 15). Values below 1000 give
// steps of 1 and below; the editor shows them as 0.
constexpr std::int64_t rangeStepOf(std::int64_t stored)
{
    const std::int64_t d = stored - kRangeBase;
    std::int64_t q = d / kRangeStep;
    std::int64_t rem = d % kRangeStep;
    if (rem < 0) { // floor division for values below 1000
        rem += kRangeStep;
        --q;
    }
    if (2 * rem > kRangeStep || (2 * rem == kRangeStep && (q & 1) != 0))
        ++q;
    return q + 1;
}
static_assert(rangeStepOf(1000) == 1 && rangeStepOf(1125) == 1 && rangeStepOf(1375) == 3);
static_assert(rangeStepOf(1100) == 1 && rangeStepOf(4500) == 15 && rangeStored(15) == 4500);
static_assert(rangeStepOf(900) == 1 && rangeStepOf(0) == -3);

} // namespace trell::tactic
