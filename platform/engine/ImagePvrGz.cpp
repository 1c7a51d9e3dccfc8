#include "engine/ImagePvrGz.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Texture2D.h"

namespace eng {
namespace {

constexpr uint32_t kPvr3Magic = 0x03525650;  // "PVR\3"
constexpr size_t kHeader = 52;

uint32_t le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

bool fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

bool pixelFormat(const unsigned char* f, Texture2D::PixelFormat* out) {
    using PF = Texture2D::PixelFormat;
    auto is = [f](const char* names, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
        return std::memcmp(f, names, 4) == 0 && f[4] == b0 && f[5] == b1 && f[6] == b2 && f[7] == b3;
    };
    if (is("rgba", 8, 8, 8, 8))
        *out = PF::RGBA8888;
    else if (is("rgb\0", 5, 6, 5, 0))
        *out = PF::RGB565;
    else if (is("rgba", 4, 4, 4, 4))
        *out = PF::RGBA4444;
    else if (is("a\0\0\0", 8, 0, 0, 0))
        *out = PF::A8;
    else
        return false;
    return true;
}

}  // namespace

bool isPvrGzFile(const std::string& path) {
    return path.size() > 7 && path.compare(path.size() - 7, 7, ".pvr.gz") == 0;
}

bool initTextureWithPvrData(Texture2D* texture, const unsigned char* pvr, size_t len, std::string* error) {
    if (!texture) return fail(error, "no texture");
    if (!pvr || len < kHeader || le32(pvr) != kPvr3Magic) return fail(error, "not a PVR file");
    const uint32_t flags = le32(pvr + 4);
    Texture2D::PixelFormat format;
    if (!pixelFormat(pvr + 8, &format)) return fail(error, "unsupported PVR pixel format");
    const uint32_t h = le32(pvr + 24), w = le32(pvr + 28), depth = le32(pvr + 32);
    const uint32_t surfaces = le32(pvr + 36), faces = le32(pvr + 40), mips = le32(pvr + 44);
    const uint32_t meta = le32(pvr + 48);
    if (w == 0 || h == 0 || w > static_cast<uint32_t>(Image::kMaxSide) ||
        h > static_cast<uint32_t>(Image::kMaxSide))
        return fail(error, "bad PVR size");
    if (depth != 1 || surfaces != 1 || faces != 1 || mips != 1) return fail(error, "unsupported PVR layout");
    if (meta > len - kHeader) return fail(error, "truncated PVR file");
    const size_t bytes = static_cast<size_t>(w) * h * (Texture2D::bitsPerPixelForFormat(format) / 8);
    const size_t start = kHeader + meta;
    if (len - start < bytes) return fail(error, "truncated PVR file");
    if (!texture->initWithData(pvr + start, bytes, format, static_cast<int>(w), static_cast<int>(h)))
        return fail(error, "upload failed");
    texture->setPremultipliedAlpha((flags & 0x2) != 0);
    return true;
}

bool initTextureWithPvrGzData(Texture2D* texture, const unsigned char* data, size_t len, std::string* error) {
    if (!data || len == 0) return fail(error, "empty .pvr.gz file");
    // Inflate with a ceiling: the largest accepted picture plus a generous header.
    constexpr size_t kMaxOut = static_cast<size_t>(Image::kMaxSide) * Image::kMaxSide * 4 + 65536;
    z_stream zs{};
    if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) return fail(error, "inflate failed");
    std::vector<unsigned char> out;
    unsigned char chunk[65536];
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(len);
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
        if (out.size() > kMaxOut) {
            rc = Z_MEM_ERROR;
            break;
        }
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_DATA_ERROR;  // input ended inside the stream
            break;
        }
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) return fail(error, "damaged .pvr.gz data");
    return initTextureWithPvrData(texture, out.data(), out.size(), error);
}

bool initTextureWithPvrGzFile(Texture2D* texture, const std::string& fullPath, std::string* error) {
    std::vector<unsigned char> bytes;
    if (!FileUtils::getInstance()->getFileBytes(fullPath, bytes) || bytes.empty())
        return fail(error, "cannot read .pvr.gz file");
    return initTextureWithPvrGzData(texture, bytes.data(), bytes.size(), error);
}

}  // namespace eng
