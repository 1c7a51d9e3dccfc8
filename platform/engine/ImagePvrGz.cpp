/*
 * Takes gzip-wrapped PVR pages from a file or from memory into either a texture or a TexturePixels
 * record. Both routes inflate with inflatePvrGz and let readPvrSurface judge the header, so they
 * accept the same formats and layouts. After that they part: the texture route passes a pointer
 * into the inflated buffer, while the decode route moves the whole buffer into the result.
 * Failures return false and report the reason through an error pointer that may be null.
 */
#include "engine/ImagePvrGz.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/PvrFormat.h"
#include "engine/Texture2D.h"

namespace eng {
namespace {

bool fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

// Matches all eight format bytes together, four of names and four of bit counts. A combination not
// listed, such as rgb with 8, 8, 8, returns false and leaves out unset.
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

// The size must exceed 7, so a bare ".pvr.gz" with nothing before it does not count. The
// comparison is case-sensitive.
bool isPvrGzFile(const std::string& path) {
    return path.size() > 7 && path.compare(path.size() - 7, 7, ".pvr.gz") == 0;
}

namespace {

// The one surface of a PVR: its format and where its rows start. False with `error` set.
bool readPvrSurface(const unsigned char* pvr, size_t len, Texture2D::PixelFormat* format, PvrHeader* h,
                    std::string* error) {
    switch (parsePvrHeader(pvr, len, /*acceptV2*/ false, *h)) {
        case PvrHeaderResult::Ok:
            break;
        case PvrHeaderResult::NotPvr:
            return fail(error, "not a PVR file");
        case PvrHeaderResult::MetadataPastEnd:
            return fail(error, "truncated PVR file");
        case PvrHeaderResult::BadSize:
            return fail(error, "bad PVR size");
    }
    if (!pixelFormat(h->format3, format)) return fail(error, "unsupported PVR pixel format");
    // The length check below covers a single width by height picture, so a file with more levels,
    // faces, surfaces or depth is turned away first.
    if (h->depth != 1 || h->surfaces != 1 || h->faces != 1 || h->mips != 1)
        return fail(error, "unsupported PVR layout");
    // A 256 by 256 RGB565 page, for example, needs 65536 * 2 = 131072 bytes.
    const size_t bytes =
        static_cast<size_t>(h->width) * h->height * (Texture2D::bitsPerPixelForFormat(*format) / 8);
    if (h->dataSize < bytes) return fail(error, "truncated PVR file");
    return true;
}

bool inflatePvrGz(const unsigned char* data, size_t len, std::vector<unsigned char>& out,
                  std::string* error) {
    if (!data || len == 0) return fail(error, "empty .pvr.gz file");
    // Inflate with a ceiling: the largest accepted picture plus a generous header.
    constexpr size_t kMaxOut = static_cast<size_t>(Image::kMaxSide) * Image::kMaxSide * 4 + 65536;
    // The limit of 67108864 + 65536 bytes bounds the memory used, however far a small file would
    // expand.
    if (inflateBounded(data, len, InflateWrap::Gzip, kMaxOut, out) != InflateResult::Ok)
        return fail(error, "damaged .pvr.gz data");
    return true;
}

}  // namespace

bool initTextureWithPvrData(Texture2D* texture, const unsigned char* pvr, size_t len, std::string* error) {
    if (!texture) return fail(error, "no texture");
    Texture2D::PixelFormat format;
    PvrHeader h;
    if (!readPvrSurface(pvr, len, &format, &h, error)) return false;
    // The pointer leads into the caller's buffer, which must stay alive and unchanged during this
    // call. The premultiplied flag is set once the upload has succeeded.
    if (!texture->initWithData(pvr + h.dataOffset, h.dataSize, format, static_cast<int>(h.width),
                               static_cast<int>(h.height)))
        return fail(error, "upload failed");
    texture->setPremultipliedAlpha(h.premultiplied);
    return true;
}

bool decodePvrData(std::vector<unsigned char>&& pvr, TexturePixels& out, std::string* error) {
    Texture2D::PixelFormat format;
    PvrHeader h;
    if (!readPvrSurface(pvr.data(), pvr.size(), &format, &h, error)) return false;
    // Moving the buffer saves a copy but keeps the header in front of the pixels, hence the
    // recorded offset. The header has to be read before this, as pvr gives up its contents here. A
    // failure above leaves out untouched.
    out.bytes = std::move(pvr);
    out.offset = h.dataOffset;
    out.format = format;
    out.width = static_cast<int>(h.width);
    out.height = static_cast<int>(h.height);
    out.premultiplied = h.premultiplied;
    // out may be reused from an earlier decode, and an alpha page left in it must not be paired
    // with these pixels.
    out.alpha.clear();
    return true;
}

bool decodePvrGzData(const unsigned char* data, size_t len, TexturePixels& out, std::string* error) {
    std::vector<unsigned char> pvr;
    if (!inflatePvrGz(data, len, pvr, error)) return false;
    return decodePvrData(std::move(pvr), out, error);
}

// A null texture is refused in the second step, after the data has been inflated.
bool initTextureWithPvrGzData(Texture2D* texture, const unsigned char* data, size_t len, std::string* error) {
    std::vector<unsigned char> out;
    if (!inflatePvrGz(data, len, out, error)) return false;
    return initTextureWithPvrData(texture, out.data(), out.size(), error);
}

bool initTextureWithPvrGzFile(Texture2D* texture, const std::string& fullPath, std::string* error) {
    std::vector<unsigned char> bytes;
    // An empty file counts as unreadable.
    if (!FileUtils::getInstance()->getFileBytes(fullPath, bytes) || bytes.empty())
        return fail(error, "cannot read .pvr.gz file");
    return initTextureWithPvrGzData(texture, bytes.data(), bytes.size(), error);
}

}  // namespace eng
