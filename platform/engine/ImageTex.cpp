/*
 * Unpacks a .tex file into a colour page and a separate alpha page, and can upload the pair to a
 * texture. The file route reads the bytes and passes them to the data route, which calls
 * decodeTexData and then gives the resulting TexturePixels to the texture. Decoding touches no
 * texture object, so it can also be used by itself.
 */
#include "engine/ImageTex.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/PvrFormat.h"
#include "engine/Texture2D.h"

namespace eng {
namespace {

constexpr size_t kHeader = 16;

uint32_t le16(const unsigned char* p) {
    return static_cast<uint32_t>(p[0] | p[1] << 8);
}
uint32_t le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

bool fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

}  // namespace

bool isTexFile(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".tex") == 0;
}

bool decodeTexData(const unsigned char* data, size_t len, TexturePixels& out, std::string* error) {
    if (!data || len < kHeader || data[0] != 'T' || data[1] != 'E' || data[2] != 'X' || data[3] != '1')
        return fail(error, "not a .tex file");
    const int w = static_cast<int>(le16(data + 4));
    const int h = static_cast<int>(le16(data + 6));
    const unsigned format = data[8];
    const uint32_t packed = le32(data + 12);
    // Both sides come from 16-bit fields and cannot be negative, so the lower test catches zero.
    // The upper one bounds the buffer reserved below.
    if (w <= 0 || h <= 0 || w > Image::kMaxSide || h > Image::kMaxSide) return fail(error, "bad .tex size");
    if (format > 1) return fail(error, "unknown .tex colour format");
    // The subtraction cannot wrap because len was checked against kHeader above. Bytes after the
    // packed stream are tolerated and never read.
    if (packed > len - kHeader) return fail(error, "truncated .tex file");

    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    const size_t colourBytes = pixels * (format == 0 ? 2 : 3);
    // One alpha byte follows per pixel: a 2 by 2 RGB565 page has 8 colour bytes and 4 of alpha, 12
    // in total.
    const size_t total = colourBytes + pixels;
    std::vector<unsigned char> bytes;
    bytes.reserve(total);
    // The inflated length must equal total exactly, as the split below relies on both pages being
    // complete.
    if (inflateBounded(data + kHeader, packed, InflateWrap::Zlib, total, bytes) != InflateResult::Ok ||
        bytes.size() != total)
        return fail(error, "damaged .tex data");

    // The alpha tail has to be copied out before resize cuts it off; the colour bytes then stay in
    // the same buffer and are moved, not copied.
    out.alpha.assign(bytes.begin() + static_cast<std::ptrdiff_t>(colourBytes), bytes.end());
    bytes.resize(colourBytes);
    out.bytes = std::move(bytes);
    out.offset = 0;
    out.format = format == 0 ? Texture2D::PixelFormat::RGB565 : Texture2D::PixelFormat::RGB888;
    out.width = w;
    out.height = h;
    out.premultiplied = false;
    return true;
}

bool initTextureWithTexData(Texture2D* texture, const unsigned char* data, size_t len, std::string* error) {
    if (!texture) return fail(error, "no texture");
    TexturePixels pixels;
    if (!decodeTexData(data, len, pixels, error)) return false;
    if (!texture->initWithPixels(pixels)) return fail(error, "upload failed");
    return true;
}

bool initTextureWithTexFile(Texture2D* texture, const std::string& fullPath, std::string* error) {
    std::vector<unsigned char> bytes;
    if (!FileUtils::getInstance()->getFileBytes(fullPath, bytes) || bytes.empty())
        return fail(error, "cannot read .tex file");
    return initTextureWithTexData(texture, bytes.data(), bytes.size(), error);
}

}  // namespace eng
