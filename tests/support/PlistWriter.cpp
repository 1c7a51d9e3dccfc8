/*
 * Produces particle-system fixture text. encodeParticlePlist prints one flat XML dictionary,
 * numbers first and then strings, each group in key order. encodeEmbeddedPicture optionally
 * compresses a picture through deflated and turns it into base64, whose alphabet can stand in a
 * plist string without escaping.
 */
#include "support/PlistWriter.h"

#include <zlib.h>

#include <cstdio>

namespace testsupport {

// Keys and string values are copied verbatim, so they must already be valid XML text.
std::string encodeParticlePlist(const std::map<std::string, double>& numbers,
                                const std::map<std::string, std::string>& strings) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    char value[64];
    for (const auto& [key, v] : numbers) {
        // Six significant digits are kept, so 0.1234567 is written as 0.123457.
        std::snprintf(value, sizeof value, "%.6g", v);
        out += "  <key>" + key + "</key>\n  <real>" + value + "</real>\n";
    }
    for (const auto& [key, v] : strings) out += "  <key>" + key + "</key>\n  <string>" + v + "</string>\n";
    out += "</dict>\n</plist>\n";
    return out;
}

namespace {

std::string deflated(const std::string& in, int windowBits) {
    z_stream s{};
    deflateInit2(&s, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&s, in.size()) + 32, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    s.avail_in = static_cast<uInt>(in.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

}  // namespace

std::string encodeEmbeddedPicture(const std::string& bytes, PictureWrap wrap) {
    // Window bits of 15 select a zlib header; adding 16 makes zlib write a gzip header instead.
    const std::string packed = wrap == PictureWrap::Gzip   ? deflated(bytes, 15 + 16)
                               : wrap == PictureWrap::Zlib ? deflated(bytes, 15)
                                                           : bytes;
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned v = 0;
    int bits = 0;
    for (unsigned char c : packed) {
        v = (v << 8) | c;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += t[(v >> bits) & 63];
        }
    }
    // Leftover bits are filled with zeros on the right: the single byte 0x41 leaves two bits after
    // its first character and ends as "QQ==".
    if (bits > 0) out += t[(v << (6 - bits)) & 63];
    while (out.size() % 4) out += '=';
    return out;
}

}  // namespace testsupport
