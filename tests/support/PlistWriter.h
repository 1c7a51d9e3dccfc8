#pragma once
// Writer of particle-system fixtures: an XML property list with one top dictionary of
// numbers (written as <real>) and strings, and the text of an embedded texture.

#include <map>
#include <string>

namespace testsupport {

std::string encodeParticlePlist(const std::map<std::string, double>& numbers,
                                const std::map<std::string, std::string>& strings = {});

// "textureImageData" text: the picture's bytes, packed as asked, in base64.
enum class PictureWrap { None, Gzip, Zlib };
std::string encodeEmbeddedPicture(const std::string& bytes, PictureWrap wrap);

}  // namespace testsupport
