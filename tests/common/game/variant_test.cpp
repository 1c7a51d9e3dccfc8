// Server-kept variable stores, the channel-number table and the crash dump name.
#include "common/Variant.h"

#include <gtest/gtest.h>

#include "common/ActiVariant.h"
#include "common/ChannelTable.h"
#include "common/CrashDump.h"
#include "common/base/PlatformIds.h"
#include "protocol/player.h"

// Exercises two process-wide variable stores, the platform-to-channel lookup and the builder of
// crash dump names. Values enter the stores through their setters or through a server message
// whose kind selects the player or the world store, and they are read back whole or as one masked
// bit. Both stores are singletons, so the tests that write to them call Uninitialize first and
// last to keep values from leaking between tests. The channel lookup takes its fallback from the
// caller, and its result becomes the last part of a dump name.
TEST(ActiVariant, FlagReturnsMaskedWordAndRangeIsChecked) {
    CActiVariant& v = CActiVariant::instance();
    v.Uninitialize();
    v.setActVariant(5, 15);
    // 15 is binary 1111, so bit 3 gives the mask value 8 rather than 1, and bit 4 is clear.
    EXPECT_EQ(v.getActVariantFlag(5, 3), 8);
    EXPECT_EQ(v.getActVariantFlag(5, 4), 0);
    // Bit numbers outside 0 to 31 must be turned away before any shift, because C++ leaves a shift
    // of a 32-bit int by 32 or by -1 undefined.
    EXPECT_EQ(v.getActVariantFlag(5, 32), 0);
    EXPECT_EQ(v.getActVariantFlag(5, -1), 0);
    EXPECT_EQ(v.getActVariant(300), 0);
    EXPECT_EQ(v.getActVariant(-1), 0);
    // Out-of-range writes are dropped, not stored next door.
    v.setActVariant(300, 7);
    v.setActVariant(-1, 7);
    EXPECT_EQ(v.getActVariant(299), 0);
    EXPECT_EQ(v.getActVariant(0), 0);
    // Both ends of the range, 0 and 299, are real slots here, unlike the player store below, where
    // index 0 is refused.
    v.setActVariant(0, 1);
    v.setActVariant(299, -5);
    EXPECT_EQ(v.getActVariant(0), 1);
    EXPECT_EQ(v.getActVariant(299), -5);
    // Bit 31 of a negative word.
    v.setActVariant(7, static_cast<int>(0x80000000u));
    // The masked word is the sign bit alone, which is negative as an int, so a caller must compare
    // with 0 and not test for a value above 0.
    EXPECT_NE(v.getActVariantFlag(7, 31), 0);
    v.Uninitialize();
    EXPECT_EQ(v.getActVariant(5), 0);
    EXPECT_EQ(v.getActVariant(299), 0);
}

TEST(Variant, PlayerAndWorldRangesAreSeparateAndChecked) {
    Variant& v = *Variant::instance();
    v.Uninitialize();
    // Each slot gets a value derived from its own index, so a write or read that lands on a
    // neighbour or in the other store shows up as a wrong number.
    for (int i = 1; i < 300; ++i) v.setPlayerVariant(i, i);
    for (int i = 1; i < 100; ++i) v.setWorldVariant(i, 1000 + i);
    v.setPlayerVariant(0, 99);
    v.setPlayerVariant(300, 99);
    EXPECT_EQ(v.getPlayerVariant(0), 0);
    EXPECT_EQ(v.getPlayerVariant(300), 0);
    EXPECT_EQ(v.getPlayerVariant(299), 299);
    EXPECT_EQ(v.getWorldVariant(1), 1001);
    EXPECT_EQ(v.getWorldVariant(100), 0);
    v.setWorldVariant(1, 1 << 6);
    EXPECT_NE(v.getWorldVariantFlag(1, 6), 0);
    EXPECT_EQ(v.getWorldVariantFlag(1, 5), 0);
    EXPECT_EQ(v.getWorldVariantFlag(0, 6), 0);
    EXPECT_EQ(v.getPlayerVariantFlag(100, 0), 0);  // player flags only for 1 to 99
    // Flags at the ends of the index and bit ranges and one past them.
    v.setPlayerVariant(99, static_cast<int>(0x80000001u));
    v.setWorldVariant(99, static_cast<int>(0x80000001u));
    v.setPlayerVariant(1, 1);
    v.setWorldVariant(1, 1);
    // Both stores hold 0x80000001 at index 99, so bits 0 and 31 are set there. One table serves
    // both, since their flags share the index range 1 to 99.
    struct Flag {
        int index, bit;
        bool set;
    } flags[] = {{99, 0, true},   {99, 31, true}, {99, 32, false},
                 {99, -1, false}, {1, 0, true},   {0, 0, false}};
    for (const Flag& f : flags) {
        EXPECT_EQ(v.getPlayerVariantFlag(f.index, f.bit) != 0, f.set)
            << "player " << f.index << " bit " << f.bit;
        EXPECT_EQ(v.getWorldVariantFlag(f.index, f.bit) != 0, f.set)
            << "world " << f.index << " bit " << f.bit;
    }
    EXPECT_LT(v.getPlayerVariantFlag(99, 31), 0);  // the masked word, not 0 or 1
    v.Uninitialize();
    EXPECT_EQ(v.getPlayerVariant(28), 0);
    EXPECT_EQ(v.getWorldVariant(1), 0);
}

TEST(Variant, ServerMessageStoresPairsInOrderAndOnlyForItsKind) {
    Variant& v = *Variant::instance();
    v.Uninitialize();
    pk::GS2U_VariantDataSet msg;
    msg.kind = 1;
    // Pairs are applied in order. Indices 0 and 300 are dropped without ending the loop, so the
    // 299 pair after them is still stored.
    msg.variants = {{43, 2}, {43, 5}, {0, 9}, {300, 9}, {299, 7}};
    pk::OnGS2U_VariantDataSet(&msg);
    EXPECT_EQ(v.getPlayerVariant(43), 5);  // the later pair wins
    EXPECT_EQ(v.getPlayerVariant(299), 7);
    EXPECT_EQ(v.getWorldVariant(43), 0);
    msg.kind = 2;
    msg.variants = {{1, 1 << 7}, {100, 3}};
    pk::OnGS2U_VariantDataSet(&msg);
    EXPECT_NE(v.getWorldVariantFlag(1, 7), 0);
    EXPECT_EQ(v.getPlayerVariant(1), 0);
    // A kind other than 1 or 2 reaches neither store.
    msg.kind = 3;
    msg.variants = {{2, 9}};
    pk::OnGS2U_VariantDataSet(&msg);
    EXPECT_EQ(v.getPlayerVariant(2), 0);
    EXPECT_EQ(v.getWorldVariant(2), 0);
    v.Uninitialize();
}

TEST(ChannelTable, KnownAndUnknownPlatformIds) {
    struct Case {
        int platformId;
        int channel;
    } cases[] = {{1, 109},
                 {2, 108},
                 {123, 666},
                 {338, 782},
                 {1009, 309},
                 {PLATFORM_HARL_TW, 777},
                 {PLATFORM_HARL_TW2, 776},
                 {PLATFORM_VESK_VAN, 108},
                 {0, -1},
                 {999, -1},
                 {7, -1}};
    for (const Case& c : cases) {
        // The fallback is -1 here, which no known row expects, so an unknown id can't be mistaken
        // for a listed one.
        EXPECT_EQ(channelNumberForPlatform(c.platformId, -1), c.channel) << c.platformId;
    }
    EXPECT_EQ(channelNumberForPlatform(999, 100000), 100000);
}

TEST(DumpName, FormatFromDeviceTimeVersionAndChannel) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so tm_mon 2 is March and prints as 03.
    // Single digits are padded to two.
    t.tm_year = 2015 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 2;
    EXPECT_EQ(makeDumpName("abc", t, "12", channelNumberForPlatform(1, 100000)),
              "abc_20150307090502_v12_109");
    EXPECT_EQ(makeDumpName("abc", t, "12", channelNumberForPlatform(999, 100000)),
              "abc_20150307090502_v12_100000");
    // Outside texts keep only file-name characters and a bounded length, so the dump lands in
    // its folder under a name the file system takes.
    struct Case {
        // Slashes and control characters become underscores, and so does a leading dot, while
        // later dots stay: "../" at the start turns into "_._". An empty version becomes a single
        // underscore. The explicit length 4 keeps the NUL inside the string, which a plain literal
        // would cut at "a".
        std::string id, version, name;
    } cases[] = {
        {"../../../escaped", "12", "_._.._.._escaped_20150307090502_v12_5"},
        {"358240051111110", "1.2/../3", "358240051111110_20150307090502_v1.2_.._3_5"},
        {".hidden", "", "_hidden_20150307090502_v__5"},
        {std::string("a\0b\n", 4), "7", "a_b__20150307090502_v7_5"},
        {std::string(10000, 'x'), std::string(500, '9'),
         std::string(kDumpIdBytes, 'x') + "_20150307090502_v" + std::string(kDumpVersionBytes, '9') + "_5"},
    };
    for (const Case& c : cases) {
        std::string name = makeDumpName(c.id, t, c.version, 5);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_LT(name.size() + 4, 255u);  // with ".dmp", within one file name of the file system
    }
}
