/*
 * Turns PNG, JPEG, PVR-family or raw RGBA bytes into the pixels, size and alpha flags that an
 * Image holds. The init methods first reset the object, then pick a decoder from the leading
 * bytes; the two decode functions at the top do the library work and report errors as text, and
 * the members decodePng and decodeJpeg store the results. A failure there ends in fail, which
 * leaves the image empty apart from its error text. PNG pixels with alpha are premultiplied on the
 * way, while raw pixels are kept as given.
 */
#include "engine/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

// jpeglib.h wants FILE and size_t declared first.
#include <jpeglib.h>

#include "engine/FileUtils.h"
#include "engine/ImagePvr.h"
#include "gl/EglContext.h"

namespace eng {
namespace {

// mgr has to stay the first member: libjpeg only knows the jpeg_error_mgr pointer, and
// jpegErrorExit casts it back to the whole struct.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return, so the text is formatted into err first and
// control then jumps to the setjmp in decodeJpegRgba.
void jpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Drops warnings and trace messages, so damage that libjpeg can recover from does not stop the
// decoding.
void jpegSilence(j_common_ptr, int) {}

// Kept free of C++ objects with destructors: a decoding error long-jumps back into it.
bool decodeJpegRgba(const unsigned char* data, size_t len, std::vector<unsigned char>* out, int* width,
                    int* height, char* message, size_t messageLen) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    // Zeroed so that jpeg_destroy_decompress finds a null memory manager, and does nothing, if
    // creation itself fails.
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.mgr);
    // These overrides must follow jpeg_std_error, which fills in the defaults; the default
    // error_exit ends the process.
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegSilence;
    err.message[0] = 0;
    // Set before the first libjpeg call that can fail. Errors from creation to finish land here,
    // and the decoder is destroyed in this one place.
    if (setjmp(err.jump)) {
        std::snprintf(message, messageLen, "bad JPEG data: %s", err.message);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(len));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        std::snprintf(message, messageLen, "no JPEG header");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > Image::kMaxSide ||
        cinfo.image_height > Image::kMaxSide) {
        std::snprintf(message, messageLen, "JPEG of %ux%u refused", cinfo.image_width, cinfo.image_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Chosen after the header is read, since that sets the default output, and before
    // decompression starts. Each pixel takes 4 bytes with an opaque alpha, which the row size
    // below relies on.
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    const size_t row = static_cast<size_t>(cinfo.output_width) * 4;
    try {
        out->assign(row * cinfo.output_height, 0);
    } catch (const std::bad_alloc&) {
        std::snprintf(message, messageLen, "no memory for a JPEG of %ux%u", cinfo.output_width,
                      cinfo.output_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW line = out->data() + row * cinfo.output_scanline;
        if (jpeg_read_scanlines(&cinfo, &line, 1) != 1) break;
    }
    *width = static_cast<int>(cinfo.output_width);
    *height = static_cast<int>(cinfo.output_height);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

struct PngSource {
    const unsigned char* data;
    size_t len;
    size_t pos;
    char* message;
    size_t messageLen;
};

void pngRead(png_structp png, png_bytep out, png_size_t n) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    // Comparing with the bytes left, rather than adding n to pos, cannot overflow because pos
    // never exceeds len.
    if (n > src->len - src->pos) png_error(png, "data ends early");
    std::memcpy(out, src->data + src->pos, n);
    src->pos += n;
}

void pngError(png_structp png, png_const_charp msg) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    // The source is null until png_set_read_fn has run; an earlier error keeps the general message
    // written at the start of decodePngRgba.
    if (src) std::snprintf(src->message, src->messageLen, "bad PNG data: %s", msg);
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// Every colour type and depth to 8-bit RGBA, without gamma changes (16-bit samples are
// scaled, grey is copied into all three channels). Kept free of C++ objects with
// destructors: a decoding error long-jumps back into it.
bool decodePngRgba(const unsigned char* data, size_t len, std::vector<unsigned char>* out,
                   std::vector<png_bytep>* rows, int* width, int* height, bool* hasAlpha, char* message,
                   size_t messageLen) {
    PngSource src{data, len, 0, message, messageLen};
    std::snprintf(message, messageLen, "bad PNG data");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &src, pngRead);
    // Must precede png_read_info, so that an oversized header is rejected while it is being read.
    png_set_user_limits(png, Image::kMaxSide, Image::kMaxSide);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colorType = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colorType, nullptr, nullptr, nullptr);
    // zlib packs at most about 1032 bytes into one, so a short file cannot hold a big picture:
    // refuse it before allocating for it.
    const double rawRow = (static_cast<double>(w) * png_get_channels(png, info) * depth + 7.0) / 8.0 + 1.0;
    // For example, a 1000x1000 8-bit RGBA picture has about 4001875 raw bytes by this estimate, so
    // a file of 3578 bytes is refused and one of 3579 passes.
    if (rawRow * h > static_cast<double>(len) * 1100.0 + 65536.0) {
        std::snprintf(message, messageLen, "PNG of %ux%u cannot fit in %zu bytes", w, h, len);
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    const bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    *hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || trns;
    // The conversions from here on only register work for libpng; png_read_update_info then
    // applies them to the row layout. Together they bring each colour type to four 8-bit channels,
    // with a filler of 255 where the source has no alpha.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (trns) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!*hasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const size_t row = static_cast<size_t>(w) * 4;
    // The buffer is sized for exactly 4 bytes a pixel, so any other row size would make libpng
    // write outside its row.
    if (w == 0 || h == 0 || png_get_rowbytes(png, info) != row) {
        std::snprintf(message, messageLen, "PNG of %ux%u refused", w, h);
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    try {
        out->assign(row * h, 0);
        rows->resize(h);
    } catch (const std::bad_alloc&) {
        std::snprintf(message, messageLen, "no memory for a PNG of %ux%u", w, h);
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // The row pointers point into out, which must not be resized until the image has been read.
    for (png_uint_32 y = 0; y < h; ++y) (*rows)[y] = out->data() + row * y;
    png_read_image(png, rows->data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

}  // namespace

// Looks only at the leading signature bytes. PVR-family data comes back as Unknown and is
// recognised separately in initWithImageData.
Image::Format Image::detectFormat(const unsigned char* data, size_t len) {
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!data) return Format::Unknown;
    if (len >= 8 && std::memcmp(data, png, 8) == 0) return Format::PNG;
    if (len >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::JPEG;
    return Format::Unknown;
}

std::vector<unsigned char> Image::takeData() {
    std::vector<unsigned char> out;
    // Swapping hands the pixels over without a copy, and must come before reset, which would free
    // them.
    out.swap(m_data);
    reset();
    return out;
}

void Image::reset() {
    m_data.clear();
    m_data.shrink_to_fit();
    m_width = m_height = 0;
    m_hasAlpha = m_premultiplied = false;
    m_format = Format::Unknown;
    m_error.clear();
}

// Always returns false so that callers can write "return fail(...)". The text must not be m_error
// itself, because reset clears it before the assignment.
bool Image::fail(const std::string& why) {
    reset();
    m_error = why;
    return false;
}

bool Image::initWithImageData(const unsigned char* data, size_t len) {
    reset();
    switch (detectFormat(data, len)) {
        case Format::PNG:
            return decodePng(data, len);
        case Format::JPEG:
            return decodeJpeg(data, len);
        default:
            if (isPvrFamilyData(data, len)) {
                std::string why;
                // On failure, fail also wipes whatever the decoder had already put into this
                // image.
                return decodePvrFamily(data, len, *this, why) || fail(why);
            }
            return fail("unknown image format");
    }
}

bool Image::initWithImageFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!FileUtils::getInstance()->getFileBytes(path, bytes) || bytes.empty())
        return fail("cannot read " + path);
    if (!initWithImageData(bytes.data(), bytes.size())) {
        // Adds the path to the reason already stored, giving for example "unknown image format
        // (a.bin)".
        m_error += " (" + path + ")";
        return false;
    }
    return true;
}

bool Image::initWithRawData(const unsigned char* rgba, size_t len, int width, int height, bool hasAlpha,
                            bool premultiplied) {
    reset();
    if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return fail("bad raw image size");
    // Widened before multiplying, so the product is not computed in int. A 2x3 image needs 24
    // bytes; bytes beyond the need are ignored.
    const size_t need = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (len < need) return fail("raw image data too short");
    m_data.assign(rgba, rgba + need);
    m_width = width;
    m_height = height;
    m_hasAlpha = hasAlpha;
    m_premultiplied = premultiplied;
    m_format = Format::RawData;
    return true;
}

bool Image::decodePng(const unsigned char* data, size_t len) {
    char message[256];
    int w = 0, h = 0;
    bool alpha = false;
    // Owned here rather than in decodePngRgba, so a long jump inside that function does not skip
    // its destructor.
    std::vector<png_bytep> rows;
    if (!decodePngRgba(data, len, &m_data, &rows, &w, &h, &alpha, message, sizeof message))
        return fail(message);
    if (alpha) {
        for (size_t i = 0; i + 3 < m_data.size(); i += 4) {
            const unsigned a = m_data[i + 3];
            if (a == 255) continue;
            // Premultiplies with rounding to the nearest value: a channel of 200 at alpha 128
            // gives (25600 + 127) / 255 = 100. Alpha 0 turns the colour to 0, and alpha 255 would
            // change nothing, hence the skip above.
            for (int c = 0; c < 3; ++c)
                m_data[i + c] = static_cast<unsigned char>((m_data[i + c] * a + 127) / 255);
        }
    }
    m_width = w;
    m_height = h;
    m_hasAlpha = alpha;
    m_premultiplied = alpha;
    m_format = Format::PNG;
    return true;
}

bool Image::decodeJpeg(const unsigned char* data, size_t len) {
    // The extra 32 bytes leave room for the "bad JPEG data: " prefix before a library message of
    // full length.
    char message[JMSG_LENGTH_MAX + 32];
    int w = 0, h = 0;
    if (!decodeJpegRgba(data, len, &m_data, &w, &h, message, sizeof message)) return fail(message);
    m_width = w;
    m_height = h;
    m_hasAlpha = false;
    m_premultiplied = false;
    m_format = Format::JPEG;
    return true;
}

bool Image::saveToFile(const std::string& path) const {
    if (m_data.empty()) return false;
    // Passes the stored bytes on as they are, so premultiplied colours are not divided back by
    // alpha here.
    return gl::writePngRgba(path, m_width, m_height, m_data.data(), static_cast<size_t>(m_width) * 4);
}

}  // namespace eng
