/*
 * Gives each test a resource root of its own and loads the configuration singletons from tables
 * written there, before any hero or player exists. SetUp works from files to singletons to
 * registry to map; TearDown starts with the actors and ends by restoring the root. The hero enters
 * the registry through its base info message, while other players are added directly. Sprite files
 * go under the same root and have to be written before the code that loads them runs.
 */
#pragma once
// The hero and other players in a small world: tables written by the table writer into a
// temporary resource root (skills, map settings, titles, monsters, meridians), a registry
// that keeps the actors, and its map (id 1, which the tests change case by case).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TableWriter.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/NerveCfg.h"
#include "common/SkillCfg.h"
#include "common/TitleCfg.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/ResourceThread.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "graphics/AspriteManager.h"
#include "protocol/player.h"
#include "support/SpriteWriter.h"
#include "support/TempDir.h"
#include "support/TestMap.h"

namespace herotest {

namespace tw = tablewriter;

class HeroFixture : public ::testing::Test {
protected:
    void SetUp() override {
        files = eng::FileUtils::getInstance();
        // The FileUtils instance is shared by the whole process. Its root is saved before the
        // first ASSERT, because TearDown runs even when SetUp stops early and would otherwise
        // restore an empty string.
        savedRoot = files->getResourceRoot();
        files->setResourceRoot(dir.path());
        // Skills: id, group, level, cool-down ms, cool-down group, shared cool-down, trigger
        // type, chance, hit number, base point, meridian link.
        ASSERT_TRUE(tw::writeGroup(
            dir.path(), tw::Group{"skill",
                                  {tw::Table{"skill",
                                             {"SkillID", "SkillGroup", "ExtendLevel", "SkillCoolDown",
                                              "SkillCoolDownGroup", "Skill_GlobeCoolDown", "SkillTriggerType",
                                              "TriggerChance", "Hit_Number", "Base_point", "skill_nerve"},
                                             {{100, 10, 1, 500, 2, 1, 0, 0, 0, 40, 0},
                                              {101, 10, 2, 500, 2, 1, 0, 0, 0, 60, 0},
                                              {99, 10, 0, 500, 2, 1, 0, 0, 0, 0, 0},
                                              {200, 20, 1, 3000, 2, 1, 0, 0, 0, 0, 0},
                                              {300, 30, 1, 3000, 3, 1, 0, 0, 0, 0, 0},
                                              {600, 60, 1, 500, 4, 0, 6, 10000, 0, 0, 3},
                                              {701, 71, 1, 100, 1, 1, 0, 0, 1, 0, 0},
                                              {702, 72, 1, 100, 1, 1, 0, 0, 2, 0, 0},
                                              {703, 73, 1, 100, 1, 1, 0, 0, 3, 0, 0}}}}}));
        ASSERT_TRUE(tw::writeGroup(
            dir.path(),
            tw::Group{"skill_effect", {tw::Table{"skill_effect", {"skill_id", "effect_typea"}, {{0, 0}}}}}));
        // Map settings: id, type, pkFlag_Kill, pkFlag_Camp.
        ASSERT_TRUE(
            tw::writeGroup(dir.path(), tw::Group{"mapsetting",
                                                 {tw::Table{"mapsetting",
                                                            {"id", "type", "pkFlag_Kill", "pkFlag_Camp"},
                                                            {{1, 1, 2, 0},
                                                             {2, 1, 0, 0},
                                                             {3, 5, 0, 0},
                                                             {4, 1, 1, 0},
                                                             {5, 1, 0, 1},
                                                             {110, 2, 0, 0}}}}}));
        // In type 1 the youxian values 3, 1, 2 run against the sequence 1, 2, 3, so ordering by
        // one or the other gives different results. Types 2 and 3 hold ties in youxian.
        ASSERT_TRUE(tw::writeGroup(
            dir.path(),
            tw::Group{"title",
                      {tw::Table{"title",
                                 {"id", "type", "sequence", "youxian", "icon", "numberIcon", "show_down"},
                                 {{1, 1, 1, 3, 11, 5, 1},
                                  {2, 1, 2, 1, 12, 5, 1},
                                  {3, 1, 3, 2, 13, 5, 1},
                                  {4, 2, 1, 2, 14, 5, 1},
                                  {5, 2, 2, 2, 15, 5, 1},
                                  {6, 2, 3, 2, 16, 5, 1},
                                  {7, 3, 1, 1, 17, 5, 0},
                                  {8, 3, 2, 1, 18, 6, 1},
                                  {9, 3, 3, 1, 19, 0, 1}}}}}));
        // Monsters: 50 ordinary, 51 friendly (faction 3), 52 an active enemy.
        ASSERT_TRUE(tw::writeGroup(
            dir.path(),
            tw::Group{
                "monster",
                {tw::Table{"monster", {"id", "Active", "faction"}, {{50, 0, 1}, {51, 1, 3}, {52, 1, 1}}}}}));
        // Layer 1 comes last in the file yet has the highest acupoint, so neither file order nor
        // acupoint alone gives the right rank. With 2/4 learned, 1/9 changes nothing and 3/1 takes
        // over.
        ASSERT_TRUE(
            tw::writeGroup(dir.path(), tw::Group{"nerve",
                                                 {tw::Table{"nerve",
                                                            {"nerve_id", "nerve_number", "acupoint_number"},
                                                            {{5, 2, 3}, {5, 2, 4}, {5, 3, 1}, {5, 1, 9}}}}}));
        eng::ResourceThread::getInstance()->waitCallbackIdle();
        // The names are those of the groups written above, and the loads must follow
        // setResourceRoot to find them.
        ASSERT_TRUE(SkillCfg::instance()->init("skill", "skill_effect"));
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        ASSERT_TRUE(CTitleCfg::instance()->init("title"));
        ASSERT_TRUE(MonsterCfg::instance()->init("monster"));
        ASSERT_TRUE(CNerveCfg::GetInstance()->Init("nerve"));

        // Must come before any hero is made: makeHero never passes a registry, and its base info
        // enters the hero into the current one.
        registry.makeCurrent();
        world = std::make_unique<testsupport::TestMap>(registry, 1);
    }
    void TearDown() override {
        registry.onGameStateLeave();
        // Objects from node() are also held by the current pool. Clearing it after the registry
        // has let go frees them while the map still exists.
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        CHeroPet::instance()->unInit();
        world.reset();
        files->setResourceRoot(savedRoot);
    }
    // The registry's hero at p; the registry holds the only reference.
    CHero* makeHero(eng::Point p = eng::Point(100, 100)) {
        CHero* hero = CHero::node();
        // Holds the hero across onPlayerBaseInfo; the release below balances it, so no extra
        // reference is left for tests to drop.
        hero->retain();
        pk::PlayerBaseInfo info;
        info.playerId = 1;
        info.name = "Hero";
        info.level = 30;
        // Life starts at its maximum of 100, which tests rely on: a life message of 5000 still
        // leaves 100.
        info.life = 100;
        info.lifeMax = 100;
        hero->onPlayerBaseInfo(info);
        hero->release();
        hero->setPosition(p);
        return hero;
    }
    // A one-frame 4 x 4 sprite of that kind and id under the resource root; false when not written.
    bool writeSprite(ACTORTYPE kind, int id) {
        AspriteManager* cache = spriteCache();
        SpriteInfo info;
        info.type = kind;
        info.id = id;
        // Path and name come from the cache itself, so its own lookup finds the file. Both files
        // share this stem and differ only in their endings.
        const std::string rel =
            dir.path() + "/" + cache->GetSpritePath(kind) + cache->GetSpriteName(info, ResName_Data);
        testsupport::BSpriteDesc d;
        d.modules = {{0, 0, 0, 4, 4}};
        testsupport::BFrame f;
        f.fmodules = {{0, 0, 0, 0}};
        d.frames = {f};
        d.anims = {testsupport::BAnim{{{0, 1, 0, 0, 0}}}};
        // The texture is written only if the sprite was. Its 64 bytes are 4 x 4 pixels of 4 bytes,
        // matching the 4 x 4 module.
        return testsupport::writeFile(rel + ".bsprite", testsupport::writeBSprite(d)) &&
               testsupport::writeFile(rel + "_TEXTURE.tex",
                                      testsupport::encodeTex(4, 4, std::vector<uint8_t>(64, 255)));
    }
    CPlayer* makePlayer(long long id, int level = 30) {
        CPlayer* p = CPlayer::node();
        // Set before AddActor, since the registry looks actors up by id. Id 42 gives the name P42.
        p->setActorID(id);
        p->setLevel(level);
        p->SetName("P" + std::to_string(id));
        registry.AddActor(p);
        return p;
    }

    // Members are destroyed in reverse order, so the directory outlasts the registry and the map.
    testsupport::TempDir dir;
    eng::FileUtils* files = nullptr;
    std::string savedRoot;
    ActorManager registry;
    // Built on the registry, so it is declared after it and goes first.
    std::unique_ptr<testsupport::TestMap> world;
};

}  // namespace herotest
