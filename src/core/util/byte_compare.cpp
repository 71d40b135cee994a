#include "util/byte_compare.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace trell {

namespace {

// Blocks that memcmp skips at once: large enough that its call costs little against the bytes it
// compares, small enough that finding the byte inside a differing block costs little too.
constexpr std::size_t kSkipBlock = 256;

// Eight bytes at a time; the differing byte of a word is the lowest set byte of the exclusive or
// (words are read little-endian, the byte order of the records, which trellcore requires).
std::size_t scanWords(const unsigned char* a, const unsigned char* b, std::size_t i, std::size_t n)
{
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y)
            return i + std::size_t(std::countr_zero(x ^ y) / 8);
    }
    for (; i < n; ++i) {
        if (a[i] != b[i])
            return i;
    }
    return n;
}

} // namespace

std::size_t firstDifference(const unsigned char* a, const unsigned char* b, std::size_t from, std::size_t n)
{
    while (from < n) {
        const std::size_t end = std::min(n, from + kSkipBlock);
        if (std::memcmp(a + from, b + from, end - from) != 0)
            return scanWords(a, b, from, end);
        from = end;
    }
    return n;
}

} // namespace trell
