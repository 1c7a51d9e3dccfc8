#include "engine/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h wants FILE and size_t declared first.
#include <jpeglib.h>

#include "engine/FileUtils.h"
#include "gl/EglContext.h"

namespace eng {
namespace {

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void jpegSilence(j_common_ptr, int) {}

// Kept free of C++ objects with destructors: a decoding error long-jumps back into it.
bool decodeJpegRgba(const unsigned char* data, size_t len, std::vector<unsigned char>* out, int* width,
                    int* height, char* message, size_t messageLen) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegSilence;
    err.message[0] = 0;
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
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    const size_t row = static_cast<size_t>(cinfo.output_width) * 4;
    out->assign(row * cinfo.output_height, 0);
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

}  // namespace

Image::Format Image::detectFormat(const unsigned char* data, size_t len) {
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!data) return Format::Unknown;
    if (len >= 8 && std::memcmp(data, png, 8) == 0) return Format::PNG;
    if (len >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::JPEG;
    return Format::Unknown;
}

void Image::reset() {
    m_data.clear();
    m_data.shrink_to_fit();
    m_width = m_height = 0;
    m_hasAlpha = m_premultiplied = false;
    m_format = Format::Unknown;
    m_error.clear();
}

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
            return fail("unknown image format");
    }
}

bool Image::initWithImageFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!FileUtils::getInstance()->getFileBytes(path, bytes) || bytes.empty()) return fail("cannot read " + path);
    if (!initWithImageData(bytes.data(), bytes.size())) {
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
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, data, len)) {
        std::string why = std::string("bad PNG data: ") + img.message;
        png_image_free(&img);
        return fail(why);
    }
    if (img.width == 0 || img.height == 0 || img.width > static_cast<png_uint_32>(kMaxSide) ||
        img.height > static_cast<png_uint_32>(kMaxSide)) {
        std::string why = "PNG of " + std::to_string(img.width) + "x" + std::to_string(img.height) + " refused";
        png_image_free(&img);
        return fail(why);
    }
    const bool alpha = (img.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    img.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, pixels.data(), 0, nullptr)) {
        std::string why = std::string("bad PNG data: ") + img.message;
        png_image_free(&img);
        return fail(why);
    }
    if (alpha) {
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
            const unsigned a = pixels[i + 3];
            if (a == 255) continue;
            for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<unsigned char>((pixels[i + c] * a + 127) / 255);
        }
    }
    m_data.swap(pixels);
    m_width = static_cast<int>(img.width);
    m_height = static_cast<int>(img.height);
    m_hasAlpha = alpha;
    m_premultiplied = alpha;
    m_format = Format::PNG;
    return true;
}

bool Image::decodeJpeg(const unsigned char* data, size_t len) {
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
    return gl::writePngRgba(path, m_width, m_height, m_data.data(), static_cast<size_t>(m_width) * 4);
}

}  // namespace eng
