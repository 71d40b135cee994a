#pragma once
// The resident memory of this process, for trellbench's memory measurements. Available on Linux
// (from /proc/self); elsewhere every call reports −1 / false and the measurement is skipped.

#include <cstdint>

namespace trell {

// Makes resident memory follow the heap closely: large blocks are mapped on their own and given
// back when freed, and freed memory is returned now. Call once before measuring.
void prepareMemoryProbe();

// Resident bytes now (VmRSS), −1 when unknown.
std::int64_t residentBytes();
// Highest resident bytes since the last reset (VmHWM), −1 when unknown.
std::int64_t peakResidentBytes();
// Starts a new peak at the current resident size; false when the platform cannot.
bool resetPeakResident();

} // namespace trell
