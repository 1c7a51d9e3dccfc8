/*
 * Checks that Image decodes PVR files, bare or inside a CCZ envelope, to the exact pixel bytes
 * that were encoded, and that it refuses damaged ones. Broken inputs are made by cutting or
 * patching valid files, so each one fails for a single known reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "support/PackWriter.h"

// Own names: the folder's sources are compiled together.
namespace platform_render_pvr_image_test {

namespace {

const unsigned char* bytes(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

std::vector<uint8_t> checker() {
    // 2 x 2: red, green / blue, half-transparent white.
    return {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 128, 128, 128, 128};
}

}  // namespace

TEST(PvrImage, CczWrappedPvrDecodesToTheSameRows) {
    const std::vector<uint8_t> px = checker();
    // Four combinations: envelope or none, premultiplied or not. The same bytes are expected from
    // all of them, so the premultiplied flag is only reported and the colours are not multiplied
    // or divided.
    for (bool wrapped : {false, true}) {
        for (bool premultiplied : {false, true}) {
            const std::string file = wrapped ? testsupport::encodePvrCcz(2, 2, px, premultiplied)
                                             : testsupport::encodePvr(2, 2, px, premultiplied);
            eng::Image image;
            ASSERT_TRUE(image.initWithImageData(bytes(file), file.size())) << image.error();
            EXPECT_EQ(image.getWidth(), 2);
            EXPECT_EQ(image.getHeight(), 2);
            EXPECT_TRUE(image.hasAlpha());
            EXPECT_EQ(image.isPremultipliedAlpha(), premultiplied);
            // Must hold before the next line builds a range from the pointer and length.
            ASSERT_EQ(image.getDataLen(), px.size());
            EXPECT_EQ(std::vector<uint8_t>(image.getData(), image.getData() + image.getDataLen()), px);
        }
    }
}

TEST(PvrImage, BrokenFilesAreRefusedWithoutReadingPastThem) {
    const std::vector<uint8_t> px = checker();
    const std::string pvr = testsupport::encodePvr(2, 2, px);
    std::string cczBadLength = testsupport::wrapCcz(pvr);
    // Byte 15 is the lowest byte of the envelope's big-endian length. The stream stays intact, so
    // only the comparison with the inflated size can catch this.
    cczBadLength[15] = static_cast<char>(cczBadLength[15] + 1);  // claims one byte more than inflates
    std::string cczCorrupt = testsupport::wrapCcz(pvr);
    // The envelope's header takes 16 bytes; starting at 20 keeps it and the first bytes of the
    // stream valid, so the failure comes from inflating.
    for (size_t i = 20; i < cczCorrupt.size(); ++i) cczCorrupt[i] = static_cast<char>(cczCorrupt[i] ^ 0x5A);
    std::string cczOtherCompression = testsupport::wrapCcz(pvr);
    // Changes the envelope's compression type while the stream remains ordinary zlib data.
    cczOtherCompression[5] = 2;
    std::string hugeMeta = pvr;
    hugeMeta[48] = hugeMeta[49] = hugeMeta[50] = static_cast<char>(0xFF);
    std::string hugeSize = pvr;
    hugeSize[26] = 1;  // height 65538
    std::string compressed = pvr;
    // These are the upper four bytes of the 64-bit pixel format. When they are zero, the format is
    // a number from a list instead of channel names with bit counts.
    compressed[12] = compressed[13] = compressed[14] = compressed[15] = 0;  // PVRTC-style format word
    // The cuts fall inside the pixels, right after the 52-byte header, inside that header, and
    // inside or right after the envelope's header. The last case inflates correctly and must be
    // refused for the 100 bytes found inside.
    const struct {
        const char* what;
        std::string data;
    } cases[] = {
        {"pixels cut short", pvr.substr(0, pvr.size() - 1)},
        {"header only", pvr.substr(0, 52)},
        {"header cut short", pvr.substr(0, 40)},
        {"envelope cut short", testsupport::wrapCcz(pvr).substr(0, 30)},
        {"envelope header only", testsupport::wrapCcz(pvr).substr(0, 16)},
        {"inflated length wrong", cczBadLength},
        {"corrupt stream", cczCorrupt},
        {"unknown compression", cczOtherCompression},
        {"metadata past the end", hugeMeta},
        {"picture too large", hugeSize},
        {"compressed pixel format", compressed},
        {"envelope around garbage", testsupport::wrapCcz(std::string(100, 'x'))},
    };
    for (const auto& c : cases) {
        // A fresh image for each case, so an error text or null data cannot be left over from the
        // one before.
        eng::Image image;
        EXPECT_FALSE(image.initWithImageData(bytes(c.data), c.data.size())) << c.what;
        EXPECT_FALSE(image.error().empty()) << c.what;
        EXPECT_EQ(image.getData(), nullptr) << c.what;
    }
}

}  // namespace platform_render_pvr_image_test
