#pragma once
// The game's ".pvr.gz" pages: a PVR (version 3) container, gzip-wrapped, holding one
// uncompressed surface: RGBA8888, RGB565, RGBA4444 or A8 (channel names and bit counts in
// the 64-bit pixel format, as PVR writes them). Flag 0x2 marks premultiplied colours.
// Larger than 4096 a side, mipmapped or damaged files are refused.

#include <cstddef>
#include <string>
#include <vector>

namespace eng {

class Texture2D;
struct TexturePixels;

bool isPvrGzFile(const std::string& path);
// Decode without GL (any thread): the surface of an inflated PVR, or of the gzip-wrapped
// file, into `out`. False with `error` set on anything unsupported, truncated or damaged.
bool decodePvrData(std::vector<unsigned char>&& pvr, TexturePixels& out, std::string* error);
bool decodePvrGzData(const unsigned char* data, size_t len, TexturePixels& out, std::string* error);
bool initTextureWithPvrData(Texture2D* texture, const unsigned char* pvr, size_t len, std::string* error);
// Inflates and uploads the file.
bool initTextureWithPvrGzData(Texture2D* texture, const unsigned char* data, size_t len, std::string* error);
bool initTextureWithPvrGzFile(Texture2D* texture, const std::string& fullPath, std::string* error);

}  // namespace eng
