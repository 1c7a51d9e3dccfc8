/*
 * Builds bitmap fonts for fixtures: gridFont fills a FontSpec with equal glyph boxes, encodeFnt
 * turns a spec into descriptor text and encodeAtlas turns it into PNG bytes. Both encoders read
 * the same glyph rectangles, which keeps the descriptor and the picture in step. writeFont puts
 * the two results on disk side by side, and writeGridGameFont runs the whole chain with fixed
 * measures. No state is kept between calls; the spec carries everything.
 */
#include "support/FontWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/ImageWriter.h"
// Beside the library (the tests' writers) the file utility hears of every font written; the
// picture generator builds this file alone.
#if __has_include("engine/FileUtils.h")
#include "engine/FileUtils.h"
// Guards the call in writeBytes, so that a build without the engine headers does not refer to the
// file utility.
#define TOLVANE_TELL_FILE_UTILS 1
#endif

namespace testsupport {

namespace {

// The lead byte gives the length of the sequence and its first bits; each following byte adds six
// more. For the bytes C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9. The text is
// expected to be well-formed UTF-8.
std::vector<uint32_t> codePoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
        // The size check keeps a sequence cut off by the end of the string from reading past it.
        for (int k = 1; k < len && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

// The writers are also linked into build tools, which have no test harness.
bool writeBytes(const std::string& path, const std::string& bytes) {
    // With an error code create_directories does not throw; a directory that could not be made
    // shows up as a failed open and so as false.
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error still reaches the stream state returned
    // below.
    out.close();
#ifdef TOLVANE_TELL_FILE_UTILS
    eng::FileUtils::noteFileWritten(path);
#endif
    return static_cast<bool>(out);
}

}  // namespace

FontSpec gridFont(const std::string& utf8Chars, int width, int height, int advance, int lineHeight) {
    FontSpec spec;
    spec.lineHeight = lineHeight;
    spec.base = lineHeight - 4;
    int x = 0, y = 0;
    for (uint32_t cp : codePoints(utf8Chars)) {
        // In an atlas 128 wide, glyphs 8 wide step by 9: the fourteenth spans 117 to 125, and the
        // next would end at 134, so it opens a new row.
        if (x + width > spec.scaleW) {
            x = 0;
            y += height + 1;
        }
        FontGlyph g;
        g.id = cp;
        g.x = x;
        g.y = y;
        g.width = width;
        g.height = height;
        g.xoffset = 0;
        // Sets the glyph on the bottom of the line: 12 high in a line of 20 gives an offset of 8.
        g.yoffset = lineHeight - height;
        g.xadvance = advance;
        spec.glyphs.push_back(g);
        // One empty pixel between neighbours, as between rows, keeps filtered sampling from
        // picking up the next glyph.
        x += width + 1;
    }
    return spec;
}

std::string encodeFnt(const FontSpec& spec) {
    std::string out;
    char line[256];
    std::snprintf(
        line, sizeof line,
        "info face=\"%s\" size=%d bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
        "padding=0,0,0,0 spacing=1,1\n",
        spec.face.c_str(), spec.size);
    out += line;
    std::snprintf(line, sizeof line, "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n",
                  spec.lineHeight, spec.base, spec.scaleW, spec.scaleH);
    out += line;
    // Joined as a string, so the atlas name is not bound by the size of the line buffer.
    out += "page id=0 file=\"" + spec.atlasFile + "\"\n";
    std::snprintf(line, sizeof line, "chars count=%zu\n", spec.glyphs.size());
    out += line;
    for (const FontGlyph& g : spec.glyphs) {
        std::snprintf(
            line, sizeof line,
            "char id=%u   x=%d   y=%d   width=%d   height=%d   xoffset=%d   yoffset=%d   xadvance=%d   "
            "page=0  chnl=15\n",
            g.id, g.x, g.y, g.width, g.height, g.xoffset, g.yoffset, g.xadvance);
        out += line;
    }
    if (!spec.kernings.empty()) {
        std::snprintf(line, sizeof line, "kernings count=%zu\n", spec.kernings.size());
        out += line;
        for (const FontKerning& k : spec.kernings) {
            std::snprintf(line, sizeof line, "kerning first=%u second=%u amount=%d\n", k.first, k.second,
                          k.amount);
            out += line;
        }
    }
    return out;
}

std::string encodeAtlas(const FontSpec& spec) {
    const size_t pixels = static_cast<size_t>(spec.scaleW) * spec.scaleH;
    std::vector<uint8_t> rgba(pixels * 4, 0);
    // Coverage counts only with exactly one value per atlas pixel; with any other size, empty
    // included, the glyph boxes are drawn.
    if (spec.coverage.size() == pixels) {
        for (size_t i = 0; i < pixels; ++i)
            rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = rgba[i * 4 + 3] = spec.coverage[i];
        return encodePng(spec.scaleW, spec.scaleH, rgba);
    }
    for (const FontGlyph& g : spec.glyphs) {
        // Boxes are clipped at the right and bottom edges of the atlas; x and y must not be
        // negative.
        for (int y = g.y; y < g.y + g.height && y < spec.scaleH; ++y) {
            for (int x = g.x; x < g.x + g.width && x < spec.scaleW; ++x) {
                uint8_t* p = rgba.data() + (static_cast<size_t>(y) * spec.scaleW + x) * 4;
                p[0] = p[1] = p[2] = p[3] = 255;
            }
        }
    }
    return encodePng(spec.scaleW, spec.scaleH, rgba);
}

bool writeFont(const std::string& fntPath, const FontSpec& spec) {
    const std::filesystem::path dir = std::filesystem::path(fntPath).parent_path();
    // The atlas is written only after the descriptor succeeded.
    return writeBytes(fntPath, encodeFnt(spec)) &&
           writeBytes((dir / spec.atlasFile).string(), encodeAtlas(spec));
}

bool writeGridGameFont(const std::string& root) {
    std::string chars;
    // These are 95 characters, which at fourteen per row fill seven rows and end 90 pixels down,
    // inside the default atlas.
    for (char c = ' '; c <= '~'; ++c) chars += c;
    FontSpec font = gridFont(chars, 8, 12, 10, 20);
    font.atlasFile = "ms_font.png";
    return writeFont((std::filesystem::path(root) / "Font/ms_font.fnt").string(), font);
}

}  // namespace testsupport
