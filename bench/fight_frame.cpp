// One fight frame: 30 floating damage numbers and 20 hit effects made by the combat module
// (its own number and hit-effect paths), ten combat records in flight, the scene's effect
// list and the actors' lists updated and drawn into the quad batcher, and the full combat bar
// of the sample content (attack, four skills, two of them sweeping their cool-downs, potion,
// dash) updated and drawn through the UI batch. The numbers end
// themselves after their fade, so every 30 frames a new set is made outside the timing.
// "allocs" counts heap allocations per frame in steady state; the frame in which a new set
// first shows builds the numbers' glyphs, counted apart as "allocs_first_frame".

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "AllocCounter.h"
#include "BaseModule/Combat/CombatModule.h"
#include "BaseModule/ImageCenter/ImageCenter.h"
#include "SampleUi.h"
#include "TableWriter.h"
#include "UI/UI/UIManager.h"
#include "common/RunState.h"
#include "common/SkillCfg.h"
#include "engine/FileUtils.h"
#include "engine/ResourceThread.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Monster.h"
#include "gameui/NewShortcutPage.h"
#include "graphics/SceneInstance.h"
#include "graphics/SimpleRender.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"
#include "protocol/player.h"
#include "support/FontWriter.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

namespace {

namespace tw = tablewriter;

constexpr int kNumbers = 30;
constexpr int kEffects = 20;  // ten hits, two layers each
constexpr int kRecords = 10;
constexpr int kSkill = 100;
// The class skills on the bar (class 0, active, learned at level 1); the first two cool down.
constexpr int kBarSkills[] = {1101, 1102, 1103, 1104};

void refill(CHero* hero, const std::vector<CMonster*>& monsters) {
    for (int i = 0; i < 2; ++i) hero->SetSkillCDBegin(kBarSkills[i]);
    CombatModule* combat = CombatModule::instance();
    const SkillInfo* skill = SkillCfg::instance()->getSkillCfgData(kSkill);
    for (int i = 0; i < kNumbers; ++i)
        combat->PlayUIDamageNumber(hero->GetGuidHp(), hero, monsters[i % monsters.size()], "-1234",
                                   "Font/1.fnt", 50, 100, i % 5 == 0);
    for (int i = 0; i < kEffects / 2; ++i) combat->PlayHitEffect(hero, monsters[i % monsters.size()], skill);
    combat->CleanAllCombatData();
    for (int i = 0; i < kRecords; ++i) {
        combat->HandleSeverCombat(monsters[i]->getActorID(), kSkill, eng::Point(), {hero->getActorID()},
                                  1000 + i, 0, monsters[i]->getPosition());
        combat->GetCombatData(1000 + i)->flags |= CombatData::kHitsHandled;
    }
}

void frame(benchmark::State& state) {
    testsupport::GLTestContext gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(gl.error().c_str());
        return;
    }
    testsupport::TempDir dir;
    // The sample content gives the bar its layout and pictures; the fight's own files go over it.
    benchsupport::useSampleContent(dir, CONTENT_ASSETS);
    testsupport::writeFont(dir.file("Font/1.fnt"), testsupport::gridFont("0123456789+-", 16, 24, 18, 28));
    testsupport::writeFont(dir.file("Font/5.fnt"), testsupport::gridFont("0123456789+-", 16, 24, 18, 28));
    tw::Table skills{
        "skill",
        {"SkillID", "SkillGroup", "Ranger", "MaxEffectCount", "HitEffectGroup", "hit_times", "ShakeType",
         "SkillClass", "SkillTriggerType", "Studylevel", "ExtendLevel", "SkillCoolDown", "SkillIcon"},
        {{kSkill, 10, 200, 1, 10001, 1, -1, 9, 0, 1, 1, 0, 0}}};
    for (int i = 0; i < 4; ++i)
        skills.rows.push_back({kBarSkills[i], 21 + i, 200, 1, 0, 1, -1, 0, 1, 1, 1, 3000, 11 + i});
    tw::writeGroup(dir.path(), tw::Group{"skill", {skills}});
    tw::writeGroup(
        dir.path(),
        tw::Group{"skill_effect", {tw::Table{"skill_effect", {"skill_id", "effect_typea"}, {{0, 0}}}}});
    eng::ResourceThread::getInstance()->waitCallbackIdle();
    SkillCfg::instance()->init("skill", "skill_effect");
    benchsupport::BenchHero heroes;
    ActorManager& registry = heroes.registry();
    CHero* hero = heroes.hero();
    hero->setPosition(eng::Point(640, 360));
    for (int id : kBarSkills) hero->addHeroSkill(id, 0);
    benchsupport::BenchUiLayer layer;
    CNewShortcutPage* bar = CNewShortcutPage::Instance();
    if (!bar->isInit()) {
        state.SkipWithError("the combat bar did not load");
        return;
    }
    bar->UpdateSetting();
    std::vector<CMonster*> monsters;
    for (int i = 0; i < kRecords; ++i) {
        CMonster* m = CMonster::node();
        m->setActorID(2000 + i);
        m->setPosition(eng::Point(500.f + 30.f * i, 300.f + 12.f * i));
        m->GetStateMachine()->setStateForce(CharactorState_Idle, 0);
        registry.AddActor(m);
        monsters.push_back(m);
    }
    SFXModule* scene = SceneInstance::instance()->getSFXModule();
    SimpleRender* r = SimpleRender::GetInstance();
    long frames = 0, allocs = 0, firstFrames = 0, firstAllocs = 0;
    for (auto _ : state) {
        if (frames % 30 == 0) {
            state.PauseTiming();
            refill(hero, monsters);
            state.ResumeTiming();
        }
        const long before = g_allocs.load();
        CombatModule::instance()->Update(0.025f);
        scene->Update(0.025f);
        for (ISFX* fx : scene->GetSFXContainer()) fx->visit();
        for (CMonster* m : monsters) {
            m->GetSFXModule()->Update(0.025f);
            m->GetSFXModule()->RenderBack();
            m->GetSFXModule()->RenderFront();
        }
        bar->update(0.025f);
        r->DrawAll();
        layer.draw();
        if (frames % 30 == 0) {
            firstAllocs += g_allocs.load() - before;
            ++firstFrames;
        } else {
            allocs += g_allocs.load() - before;
        }
        ++frames;
    }
    const long steady = frames - firstFrames;
    state.counters["allocs"] = steady ? static_cast<double>(allocs) / steady : 0.0;
    state.counters["allocs_first_frame"] = firstFrames ? static_cast<double>(firstAllocs) / firstFrames : 0.0;
    CombatModule::instance()->CleanAllCombatData();
    CNewShortcutPage::releaseIfBuilt();
    scene->UnInitialize();
    SimpleRender::Release();
}

}  // namespace

BENCHMARK(frame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
