#pragma once
// Decoded pictures: PNG (libpng) and JPEG (libjpeg) from memory or from a file, always
// turned into RGBA8888 rows top-down. PNGs with alpha come out premultiplied, as the
// textures made from them are blended.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Image {
public:
    enum class Format { Unknown, PNG, JPEG, RawData };

    // Larger pictures are refused rather than allocated (a phone's textures stop at 4096).
    static constexpr int kMaxSide = 4096;

    Image() = default;

    // Detects the format from the first bytes; false (and an empty image) on anything it
    // cannot decode, truncated or corrupt data included.
    bool initWithImageData(const unsigned char* data, size_t len);
    // Reads the file whole (through the engine's file utility when the path is relative).
    bool initWithImageFile(const std::string& path);
    // Takes RGBA8888 rows as they are; `premultiplied` says what the caller already did.
    bool initWithRawData(const unsigned char* rgba, size_t len, int width, int height, bool hasAlpha,
                         bool premultiplied);

    // Writes the picture as a PNG (the pixels as stored, premultiplied or not).
    bool saveToFile(const std::string& path) const;

    // Hands the pixels over (to an upload made later) and leaves the image empty.
    std::vector<unsigned char> takeData();

    const unsigned char* getData() const { return m_data.empty() ? nullptr : m_data.data(); }
    size_t getDataLen() const { return m_data.size(); }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool hasAlpha() const { return m_hasAlpha; }
    bool isPremultipliedAlpha() const { return m_premultiplied; }
    int getBitsPerComponent() const { return 8; }
    Format getFileType() const { return m_format; }
    // Why the last init failed; empty after a success.
    const std::string& error() const { return m_error; }

    static Format detectFormat(const unsigned char* data, size_t len);

private:
    bool decodePng(const unsigned char* data, size_t len);
    bool decodeJpeg(const unsigned char* data, size_t len);
    void reset();
    bool fail(const std::string& why);

    std::vector<unsigned char> m_data;
    int m_width = 0;
    int m_height = 0;
    bool m_hasAlpha = false;
    bool m_premultiplied = false;
    Format m_format = Format::Unknown;
    std::string m_error;
};

}  // namespace eng
