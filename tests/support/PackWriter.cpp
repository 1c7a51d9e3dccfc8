/*
 * Builds image-pack fixtures in memory by appending bytes to a std::string, shifting integers out
 * one byte at a time so the host's byte order has no effect. encodeBui lays out a frame table,
 * while encodePvr puts a 52-byte header before the pixels. encodePvrCcz passes that result through
 * wrapCcz, which sets a 16-byte header before a zlib stream. No state is kept between calls.
 */
#include "support/PackWriter.h"

#include <zlib.h>

#include <algorithm>

namespace testsupport {
namespace {

void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::string& out, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>(u >> 8));
}
void putBE32(std::string& out, uint32_t v) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// The stored length counts the zero padding, which is at least one byte. With field 0, "ab" gives
// length 3 and one zero; with field 8 it gives length 8 and six zeros. A name too long for the
// field widens it and is not cut.
void putName(std::string& out, const std::string& name, size_t field) {
    size_t len = std::max(field, name.size() + 1);
    put32(out, static_cast<uint32_t>(len));
    out += name;
    out.append(len - name.size(), '\0');
}

}  // namespace

BuiFrame buiFrame(const std::string& name, int x, int y, int w, int h) {
    BuiFrame f;
    f.name = name;
    f.x = static_cast<int16_t>(x);
    f.y = static_cast<int16_t>(y);
    f.width = f.fullWidth = static_cast<int16_t>(w);
    f.height = f.fullHeight = static_cast<int16_t>(h);
    return f;
}

std::string encodeBui(const std::vector<BuiFrame>& frames, int squareSize, const std::string& image,
                      int32_t headerA, int32_t headerB, size_t nameField) {
    std::string out;
    putName(out, image, nameField);
    put32(out, static_cast<uint32_t>(headerA));
    put32(out, static_cast<uint32_t>(headerB));
    put32(out, static_cast<uint32_t>(squareSize));
    put32(out, static_cast<uint32_t>(frames.size()));
    for (const BuiFrame& f : frames) {
        putName(out, f.name, nameField);
        put16(out, f.x);
        put16(out, f.y);
        put32(out, 0);
        put16(out, f.offsetX);
        put16(out, f.offsetY);
        put16(out, f.width);
        put16(out, f.height);
        put16(out, f.fullWidth);
        put16(out, f.fullHeight);
    }
    return out;
}

std::string encodePvr(int width, int height, const std::vector<uint8_t>& rgba, bool premultiplied) {
    std::string out;
    put32(out, 0x03525650u);
    put32(out, premultiplied ? 2u : 0u);
    out += std::string("rgba", 4);
    out.push_back(8), out.push_back(8), out.push_back(8), out.push_back(8);
    put32(out, 0);  // colour space
    put32(out, 0);  // channel type
    put32(out, static_cast<uint32_t>(height));
    put32(out, static_cast<uint32_t>(width));
    put32(out, 1);  // depth
    put32(out, 1);  // surfaces
    put32(out, 1);  // faces
    put32(out, 1);  // mip levels
    put32(out, 0);  // metadata
    out.append(reinterpret_cast<const char*>(rgba.data()), rgba.size());
    return out;
}

std::string wrapCcz(const std::string& bytes) {
    // compressBound gives the worst-case size for the buffer; compress then overwrites size with
    // the length really used, and the resize below drops the unused tail.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             static_cast<uLong>(bytes.size()));
    packed.resize(size);
    std::string out = "CCZ!";
    out.push_back(0), out.push_back(0);  // zlib
    out.push_back(0), out.push_back(2);  // version
    put32(out, 0);
    // The unpacked length is big-endian, unlike the little-endian numbers of the PVR header: 300
    // becomes 00 00 01 2C.
    putBE32(out, static_cast<uint32_t>(bytes.size()));
    return out + packed;
}

std::string encodePvrCcz(int width, int height, const std::vector<uint8_t>& rgba, bool premultiplied) {
    return wrapCcz(encodePvr(width, height, rgba, premultiplied));
}

}  // namespace testsupport
