// The sprite file parser: layouts chosen by the header flags, and damaged files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "android/log.h"
#include "common/base/Log.h"
#include "graphics/ASprite.h"
#include "support/SpriteWriter.h"

using namespace testsupport;

namespace {

// A parsed sprite, held by reference as the engine would.
struct Parsed {
    // The object holds the reference made by new and its destructor gives it back, so no sprite
    // pointer taken from it should be used past its scope.
    ASprite* s = new ASprite();
    explicit Parsed(const std::string& bytes) {
        s->Load(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        // Load only parses here; this call is the completion step that a background load gets on
        // the main thread. Without it IsDataLoaded would not be ready to test.
        s->onLoadData(nullptr);
    }
    ~Parsed() { s->release(); }
    ASprite* operator->() { return s; }
};

// Positions, sizes and offsets all fit in a signed byte, so the same expectations hold whether a
// layout stores them in one byte or two. The negative ones catch a reader that forgets to extend
// the sign.
BSpriteDesc twoFrameSprite(uint32_t flags) {
    BSpriteDesc d;
    d.flags = flags;
    d.modules = {{0, 3, 4, 10, 12}, {0, 20, 0, 6, 5}, {BS_MODULE_MARKER, 0, 0, 1, 1}};
    BFrame f0;
    // Each entry is module index, x, y, flags: the second puts module 1 at (-3, 4), mirrored.
    f0.fmodules = {{0, 1, 2, 0}, {1, -3, 4, FLIP_X}, {2, 7, -8, 0}};
    f0.box = {-5, -6, 20, 21};
    BFrame f1;
    f1.fmodules = {{1, 0, 0, 0}};
    f1.box = {1, 2, 3, 4};
    d.frames = {f0, f1};
    BAnim a;
    // Each entry is frame, time, x offset, y offset, flags: the first shows frame 0 for 3 units at
    // (5, -6).
    a.aframes = {{0, 3, 5, -6, 0}, {1, 2, -1, 1, FLIP_Y}};
    d.anims = {a};
    return d;
}

std::string bytesOf(const BSpriteDesc& d) {
    return writeBSprite(d);
}

}  // namespace

TEST(SpriteFile, ReadsEveryLayoutTheFlagsSelect) {
    const uint32_t layouts[] = {
        BS_MODULES_XY_SHORT | BS_MODULES_WH_SHORT,
        BS_MODULES_XY_BYTE,
        BS_MODULES_XY_BYTE | BS_MODULES_XY_SHORT,  // byte positions win
        BS_MODULES_XY_SHORT | BS_FRAME_COORDS_SHORT | BS_FM_COUNT_SHORT | BS_AF_OFFSETS_SHORT |
            BS_FM_INDEX_SHORT,
        BS_MODULES_XY_SHORT | BS_EXTRA_FLAGS,
        BS_MODULES_XY_BYTE | BS_FRAME_RECTS,
    };
    for (uint32_t flags : layouts) {
        SCOPED_TRACE(flags);
        Parsed p(bytesOf(twoFrameSprite(flags)));
        EXPECT_TRUE(p->IsDataLoaded());
        // The counts are asserted, not just expected, because the indexed reads after them mean
        // nothing if a table has the wrong length.
        ASSERT_EQ(p->GetModuleNum(), 3);
        EXPECT_EQ(p->GetModuleLeft(0), 3.f);
        EXPECT_EQ(p->GetModuleTop(0), 4.f);
        EXPECT_EQ(p->GetModuleWidthOrg(0), 10);
        EXPECT_EQ(p->GetModuleHeightOrg(0), 12);
        EXPECT_EQ(p->GetModuleLeft(1), 20.f);
        EXPECT_EQ(p->GetModuleType(2), BS_MODULE_MARKER);
        ASSERT_EQ(p->GetFrameCount(), 2);
        EXPECT_EQ(p->GetFModules(0), 3);
        EXPECT_EQ(p->GetFModuleIndex(0, 1), 1);
        EXPECT_EQ(p->GetFrameModuleX(0, 1), -3);
        EXPECT_EQ(p->GetFrameModuleY(0, 2), -8);
        EXPECT_EQ(p->GetFModuleFlags(0, 1), FLIP_X);
        int l, t, w, h;
        // The box comes back as left, top, width and height, so 20 and 21 are sizes and not right
        // and bottom edges.
        p->GetFrameBoundingBox(0, l, t, w, h);
        EXPECT_EQ(l, -5);
        EXPECT_EQ(t, -6);
        EXPECT_EQ(w, 20);
        EXPECT_EQ(h, 21);
        // Animations are stored last, so their values come out right only if every earlier table
        // was read at its proper record size.
        ASSERT_EQ(p->GetAnimNumber(), 1);
        EXPECT_EQ(p->GetAFrames(0), 2);
        EXPECT_EQ(p->GetAnimFrame(0, 1), 1);
        EXPECT_EQ(p->GetAFrameTime(0, 0), 3);
        EXPECT_EQ(p->GetAFramesOX(0, 0), 5);
        EXPECT_EQ(p->GetAFramesOY(0, 0), -6);
        EXPECT_EQ(p->HasExtraFlags(), (flags & BS_EXTRA_FLAGS) != 0);
    }
}

TEST(SpriteFile, ExtraFlagWordMovesTheModulesToOffsetTen) {
    BSpriteDesc d = twoFrameSprite(BS_MODULES_XY_SHORT | BS_EXTRA_FLAGS);
    // The header is a two-byte version and four bytes of flags. This word adds four more, which
    // moves the module count from byte 6 to byte 10. Its four bytes all differ, so a wrong byte
    // order would show.
    d.extraFlags = 0xDEADBEEF;
    Parsed p(bytesOf(d));
    EXPECT_EQ(p->getExtraFlags(), 0xDEADBEEFu);
    EXPECT_EQ(p->GetModuleNum(), 3);
    EXPECT_EQ(p->GetModuleLeft(1), 20.f);
}

TEST(SpriteFile, UntaggedImageModuleStartsWithItsPosition) {
    BSpriteDesc d;
    d.flags = BS_MODULES_XY_BYTE;
    // The trailing false makes the writer leave out the type tag, so the parser meets 0x12 where a
    // tag could stand and has to take it as the x position.
    d.modules = {{0, 0x12, 0x34, 5, 6, 0, {0, 0}, false}};
    Parsed p(bytesOf(d));
    ASSERT_EQ(p->GetModuleNum(), 1);
    EXPECT_EQ(p->GetModuleType(0), BS_MODULE_IMAGE);
    EXPECT_EQ(p->GetModuleLeft(0), 0x12);
    EXPECT_EQ(p->GetModuleTop(0), 0x34);
    EXPECT_EQ(p->GetModuleWidthOrg(0), 5);
}

TEST(SpriteFile, ModuleTypesTakeTheirOwnBytes) {
    // Each module type between two image modules: the second image module lands right only
    // when the middle one consumed exactly its bytes.
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(type);
        BSpriteDesc d;
        d.flags = BS_MODULES_XY_BYTE;
        // The colour has four different bytes, so a swapped channel is noticed: 0x11 is red, the
        // high byte, and 0x44 is alpha, the low one.
        BModule mid{type, 0, 0, 7, 8, 0x11223344, {-2, 300}};
        d.modules = {{0, 1, 2, 3, 4}, mid, {0, 9, 10, 11, 12}};
        Parsed p(bytesOf(d));
        ASSERT_EQ(p->GetModuleNum(), 3);
        EXPECT_EQ(p->GetModuleType(1), type);
        EXPECT_EQ(p->GetModuleWidthOrg(1), 7);
        EXPECT_EQ(p->GetModuleHeightOrg(1), 8);
        EXPECT_EQ(p->GetModuleLeft(2), 9.f);
        EXPECT_EQ(p->GetModuleWidthOrg(2), 11);
        if (type <= 4) {
            const eng::Color4B c = p->GetModuleColor(1);
            EXPECT_EQ(c.r, 0x11);
            EXPECT_EQ(c.g, 0x22);
            EXPECT_EQ(c.b, 0x33);
            EXPECT_EQ(c.a, 0x44);
        }
    }
}

TEST(SpriteFile, FrameRectangleCountsBecomeRunningStarts) {
    BSpriteDesc d;
    d.flags = BS_MODULES_XY_SHORT | BS_FRAME_RECTS;
    d.modules = {{0, 0, 0, 4, 4}};
    BFrame a, b, c;
    a.rects = {{1, 2, 3, 4}, {-5, -6, 200, 7}};
    c.rects = {{0, 0, 1, 1}, {2, 2, 2, 2}, {-3, 4, 5, 6}};
    // Counts 2, 0 and 3 give starts 0, 2 and 2. The empty middle frame shares its start with the
    // next one, and rectangle 2 of the last frame is entry 4 of the whole table.
    d.frames = {a, b, c};
    Parsed p(bytesOf(d));
    EXPECT_EQ(p->GetFrameRectCount(0), 2);
    EXPECT_EQ(p->GetFrameRectCount(1), 0);
    EXPECT_EQ(p->GetFrameRectCount(2), 3);
    int r[4];
    p->GetFrameRect(0, 1, r, 0);
    EXPECT_EQ(r[0], -5);
    EXPECT_EQ(r[2], 200);  // width unsigned
    p->GetFrameRect(2, 2, r, FLIP_X | FLIP_Y);
    // A flip negates the far edge: x -3 with width 5 ends at 2, so the new left is -2. Likewise y
    // 4 with height 6 becomes -10.
    EXPECT_EQ(r[0], 3 - 5);
    EXPECT_EQ(r[1], -4 - 6);
    // The array still holds the last rectangle, so the zeros show that a missing rectangle is
    // written as empty and not left untouched.
    p->GetFrameRect(1, 0, r, 0);
    EXPECT_EQ(r[0] | r[1] | r[2] | r[3], 0);
}

// At file scope so that the log sink, a lambda without captures, can reach it.
static std::vector<std::string> g_errorLines;

TEST(SpriteFile, WrongVersionLeavesAnEmptyLoadedSprite) {
    BSpriteDesc d = twoFrameSprite(BS_MODULES_XY_SHORT);
    d.version = 0x05E0;
    g_errorLines.clear();
    android_log::setSink([](int prio, const char* tag, const char* text) {
        // Filtering by priority and tag keeps unrelated log lines out of the exact count below.
        if (prio == ANDROID_LOG_DEBUG && std::string(tag) == Log::kDebugTag) g_errorLines.push_back(text);
    });
    Parsed p(bytesOf(d));
    // The sink goes before the first ASSERT, which returns from the test on failure and would
    // otherwise leave it installed for later tests.
    android_log::setSink(nullptr);
    // The reason reaches the engine's debug output.
    ASSERT_EQ(g_errorLines.size(), 1u);
    EXPECT_EQ(g_errorLines[0],
              "ASprite::Load() failed: Invalid BSprite version! Needs to be v[0x5df], sprite uses[0x5e0]\n");
    // A refused file still counts as loaded: the flag says that loading has finished, and only the
    // counts tell whether anything was read.
    EXPECT_TRUE(p->IsDataLoaded());
    EXPECT_EQ(p->GetModuleNum(), 0);
    EXPECT_EQ(p->GetFrameCount(), 0);
    EXPECT_EQ(p->GetAnimNumber(), 0);
}

TEST(SpriteFile, NegativeAndZeroCountsReadNoRecords) {
    // Header, then counts: modules -1, frame modules 0, frames -7, animation frames -1, anims 0.
    std::string s = {'\xDF', '\x05', 0x20, 0, 0, 0};
    const int16_t counts[] = {-1, 0, -7, -1, 0};
    for (int16_t c : counts) {
        // Low byte first, as the parser reads it: -7 is 0xFFF9 and goes out as F9 FF.
        s.push_back(static_cast<char>(c & 0xFF));
        s.push_back(static_cast<char>((c >> 8) & 0xFF));
    }
    Parsed p(s);
    EXPECT_EQ(p->GetModuleNum(), 0);
    EXPECT_EQ(p->GetFrameCount(), 0);
    EXPECT_EQ(p->GetAnimNumber(), 0);
    EXPECT_EQ(p->GetFModules(0), 0);
}

TEST(SpriteFile, EveryTruncationIsRefusedWhole) {
    const uint32_t layouts[] = {
        BS_MODULES_XY_SHORT | BS_MODULES_WH_SHORT | BS_FRAME_RECTS,
        BS_MODULES_XY_BYTE | BS_FRAME_COORDS_SHORT | BS_FM_INDEX_SHORT | BS_AF_OFFSETS_SHORT};
    for (uint32_t flags : layouts) {
        BSpriteDesc d = twoFrameSprite(flags);
        // Gives the layout with frame rectangles some rectangle bytes to be cut through.
        d.frames[0].rects = {{1, 1, 1, 1}};
        const std::string full = bytesOf(d);
        for (size_t n = 0; n < full.size(); ++n) {
            SCOPED_TRACE(n);
            Parsed p(full.substr(0, n));
            // Whichever table the cut falls in, the tables before it must not survive, so all
            // three counts are zero at every length, the empty file included.
            EXPECT_EQ(p->GetModuleNum(), 0);
            EXPECT_EQ(p->GetFrameCount(), 0);
            EXPECT_EQ(p->GetAnimNumber(), 0);
            // Has no expectation: painting a sprite without tables just has to return.
            p->PaintAFrame(0, 0, 0.f, 0.f, 0);
        }
        // The uncut file parses, so the refusals above come from the missing bytes and not from
        // the layout.
        Parsed whole(full);
        EXPECT_EQ(whole->GetAnimNumber(), 1);
    }
}

TEST(SpriteFile, CountsPastTheEndAreRefused) {
    // A module count of 30000 in a file of a few bytes.
    std::string s = {'\xDF', '\x05', 0x20, 0, 0, 0, 0x30, 0x75, 1, 2, 3, 4};
    Parsed p(s);
    EXPECT_EQ(p->GetModuleNum(), 0);
}

TEST(SpriteFile, IndicesOutOfRangeAreNotFollowed) {
    BSpriteDesc d;
    d.flags = BS_MODULES_XY_SHORT | BS_FM_INDEX_SHORT;
    d.modules = {{0, 0, 0, 4, 4}, {BS_MODULE_MARKER, 0, 0, 0, 0}};
    BFrame f;
    f.fmodules = {{999, 0, 0, 0}, {1, 3, 4, 0}, {0, 1, 1, 0}};
    d.frames = {f};
    BAnim a;
    a.aframes = {{5, 1, 0, 0, 0}, {0, 1, 0, 0, 0}};
    d.anims = {a};
    std::string bytes = bytesOf(d);
    Parsed p(bytes);
    EXPECT_EQ(p->GetFModuleType(0, 0), -1);
    EXPECT_EQ(p->GetFrameModuleWidth(0, 0), 0);
    // Passing -1 counts markers of any id. The entry naming module 999 is passed over and the
    // marker after it is still found.
    EXPECT_EQ(p->GetNumFrameMarkers(0, -1), 1);
    int r[4];
    p->GetFrameRect(r, 0, 0.f, 0.f, 0);  // the bad frame module is skipped
    // Only the last entry has a size: it spans x 1 to 5, and the marker is 0 x 0.
    EXPECT_EQ(r[2] - r[0], 4);
    p->PaintAFrame(0, 0, 0.f, 0.f, 0);  // frame 5 does not exist
    EXPECT_EQ(p->CheckMarkExs(0, 0).valid, false);
    EXPECT_EQ(p->GetAFrameTime(0, 9), 0);

    // A frame whose first frame module is negative, and an animation starting past the end.
    std::string bad = bytes;
    // Frame record: count (1 byte) then the 16-bit start; find it behind the frame count.
    const size_t framesAt = bad.size() - (2 + 2 * 5) - (2 + 4) - (2 + 3 + 4);
    // Counted back from the end: 4 + 2 bytes of animations, 12 of animation frames and 9 of
    // frames. The check stops the test if a record size changes, before the patches hit the wrong
    // bytes.
    ASSERT_EQ(static_cast<uint8_t>(bad[framesAt]), 1);  // frame count 1
    bad[framesAt + 3] = '\x00';
    bad[framesAt + 4] = '\x80';  // first frame module -32768
    const size_t animsAt = bad.size() - 4;
    bad[animsAt + 2] = '\x10';
    bad[animsAt + 3] = '\x27';  // first animation frame 10000
    Parsed r2(bad);
    // Unlike a count past the end, a bad start does not refuse the file. The frame stays, and each
    // lookup through it answers with a neutral value.
    EXPECT_EQ(r2->GetFrameCount(), 1);
    EXPECT_EQ(r2->GetFModuleIndex(0, 0), -1);
    EXPECT_EQ(r2->GetFrameModuleX(0, 0), 0);
    EXPECT_EQ(r2->GetNumFrameMarkers(0, -1), 0);
    EXPECT_EQ(r2->GetAnimFrame(0, 0), 0);
    r2->PaintAFrame(0, 0, 0.f, 0.f, 0);
    r2->PaintFrame(0, 0.f, 0.f, 0);
    EXPECT_FALSE(r2->CheckMarkExs(0, 0).valid);
}

TEST(SpriteFile, ByteIndicesAreWidenedByTheFlagBits) {
    BSpriteDesc d;
    d.flags = BS_MODULES_XY_SHORT;
    // One more than the index used below, which makes 0x112 the last valid module; the frames are
    // sized the same way for 0x303.
    d.modules.resize(0x113, BModule{0, 0, 0, 1, 1});
    BFrame f;
    f.fmodules = {{0x112, 0, 0, 0}};
    d.frames.resize(0x304);
    d.frames[0] = f;
    BAnim a;
    a.aframes = {{0x303, 1, 0, 0, FLIP_X}};
    d.anims = {a};
    Parsed p(bytesOf(d));
    EXPECT_EQ(p->GetFModuleIndex(0, 0), 0x112);
    EXPECT_EQ(p->GetFrameModule(0, 0), 0x112);
    EXPECT_EQ(p->GetAnimFrame(0, 0), 0x303);
    // The high bits of the frame index travel with the flags, so this also checks that they are
    // stripped: FLIP_X comes back alone.
    EXPECT_EQ(p->GetAFrameFlags(0, 0, 0), FLIP_X);
}
