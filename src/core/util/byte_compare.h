#pragma once
// The first differing byte of two equally long runs. The compare of two scenarios walks whole
// tables with it: equal stretches go at the speed of the library's memcmp, and a differing byte is
// found without comparing byte by byte.

#include <cstddef>

namespace trell {

// Position of the first byte in [from, n) where a and b differ, or n when they agree there.
std::size_t firstDifference(const unsigned char* a, const unsigned char* b, std::size_t from, std::size_t n);

} // namespace trell
