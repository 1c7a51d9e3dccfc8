/*
 * Serialises a BSpriteSpec section by section as little-endian bytes, and character maps as UTF-16
 * code units. Section counts come from the vector sizes, but the counts and first indexes inside
 * frames and animations are written as the caller gave them, without a check against the tables.
 * The flags word goes out near the start and decides which later fields exist and how wide they
 * are.
 */
#include "support/SpriteFontWriter.h"

namespace testsupport {

namespace {

// Keeps the low eight bits, so negative values come out in two's complement: -1 becomes FF.
void u8(std::string& o, int v) {
    o += static_cast<char>(v & 0xFF);
}
void u16(std::string& o, int v) {
    u8(o, v);
    u8(o, v >> 8);
}
void u32(std::string& o, uint32_t v) {
    u16(o, static_cast<int>(v & 0xFFFF));
    u16(o, static_cast<int>(v >> 16));
}

}  // namespace

std::string encodeBSprite(const BSpriteSpec& s) {
    std::string o;
    const uint32_t f = s.flags;
    u16(o, s.version);
    u32(o, f);
    if (f & kBSpriteExtra) u32(o, s.extraFlags);

    u16(o, static_cast<int>(s.modules.size()));
    for (const BSpriteModule& m : s.modules) {
        // The module type indexes this table and must lie in 0 to 5.
        static const int kinds[6] = {0x00, 0xFF, 0xFE, 0xFC, 0xFB, 0xFD};
        if (m.type != 0 || m.kindByte) u8(o, kinds[m.type]);
        if (m.type >= 1 && m.type <= 4) u32(o, m.value);
        if (m.type == 0) {
            // When both position bits are set the byte form wins; when neither is, no position is
            // written.
            if (f & kBSpritePos8) {
                u8(o, m.x);
                u8(o, m.y);
            } else if (f & kBSpritePos16) {
                u16(o, m.x);
                u16(o, m.y);
            }
        }
        if (f & kBSpriteSize16) {
            u16(o, m.w);
            u16(o, m.h);
        } else {
            u8(o, m.w);
            u8(o, m.h);
        }
        if (m.type == 3 || m.type == 4) {
            u16(o, m.p1);
            u16(o, m.p2);
        }
    }

    u16(o, static_cast<int>(s.fmodules.size()));
    for (const BSpriteFModule& m : s.fmodules) {
        if (f & kBSpriteIndex16)
            u16(o, m.module);
        else
            u8(o, m.module);
        u16(o, m.ox);
        u16(o, m.oy);
        u8(o, m.flags);
    }

    // One flag sets the width of both the rectangles and the frame bounds.
    const bool wide = f & kBSpriteFrame16;
    if (f & kBSpriteRects) {
        u16(o, static_cast<int>(s.rects.size()));
        for (const auto& r : s.rects)
            for (int16_t v : r) wide ? u16(o, v) : u8(o, v);
    }
    u16(o, static_cast<int>(s.frames.size()));
    for (const BSpriteFrame& fr : s.frames) {
        if (f & kBSpriteFMCount16)
            u16(o, fr.fmoduleCount);
        else
            u8(o, fr.fmoduleCount);
        u16(o, fr.firstFModule);
        if (f & kBSpriteRects) u8(o, fr.rectCount);
    }
    // The bounds form a run of their own after all the frame records, so they need this second
    // pass.
    for (const BSpriteFrame& fr : s.frames)
        for (int16_t v : fr.bounds) wide ? u16(o, v) : u8(o, v);

    u16(o, static_cast<int>(s.aframes.size()));
    for (const BSpriteAFrame& a : s.aframes) {
        u8(o, a.frame);
        u8(o, a.time);
        if (f & kBSpriteAFrame16) {
            u16(o, a.ox);
            u16(o, a.oy);
        } else {
            u8(o, a.ox);
            u8(o, a.oy);
        }
        // Frame 0x2A5 is stored as the byte A5 with 0x80 merged into the flags. Bits above the
        // tenth are lost, and the caller's own flags should leave bits 6 and 7 clear.
        u8(o, a.flags | ((a.frame >> 8) & 3) << 6);
    }

    u16(o, static_cast<int>(s.anims.size()));
    for (const BSpriteAnim& a : s.anims) {
        u8(o, a.aframeCount);
        u8(o, 0);
        u16(o, a.firstAFrame);
    }
    return o;
}

std::string encodeCharMap(const std::u16string& chars, bool mark) {
    std::string o;
    if (mark) o += "\xFF\xFE";
    // A character outside the basic plane is two code units in the string and so takes four bytes.
    for (char16_t c : chars) u16(o, c);
    return o;
}

}  // namespace testsupport
