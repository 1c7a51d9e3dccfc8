/*
 * Encodes RGBA pixels as PNG or JPEG bytes in memory, through libpng and libjpeg. Input is four
 * bytes per pixel, rows top-down without padding, whatever the output format, and each encoder
 * picks the channels it needs row by row. encodePng has libpng append to a string through
 * callbacks, while encodeJpeg lets libjpeg allocate the buffer and copies it out. The caller must
 * supply width x height x 4 bytes, as solidRgba builds them.
 */
#include "ImageWriter.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace testsupport {
namespace {

// libpng calls this repeatedly in file order; the io pointer is the string handed to
// png_set_write_fn.
void pngAppend(png_structp png, png_bytep data, png_size_t len) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), len);
}
void pngFlush(png_structp) {}
// The fixtures are ours and always valid: a writer error is a broken test, stop loudly.
void pngError(png_structp, png_const_charp msg) {
    // libpng requires that an error handler does not return. Aborting meets that, so encodePng
    // needs no setjmp.
    std::fprintf(stderr, "encodePng: %s\n", msg);
    std::abort();
}
void pngWarning(png_structp, png_const_charp) {}

}  // namespace

std::vector<uint8_t> solidRgba(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    return px;
}

// Gray and GrayAlpha take the red channel as the grey value, with no weighting of colours; RGB and
// Gray drop the alpha.
std::string encodePng(int width, int height, const std::vector<uint8_t>& rgba, PngKind kind) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, pngAppend, pngFlush);

    int colorType = PNG_COLOR_TYPE_RGBA, channels = 4, depth = 8;
    switch (kind) {
        case PngKind::RGBA:
            break;
        case PngKind::RGB:
            colorType = PNG_COLOR_TYPE_RGB;
            channels = 3;
            break;
        case PngKind::Gray:
            colorType = PNG_COLOR_TYPE_GRAY;
            channels = 1;
            break;
        case PngKind::GrayAlpha:
            colorType = PNG_COLOR_TYPE_GRAY_ALPHA;
            channels = 2;
            break;
        case PngKind::Palette:
            colorType = PNG_COLOR_TYPE_PALETTE;
            channels = 1;
            break;
        case PngKind::RGBA16:
            depth = 16;
            break;
    }
    png_set_IHDR(png, info, width, height, depth, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);

    // Palette: one entry per distinct RGBA value, in first-seen order.
    std::map<uint32_t, int> index;
    std::vector<png_color> palette;
    // Runs parallel to palette: entry i holds the alpha of colour i.
    std::vector<png_byte> trans;
    if (kind == PngKind::Palette) {
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
            // Red lands in the low byte and alpha in the high one: opaque red is 0xFF0000FF. The
            // row loop must pack its key the same way to find the entry.
            uint32_t key = rgba[i] | rgba[i + 1] << 8 | rgba[i + 2] << 16 | uint32_t(rgba[i + 3]) << 24;
            if (index.count(key)) continue;
            index[key] = static_cast<int>(palette.size());
            palette.push_back({rgba[i], rgba[i + 1], rgba[i + 2]});
            trans.push_back(rgba[i + 3]);
        }
        // The format allows at most 256 entries, so the picture may hold no more distinct RGBA
        // values. Both tables must be set before png_write_info, which writes them out.
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        png_set_tRNS(png, info, trans.data(), static_cast<int>(trans.size()), nullptr);
    }
    png_write_info(png, info);

    // A row 10 pixels wide takes 80 bytes as RGBA16 (10 x 4 x 2) and 10 as Palette.
    const size_t rowBytes = static_cast<size_t>(width) * channels * (depth / 8);
    std::vector<png_byte> row(rowBytes);
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = rgba.data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = src + x * 4;
            png_byte* d = row.data() + static_cast<size_t>(x) * channels * (depth / 8);
            switch (kind) {
                case PngKind::RGBA:
                    std::memcpy(d, p, 4);
                    break;
                case PngKind::RGB:
                    std::memcpy(d, p, 3);
                    break;
                case PngKind::Gray:
                    d[0] = p[0];
                    break;
                case PngKind::GrayAlpha:
                    d[0] = p[0];
                    d[1] = p[3];
                    break;
                case PngKind::Palette: {
                    uint32_t key = p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
                    // The key is found, since the palette pass went over these same pixels.
                    d[0] = static_cast<png_byte>(index[key]);
                    break;
                }
                case PngKind::RGBA16:
                    // Repeating the byte in both halves stretches the range exactly, 0xFF to
                    // 0xFFFF and 0x80 to 0x8080, and makes the byte order irrelevant.
                    for (int c = 0; c < 4; ++c) d[2 * c] = d[2 * c + 1] = p[c];
                    break;
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// The alpha is dropped, and with gray set the red channel alone is used.
std::string encodeJpeg(int width, int height, const std::vector<uint8_t>& rgba, int quality, bool gray) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The standard error manager prints the message and exits the process, so a failed encode does
    // not return.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long memLen = 0;
    // libjpeg allocates and grows this buffer, but destroying the compressor does not release it,
    // hence the free below.
    jpeg_mem_dest(&cinfo, &mem, &memLen);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = gray ? 1 : 3;
    cinfo.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; the quality comes
    // after, or the defaults would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // Sized for three channels; a grey row uses only the first third.
    std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
    // jpeg_write_scanlines advances next_scanline, which serves as the row index too.
    while (cinfo.next_scanline < cinfo.image_height) {
        const uint8_t* src = rgba.data() + static_cast<size_t>(cinfo.next_scanline) * width * 4;
        for (int x = 0; x < width; ++x) {
            if (gray) {
                row[x] = src[x * 4];
            } else {
                std::memcpy(&row[x * 3], src + x * 4, 3);
            }
        }
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Copied only after jpeg_finish_compress, which writes the last bytes and sets the final
    // pointer and length.
    std::string out(reinterpret_cast<const char*>(mem), memLen);
    std::free(mem);
    return out;
}

}  // namespace testsupport
