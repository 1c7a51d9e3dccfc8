#pragma once
// The game's ".tex" texture: a colour page and its alpha page in one zlib-packed file. The
// colour becomes the texture and the alpha its alpha companion (alpha in the red channel, as
// the sprite program reads it).
//
// Layout, little-endian: "TEX1"; width u16; height u16; colour format u8 (0 RGB565 as 16-bit
// values, 1 RGB888); three zero bytes; packed size u32; then a zlib stream that inflates to
// exactly width x height colour pixels followed by width x height alpha bytes, rows top-down.

#include <cstddef>
#include <string>

namespace eng {

class Texture2D;
struct TexturePixels;

bool isTexFile(const std::string& path);
// Decodes the file's bytes without GL (any thread): the colour page into `out`'s rows and the
// alpha page into its `alpha`. False (with `error` saying why) on a damaged, truncated or
// oversized file.
bool decodeTexData(const unsigned char* data, size_t len, TexturePixels& out, std::string* error);
// Uploads the file into `texture` and gives it a new alpha companion. False (with `error`
// saying why) on a damaged, truncated or oversized file.
bool initTextureWithTexData(Texture2D* texture, const unsigned char* data, size_t len, std::string* error);
bool initTextureWithTexFile(Texture2D* texture, const std::string& fullPath, std::string* error);

}  // namespace eng
