/*
 * Recognises PVR data by its leading bytes and turns it into an Image of four-byte RGBA pixels.
 * decodePvrFamily is the entry: a CCZ envelope is checked and inflated into a temporary buffer,
 * bare data goes on as it is, and both then reach decodePvr. There the header is parsed, its pixel
 * format is mapped to a Layout, and the pixels are converted one by one before the Image takes
 * them. Nothing is shared between calls, and a refusal returns false with the reason in the error
 * string.
 */
#include "engine/ImagePvr.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/Image.h"
#include "engine/PvrFormat.h"

namespace eng {
namespace {

constexpr size_t kCczHeader = 16;
// The envelope's numbers are big-endian, so the bytes 00 01 00 00 read as 65536. The casts come
// before the shifts because a byte promoted to int and shifted by 24 could run into the sign bit.
uint32_t be32(const unsigned char* p) {
    return static_cast<uint32_t>(p[3]) | static_cast<uint32_t>(p[2]) << 8 |
           static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[0]) << 24;
}
uint16_t be16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

// The length test comes first, so a true result also guarantees that the fields at offsets 4 and
// 12 can be read and that subtracting kCczHeader from the length cannot wrap.
bool isCcz(const unsigned char* d, size_t n) {
    return n >= kCczHeader && std::memcmp(d, "CCZ!", 4) == 0;
}

// The pixel layouts we take; packed 16-bit ones are little-endian words with the first channel
// in the highest bits.
enum class Layout { None, RGBA8888, BGRA8888, RGB888, RGB565, RGBA4444, RGBA5551, A8, L8, LA88 };

// None gives 0; decodePvr refuses that layout before it computes any size from this.
size_t bytesPerPixel(Layout l) {
    switch (l) {
        case Layout::RGBA8888:
        case Layout::BGRA8888:
            return 4;
        case Layout::RGB888:
            return 3;
        case Layout::RGB565:
        case Layout::RGBA4444:
        case Layout::RGBA5551:
        case Layout::LA88:
            return 2;
        case Layout::A8:
        case Layout::L8:
            return 1;
        default:
            return 0;
    }
}

// Judged from the layout and not from the pixels, so an RGBA picture that is opaque throughout
// still counts as having alpha.
bool hasAlphaChannel(Layout l) {
    return l != Layout::RGB888 && l != Layout::RGB565 && l != Layout::L8 && l != Layout::None;
}

// Scales a value of the given bit width to 0..255, rounding to nearest by adding half the divisor
// before dividing. With 5 bits, 31 gives 255 and 16 gives (4080 + 15) / 31 = 132. v must fit in
// that width, or the cast would cut the result.
uint8_t expand(unsigned v, unsigned bits) {
    return static_cast<uint8_t>((v * 255u + ((1u << bits) - 1) / 2) / ((1u << bits) - 1));
}

void toRgba(Layout l, const unsigned char* s, unsigned char* d) {
    switch (l) {
        case Layout::RGBA8888:
            std::memcpy(d, s, 4);
            return;
        case Layout::BGRA8888:
            d[0] = s[2], d[1] = s[1], d[2] = s[0], d[3] = s[3];
            return;
        case Layout::RGB888:
            d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = 255;
            return;
        case Layout::A8:
            d[0] = d[1] = d[2] = 0, d[3] = s[0];
            return;
        case Layout::L8:
            d[0] = d[1] = d[2] = s[0], d[3] = 255;
            return;
        case Layout::LA88:
            d[0] = d[1] = d[2] = s[0], d[3] = s[1];
            return;
        default:
            break;
    }
    // The layouts not returned above are the packed 16-bit ones. Bytes 00 F8 make the word F800,
    // which as RGB565 has 31 in its top five bits and zeros below, so it becomes pure red.
    const unsigned w = static_cast<unsigned>(s[0]) | static_cast<unsigned>(s[1]) << 8;
    if (l == Layout::RGB565) {
        d[0] = expand(w >> 11, 5), d[1] = expand((w >> 5) & 63, 6), d[2] = expand(w & 31, 5), d[3] = 255;
    } else if (l == Layout::RGBA4444) {
        d[0] = expand(w >> 12, 4), d[1] = expand((w >> 8) & 15, 4), d[2] = expand((w >> 4) & 15, 4),
        d[3] = expand(w & 15, 4);
    } else if (l == Layout::RGBA5551) {
        d[0] = expand(w >> 11, 5), d[1] = expand((w >> 6) & 31, 5), d[2] = expand((w >> 1) & 31, 5),
        d[3] = (w & 1) ? 255 : 0;
    }
}

Layout pvr3Layout(const unsigned char* fmt) {
    // Low word: channel names; high word: bits per channel. A zero high word is a compressed
    // format (PVRTC, ETC), which these devices' textures never use.
    char c[5] = {static_cast<char>(fmt[0]), static_cast<char>(fmt[1]), static_cast<char>(fmt[2]),
                 static_cast<char>(fmt[3]), 0};
    const unsigned b0 = fmt[4], b1 = fmt[5], b2 = fmt[6], b3 = fmt[7];
    // Names and bit counts must both match, since rgb and rgba each occur with several depths. The
    // names are compared over four bytes, which is why the shorter ones below are padded with
    // zeros.
    auto is = [&](const char* names, unsigned a, unsigned b, unsigned cc, unsigned d) {
        return std::memcmp(c, names, 4) == 0 && b0 == a && b1 == b && b2 == cc && b3 == d;
    };
    if (is("rgba", 8, 8, 8, 8)) return Layout::RGBA8888;
    if (is("bgra", 8, 8, 8, 8)) return Layout::BGRA8888;
    if (is("rgb\0", 8, 8, 8, 0)) return Layout::RGB888;
    if (is("rgb\0", 5, 6, 5, 0)) return Layout::RGB565;
    if (is("rgba", 4, 4, 4, 4)) return Layout::RGBA4444;
    if (is("rgba", 5, 5, 5, 1)) return Layout::RGBA5551;
    if (is("a\0\0\0", 8, 0, 0, 0)) return Layout::A8;
    if (is("l\0\0\0", 8, 0, 0, 0)) return Layout::L8;
    if (is("la\0\0", 8, 8, 0, 0)) return Layout::LA88;
    return Layout::None;
}

Layout pvr2Layout(uint32_t type) {
    switch (type) {
        case 0x10:
            return Layout::RGBA4444;
        case 0x11:
            return Layout::RGBA5551;
        case 0x12:
            return Layout::RGBA8888;
        case 0x13:
            return Layout::RGB565;
        case 0x15:
            return Layout::RGB888;
        case 0x16:
            return Layout::L8;
        case 0x17:
            return Layout::LA88;
        case 0x1A:
            return Layout::BGRA8888;
        case 0x1B:
            return Layout::A8;
        default:
            return Layout::None;
    }
}

// Expects a PVR container already out of its envelope. The picture is handed to out as the last
// step, after the layout and the data length have been accepted.
bool decodePvr(const unsigned char* d, size_t n, Image& out, std::string& error) {
    PvrHeader h;
    switch (parsePvrHeader(d, n, /*acceptV2*/ true, h)) {
        case PvrHeaderResult::Ok:
            break;
        case PvrHeaderResult::NotPvr:
            return (error = "pvr: bad header"), false;
        case PvrHeaderResult::MetadataPastEnd:
            return (error = "pvr: metadata past the end"), false;
        case PvrHeaderResult::BadSize:
            return (error = "pvr: bad size"), false;
    }
    // The version decides which format field counts: eight bytes of names and bit counts for
    // version 3, a numeric code otherwise. Both end in the same Layout, so the rest needs no
    // version test.
    const Layout layout = h.version == 3 ? pvr3Layout(h.format3) : pvr2Layout(h.format2);
    if (layout == Layout::None) return (error = "pvr: unsupported pixel format"), false;
    const size_t bpp = bytesPerPixel(layout);
    const size_t pixels = static_cast<size_t>(h.width) * h.height;
    // Must come before the loop, which reads pixels * bpp bytes without further checks. A 4 by 4
    // RGB565 picture needs 32 bytes; a longer block is accepted and its surplus ignored.
    if (h.dataSize < pixels * bpp) return (error = "pvr: pixel data truncated"), false;
    std::vector<unsigned char> rgba(pixels * 4);
    const unsigned char* s = d + h.dataOffset;
    for (size_t i = 0; i < pixels; ++i) toRgba(layout, s + i * bpp, rgba.data() + i * 4);
    if (!out.initWithRawData(rgba.data(), rgba.size(), static_cast<int>(h.width), static_cast<int>(h.height),
                             hasAlphaChannel(layout), h.premultiplied)) {
        return (error = out.error()), false;
    }
    return true;
}

}  // namespace

// Looks at the leading bytes, so true does not promise that decoding will succeed. Null gives
// false before any test reads from it.
bool isPvrFamilyData(const unsigned char* data, size_t len) {
    return data && (isCcz(data, len) || isPvr3Data(data, len) || isPvr2Data(data, len));
}

bool decodePvrFamily(const unsigned char* data, size_t len, Image& out, std::string& error) {
    if (!data) return (error = "pvr: no data"), false;
    if (!isCcz(data, len)) return decodePvr(data, len, out, error);
    if (be16(data + 4) != 0) return (error = "ccz: unsupported compression"), false;
    const uint32_t size = be32(data + 12);
    // Largest picture we take, with room for any header and metadata.
    constexpr uint32_t kMaxInflated =
        static_cast<uint32_t>(Image::kMaxSide) * Image::kMaxSide * 4 + (1u << 20);
    // The ceiling is 4096 * 4096 * 4 + 1048576 = 68157440 bytes. Testing the declared length first
    // keeps a corrupt header from making reserve ask for up to 4 GB.
    if (size < kPvrHeaderSize || size > kMaxInflated) return (error = "ccz: bad length"), false;
    std::vector<unsigned char> inflated;
    inflated.reserve(size);
    // The declared size serves as the inflate limit and is then compared with what came out, so a
    // stream that ends short of it is refused as well.
    if (inflateBounded(data + kCczHeader, len - kCczHeader, InflateWrap::Zlib, size, inflated) !=
            InflateResult::Ok ||
        inflated.size() != size)
        return (error = "ccz: corrupt data"), false;
    // Goes straight to decodePvr, so an envelope inside an envelope is not unwrapped a second
    // time.
    return decodePvr(inflated.data(), inflated.size(), out, error);
}

}  // namespace eng
