#pragma once
// PVR textures (versions 2 and 3, uncompressed pixel formats), bare or zlib-wrapped in the
// 16-byte "CCZ!" envelope (".pvr.ccz"). Decoded into RGBA8888 rows top-down like every other
// picture; the premultiplied flag of a version-3 header is kept.

#include <cstddef>
#include <string>

namespace eng {

class Image;

// True when the bytes start like a CCZ envelope or a PVR header.
bool isPvrFamilyData(const unsigned char* data, size_t len);
// Decodes into `out`; false with `error` set on anything unsupported, truncated or corrupt.
bool decodePvrFamily(const unsigned char* data, size_t len, Image& out, std::string& error);

}  // namespace eng
