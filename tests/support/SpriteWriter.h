#pragma once
// Writers of sprite fixtures: ".bsprite" files from a readable description (modules, frames
// with their frame modules and rectangles, animations with their animation frames), and the
// texture files next to them (".tex" colour and alpha pages, ".pvr.gz" pages).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct BModule {
    int type = 0;  // 0 image, 1 to 4 colour, 5 marker
    int x = 0, y = 0, w = 0, h = 0;
    uint32_t color = 0;         // types 1 to 4: red in the top byte, alpha in the lowest
    int16_t extra[2] = {0, 0};  // types 3 and 4
    bool tag = true;            // image modules: write the 0x00 tag (false: position first)
};

struct BFModule {
    int module = 0;
    int ox = 0, oy = 0;
    int flags = 0;  // transform flags and bit 4; the module's bits 8 and 9 are added unless 16-bit
};

struct BFrame {
    std::vector<BFModule> fmodules;
    std::array<int, 4> box{0, 0, 0, 0};
    std::vector<std::array<int, 4>> rects;  // written with BS_FRAME_RECTS
    int claimedModules = -1;                // >= 0: the count written in place of the real one
};

struct BAFrame {
    int frame = 0;
    int time = 1;
    int ox = 0, oy = 0;
    int flags = 0;  // transform flags; the frame's bits 8 and 9 are added
};

struct BAnim {
    std::vector<BAFrame> aframes;
};

struct BSpriteDesc {
    int version = 0x05DF;
    uint32_t flags = 0x20 | 0x10;  // 16-bit positions and sizes
    uint32_t extraFlags = 0;       // written when flag bit 22 is set
    std::vector<BModule> modules;
    std::vector<BFrame> frames;
    std::vector<BAnim> anims;
};

// The bytes of the sprite file.
std::string writeBSprite(const BSpriteDesc& desc);

// ".tex": RGBA8888 rows top-down become a colour page (RGB888, or RGB565 when `rgb565`) and
// an alpha page.
std::string encodeTex(int width, int height, const std::vector<uint8_t>& rgba, bool rgb565 = false);
// ".pvr.gz": a PVR 3 container of RGBA8888 pixels, gzip-wrapped.
std::string encodePvrGz(int width, int height, const std::vector<uint8_t>& rgba);
// The PVR container alone.
std::string encodePvr(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace testsupport
