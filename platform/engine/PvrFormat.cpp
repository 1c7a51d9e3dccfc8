/*
 * Recognises PVR headers of versions 2 and 3, reads them into one common structure, and separately
 * inflates packed data up to a limit. The length and tag checks come before any field is read, and
 * the pixel range is derived from the checked header. The inflater keeps no state between calls
 * and leaves its output empty on failure.
 */
#include "engine/PvrFormat.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "engine/Image.h"

namespace eng {
namespace {

constexpr uint32_t kPvr3Version = 0x03525650u;  // "PVR" 3, little-endian
constexpr uint32_t kPvr2Tag = 0x21525650u;      // "PVR!"
constexpr uint32_t kPvr3Premultiplied = 0x02u;

// Built byte by byte, so neither the alignment of the data nor the byte order of the processor
// matters. The caller must have checked that four bytes are there.
uint32_t le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

bool isPvr3Data(const unsigned char* d, size_t n) {
    return d && n >= kPvrHeaderSize && le32(d) == kPvr3Version;
}
bool isPvr2Data(const unsigned char* d, size_t n) {
    return d && n >= kPvrHeaderSize && le32(d) == 52 && le32(d + 44) == kPvr2Tag;
}

PvrHeaderResult parsePvrHeader(const unsigned char* d, size_t n, bool acceptV2, PvrHeader& out) {
    out = PvrHeader{};
    if (isPvr3Data(d, n)) {
        const uint32_t meta = le32(d + 48);
        // Written as a subtraction because adding the header size to a huge value could wrap; n is
        // at least 52 here. With n = 100, metadata of 48 bytes passes and leaves no pixel data,
        // while 49 is refused.
        if (meta > n - kPvrHeaderSize) return PvrHeaderResult::MetadataPastEnd;
        out.version = 3;
        out.premultiplied = (le32(d + 4) & kPvr3Premultiplied) != 0;
        out.format3 = d + 8;
        out.height = le32(d + 24);
        out.width = le32(d + 28);
        out.depth = le32(d + 32);
        out.surfaces = le32(d + 36);
        out.faces = le32(d + 40);
        out.mips = le32(d + 44);
        out.dataOffset = kPvrHeaderSize + meta;
    } else if (acceptV2 && isPvr2Data(d, n)) {
        out.version = 2;
        out.height = le32(d + 4);
        out.width = le32(d + 8);
        out.format2 = le32(d + 16) & 0xFFu;
        out.dataOffset = kPvrHeaderSize;
    } else {
        return PvrHeaderResult::NotPvr;
    }
    out.dataSize = n - out.dataOffset;
    const auto maxSide = static_cast<uint32_t>(Image::kMaxSide);
    if (out.width == 0 || out.height == 0 || out.width > maxSide || out.height > maxSide)
        return PvrHeaderResult::BadSize;
    return PvrHeaderResult::Ok;
}

InflateResult inflateBounded(const unsigned char* in, size_t len, InflateWrap wrap, size_t limit,
                             std::vector<unsigned char>& out) {
    out.clear();
    if (!in || len == 0) return InflateResult::Corrupt;
    z_stream zs{};
    // Adding 16 to the window bits makes zlib expect a gzip wrapper; without it only a zlib
    // wrapper is accepted.
    if (inflateInit2(&zs, wrap == InflateWrap::Gzip ? 16 + MAX_WBITS : MAX_WBITS) != Z_OK)
        return InflateResult::Corrupt;
    zs.next_in = const_cast<Bytef*>(in);
    size_t inLeft = len;
    size_t used = 0;
    InflateResult result = InflateResult::Corrupt;
    for (;;) {
        if (used == out.size()) {
            if (used > limit) {
                result = InflateResult::TooLarge;
                break;
            }
            // One byte past the limit tells a stream that is too long from one that ends there.
            const size_t grow = std::max({out.capacity(), used * 2, static_cast<size_t>(65536)});
            // With nothing reserved and a limit of 100000, the buffer grows to 65536 and then to
            // 100001 bytes. A reserved capacity is used in full at once if the limit allows it.
            const size_t target = std::min(grow, limit + 1);
            if (target > out.capacity()) out.reserve(target);  // exactly: never past the limit
            out.resize(target);
        }
        if (zs.avail_in == 0 && inLeft > 0) {
            // zlib counts input in a uInt, so longer input is handed over in pieces; next_in moves
            // on by itself.
            zs.avail_in = static_cast<uInt>(std::min(inLeft, static_cast<size_t>(UINT_MAX)));
            inLeft -= zs.avail_in;
        }
        zs.next_out = out.data() + used;
        zs.avail_out = static_cast<uInt>(std::min(out.size() - used, static_cast<size_t>(UINT_MAX)));
        const uInt before = zs.avail_out;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        used += before - zs.avail_out;
        // Tested before the end of the stream, so that one ending exactly at limit + 1 bytes is
        // still refused.
        if (used > limit) {
            result = InflateResult::TooLarge;
            break;
        }
        if (rc == Z_STREAM_END) {
            result = InflateResult::Ok;
            break;
        }
        if (rc != Z_OK) break;  // damaged, or the input ended inside the stream
    }
    inflateEnd(&zs);
    out.resize(result == InflateResult::Ok ? used : 0);
    return result;
}

}  // namespace eng
