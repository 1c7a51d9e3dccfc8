/*
 * Checks the PVR header parser and the size-limited inflater on byte strings in memory, without a
 * GL context. Header tests patch single bytes of a valid file and expect a specific result code
 * for each kind of damage. Inflate tests compress data with zlib first, then feed it back whole,
 * cut, altered or under too small a limit.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "engine/PvrFormat.h"
#include "support/PackWriter.h"

namespace {

// The pointer is valid only while the string lives and is unchanged, so callers pass named
// strings.
const unsigned char* bytes(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Compresses in a single deflate call. The checks are EXPECT because GoogleTest's ASSERT macros
// cannot be used in a function that returns a value.
std::string pack(const std::string& raw, eng::InflateWrap wrap) {
    z_stream zs{};
    // Adding 16 to the window bits makes zlib write a gzip wrapper instead of its own.
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, wrap == eng::InflateWrap::Gzip ? 16 + MAX_WBITS : MAX_WBITS, 8,
                           Z_DEFAULT_STRATEGY),
              Z_OK);
    // deflateBound gives the worst-case size, so one Z_FINISH call is enough to reach
    // Z_STREAM_END; the string is cut to the real length afterwards.
    std::string out(deflateBound(&zs, raw.size()), '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    zs.avail_in = static_cast<uInt>(raw.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

}  // namespace

TEST(PvrFormat, HeaderOfAVersion3File) {
    const std::vector<uint8_t> px(3 * 2 * 4, 7);
    const std::string pvr = testsupport::encodePvr(3, 2, px, /*premultiplied*/ true);
    eng::PvrHeader h;
    ASSERT_EQ(eng::parsePvrHeader(bytes(pvr), pvr.size(), false, h), eng::PvrHeaderResult::Ok);
    EXPECT_EQ(h.version, 3);
    EXPECT_EQ(h.width, 3u);
    EXPECT_EQ(h.height, 2u);
    EXPECT_TRUE(h.premultiplied);
    // The pixel data must run exactly to the end of the file, whatever lies between the header and
    // it.
    EXPECT_EQ(h.dataOffset + h.dataSize, pvr.size());
    EXPECT_GE(h.dataSize, px.size());
}

TEST(PvrFormat, BrokenHeadersAreRefused) {
    const std::string pvr = testsupport::encodePvr(2, 2, std::vector<uint8_t>(16, 1));
    auto with = [&](size_t at, char v) {
        std::string s = pvr;
        s[at] = v;
        return s;
    };
    std::string hugeMeta = pvr;
    // Bytes 48 to 51 hold the metadata size, lowest byte first. Three bytes of 0xFF claim at least
    // 16,777,215 bytes, far more than the file has.
    hugeMeta[48] = hugeMeta[49] = hugeMeta[50] = static_cast<char>(0xFF);
    // A bare 52-byte header claiming one byte of metadata: the data would start at 53, just past
    // the end. This is the tightest case for the bounds check.
    std::string metaOneTooMany = pvr.substr(0, 52);
    metaOneTooMany[48] = 1, metaOneTooMany[49] = metaOneTooMany[50] = metaOneTooMany[51] = 0;
    // Height starts at byte 24 and width at 28, both 2 in the valid file. Setting byte 26 to 1
    // gives a height of 65536 + 2 = 65538; setting byte 29 to 0x10 gives a width of 4096 + 2 =
    // 4098.
    const struct {
        const char* what;
        std::string data;
        eng::PvrHeaderResult want;
    } cases[] = {
        {"empty", "", eng::PvrHeaderResult::NotPvr},
        {"header cut short", pvr.substr(0, 51), eng::PvrHeaderResult::NotPvr},
        {"wrong magic", with(0, 'X'), eng::PvrHeaderResult::NotPvr},
        {"metadata past the end", hugeMeta, eng::PvrHeaderResult::MetadataPastEnd},
        {"metadata one byte past the end", metaOneTooMany, eng::PvrHeaderResult::MetadataPastEnd},
        {"zero height", with(24, 0), eng::PvrHeaderResult::BadSize},
        {"zero width", with(28, 0), eng::PvrHeaderResult::BadSize},
        {"height over the limit", with(26, 1), eng::PvrHeaderResult::BadSize},
        {"width over the limit", with(29, 0x10), eng::PvrHeaderResult::BadSize},
    };
    for (const auto& c : cases) {
        eng::PvrHeader h;
        // Version 2 is allowed here, so a damaged version 3 header must not slip through as the
        // older kind either.
        EXPECT_EQ(eng::parsePvrHeader(bytes(c.data), c.data.size(), true, h), c.want) << c.what;
    }
    eng::PvrHeader h;
    EXPECT_EQ(eng::parsePvrHeader(nullptr, 100, true, h), eng::PvrHeaderResult::NotPvr);
}

TEST(PvrFormat, Version2OnlyWhenAsked) {
    // A 52-byte header plus one four-byte pixel. Unset fields stay zero.
    std::string v2(52 + 4, '\0');
    v2[0] = 52;
    v2[4] = 1, v2[8] = 1;  // 1 x 1
    v2[16] = 0x12;         // RGBA8888
    v2[44] = 'P', v2[45] = 'V', v2[46] = 'R', v2[47] = '!';
    eng::PvrHeader h;
    // The same bytes are parsed twice; only the flag decides whether they count as a PVR file.
    EXPECT_EQ(eng::parsePvrHeader(bytes(v2), v2.size(), false, h), eng::PvrHeaderResult::NotPvr);
    ASSERT_EQ(eng::parsePvrHeader(bytes(v2), v2.size(), true, h), eng::PvrHeaderResult::Ok);
    EXPECT_EQ(h.version, 2);
    EXPECT_EQ(h.format2, 0x12u);
    EXPECT_EQ(h.dataOffset, 52u);
    EXPECT_EQ(h.dataSize, 4u);
}

TEST(PvrFormat, InflateKeepsToItsLimitAndRefusesBadStreams) {
    std::string raw(200000, '\0');
    // The shift changes the pattern every 512 bytes, so misplaced output blocks would not compare
    // equal.
    for (size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<char>((i * 7) ^ (i >> 9));
    for (auto wrap : {eng::InflateWrap::Zlib, eng::InflateWrap::Gzip}) {
        const std::string packed = pack(raw, wrap);
        std::vector<unsigned char> out;
        ASSERT_EQ(eng::inflateBounded(bytes(packed), packed.size(), wrap, raw.size(), out),
                  eng::InflateResult::Ok);
        EXPECT_EQ(std::string(out.begin(), out.end()), raw);

        // The exact size passed above; one byte less must fail. out still holds the earlier result
        // at this point, so the empty check proves it was cleared.
        EXPECT_EQ(eng::inflateBounded(bytes(packed), packed.size(), wrap, raw.size() - 1, out),
                  eng::InflateResult::TooLarge);
        EXPECT_TRUE(out.empty());

        // The wrapper is not detected automatically: a zlib stream read as gzip, or the reverse,
        // counts as corrupt.
        const auto other = wrap == eng::InflateWrap::Zlib ? eng::InflateWrap::Gzip : eng::InflateWrap::Zlib;
        EXPECT_EQ(eng::inflateBounded(bytes(packed), packed.size(), other, raw.size(), out),
                  eng::InflateResult::Corrupt);

        const std::string cut = packed.substr(0, packed.size() / 2);
        EXPECT_EQ(eng::inflateBounded(bytes(cut), cut.size(), wrap, raw.size(), out),
                  eng::InflateResult::Corrupt);
        EXPECT_TRUE(out.empty());

        std::string damaged = packed;
        // Starting at 20 leaves the wrapper's header intact, so the damage is met while inflating.
        // Altered data may fail in more than one way, hence the check for anything but Ok.
        for (size_t i = 20; i < damaged.size(); ++i) damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
        EXPECT_NE(eng::inflateBounded(bytes(damaged), damaged.size(), wrap, raw.size(), out),
                  eng::InflateResult::Ok);
        EXPECT_EQ(eng::inflateBounded(nullptr, 0, wrap, raw.size(), out), eng::InflateResult::Corrupt);
    }
}

TEST(PvrFormat, InflateBombStopsAtTheLimit) {
    const std::string packed =
        pack(std::string(16u << 20, 'a'), eng::InflateWrap::Gzip);  // 16 MB of one byte
    std::vector<unsigned char> out;
    EXPECT_EQ(eng::inflateBounded(bytes(packed), packed.size(), eng::InflateWrap::Gzip, 1u << 20, out),
              eng::InflateResult::TooLarge);
    // Capacity is checked because it shows memory reserved even when the vector is empty. 16 MB of
    // output must not be allocated before a 1 MB limit is noticed.
    EXPECT_LE(out.capacity(), (1u << 20) + 1);
}
