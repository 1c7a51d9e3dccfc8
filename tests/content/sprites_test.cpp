// The sprite writer's badges: the animations a source names as badges show a labelled band,
// the others keep their shape.
#include <gtest/gtest.h>
#include <json/json.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ContentTool.h"
#include "graphics/ASprite.h"
#include "support/TempDir.h"

namespace {

// A ".tex" page back to RGBA rows; empty when it does not read.
struct Page {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

Page readTex(const std::string& bytes) {
    Page p;
    if (bytes.size() < 16 || bytes.compare(0, 4, "TEX1") != 0 || bytes[8] != 1) return p;
    auto u16 = [&](size_t at) {
        return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
    };
    const int w = u16(4), h = u16(6);
    const size_t pixels = static_cast<size_t>(w) * h;
    std::vector<uint8_t> raw(pixels * 4);
    uLongf len = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &len, reinterpret_cast<const Bytef*>(bytes.data() + 16),
                   static_cast<uLong>(bytes.size() - 16)) != Z_OK ||
        len != raw.size())
        return p;
    p.w = w;
    p.h = h;
    p.rgba.resize(pixels * 4);
    for (size_t i = 0; i < pixels; ++i) {
        for (int k = 0; k < 3; ++k) p.rgba[i * 4 + k] = raw[i * 3 + k];
        p.rgba[i * 4 + 3] = raw[pixels * 3 + i];
    }
    return p;
}

// What the first frame of each animation shows: its module's pixels.
struct Sheet {
    std::vector<std::string> looks;  // per animation
    std::vector<std::set<uint32_t>> colours;
    std::vector<int> widths;  // of each look's module
};

Sheet readSheet(const std::string& sprite, const std::string& tex) {
    Sheet out;
    const Page page = readTex(tex);
    if (page.w == 0) return out;
    ASprite* s = new ASprite();
    s->Load(reinterpret_cast<const unsigned char*>(sprite.data()), sprite.size());
    for (int a = 0; a < s->GetAnimNumber(); ++a) {
        std::string look;
        std::set<uint32_t> colours;
        int width = 0;
        if (s->GetAFrames(a) > 0 && s->GetFModules(s->GetAnimFrame(a, 0)) > 0) {
            const int m = s->GetFrameModule(s->GetAnimFrame(a, 0), 0);
            width = static_cast<int>(s->GetModuleWidthOrg(m));
            const int x0 = static_cast<int>(s->GetModuleLeft(m)), y0 = static_cast<int>(s->GetModuleTop(m));
            for (int y = y0; y < y0 + s->GetModuleHeightOrg(m) && y < page.h; ++y)
                for (int x = x0; x < x0 + s->GetModuleWidthOrg(m) && x < page.w; ++x) {
                    const uint8_t* p = &page.rgba[(static_cast<size_t>(y) * page.w + x) * 4];
                    look.append(reinterpret_cast<const char*>(p), 4);
                    if (p[3] == 255) colours.insert(uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]);
                }
        }
        out.looks.push_back(look);
        out.colours.push_back(colours);
        out.widths.push_back(width);
    }
    s->release();
    return out;
}

constexpr uint32_t kFace = 0xF8D030, kBand = 0xC82828, kLetters = 0xFFE060;

}  // namespace

TEST(ContentSprites, BadgeAnimationsShowTheirLabelsTheOthersTheirShape) {
    testsupport::TempDir dir;
    const std::string src = dir.file("faces.json");
    ASSERT_TRUE(testsupport::writeFile(
        src,
        "{\"sprites\": [{\"name\": \"Sprite/object/e\", \"shape\": \"face\", \"color\": [248, 208, 48],\n"
        "  \"width\": 32, \"height\": 32, \"anims\": 12, \"variants\": 2, \"anchor\": \"corner\",\n"
        "  \"badges\": {\"first\": 5, \"count\": 3, \"label\": \"V\", \"color\": [200, 40, 40],\n"
        "             \"accent\": [255, 224, 96]}}]}\n"));
    const contenttest::Run r = contenttest::tool({"sprite", "--out", dir.file("out"), src});
    ASSERT_EQ(r.status, 0) << r.output;
    const Sheet sheet = readSheet(testsupport::readFile(dir.file("out/Sprite/object/e.bsprite")),
                                  testsupport::readFile(dir.file("out/Sprite/object/e_TEXTURE.tex")));
    ASSERT_EQ(sheet.looks.size(), 12u);
    for (int a = 0; a < 12; ++a) {
        const bool badge = a >= 5 && a <= 7;
        const auto& c = sheet.colours[static_cast<size_t>(a)];
        EXPECT_EQ(c.count(kBand) > 0, badge) << a;
        EXPECT_EQ(c.count(kLetters) > 0, badge) << a;
        // Faces of variant 0 are yellow; a badge holds no face.
        if (a % 2 == 0 || badge) {
            EXPECT_EQ(c.count(kFace) > 0, !badge) << a;
        }
    }
    // V1, V2 and V3 each read differently.
    EXPECT_NE(sheet.looks[5], sheet.looks[6]);
    EXPECT_NE(sheet.looks[6], sheet.looks[7]);
    EXPECT_NE(sheet.looks[5], sheet.looks[7]);
}

// The chat's sheet: 59 plus a VIP level (1 to 15) is a VIP badge; the emoticons the chat offers
// (0 to 30 and 81 to 110) stay faces.
TEST(ContentSprites, TheEmoticonSheetHoldsTheVipBadges) {
    testsupport::TempDir dir;
    const contenttest::Run r =
        contenttest::tool({"sprite", "--out", dir.file("out"), contenttest::source("sprites/chat.json")});
    ASSERT_EQ(r.status, 0) << r.output;
    const Sheet sheet =
        readSheet(testsupport::readFile(dir.file("out/Sprite/object/expression.bsprite")),
                  testsupport::readFile(dir.file("out/Sprite/object/expression_TEXTURE.tex")));
    ASSERT_GE(sheet.looks.size(), 111u);
    std::set<std::string> badges;
    for (int level = 1; level <= 15; ++level) {
        const size_t a = static_cast<size_t>(59 + level);
        EXPECT_EQ(sheet.colours[a].count(kLetters), 1u) << level;
        badges.insert(sheet.looks[a]);
    }
    EXPECT_EQ(badges.size(), 15u);
    for (size_t a = 0; a <= 110; ++a) {
        if (a >= 31 && a <= 80) continue;
        EXPECT_EQ(sheet.colours[a].count(kLetters), 0u) << a;
        EXPECT_EQ(badges.count(sheet.looks[a]), 0u) << a;
    }
}

// The recording indicator plays animation 38 of the shared effect sheet: a medal with a
// microphone in the sheet's accent, while the effects around it stay empty.
TEST(ContentSprites, TheSharedEffectSheetDrawsTheRecordingMicrophone) {
    testsupport::TempDir dir;
    const contenttest::Run r =
        contenttest::tool({"sprite", "--out", dir.file("out"), contenttest::source("sprites/world.json")});
    ASSERT_EQ(r.status, 0) << r.output;
    const Sheet sheet =
        readSheet(testsupport::readFile(dir.file("out/Sprite/otherSFX1/otherSFX1.bsprite")),
                  testsupport::readFile(dir.file("out/Sprite/otherSFX1/otherSFX1_TEXTURE.tex")));
    ASSERT_GE(sheet.looks.size(), 47u);
    constexpr uint32_t kAccent = 0xFFF0BE;
    EXPECT_FALSE(sheet.looks[38].empty());
    EXPECT_EQ(sheet.colours[38].count(kAccent), 1u);
    EXPECT_NE(sheet.looks[38], sheet.looks[2]);
    for (size_t a : {5u, 34u, 37u, 39u, 44u}) EXPECT_TRUE(sheet.looks[a].empty()) << a;
}

// Each class's hero carries its own weapon: the four weapon looks differ in outline, not only in
// colour, while a class's male and female weapon are the same.
TEST(ContentSprites, EachClassCarriesAWeaponOfItsOwnShape) {
    testsupport::TempDir dir;
    const contenttest::Run r =
        contenttest::tool({"sprite", "--out", dir.file("out"), contenttest::source("sprites/heroes.json")});
    ASSERT_EQ(r.status, 0) << r.output;
    auto outline = [&](const std::string& name) {
        const Sheet sheet =
            readSheet(testsupport::readFile(dir.file("out/Sprite/weapon/" + name + ".bsprite")),
                      testsupport::readFile(dir.file("out/Sprite/weapon/" + name + "_TEXTURE.tex")));
        std::string mask;
        if (sheet.looks.empty()) return mask;
        const std::string& look = sheet.looks[0];
        for (size_t i = 3; i < look.size(); i += 4) mask.push_back(look[i] != 0 ? '#' : '.');
        // What passes a frame's right edge is drawn into the next frame of the sheet, beside
        // the body: the weapon stays inside its own.
        const size_t w = static_cast<size_t>(sheet.widths[0]);
        for (size_t i = w - 1; w > 0 && i < mask.size(); i += w)
            EXPECT_EQ(mask[i], '.') << name << ": row " << i / w << " reaches the frame's right edge";
        return mask;
    };
    std::set<std::string> shapes;
    for (int c = 1; c <= 4; ++c) {
        const std::string m = outline("w" + std::to_string(c) + "_1_m");
        ASSERT_NE(m.find('#'), std::string::npos) << c;
        EXPECT_EQ(m, outline("w" + std::to_string(c) + "_1_f")) << c;
        shapes.insert(m);
    }
    EXPECT_EQ(shapes.size(), 4u);
}

// The villagers stand in figures and talk beside portraits of their own: each NPC row names its
// figure by its animation and its portrait (Icon/NpcIcon/nh<npcico>) by its icon, and a shared one
// made the merchant the ferryman's double and the warden and the matchmaker the elder's and the
// ferryman's.
TEST(ContentSprites, EveryVillagerWearsAFigureAndAPortraitOfTheirOwn) {
    auto readJson = [](const std::string& rel) {
        Json::Value v;
        std::istringstream in(testsupport::readFile(contenttest::source(rel)));
        EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &v, nullptr)) << rel;
        return v;
    };
    const Json::Value npcs = readJson("data/tables/npc.json");
    const Json::Value& table = npcs["tables"][0];
    int nameAt = -1, animAt = -1, iconAt = -1;
    for (Json::ArrayIndex i = 0; i < table["columns"].size(); ++i) {
        if (table["columns"][i].asString() == "name") nameAt = static_cast<int>(i);
        if (table["columns"][i].asString() == "animation") animAt = static_cast<int>(i);
        if (table["columns"][i].asString() == "npcico") iconAt = static_cast<int>(i);
    }
    ASSERT_GE(nameAt, 0);
    ASSERT_GE(animAt, 0);
    ASSERT_GE(iconAt, 0);
    std::map<std::string, int> figure, portrait;
    for (const auto& row : table["rows"]) {
        figure[row[nameAt].asString()] = row[animAt].asInt();
        portrait[row[nameAt].asString()] = row[iconAt].asInt();
    }
    // The portraits' drawings by file.
    std::map<std::string, std::string> drawings;
    const Json::Value pictures = readJson("ui/images/pictures_combat.json");
    for (const auto& pic : pictures["pictures"])
        drawings[pic["file"].asString()] = Json::writeString(Json::StreamWriterBuilder(), pic["draw"]);

    testsupport::TempDir dir;
    const contenttest::Run r =
        contenttest::tool({"sprite", "--out", dir.file("out"), contenttest::source("sprites/world.json")});
    ASSERT_EQ(r.status, 0) << r.output;
    std::set<std::string> looks, faces;
    const char* villagers[] = {"Merchant Oda", "Ferryman Tovi", "Elder Maren", "Warden Ilsa", "Matron Wenna"};
    for (const char* name : villagers) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(figure.count(name));
        const std::string stem = dir.file("out/Sprite/npc/n" + std::to_string(figure[name]));
        const Sheet sheet =
            readSheet(testsupport::readFile(stem + ".bsprite"), testsupport::readFile(stem + "_TEXTURE.tex"));
        ASSERT_FALSE(sheet.looks.empty()) << "no figure n" << figure[name];
        looks.insert(sheet.looks[0]);
        const std::string face = "Icon/NpcIcon/nh" + std::to_string(portrait[name]) + ".pvr.ccz";
        ASSERT_TRUE(drawings.count(face)) << "no portrait " << face;
        faces.insert(drawings[face]);
    }
    EXPECT_EQ(looks.size(), std::size(villagers));
    EXPECT_EQ(faces.size(), std::size(villagers));
}

// The heroes' figures show their sex as their portraits do: the men short brown hair, only the
// fringe, the women long golden hair down to the shoulders. Both once wore the same hat.
TEST(ContentSprites, HeroFiguresWearTheHairOfTheirSex) {
    testsupport::TempDir dir;
    const contenttest::Run r =
        contenttest::tool({"sprite", "--out", dir.file("out"), contenttest::source("sprites/heroes.json")});
    ASSERT_EQ(r.status, 0) << r.output;
    constexpr uint32_t kBrown = 0x5A3A1A, kGolden = 0xD8A040;
    auto count = [](const std::string& look, uint32_t colour) {
        int n = 0;
        for (size_t i = 0; i + 3 < look.size(); i += 4)
            n += look[i + 3] == static_cast<char>(255) && (uint32_t{static_cast<uint8_t>(look[i])} << 16 |
                                                           uint32_t{static_cast<uint8_t>(look[i + 1])} << 8 |
                                                           static_cast<uint8_t>(look[i + 2])) == colour;
        return n;
    };
    for (int c = 1; c <= 4; ++c) {
        int fringe = 0;
        for (const char* sex : {"m", "f"}) {
            const std::string stem = dir.file("out/Sprite/player/p" + std::to_string(c) + "_1_" + sex);
            const Sheet sheet = readSheet(testsupport::readFile(stem + ".bsprite"),
                                          testsupport::readFile(stem + "_TEXTURE.tex"));
            ASSERT_FALSE(sheet.looks.empty()) << stem;
            const bool man = sex[0] == 'm';
            const int own = count(sheet.looks[0], man ? kBrown : kGolden);
            EXPECT_GT(own, 0) << stem;
            EXPECT_EQ(count(sheet.looks[0], man ? kGolden : kBrown), 0) << stem;
            if (man)
                fringe = own;
            else
                EXPECT_GT(own, 2 * fringe) << stem << ": long hair falls past the fringe";
        }
    }
}

// The sample mounts are ridden animals of their own, not the wolves' beast: seen from the side on
// four legs, a saddle cloth where the rider sits (the mount height, 32 above the point), and each
// model in its own colours. They were once the grey Forest Wolf and a brown copy of it.
TEST(ContentSprites, MountsStandOnFourLegsWithASaddleUnderTheRider) {
    testsupport::TempDir dir;
    const contenttest::Run r =
        contenttest::tool({"sprite", "--out", dir.file("out"), contenttest::source("sprites/growth.json"),
                           contenttest::source("sprites/world.json")});
    ASSERT_EQ(r.status, 0) << r.output;
    auto sheetOf = [&](const std::string& name) {
        const std::string stem = dir.file("out/Sprite/" + name);
        return readSheet(testsupport::readFile(stem + ".bsprite"),
                         testsupport::readFile(stem + "_TEXTURE.tex"));
    };
    constexpr uint32_t kSaddle = 0x9A2E2A;
    constexpr int kMountHeight = 32;
    const Sheet wolf = sheetOf("monster/m2");
    ASSERT_FALSE(wolf.looks.empty());
    std::set<std::set<uint32_t>> palettes;
    for (const char* name : {"mount/mot1", "mount/mot2", "mount/mot3"}) {
        SCOPED_TRACE(name);
        const Sheet sheet = sheetOf(name);
        ASSERT_FALSE(sheet.looks.empty());
        const std::string& look = sheet.looks[0];
        const int w = sheet.widths[0], h = static_cast<int>(look.size() / 4) / std::max(1, w);
        ASSERT_GT(h, kMountHeight + 10);
        auto at = [&](int x, int y) {
            return reinterpret_cast<const uint8_t*>(look.data()) + (y * w + x) * 4;
        };
        auto rgb = [](const uint8_t* p) { return uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]; };
        // Where the rider's feet rest, the saddle cloth.
        const uint8_t* seat = at(w / 2, h - kMountHeight);
        EXPECT_EQ(seat[3], 255);
        EXPECT_EQ(rgb(seat), kSaddle);
        // Just above the hooves, four legs: four separate runs of opaque pixels.
        int legs = 0;
        bool inLeg = false;
        for (int x = 0; x < w; ++x) {
            const bool opaque = at(x, h - 8)[3] == 255;
            legs += opaque && !inLeg;
            inLeg = opaque;
        }
        EXPECT_EQ(legs, 4);
        EXPECT_NE(sheet.colours[0], wolf.colours[0]);
        palettes.insert(sheet.colours[0]);
    }
    EXPECT_EQ(palettes.size(), 3u);
}

// The clearance chests' glows (35 to 46) light the item the page centres on them: each frame
// is a round glow whose middle is the sheet's origin, where the widget's centre lies.
TEST(ContentSprites, TheChestGlowsAreRoundAboutTheirOrigin) {
    testsupport::TempDir dir;
    const contenttest::Run r =
        contenttest::tool({"sprite", "--out", dir.file("out"), contenttest::source("sprites/world.json")});
    ASSERT_EQ(r.status, 0) << r.output;
    const Page page = readTex(testsupport::readFile(dir.file("out/Sprite/otherSFX2/otherSFX2_TEXTURE.tex")));
    ASSERT_GT(page.w, 0);
    const std::string bytes = testsupport::readFile(dir.file("out/Sprite/otherSFX2/otherSFX2.bsprite"));
    ASprite* s = new ASprite();
    s->Load(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    ASSERT_GE(s->GetAnimNumber(), 47);
    for (int a = 35; a <= 46; ++a) {
        SCOPED_TRACE(a);
        ASSERT_GT(s->GetAFrames(a), 0);
        const int frame = s->GetAnimFrame(a, 0);
        ASSERT_GT(s->GetFModules(frame), 0);
        const int m = s->GetFrameModule(frame, 0);
        const int mx = static_cast<int>(s->GetModuleLeft(m)), my = static_cast<int>(s->GetModuleTop(m));
        const int ox = s->GetFrameModuleX(frame, 0), oy = s->GetFrameModuleY(frame, 0);
        // The opaque pixels' box, from the origin.
        int left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
        for (int y = 0; y < s->GetModuleHeightOrg(m) && my + y < page.h; ++y)
            for (int x = 0; x < s->GetModuleWidthOrg(m) && mx + x < page.w; ++x)
                if (page.rgba[(static_cast<size_t>(my + y) * page.w + mx + x) * 4 + 3] != 0) {
                    left = std::min(left, ox + x);
                    right = std::max(right, ox + x + 1);
                    top = std::min(top, oy + y);
                    bottom = std::max(bottom, oy + y + 1);
                }
        ASSERT_LT(left, right);
        EXPECT_LE(std::abs(left + right), 2) << left << ".." << right;
        EXPECT_LE(std::abs(top + bottom), 2) << top << ".." << bottom;
        EXPECT_LE(std::abs((right - left) - (bottom - top)), 2) << "a round glow, not a flat ellipse";
    }
    s->release();
}
