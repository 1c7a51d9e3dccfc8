#pragma once
// What the two rich-text widgets (UIText and UITextEx) share: the pre-expansion of hero
// variables and macro tags, the number pieces of tag bodies, the glyph look-up with the
// replacement character, and the builder of prepared glyph quads.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "graphics/BitmapFont.h"

namespace eng {
class BMFontConfiguration;
class Sprite;
struct BMFontDef;
}  // namespace eng

namespace richtext {

// How the two dialects differ in the pre-expansion.
struct ExpandOptions {
    // "<petname>" gives "[name]" (UIText) or the plain name (UITextEx).
    bool bracketPetName = true;
    // "<A=map,x,y>" becomes a touchable position link (UITextEx only).
    bool positionLinks = false;
};

// Replaces variables and macro tags of `in` into `out`. A "<" without a ">" drops the rest;
// unknown tags pass unchanged. One expansion is at most 255 bytes (longer names are cut).
void expandMarkup(const std::string& in, std::string& out, const ExpandOptions& options);

// UTF-8 to zero-terminated UTF-16 code units. Sequences of one to three bytes are taken;
// stray continuation bytes, four-byte sequences and cut sequences are dropped.
void toUtf16(const char* s, size_t n, std::vector<uint16_t>& out);

// The glyph of a character, else of the engine's replacement character, else null.
const eng::BMFontDef* glyphOf(const eng::BMFontConfiguration* config, uint32_t c);

// The numbers after the body's first separator, split at any of `seps`; pieces that are absent
// read `missing`. Values saturate at the type's range.
void tagNumbers(const std::string& body, int* out, int count, int missing, const char* seps = "=,");
void tagNumbers64(const std::string& body, int64_t* out, int count, const char* seps);

// The colour of an item quality (its colour-table row), white without one.
eng::Color3B qualityColor(int quality);

// The renderer's glyph sprite that layout of `font` runs on: the normal one for the normal
// font's language variant, the battle one otherwise (null before the renderer is loaded).
eng::Sprite* glyphSpriteFor(const std::string& font);

// Appends one prepared glyph per character of the zero-terminated UTF-16 text, laid out on
// `sprite` (nothing is appended without one). A character with neither its glyph nor the
// replacement ends the text.
void buildGlyphQuads(const uint16_t* text, std::vector<GlyphQuadInfo>& out,
                     const eng::BMFontConfiguration* config, eng::Sprite* sprite, const eng::Color3B& color,
                     float scale);

}  // namespace richtext
