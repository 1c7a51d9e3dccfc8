#pragma once
// What the PVR and packed-texture readers share: the PVR container header (versions 2 and 3)
// and a zlib/gzip inflate that stops at an output limit. Each reader keeps its own pixel
// conversion.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

constexpr size_t kPvrHeaderSize = 52;

struct PvrHeader {
    int version = 0;  // 2 or 3
    uint32_t width = 0, height = 0;
    bool premultiplied = false;                             // version 3 flag 0x2
    const unsigned char* format3 = nullptr;                 // version 3: channel names (4) and bits (4)
    uint32_t format2 = 0;                                   // version 2: pixel type (low byte)
    uint32_t depth = 1, surfaces = 1, faces = 1, mips = 1;  // version 3 only
    size_t dataOffset = 0;                                  // first pixel byte
    size_t dataSize = 0;                                    // bytes from there to the end
};

enum class PvrHeaderResult { Ok, NotPvr, MetadataPastEnd, BadSize };

bool isPvr3Data(const unsigned char* data, size_t len);
bool isPvr2Data(const unsigned char* data, size_t len);
// Reads the header of a version 3 (or, with `acceptV2`, version 2) file. A size of 0 or over
// `Image::kMaxSide` a side and metadata past the end are refused; pointers in `out` point into
// `data`.
PvrHeaderResult parsePvrHeader(const unsigned char* data, size_t len, bool acceptV2, PvrHeader& out);

enum class InflateWrap { Zlib, Gzip };
enum class InflateResult { Ok, TooLarge, Corrupt };

// Inflates one zlib or gzip stream into `out` (replaced; reserve it for a known size). Output
// over `limit` bytes, damaged data and input ending inside the stream are refused.
InflateResult inflateBounded(const unsigned char* in, size_t len, InflateWrap wrap, size_t limit,
                             std::vector<unsigned char>& out);

}  // namespace eng
