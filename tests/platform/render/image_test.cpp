/*
 * Builds PNG and JPEG bytes in memory, decodes them with eng::Image and compares size, flags and
 * pixels with known values. The good input comes from the encoders in testsupport; the bad input
 * is made from it by cutting it short, changing bytes or rewriting the header. decode() passes a
 * byte string to the image, and px() and expectPixel() then read the RGBA result, so they may run
 * only after a successful decode. A refused input must leave the image with no data and width 0,
 * and the tests of bad input rest on that.
 */
#include "engine/Image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>

#include "support/ImageWriter.h"
#include "support/TempDir.h"

using testsupport::PngKind;

namespace {

// 3x2, rows top-down: opaque red, half-transparent green, clear blue / grey, white, black.
std::vector<uint8_t> samplePixels() {
    return {255, 0,   0,   255, 0,   255, 0,   128, 0, 0, 255, 0,
            100, 100, 100, 255, 255, 255, 255, 255, 0, 0, 0,   255};
}

// Rows are stored top-down without padding, four bytes a pixel: in a 3 wide picture (2, 1) is (1 *
// 3 + 2) * 4 = byte 20. Nothing is checked here, so x and y must lie inside a picture that holds
// data.
const unsigned char* px(const eng::Image& img, int x, int y) {
    return img.getData() + (static_cast<size_t>(y) * img.getWidth() + x) * 4;
}

void expectPixel(const eng::Image& img, int x, int y, int r, int g, int b, int a) {
    const unsigned char* p = px(img, x, y);
    EXPECT_EQ(p[0], r) << "at " << x << "," << y;
    EXPECT_EQ(p[1], g) << "at " << x << "," << y;
    EXPECT_EQ(p[2], b) << "at " << x << "," << y;
    EXPECT_EQ(p[3], a) << "at " << x << "," << y;
}

// Rewrites the IHDR's width and height and its CRC, so the header claims another size.
std::string withClaimedSize(std::string png, uint32_t w, uint32_t h) {
    // PNG stores its numbers with the high byte first: 100000 becomes 00 01 86 A0.
    auto put32 = [&](size_t at, uint32_t v) {
        png[at] = char(v >> 24);
        png[at + 1] = char(v >> 16);
        png[at + 2] = char(v >> 8);
        png[at + 3] = char(v);
    };
    // The width follows 8 signature bytes, 4 length bytes and the 4 letters IHDR, hence 16; the
    // height is the next four bytes.
    put32(16, w);
    put32(20, h);
    // The checksum covers the chunk type and its 13 data bytes, 17 from offset 12, and is stored
    // right behind them at 29. It must be computed after both sizes are written; with a stale one
    // the decoder could refuse the file for its checksum and the claimed size would go untested.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
    put32(29, static_cast<uint32_t>(crc));
    return png;
}

bool decode(eng::Image& img, const std::string& bytes) {
    return img.initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

}  // namespace

TEST(Image, PngOfEveryColourTypeDecodesToRgba) {
    struct Case {
        PngKind kind;
        const char* what;
        bool alpha;
    } cases[] = {
        {PngKind::RGBA, "rgba", true},
        {PngKind::RGB, "rgb", false},
        {PngKind::Gray, "grey", false},
        {PngKind::GrayAlpha, "grey+alpha", true},
        {PngKind::Palette, "palette+tRNS", true},
        {PngKind::RGBA16, "rgba16", true},
    };
    // A failed decode ends the whole test, because the pixel checks below would read through a
    // null pointer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Image img;
        ASSERT_TRUE(decode(img, testsupport::encodePng(3, 2, samplePixels(), c.kind))) << img.error();
        EXPECT_EQ(img.getFileType(), eng::Image::Format::PNG);
        EXPECT_EQ(img.getWidth(), 3);
        EXPECT_EQ(img.getHeight(), 2);
        EXPECT_EQ(img.getDataLen(), 3u * 2u * 4u);
        EXPECT_EQ(img.hasAlpha(), c.alpha);
        EXPECT_EQ(img.isPremultipliedAlpha(), c.alpha);
        // The grey kinds are expected to turn the red pixel into 255, 255, 255, so their grey
        // value is the red byte and not a weighted sum of the three colours.
        const bool grey = c.kind == PngKind::Gray || c.kind == PngKind::GrayAlpha;
        // Bottom row is opaque everywhere: the values come through as written.
        expectPixel(img, 0, 1, 100, 100, 100, 255);
        expectPixel(img, 1, 1, 255, 255, 255, 255);
        expectPixel(img, 0, 0, 255, grey ? 255 : 0, grey ? 255 : 0, 255);
        if (c.alpha && !grey) {
            // Premultiplied: half-transparent green keeps half its green, clear blue is all 0.
            expectPixel(img, 1, 0, 0, 128, 0, 128);
            expectPixel(img, 2, 0, 0, 0, 0, 0);
        } else if (!c.alpha && !grey) {
            // Without an alpha channel the transparency is dropped and the colours stay whole:
            // half-transparent green comes back as 0, 255, 0, 255.
            expectPixel(img, 1, 0, 0, 255, 0, 255);
            expectPixel(img, 2, 0, 0, 0, 255, 255);
        }
    }
}

TEST(Image, JpegDecodesToOpaqueRgba) {
    // 16x8: left half red, right half blue; blocks are 8x8, so each half is one flat block.
    std::vector<uint8_t> pix = testsupport::solidRgba(16, 8, 255, 0, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 8; x < 16; ++x) {
            // Only red and blue change; green stays 0 and alpha 255 from the solid fill.
            uint8_t* p = &pix[(y * 16 + x) * 4];
            p[0] = 0;
            p[2] = 255;
        }
    eng::Image img;
    ASSERT_TRUE(decode(img, testsupport::encodeJpeg(16, 8, pix))) << img.error();
    EXPECT_EQ(img.getFileType(), eng::Image::Format::JPEG);
    EXPECT_EQ(img.getWidth(), 16);
    EXPECT_EQ(img.getHeight(), 8);
    EXPECT_FALSE(img.hasAlpha());
    EXPECT_FALSE(img.isPremultipliedAlpha());
    // Both samples lie inside a flat block, and the limits are loose because JPEG is lossy.
    const unsigned char* red = px(img, 2, 3);
    EXPECT_GT(red[0], 240);
    EXPECT_LT(red[2], 20);
    EXPECT_EQ(red[3], 255);
    const unsigned char* blue = px(img, 13, 5);
    EXPECT_LT(blue[0], 20);
    EXPECT_GT(blue[2], 240);

    // The source pixels are 90, 0, 0, yet about 90 is expected in all three channels: the single
    // grey channel of the file is spread over red, green and blue.
    eng::Image grey;
    ASSERT_TRUE(
        decode(grey, testsupport::encodeJpeg(8, 8, testsupport::solidRgba(8, 8, 90, 0, 0), 95, true)));
    const unsigned char* g = px(grey, 4, 4);
    EXPECT_NEAR(g[0], 90, 2);
    EXPECT_EQ(g[0], g[1]);
    EXPECT_EQ(g[1], g[2]);
}

TEST(Image, ReadsFilesAndSavesPng) {
    testsupport::TempDir dir;
    ASSERT_TRUE(testsupport::writeFile(
        dir.file("a.wen"), testsupport::encodeJpeg(8, 8, testsupport::solidRgba(8, 8, 0, 255, 0))));
    eng::Image img;
    // The game's .wen pictures are JPEG data under another name: the bytes decide.
    ASSERT_TRUE(img.initWithImageFile(dir.file("a.wen"))) << img.error();
    EXPECT_EQ(img.getWidth(), 8);
    EXPECT_GT(px(img, 3, 3)[1], 240);

    // PNG is lossless and this picture is opaque, so the pixels read back must match byte for
    // byte, even though they first came from a JPEG.
    ASSERT_TRUE(img.saveToFile(dir.file("back.png")));
    eng::Image back;
    ASSERT_TRUE(back.initWithImageFile(dir.file("back.png"))) << back.error();
    EXPECT_EQ(back.getWidth(), 8);
    EXPECT_EQ(0, std::memcmp(back.getData(), img.getData(), img.getDataLen()));

    // Reuses the image that still holds the 8x8 picture: a failed load must drop the old pixels
    // too. This has to come after the memcmp, which needs them.
    EXPECT_FALSE(img.initWithImageFile(dir.file("missing.png")));
    EXPECT_EQ(img.getData(), nullptr);
    EXPECT_EQ(img.getWidth(), 0);
    EXPECT_NE(img.error().find("missing.png"), std::string::npos);
}

TEST(Image, BadDataIsRefusedCleanly) {
    const std::string png = testsupport::encodePng(16, 16, testsupport::solidRgba(16, 16, 1, 2, 3));
    const std::string jpeg = testsupport::encodeJpeg(16, 16, testsupport::solidRgba(16, 16, 1, 2, 3));
    std::string badCrc = png;
    badCrc[40] ^= 0x55;  // inside the image data chunk
    std::string jpegHuge = jpeg;
    // Baseline SOF0: FF C0, length, precision, height, width.
    const size_t sof = jpegHuge.find("\xFF\xC0", 2);
    ASSERT_NE(sof, std::string::npos);
    // After the two marker bytes come two of length and one of precision, so the height is in
    // bytes 5 and 6; these writes make it 65535.
    jpegHuge[sof + 5] = char(0xFF);
    jpegHuge[sof + 6] = char(0xFF);
    // The cuts fall at chosen places: 8 bytes are just the PNG signature, 20 end between the width
    // and the height, and 3 end inside the JPEG's opening markers. A 4000x4000 picture needs
    // 64,000,000 bytes as RGBA, far more than deflate, at roughly 1000 to 1, can unpack from a few
    // hundred.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"garbage", "this is not a picture at all"},
        {"png signature only", png.substr(0, 8)},
        {"png cut in the header", png.substr(0, 20)},
        {"png cut in the data", png.substr(0, png.size() / 2)},
        {"png with a bad checksum", badCrc},
        {"png claiming 100000x100000", withClaimedSize(png, 100000, 100000)},
        {"png claiming 0x16", withClaimedSize(png, 0, 16)},
        {"png claiming 4000x4000 in a few hundred bytes", withClaimedSize(png, 4000, 4000)},
        {"jpeg signature only", jpeg.substr(0, 3)},
        {"jpeg cut in the header", jpeg.substr(0, 40)},
        {"jpeg claiming 65535x65535", jpegHuge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Image img;
        EXPECT_FALSE(decode(img, c.bytes));
        EXPECT_EQ(img.getData(), nullptr);
        EXPECT_EQ(img.getWidth(), 0);
        EXPECT_FALSE(img.error().empty());
    }
    eng::Image img;
    EXPECT_FALSE(img.initWithImageData(nullptr, 10));
    // A JPEG whose scan data ends early still gives a picture of the declared size (libjpeg
    // pads what is missing), without reading past the end.
    std::vector<uint8_t> noise(64 * 64 * 4);
    uint32_t seed = 12345;
    // A fixed seed gives the same noise on each run. Noise packs badly, which makes the file long
    // enough for half of it to end in the scan data and not in the headers; the size check below
    // guards that.
    for (uint8_t& b : noise) b = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
    const std::string big = testsupport::encodeJpeg(64, 64, noise);
    ASSERT_GT(big.size(), 4000u);
    EXPECT_TRUE(decode(img, big.substr(0, big.size() / 2))) << img.error();
    EXPECT_EQ(img.getWidth(), 64);
}

TEST(Image, LargeButWellPackedPicturesStillDecode) {
    // A flat 1024x1024 picture packs into a few kilobytes, close to zlib's best ratio: the
    // size check against the file length must let it through.
    const std::string png = testsupport::encodePng(1024, 1024, testsupport::solidRgba(1024, 1024, 9, 8, 7));
    // The decoded pixels take 1024 * 1024 * 4 = 4,194,304 bytes, over 100 times the largest file
    // size accepted here.
    ASSERT_LT(png.size(), 40000u);
    eng::Image img;
    ASSERT_TRUE(decode(img, png)) << img.error() << " (" << png.size() << " bytes)";
    EXPECT_EQ(img.getWidth(), 1024);
    expectPixel(img, 1023, 1023, 9, 8, 7, 255);
    // This picture has far fewer pixels than the one just accepted, so it is the width of 4097
    // that is refused, not the area.
    EXPECT_FALSE(decode(img, testsupport::encodePng(4097, 1, testsupport::solidRgba(4097, 1, 0, 0, 0))));
}

TEST(Image, RawDataIsTakenAsIsAndCheckedForLength) {
    // The same pixels as in the PNG test, but raw input is not premultiplied on the way in: the
    // green stays 255 beside its alpha of 128.
    const std::vector<uint8_t> rgba = samplePixels();
    eng::Image img;
    ASSERT_TRUE(img.initWithRawData(rgba.data(), rgba.size(), 3, 2, true, false));
    EXPECT_EQ(img.getFileType(), eng::Image::Format::RawData);
    expectPixel(img, 1, 0, 0, 255, 0, 128);  // not premultiplied: as given
    // 3 * 2 * 4 = 24 bytes are needed and 23 are offered. The negative width must be caught before
    // the size is worked out, as it would turn into a huge unsigned number.
    EXPECT_FALSE(img.initWithRawData(rgba.data(), rgba.size() - 1, 3, 2, true, false));
    EXPECT_FALSE(img.initWithRawData(rgba.data(), rgba.size(), -3, 2, true, false));
}

TEST(Image, MutatedFilesNeverReadOutOfBounds) {
    // Bytes of valid pictures with a few bytes changed: each decode fails cleanly or yields a
    // consistent picture (the sanitizer build checks every access).
    std::vector<uint8_t> noise(24 * 16 * 4);
    uint32_t seed = 7;
    // One generator feeds both the noise and the changes below, so adding or removing a draw
    // shifts every later one and with it the whole set of mutated files.
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (uint8_t& b : noise) b = static_cast<uint8_t>(next() >> 24);
    std::vector<uint8_t> fewColours = noise;  // at most 16 of them, for the palette
    // Keeps only the top bit, so each of the four channels is 0 or 128: 2^4 = 16 colours.
    for (uint8_t& b : fewColours) b &= 0x80;
    const std::string sources[] = {
        testsupport::encodePng(24, 16, noise, PngKind::RGBA),
        testsupport::encodePng(24, 16, fewColours, PngKind::Palette),
        testsupport::encodeJpeg(24, 16, noise),
    };
    int decoded = 0, refused = 0;
    for (const std::string& src : sources) {
        for (int round = 0; round < 300; ++round) {
            std::string bytes = src;
            const int flips = 1 + static_cast<int>(next() % 4);
            for (int f = 0; f < flips; ++f) bytes[next() % bytes.size()] = static_cast<char>(next() >> 24);
            // Every seventh round also cuts the file, possibly down to nothing.
            if (round % 7 == 0) bytes.resize(next() % bytes.size());
            eng::Image img;
            if (decode(img, bytes)) {
                ++decoded;
                // Widened before multiplying, so that the product cannot overflow an int whatever
                // size a changed header claims.
                ASSERT_EQ(img.getDataLen(), static_cast<size_t>(img.getWidth()) * img.getHeight() * 4);
                ASSERT_LE(img.getWidth(), eng::Image::kMaxSide);
            } else {
                ++refused;
                ASSERT_EQ(img.getData(), nullptr);
            }
        }
    }
    // Both outcomes must occur: with none refused the changes would be harmless, and with none
    // decoded the checks on a surviving picture would not have run.
    EXPECT_GT(refused, 0);
    EXPECT_GT(decoded, 0);
}
