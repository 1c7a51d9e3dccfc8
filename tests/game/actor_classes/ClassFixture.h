/*
 * Sets up what actor classes lean on, so that a test can create an actor and look at its behaviour
 * or its pixels. SetUp() writes the tables first, then loads the configuration singletons from
 * them, and only then makes the registry current and builds the map on it. TearDown() takes this
 * down from the actors outwards, because the target state, contest state, texts and renderer are
 * shared by the whole process and would leak into the next test. Sprites are written by a separate
 * helper when a test needs them.
 */
#pragma once
// Actor classes in a small world: table files written for the test under a fresh resource
// root, the tables reloaded from them, and a current registry that keeps the actors alive.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "BaseModule/Target/TargetState.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/PetCfg.h"
#include "common/tables/TableFixture.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Contest/ContestState.h"
#include "graphics/SimpleRender.h"
#include "support/GLTestContext.h"
#include "support/SpriteWriter.h"
#include "support/TempDir.h"
#include "support/TestMap.h"

namespace classtest {

// A plain character standing in for a killer or a master.
class Figure : public Charactor {
public:
    Figure(long long id, ACTORTYPE type, eng::Point p) {
        setActorID(id);
        setActorType(type);
        Charactor::init();
        setPosition(p);
    }
};

// Sprite files under the test's resource root: one image module per frame; animation k
// shows frame k % frames.
inline void writeSprite(const std::string& root, const std::string& rel, const std::vector<eng::Rect>& frames,
                        const std::vector<std::array<uint8_t, 3>>& colours, int moduleW, int moduleH,
                        int anims = 1) {
    // The modules are stacked in one texture, module i starting at row i x moduleH. Only the
    // origin of each rect is used, as the module's offset in its frame; the drawn size comes from
    // moduleW and moduleH. There must be at least one frame and a colour for each.
    testsupport::BSpriteDesc d;
    for (size_t i = 0; i < frames.size(); ++i) {
        d.modules.push_back({0, 0, static_cast<int>(i) * moduleH, moduleW, moduleH});
        testsupport::BFrame f;
        f.fmodules = {{static_cast<int>(i), static_cast<int>(frames[i].origin.x),
                       static_cast<int>(frames[i].origin.y), 0}};
        d.frames.push_back(f);
    }
    for (int k = 0; k < anims; ++k) {
        testsupport::BAnim a;
        // With two frames, animations 0, 1 and 2 show frames 0, 1 and 0.
        a.aframes = {{k % static_cast<int>(frames.size()), 1, 0, 0, 0}};
        d.anims.push_back(a);
    }
    testsupport::writeFile(root + "/" + rel + ".bsprite", testsupport::writeBSprite(d));
    const int h = moduleH * static_cast<int>(frames.size());
    // Four bytes a pixel: two 40 x 4 modules make a 40 x 8 texture of 1280 bytes, and the second
    // colour begins at byte 640.
    std::vector<uint8_t> px(static_cast<size_t>(moduleW * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < moduleW; ++x) {
            const auto& c = colours[static_cast<size_t>(y / moduleH)];
            uint8_t* p = &px[static_cast<size_t>((y * moduleW + x) * 4)];
            p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
        }
    testsupport::writeFile(root + "/" + rel + "_TEXTURE.tex", testsupport::encodeTex(moduleW, h, px));
}

class ClassFixture : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(gl.ok()) << gl.error();
        // The target state is a singleton, so an aim left by an earlier test is dropped first.
        TargetState::get().leaveWorld();
        // The monster tests depend on these cells: wildFigure 15 becomes a scale of 1.5,
        // monstertype 3 makes a boss, Active 1 a red label, and isShow 0 hides the monster.
        writeTable("monster",
                   {"id", "name", "animation", "level", "modelscal", "wildFigure", "monstertype", "isShow",
                    "Active", "bornsound", "deathsound"},
                   {{1, "Wolf", 1, 7, 10000, 15, 0, 1, 0, "wolf_in.spd", "wolf_out.spd"},
                    {2, "Dragon", 1, 40, 10000, 10, 3, 1, 1, "", "dragon_out.spd"},
                    {3, "Ghost", 1, 2, 10000, 10, 0, 0, 0, "", ""}});
        writeTable("npc", {"id", "name", "type", "animation", "title"},
                   {{1, "Elder", "npc", 1, "<C=255,0,0>Sage</C>"},
                    {2, "Ferry", "transport", 1, ""},
                    {253, "Champion", "npc", 1, "Pedestal"},
                    {254, "Master", "npc", 1, "Plinth"},
                    {335, "Guild Champion", "npc", 1, "Hall"}});
        writeTable("object", {"id", "name", "type", "animation"},
                   {{10, "Gate", 8, 0},
                    {11, "Herb", 9, 1},
                    {12, "Banner", 17, 1},
                    {13, "Shrine", 21, 1},
                    {14, "Rock", 3, 1},
                    {30, "Empty bush", 9, 1},
                    {33, "Berry bush", 9, 1}});
        writeTable("mapsetting", {"id", "name"}, {{1, "Meadow"}, {3050, "Arena"}});
        writeTable("petqualityobtain", {"Pet_Quality", "Pet_Quality_icon", "Pet_Name_color"}, {{1, 3, 9}});
        // A placeholder at each index, so a lookup within the pool finds a text; the size must
        // stay above the highest index filled in below, 3245.
        std::vector<std::string> texts(3300, "t");
        texts[1124] = "To %s";
        texts[3245] = "%s's %s";
        texts[658] = "guild";
        texts[255] = "Elder";
        texts[2981] = "Patron";
        ASSERT_TRUE(tw::writeTextPool(dir.path(), "", texts));
        CText::Instance()->Uninit();
        ASSERT_TRUE(CText::Instance()->Init());
        MonsterCfg::instance()->init("monster");
        NpcCfg::instance()->init("npc");
        ObjectCfg::instance()->init("object");
        MapSettingCfg::instance()->init("mapsetting");
        PetQualityObtCfg::instance()->init("petqualityobtain");

        registry.makeCurrent();
        world = std::make_unique<testsupport::TestMap>(registry, 5);
    }
    void TearDown() override {
        TargetState::get().leaveWorld();
        registry.onGameStateLeave();
        // Objects still held by the pool go while the map, the texts and the renderer are in
        // place.
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        ContestState::get().reset();
        world.reset();
        CText::Instance()->Uninit();
        SimpleRender::Release();
        TableFixture::TearDown();
    }
    // The hero's aim at a registered actor (0: none), as a tap sets it.
    static void aimAt(long long id) {
        // Cleared even when an id follows, so no earlier aim survives and 0 simply means no
        // target.
        TargetState::get().clearCurrent();
        if (id) TargetState::get().SetCurTargetID(id);
    }
    Figure* figure(long long id, ACTORTYPE type, eng::Point p) {
        auto* f = new Figure(id, type, p);
        registry.AddActor(f);
        // The registry holds its own reference, so the creator's is given up and the returned
        // pointer is valid only while the actor stays registered.
        f->release();
        return f;
    }
    // Declared first and so destroyed last: the GL context outlives the registry and the map.
    testsupport::GLTestContext gl{64, 64};
    ActorManager registry;
    std::unique_ptr<testsupport::TestMap> world;
};

}  // namespace classtest
