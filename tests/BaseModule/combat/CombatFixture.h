#pragma once
// A small fight: skill and buff tables from the table writer, the damage-number fonts from the
// font writer, a GL context for the labels, a registry with the hero and monsters, and the
// scene's effect list to read the numbers from.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseModule/Combat/CombatModule.h"
#include "BaseModule/Combat/SkillFilterModule.h"
#include "TableWriter.h"
#include "common/BuffCfg.h"
#include "common/SkillCfg.h"
#include "common/base/Util.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/LabelBMFont.h"
#include "engine/Ref.h"
#include "engine/ResourceThread.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Monster.h"
#include "graphics/SceneInstance.h"
#include "graphics/TextSFX.h"
#include "protocol/player.h"
#include "support/FontWriter.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"
#include "support/TestMap.h"

namespace combattest {

namespace tw = tablewriter;

// Skills of the fixture.
enum : int {
    kMelee = 100,       // reach 100, one target, the first combo step
    kTwoHit = 110,      // reach 100, up to four targets, two hit frames
    kNoTargets = 120,   // reaches nobody
    kSelf = 130,        // lands on the hero when nothing else is there
    kProjectile = 140,  // flies, reach 300
    kFront = 150,       // only in front, reach 200, five targets
    kProc = 160,        // arms the melee skill as its follow-up
    kCasterWide = 170,  // cast on the caster, cast range 50, area 150
    kAimedWide = 180,   // cast at the target, cast range 50, area 150
    kArea = 190,        // an area of 100 around the caster, three targets
};

inline long g_random = 0;

class CombatFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        eng::GLView* view = eng::GLView::sharedOpenGLView();
        view->setFrameSize(64, 64);
        view->setDesignResolutionSize(64, 64, eng::ResolutionPolicy::SHOW_ALL);
        view->setOpenGLReady(true);
        eng::Director::getInstance()->setOpenGLView(view);
        files = eng::FileUtils::getInstance();
        savedRoot = files->getResourceRoot();
        files->setResourceRoot(dir.path());
        for (int n = 1; n <= 8; ++n)
            ASSERT_TRUE(testsupport::writeFont(dir.file("Font/" + std::to_string(n) + ".fnt"),
                                               testsupport::gridFont("0123456789+-", 8, 12, 10, 20)));
        // id, group, reach, area, most targets, target type, hit frames, damage type, flies,
        // combo step, front only, follow-up and its chance, cool-down, area attack.
        ASSERT_TRUE(tw::writeGroup(
            dir.path(),
            tw::Group{
                "skill",
                {tw::Table{"skill",
                           {"SkillID", "SkillGroup", "ExtendLevel", "Ranger", "SkillRange", "MaxEffectCount",
                            "SkillUseTargetType", "hit_times", "DamageType", "FlyType", "Hit_Number",
                            "Semicircle", "ProcSkill", "ProcChance", "SkillCoolDown", "CreateAOE"},
                           {{kMelee, 10, 1, 100, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 1000, 0},
                            {kTwoHit, 11, 1, 100, 0, 4, 0, 2, 1, 0, 0, 0, 0, 0, 1000, 0},
                            {kNoTargets, 12, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1000, 0},
                            {kSelf, 13, 1, 50, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1000, 0},
                            {kProjectile, 14, 1, 300, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 1000, 0},
                            {kFront, 15, 1, 200, 0, 5, 0, 1, 0, 0, 0, 1, 0, 0, 1000, 0},
                            {kProc, 16, 1, 100, 0, 1, 0, 1, 0, 0, 0, 0, kMelee, 10000, 1000, 0},
                            {kCasterWide, 17, 1, 50, 150, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1000, 0},
                            {kAimedWide, 18, 1, 50, 150, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1000, 0},
                            {kArea, 19, 1, 0, 100, 3, 0, 1, 0, 0, 0, 0, 0, 0, 1000, 1}}}}}));
        ASSERT_TRUE(tw::writeGroup(
            dir.path(),
            tw::Group{"skill_effect", {tw::Table{"skill_effect", {"skill_id", "effect_typea"}, {{0, 0}}}}}));
        ASSERT_TRUE(tw::writeGroup(dir.path(),
                                   tw::Group{"buff",
                                             {tw::Table{"buff",
                                                        {"Buff_id", "BUFF_Show_Front", "BUFF_Show_Front_Pos",
                                                         "BUFF_Show_Back", "BUFF_Show_Back_Pos", "path"},
                                                        {{7, 3, 1, 4, 3, 0}, {8, 0, 1, 5, 0, 0}}}}}));
        eng::ResourceThread::getInstance()->waitCallbackIdle();
        ASSERT_TRUE(SkillCfg::instance()->init("skill", "skill_effect"));
        ASSERT_TRUE(BuffCfg::instance()->init("buff"));

        registry.makeCurrent();
        world = std::make_unique<testsupport::TestMap>(registry, 1);
        CombatModule::instance()->CleanAllCombatData();
        SkillFilterModule::instance().Uninitialize();
        g_random = 0;
        CCalculate::setRandomSource([] { return g_random; });
    }
    void TearDown() override {
        CombatModule::instance()->CleanAllCombatData();
        SkillFilterModule::instance().Uninitialize();
        SceneInstance::instance()->getSFXModule()->UnInitialize();
        CCalculate::setRandomSource(nullptr);
        registry.onGameStateLeave();
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        world.reset();
        eng::FNTConfigRemoveCache();
        files->setResourceRoot(savedRoot);
        eng::GLView::sharedOpenGLView()->setOpenGLReady(false);
    }

    CHero* makeHero(eng::Point p = eng::Point(100, 100)) {
        CHero* hero = CHero::node();
        hero->retain();
        pk::PlayerBaseInfo info;
        info.playerId = 1;
        info.name = "Hero";
        info.level = 30;
        info.life = 100;
        info.lifeMax = 100;
        hero->onPlayerBaseInfo(info);
        hero->release();
        hero->setPosition(p);
        hero->setCombatIDBegin(500);
        for (int id :
             {kMelee, kTwoHit, kNoTargets, kSelf, kProjectile, kFront, kProc, kCasterWide, kAimedWide, kArea})
            hero->addHeroSkill(id, 0);
        return hero;
    }
    CMonster* makeMonster(long long id, eng::Point p) {
        CMonster* m = CMonster::node();
        m->setActorID(id);
        m->setPosition(p);
        m->SetName("M" + std::to_string(id));
        m->GetStateMachine()->setStateForce(CharactorState_Idle, 0);
        registry.AddActor(m);
        return m;
    }
    // The texts of the floating numbers in the scene's list, oldest first.
    static std::vector<std::string> numbers() {
        std::vector<std::string> out;
        for (ISFX* fx : SceneInstance::instance()->getSFXModule()->GetSFXContainer())
            if (auto* label = dynamic_cast<LabelSFX*>(fx)) out.push_back(label->GetLabel()->getString());
        return out;
    }
    static CombatModule& combat() { return *CombatModule::instance(); }

    testsupport::GLTestContext gl{64, 64};
    testsupport::TempDir dir;
    eng::FileUtils* files = nullptr;
    std::string savedRoot;
    ActorManager registry;
    std::unique_ptr<testsupport::TestMap> world;
};

}  // namespace combattest
