#pragma once
// Writers of the picture fixtures the drawing tests decode: PNG through libpng's full
// interface (every colour type the decoder must take) and JPEG through libjpeg.

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

enum class PngKind {
    RGBA,       // 8-bit colour with alpha
    RGB,        // 8-bit colour, no alpha
    Gray,       // 8-bit grey (from the red channel)
    GrayAlpha,  // 8-bit grey and alpha
    Palette,    // indexed colours with a tRNS chunk for the alpha values
    RGBA16,     // 16-bit colour with alpha (each byte doubled)
};

// Encodes rows of RGBA8888 pixels (top-down); the bytes of the PNG file.
std::string encodePng(int width, int height, const std::vector<uint8_t>& rgba, PngKind kind = PngKind::RGBA);
// Encodes rows of RGBA8888 pixels (alpha ignored) as a baseline JPEG; grey from the red channel.
std::string encodeJpeg(int width, int height, const std::vector<uint8_t>& rgba, int quality = 95,
                       bool gray = false);

// A width x height picture filled with one colour.
std::vector<uint8_t> solidRgba(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

}  // namespace testsupport
