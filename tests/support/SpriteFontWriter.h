#pragma once
// Writer of sprite-font fixtures: ".bsprite" sprite files (version 0x05DF, sections laid out
// as the flags word says) and ".cod" character maps of UTF-16 code units.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct BSpriteModule {
    int type = 0;          // 0 image, 1 to 4 with a value, 5 marker
    bool kindByte = true;  // an image module may start directly with its position
    uint32_t value = 0;    // types 1 to 4
    int x = 0, y = 0, w = 0, h = 0;
    int16_t p1 = 0, p2 = 0;  // types 3 and 4
};

struct BSpriteFModule {
    int module = 0;  // the low byte only without flag bit 20
    int16_t ox = 0, oy = 0;
    uint8_t flags = 0;
};

struct BSpriteFrame {
    int fmoduleCount = 0;
    int firstFModule = 0;
    int rectCount = 0;  // with flag bit 15
    std::array<int16_t, 4> bounds{0, 0, 0, 0};
};

struct BSpriteAFrame {
    int frame = 0;  // low byte; bits 8-9 go into flags bits 6-7
    uint8_t time = 1;
    int16_t ox = 0, oy = 0;
    uint8_t flags = 0;
};

struct BSpriteAnim {
    int aframeCount = 0;
    int firstAFrame = 0;
};

// Flag bits of the layout.
constexpr uint32_t kBSpritePos8 = 1u << 1, kBSpriteSize16 = 1u << 4, kBSpritePos16 = 1u << 5,
                   kBSpriteFrame16 = 1u << 10, kBSpriteFMCount16 = 1u << 11, kBSpriteRects = 1u << 15,
                   kBSpriteAFrame16 = 1u << 18, kBSpriteIndex16 = 1u << 20, kBSpriteExtra = 1u << 22;

struct BSpriteSpec {
    int16_t version = 0x05DF;
    uint32_t flags = kBSpritePos16 | kBSpriteSize16 | kBSpriteFrame16;
    uint32_t extraFlags = 0;
    std::vector<BSpriteModule> modules;
    std::vector<BSpriteFModule> fmodules;
    std::vector<std::array<int16_t, 4>> rects;
    std::vector<BSpriteFrame> frames;
    std::vector<BSpriteAFrame> aframes;
    std::vector<BSpriteAnim> anims;
};

std::string encodeBSprite(const BSpriteSpec& spec);
// Little-endian code units, after the bytes FF FE when `mark` is set.
std::string encodeCharMap(const std::u16string& chars, bool mark);

}  // namespace testsupport
