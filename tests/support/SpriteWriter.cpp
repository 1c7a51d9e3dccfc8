/*
 * Serialises sprite and texture fixtures as little-endian bytes. writeBSprite takes a nested
 * description, in which frames own their modules and rectangles and animations own their steps,
 * and flattens it into the file's tables, working out totals and first indexes by running sums.
 * encodeTex compresses a colour plane and an alpha plane behind a 16-byte header. encodePvr stores
 * its pixels uncompressed, and encodePvrGz gzips that result.
 */
#include "support/SpriteWriter.h"

#include <zlib.h>

#include <stdexcept>

namespace testsupport {
namespace {

// Bits of the flags word that change the layout. The Short bits choose two-byte fields, kRects
// adds a section and kExtra adds one word after the flags. Image modules carry no position unless
// kXYByte or kXYShort is set.
constexpr uint32_t kXYByte = 0x2, kWHShort = 0x10, kXYShort = 0x20, kCoordsShort = 0x400,
                   kFmCountShort = 0x800, kRects = 0x8000, kAfShort = 0x40000, kFmIndexShort = 0x100000,
                   kExtra = 0x400000;

void u8(std::string& s, int v) {
    s.push_back(static_cast<char>(v & 0xFF));
}
void u16(std::string& s, int v) {
    u8(s, v);
    u8(s, v >> 8);
}
void u32(std::string& s, uint32_t v) {
    u16(s, static_cast<int>(v & 0xFFFF));
    u16(s, static_cast<int>(v >> 16));
}

}  // namespace

std::string writeBSprite(const BSpriteDesc& d) {
    std::string s;
    const uint32_t f = d.flags;
    u16(s, d.version);
    u32(s, f);
    if (f & kExtra) u32(s, d.extraFlags);

    u16(s, static_cast<int>(d.modules.size()));
    for (const BModule& m : d.modules) {
        static const int kTags[6] = {0x00, 0xFF, 0xFE, 0xFC, 0xFB, 0xFD};
        // Only an image module may drop its tag; the other types always write theirs. The type
        // indexes kTags, so it must be 0 to 5.
        if (m.type != 0 || m.tag) u8(s, kTags[m.type]);
        if (m.type >= 1 && m.type <= 4) u32(s, m.color);
        if (m.type == 0) {
            if (f & kXYByte) {
                u8(s, m.x);
                u8(s, m.y);
            } else if (f & kXYShort) {
                u16(s, m.x);
                u16(s, m.y);
            }
        }
        if (f & kWHShort) {
            u16(s, m.w);
            u16(s, m.h);
        } else {
            u8(s, m.w);
            u8(s, m.h);
        }
        if (m.type == 3 || m.type == 4) {
            u16(s, m.extra[0]);
            u16(s, m.extra[1]);
        }
    }

    // The table's total precedes its entries, so the frames are walked once to count and again to
    // write.
    int nfm = 0;
    for (const BFrame& fr : d.frames) nfm += static_cast<int>(fr.fmodules.size());
    u16(s, nfm);
    for (const BFrame& fr : d.frames) {
        for (const BFModule& fm : fr.fmodules) {
            int flags = fm.flags;
            if (f & kFmIndexShort) {
                u16(s, fm.module);
            } else {
                u8(s, fm.module);
                // A one-byte index keeps its bits 8 and 9 in the top of the flags: module 0x105 is
                // stored as 05 with 0x40 added to the flags.
                flags |= ((fm.module >> 8) & 3) << 6;
            }
            u16(s, fm.ox);
            u16(s, fm.oy);
            u8(s, flags);
        }
    }

    const bool coords16 = (f & kCoordsShort) != 0;
    if (f & kRects) {
        int n = 0;
        for (const BFrame& fr : d.frames) n += static_cast<int>(fr.rects.size());
        u16(s, n);
        for (const BFrame& fr : d.frames)
            for (const auto& r : fr.rects)
                for (int v : r) coords16 ? u16(s, v) : u8(s, v);
    }
    u16(s, static_cast<int>(d.frames.size()));
    // Index of each frame's first entry in the flattened module table: frames with 3 and 2 modules
    // get 0 and 3.
    int first = 0;
    for (const BFrame& fr : d.frames) {
        const int n = static_cast<int>(fr.fmodules.size());
        // A claimedModules of zero or more replaces the written count only. The running index
        // still advances by the real number, so later frames keep pointing at their own modules.
        const int claimed = fr.claimedModules >= 0 ? fr.claimedModules : n;
        (f & kFmCountShort) ? u16(s, claimed) : u8(s, claimed);
        u16(s, first);
        first += n;
        if (f & kRects) u8(s, static_cast<int>(fr.rects.size()));
    }
    for (const BFrame& fr : d.frames)
        for (int v : fr.box) coords16 ? u16(s, v) : u8(s, v);

    int naf = 0;
    for (const BAnim& a : d.anims) naf += static_cast<int>(a.aframes.size());
    u16(s, naf);
    for (const BAnim& a : d.anims) {
        for (const BAFrame& af : a.aframes) {
            u8(s, af.frame);
            u8(s, af.time);
            if (f & kAfShort) {
                u16(s, af.ox);
                u16(s, af.oy);
            } else {
                u8(s, af.ox);
                u8(s, af.oy);
            }
            // The frame number is split in the same way, its bits 8 and 9 landing in flag bits 6
            // and 7.
            u8(s, af.flags | ((af.frame >> 8) & 3) << 6);
        }
    }
    u16(s, static_cast<int>(d.anims.size()));
    // Animations refer to their steps by running index too, in the order the steps were flattened
    // above.
    int firstAf = 0;
    for (const BAnim& a : d.anims) {
        u8(s, static_cast<int>(a.aframes.size()));
        u8(s, 0);
        u16(s, firstAf);
        firstAf += static_cast<int>(a.aframes.size());
    }
    return s;
}

std::string encodeTex(int width, int height, const std::vector<uint8_t>& rgba, bool rgb565) {
    const size_t pixels = static_cast<size_t>(width) * height;
    // Checked before any pixel is read, since the loops below index four bytes for every pixel.
    // Surplus bytes are ignored.
    if (rgba.size() < pixels * 4) throw std::invalid_argument("encodeTex: short pixels");
    std::string raw;
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* p = rgba.data() + i * 4;
        if (rgb565) {
            // Red, green and blue keep their top 5, 6 and 5 bits: (255, 128, 0) packs to 0xFC00,
            // stored as 00 FC.
            u16(raw, (p[0] >> 3) << 11 | (p[1] >> 2) << 5 | p[2] >> 3);
        } else {
            u8(raw, p[0]);
            u8(raw, p[1]);
            u8(raw, p[2]);
        }
    }
    // Alpha follows as a plane of its own after all the colours: two pixels in the three-byte form
    // give six colour bytes, then two alpha bytes.
    for (size_t i = 0; i < pixels; ++i) u8(raw, rgba[i * 4 + 3]);
    uLongf packedLen = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedLen, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedLen, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    // compress has set packedLen to the real length. The resize must come before the header is
    // built, because the header stores packed.size().
    packed.resize(packedLen);
    std::string s = "TEX1";
    u16(s, width);
    u16(s, height);
    u8(s, rgb565 ? 0 : 1);
    u8(s, 0);
    u8(s, 0);
    u8(s, 0);
    u32(s, static_cast<uint32_t>(packed.size()));
    return s + packed;
}

std::string encodePvr(int width, int height, const std::vector<uint8_t>& rgba) {
    std::string s;
    u32(s, 0x03525650);
    u32(s, 0);
    s += "rgba";
    u8(s, 8);
    u8(s, 8);
    u8(s, 8);
    u8(s, 8);
    u32(s, 0);  // colour space
    u32(s, 0);  // channel type
    u32(s, static_cast<uint32_t>(height));
    u32(s, static_cast<uint32_t>(width));
    u32(s, 1);  // depth
    u32(s, 1);  // surfaces
    u32(s, 1);  // faces
    u32(s, 1);  // mipmaps
    u32(s, 0);  // metadata
    // The length comes from the dimensions and not from the vector, so rgba must hold at least
    // width * height * 4 bytes.
    s.append(reinterpret_cast<const char*>(rgba.data()), static_cast<size_t>(width) * height * 4);
    return s;
}

std::string encodePvrGz(int width, int height, const std::vector<uint8_t>& rgba) {
    const std::string pvr = encodePvr(width, height, rgba);
    z_stream zs{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer.
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound needs the initialised stream, and a buffer of at least that size lets the
    // single Z_FINISH call below write everything.
    std::string out(deflateBound(&zs, static_cast<uLong>(pvr.size())) + 64, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pvr.data()));
    zs.avail_in = static_cast<uInt>(pvr.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

}  // namespace testsupport
