// Sprite geometry: measured bounds, selection rectangles, markers, flags and times; and
// character maps.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphics/ASprite.h"
#include "support/SpriteWriter.h"

// Own names: the folder's sources are compiled together.
namespace graphics_sprite_geometry_test {

using namespace testsupport;

namespace {

struct Parsed {
    ASprite* s = new ASprite();
    Parsed(const std::string& bytes, const std::string& name = "") {
        s->setSpriteName(name);
        s->Load(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        s->onLoadData(nullptr);
    }
    ~Parsed() { s->release(); }
    ASprite* operator->() { return s; }
};

// Modules: 0 image 20 x 12, 1 image 0 x 5, 2 and 3 markers of size 2 x 2.
BSpriteDesc markerSprite() {
    BSpriteDesc d;
    d.modules = {
        {0, 0, 0, 20, 12}, {0, 0, 0, 0, 5}, {BS_MODULE_MARKER, 0, 0, 2, 2}, {BS_MODULE_MARKER, 0, 0, 2, 2}};
    BFrame f0;  // image at (10, 5), markers 0 and 1 (module ids 2, 3 here), one excluded
    f0.fmodules = {{0, 10, 5, 0}, {1, 0, 0, 0}, {3, 7, -4, 0}, {2, 3, 9, 0x10}, {2, -1, 2, 0}};
    BFrame f1;  // only a marker of id 3
    f1.fmodules = {{3, 4, 4, 0}};
    d.frames = {f0, f1};
    BAnim a;
    a.aframes = {{0, 4, 2, -3, 0}, {1, 9, 1, 1, 1}};
    d.anims = {a};
    return d;
}

}  // namespace

TEST(SpriteGeometry, PlacementFollowsTheFlags) {
    Parsed p(writeBSprite(markerSprite()));
    int r[4];
    // Frame module at (10, 5), 20 x 12: unflipped its lower edge is at y - 17, its left at x + 10;
    // the markers widen the box too.
    p->GetFrameRect(r, 0, 0.f, 0.f, 0);
    EXPECT_EQ(r[0], -1);   // marker at x -1
    EXPECT_EQ(r[1], -17);  // image bottom
    EXPECT_EQ(r[2], 30);   // image right
    EXPECT_EQ(r[3], 4);    // marker at y -4 (y down): 2 x 2 from y 2 up to 4
    p->GetFrameRect(r, 0, 0.f, 0.f, FLIP_X);
    EXPECT_EQ(r[0], -30);  // left edge at x - (10 + 20)
    p->GetFrameRect(r, 0, 100.f, 50.f, 0, 3.f, -2.f);
    EXPECT_EQ(r[0], 100 - 1 + 3);
    EXPECT_EQ(r[1], 50 - 17 - 2);
}

TEST(SpriteGeometry, MeasuringTakesIntegerParts) {
    BSpriteDesc d;
    d.modules = {{0, 0, 0, 10, 10}};
    BFrame f;
    f.fmodules = {{0, 0, 0, 0}};
    d.frames = {f};
    Parsed p(writeBSprite(d));
    int r[4];
    // The module's lower-left corner at (-20.7, 5.2): x from -20 to -10, y from 5 to 15.
    p->GetFrameRect(r, 0, -20.7f, 15.2f, 0);
    EXPECT_EQ(r[0], -20);
    EXPECT_EQ(r[1], 5);
    EXPECT_EQ(r[2], -10);
    EXPECT_EQ(r[3], 15);
}

TEST(SpriteGeometry, EmptyFramesMeasureAtTheOrigin) {
    BSpriteDesc d;
    d.modules = {{0, 0, 0, 0, 7}};
    BFrame f;
    f.fmodules = {{0, 3, 3, 0}};
    d.frames = {f};
    Parsed p(writeBSprite(d));
    int r[4] = {9, 9, 9, 9};
    p->GetFrameRect(r, 0, 5.f, 5.f, 0);
    EXPECT_EQ(r[0] | r[1] | r[2] | r[3], 0);
    EXPECT_EQ(p->selectRect().size.width, 0.f);
}

TEST(SpriteGeometry, SelectionUsesAnimationSixForNamesStartingWithM) {
    BSpriteDesc d;
    d.modules = {{0, 0, 0, 4, 4}, {0, 0, 0, 30, 40}};
    BFrame small, big;
    small.fmodules = {{0, 0, 0, 0}};
    big.fmodules = {{1, 0, 0, 0}};
    d.frames = {small, big};
    for (int i = 0; i < 8; ++i) {
        BAnim a;
        a.aframes = {{i == 6 ? 1 : 0, 1, i == 6 ? 5 : 0, i == 6 ? 7 : 0, 0}};
        d.anims.push_back(a);
    }
    const std::string eight = writeBSprite(d);
    d.anims.resize(6);
    const std::string six = writeBSprite(d);
    struct Case {
        const std::string* bytes;
        const char* name;
        float w, h;
    };
    const Case cases[] = {
        {&eight, "m3", 30, 40}, {&eight, "mot5", 30, 40}, {&eight, "n3", 4, 4}, {&six, "m3", 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parsed p(*c.bytes, c.name);
        const eng::Rect r = p->getRectSelect();
        EXPECT_EQ(r.size.width, c.w);
        EXPECT_EQ(r.size.height, c.h);
    }
    Parsed p(eight, "m3");
    const eng::Rect r = p->getRectSelect();
    // Animation 6's offset moves the box: (5, -7) added to the frame's (0, -40).
    EXPECT_EQ(r.origin.x, 5.f);
    EXPECT_EQ(r.origin.y, -40.f - 7.f);
}

TEST(SpriteGeometry, MarkersAndTheirModes) {
    Parsed p(writeBSprite(markerSprite()));
    EXPECT_EQ(p->GetNumFrameMarkers(0, -1), 2);  // the excluded one is not counted
    EXPECT_EQ(p->GetNumFrameMarkers(0, 2), 1);
    std::unique_ptr<int[]> all(p->GetFrameMarkers(0, nullptr, 3, -1, -1));
    ASSERT_NE(all, nullptr);
    const int expected[9] = {2, 7, -4, 3, 2, -1, 2, 2, 4};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(all[i], expected[i]) << i;
    int one[2] = {0, 0};
    EXPECT_EQ(p->GetFrameMarkers(0, one, 0, -1, 1), one);
    EXPECT_EQ(one[0], 7);
    EXPECT_EQ(one[1], -4);
    EXPECT_EQ(p->GetFrameMarkers(1, nullptr, 0, 2, -1), nullptr);
    int pos[2];
    EXPECT_NE(p->GetFrameMarkerPos(0, 2, pos), nullptr);
    EXPECT_EQ(pos[0], -1);
}

TEST(SpriteGeometry, CheckMarkPrefersIdZero) {
    // Module ids 0 and 1 as markers.
    BSpriteDesc d;
    d.modules = {{BS_MODULE_MARKER, 0, 0, 1, 1}, {BS_MODULE_MARKER, 0, 0, 1, 1}};
    BFrame both, onlyOne;
    both.fmodules = {{1, 5, 6, 0}, {0, 1, 2, 0}};
    onlyOne.fmodules = {{1, 8, 9, 0}};
    d.frames = {both, onlyOne};
    BAnim a;
    a.aframes = {{0, 1, 10, 20, 0}, {1, 1, -1, -2, 0}};
    d.anims = {a};
    Parsed p(writeBSprite(d));
    mark_info m = p->CheckMarkExs(0, 0);
    EXPECT_TRUE(m.valid);
    EXPECT_EQ(m.id, 0);
    EXPECT_EQ(m.x, 11);
    EXPECT_EQ(m.y, 22);
    m = p->CheckMarkExs(0, 1);
    EXPECT_TRUE(m.valid);
    EXPECT_EQ(m.id, 1);
    EXPECT_EQ(m.x, 7);
    EXPECT_FALSE(p->CheckMarkExs(1, 0).valid);
    // No marker: the default record, invalid with id 0 at the origin.
    m = p->CheckMarkExs(-1, 0);
    EXPECT_FALSE(m.valid);
    EXPECT_EQ(m.id, 0);
    EXPECT_EQ(m.x, 0);
    EXPECT_EQ(m.y, 0);
}

TEST(SpriteGeometry, AFrameClaimsNoMoreModulesThanTheTableHoldsFromItsStart) {
    // Three frame modules in all: frame 0 holds the first two and claims 65,535 (a 16-bit
    // count), frame 1 the marker at the end and claims 200.
    BSpriteDesc d;
    d.flags |= 0x800;
    d.modules = {{0, 0, 0, 4, 4}, {BS_MODULE_MARKER, 0, 0, 1, 1}};
    BFrame claimsAll, claimsMore;
    claimsAll.fmodules = {{0, 0, 0, 0}, {1, 3, 4, 0}};
    claimsAll.claimedModules = 65535;
    claimsMore.fmodules = {{1, 5, 6, 0}};
    claimsMore.claimedModules = 200;
    d.frames = {claimsAll, claimsMore};
    BAnim a;
    a.aframes = {{0, 1, 0, 0, 0}, {1, 1, 0, 0, 0}};
    d.anims = {a};
    Parsed p(writeBSprite(d));
    ASSERT_EQ(p->GetFrameCount(), 2);
    // Frame 0 runs on into frame 1's module: all that is left of the table from its start.
    EXPECT_EQ(p->GetFModules(0), 3);
    EXPECT_EQ(p->GetFModules(1), 1);
    EXPECT_EQ(p->GetNumFrameMarkers(0, -1), 2);
    EXPECT_EQ(p->GetNumFrameMarkers(1, -1), 1);
    const mark_info m = p->CheckMarkExs(0, 1);
    EXPECT_TRUE(m.valid);
    EXPECT_EQ(m.x, 5);
}

TEST(SpriteGeometry, FlagCompositionAndTimes) {
    BSpriteDesc d;
    d.modules = {{0, 0, 0, 1, 1}};
    BFrame f;
    f.fmodules = {{0, 0, 0, 0}};
    d.frames = {f};
    BAnim a;
    a.aframes = {{0, 7, 0, 0, 0}, {0, 3, 0, 0, 1}, {0, 2, 0, 0, 9}};
    d.anims = {a};
    Parsed p(writeBSprite(d));
    struct Case {
        int aframe, flags, result;
    };
    const Case cases[] = {{1, FLIP_X, 0}, {0, ROT_90, 4}, {1, ROT_90, 5},         {1, FLIP_Y, 3},
                          {0, 0, 0},      {2, FLIP_X, 8}, {1, FLIP_X | ROT_90, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(p->GetAFrameFlags(0, c.aframe, c.flags), c.result) << c.aframe << c.flags;
    EXPECT_EQ(p->GetAFrameTime(-1, 5), 7);
    EXPECT_EQ(p->GetAFrameTime(0, 1), 3);
    EXPECT_EQ(p->GetAFrames(4), 0);
    EXPECT_EQ(p->GetAnimFrame(0, 10), 0);
    EXPECT_EQ(p->GetAFramesOX(99), 0);
    EXPECT_EQ(p->GetFModuleOX(-1), 0.f);
}

TEST(SpriteCharMap, MapsCodeUnitsToGlyphsAndMeasuresThem) {
    BSpriteDesc d;
    d.modules = {{0, 0, 0, 12, 10}, {0, 0, 0, 5, 10}, {0, 0, 0, 9, 10}};
    BFrame f;
    f.fmodules = {{0, 1, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {2, 0, 0, 0}};
    d.frames = {f};
    Parsed p(writeBSprite(d));
    // FF FE, then "0", "7", "|", "A": glyphs 0 to 3.
    const unsigned char map[] = {0xFF, 0xFE, '0', 0, '7', 0, '|', 0, 'A', 0, 0x42};
    p->LoadCharMap(map, sizeof map);
    EXPECT_EQ(p->GetCharFModule('0'), 0);
    EXPECT_EQ(p->GetCharFModule('A'), 3);
    EXPECT_EQ(p->GetCharFModule('B'), -1);  // the odd last byte is ignored
    // Glyph 0: module 12 wide in a frame module at x 1, scale 2: 26.
    EXPECT_EQ(p->GetCharWidth('0', 2.f, false), 26.f);
    EXPECT_EQ(p->GetCharWidth('7', 1.f, false), 5.f);
    EXPECT_EQ(p->GetCharWidth('7', 1.f, true), 13.f);
    EXPECT_EQ(p->DrawChar('7', 0.f, 0.f, 1.f, 255), 13.f);  // digits advance as the digit 0
    EXPECT_EQ(p->DrawChar('|', 0.f, 0.f, 1.f, 255), 0.f);
    EXPECT_EQ(p->DrawChar('Q', 0.f, 0.f, 1.f, 255), 0.f);
    EXPECT_EQ(p->DrawChar('A', 0.f, 0.f, 2.f, 255), 18.f);

    // Without the mark the result is the same; a later position wins.
    const unsigned char again[] = {'A', 0, 'C', 0, 'A', 0};
    p->LoadCharMap(again, sizeof again);
    EXPECT_EQ(p->GetCharFModule('A'), 2);
    EXPECT_EQ(p->GetCharFModule('C'), 1);
    EXPECT_EQ(p->GetCharFModule('7'), 1);  // kept from the first map
    p->LoadCharMap("no/such/map.cod");
    EXPECT_EQ(p->GetCharFModule('A'), 2);
}

}  // namespace graphics_sprite_geometry_test
