#pragma once
// Writer of bitmap fonts: a text ".fnt" descriptor and its PNG atlas. Fixtures leave the atlas
// to the writer (every glyph rectangle opaque white, the rest transparent black); fonts
// rendered from a real face hand in the coverage of every atlas pixel.

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct FontGlyph {
    uint32_t id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
};

struct FontKerning {
    uint32_t first = 0, second = 0;
    int amount = 0;
};

struct FontSpec {
    int lineHeight = 20;
    int base = 16;
    int scaleW = 128;
    int scaleH = 128;
    std::string atlasFile = "font.png";
    std::string face = "Fixture";
    int size = 20;
    std::vector<FontGlyph> glyphs;
    std::vector<FontKerning> kernings;
    // scaleW x scaleH coverage values (top-down); empty: glyph boxes are drawn solid.
    std::vector<uint8_t> coverage;
};

// Glyphs of the given characters (UTF-8), each `width` x `height` advancing `advance`, laid
// out left to right in rows of the atlas.
FontSpec gridFont(const std::string& utf8Chars, int width, int height, int advance, int lineHeight);

std::string encodeFnt(const FontSpec& spec);
// The atlas picture of the font (PNG bytes): white, with the coverage in every channel (the
// normal font reads the first channel as its alpha).
std::string encodeAtlas(const FontSpec& spec);
// Writes the descriptor at `fntPath` and the atlas beside it; false when a file cannot be written.
bool writeFont(const std::string& fntPath, const FontSpec& spec);
// The game's font "Font/ms_font.fnt" under the resource root `root`: the printable ASCII
// letters, each 8 x 12 and 10 wide, lines 20 high.
bool writeGridGameFont(const std::string& root);

}  // namespace testsupport
