#pragma once
// The game's packed scenario container: a 16-byte header ("zp1"), a chunk table, and from offset
// 2048 the chunks, each a 32-bit length and one zlib stream, starting at a multiple of 16. The
// program only inflates; everything it writes is raw.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace trell {

#pragma pack(push, 1)
struct TKT_PackHeader {
    char Marker[3];           // 7A 70 31
    std::uint8_t Flag;        // 0: chunks are zlib streams; 2: the raw blob replaced them
    std::uint32_t TotalSize;  // size of the unpacked blob
    std::uint32_t ChunkSize;  // unpacked size of every chunk but the last
    std::uint32_t ChunkCount; // N
};
#pragma pack(pop)
static_assert(sizeof(TKT_PackHeader) == 16);
static_assert(offsetof(TKT_PackHeader, TotalSize) == 4 && offsetof(TKT_PackHeader, ChunkCount) == 12);

inline constexpr qint64 kZpChunkStart = 2048;              // first chunk, from the container's start
inline constexpr std::uint32_t kZpMaxChunkCount = 508;     // the chunk table ends before offset 2048
inline constexpr std::uint32_t kZpMaxTotalSize = 4u << 20; // no scenario comes near 4 MiB unpacked

// Reads the header at `pos`; false when fewer than 16 bytes are there.
bool readPackHeader(QByteArrayView src, qint64 pos, TKT_PackHeader& h);

// Unpacks the container that starts at `pos` of `src` into `dst` (replaced on success, untouched on
// failure). Chunks are found as the game's tools find them: 16-byte blocks are searched for the
// zlib header 78 DA, so filler blocks between chunks are skipped, and the chunk's length is read
// from the start of the block where the header was found. The header's chunk count bounds the
// number of chunks; the chunk table is not needed. Checked: the total size is 1 to 4 MiB, no chunk
// length runs past the end, the output never exceeds the total size and ends exactly at it.
// On failure `error` says why (zlib's own message for a damaged stream).
bool UnpackZpStream(QByteArrayView src, qint64 pos, QByteArray& dst, QString* error);

} // namespace trell
