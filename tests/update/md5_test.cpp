#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"
#include "update/MD5_2.h"

namespace {

TEST(Md5, Rfc1321TestSuite) {
    const struct {
        const char* input;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(MD5_2(std::string(c.input)).toString(), c.digest) << c.input;
}

TEST(Md5, PaddingEdgesAndPieceWiseFeedingAgree) {
    for (size_t n : {55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 1000u}) {
        std::string text(n, 'x');
        for (size_t i = 0; i < n; ++i) text[i] = static_cast<char>('a' + i % 26);
        MD5_2 whole(text);
        MD5_2 pieces;
        for (size_t i = 0; i < n; i += 7) pieces.update(text.substr(i, 7));
        EXPECT_EQ(whole.toString(), pieces.toString()) << n;
    }
}

TEST(Md5, DigestDoesNotEndTheMessage) {
    MD5_2 md5;
    md5.update(std::string("a"));
    std::string first = md5.toString();
    EXPECT_EQ(first, md5.toString());
    md5.update("", 0);
    EXPECT_EQ(first, md5.toString());
    md5.update(std::string("bc"));
    EXPECT_EQ(md5.toString(), "900150983cd24fb0d6963f7d28e17f72");
}

// A digest read part-way, wherever the block buffer stands (the padding of a buffer past 55
// bytes runs into a second block), leaves what was fed intact for the rest of the message.
TEST(Md5, DigestReadPartWayKeepsTheBufferedBytes) {
    std::string text(130, 'x');
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i * 7 % 26);
    const std::string whole = MD5_2(text).toString();
    for (size_t split : {3u, 55u, 56u, 60u, 63u, 64u, 100u}) {
        MD5_2 md5(text.substr(0, split));
        EXPECT_EQ(md5.toString(), MD5_2(text.substr(0, split)).toString());
        md5.update(text.substr(split));
        EXPECT_EQ(md5.toString(), whole) << split;
    }
}

TEST(Md5, StreamsAreReadToTheEndAndBadStreamsIgnored) {
    testsupport::TempDir dir;
    std::string data(5000, 'q');
    testsupport::writeFile(dir.file("f"), data);
    std::ifstream in(dir.file("f"), std::ios::binary);
    MD5_2 fromStream(in);
    EXPECT_FALSE(in.is_open());
    EXPECT_EQ(fromStream.toString(), MD5_2(data).toString());

    MD5_2 md5(std::string("abc"));
    std::ifstream missing(dir.file("missing"), std::ios::binary);
    md5.update(missing);
    EXPECT_EQ(md5.toString(), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
