#pragma once
// Actors in a small world: a resource root with sprite fixtures, a GL context to paint into, a
// current registry on a real map (id 5, cells made transparent by the test), and a hook table
// that tests fill with their panels.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/Actor/Actor.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/CrossServer/CrossServerState.h"
#include "game/Duel/DuelSides.h"
#include "game/Settings/GameSettings.h"
#include "graphics/ASprite.h"
#include "graphics/SimpleRender.h"
#include "graphics/SpriteFixtures.h"
#include "support/GLTestContext.h"
#include "support/TestMap.h"

namespace actortest {

using Px = std::array<uint8_t, 4>;
constexpr Px kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

inline bool near(testsupport::RGBA a, Px b, int tol = 8) {
    return std::abs(a.r - b[0]) <= tol && std::abs(a.g - b[1]) <= tol && std::abs(a.b - b[2]) <= tol;
}

// One square image module of `size` placed at (off, off) in every frame, `anims` anims of
// one frame each.
inline testsupport::BSpriteDesc square(int size, int off, int anims) {
    testsupport::BSpriteDesc d;
    d.modules = {{0, 0, 0, size, size}};
    testsupport::BFrame f;
    f.fmodules = {{0, off, off, 0}};
    d.frames = {f};
    for (int i = 0; i < anims; ++i) {
        testsupport::BAnim a;
        a.aframes = {{0, 1, 0, 0, 0}};
        d.anims.push_back(a);
    }
    return d;
}

// The own sides of the ladder duel and of the coolie fight, as their panels set them.
inline void setDuelSides(long long ladderId, long long coolieId) {
    pk::GS2U_LadderstChallengeReadyResult duel{};
    duel.attackerId = ladderId;
    LadderDuelState::get().setMySet(duel);
    CoolieFightState::get().setAttacker(coolieId, 0);
}

class ActorFixture : public ::testing::Test {
protected:
    static void resetModels() {
        CrossServerState::get().reset();
        LadderDuelState::get().reset();
        CoolieFightState::get().clearFighters();
    }
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        registry.makeCurrent();
        world = std::make_unique<testsupport::TestMap>(registry, 5);
        resetModels();
        gl.clear(0.f, 0.f, 0.f, 1.f);
    }
    void TearDown() override {
        // Autoreleased actors go while their GL context is still there, as a frame's end does.
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        resetModels();
        GameSettings::instance()->Uninitialize();
        world.reset();
        spritetest::settle();
        SimpleRender::Release();
    }
    // A solid sprite loaded at once (counted for the caller).
    ASprite* load(const std::string& name, const testsupport::BSpriteDesc& d, Px colour) {
        res.sprite(name, d);
        const int w = d.modules[0].w, h = d.modules[0].h;
        res.tex(name, w, h, spritetest::picture(w, h, [&](int, int) { return colour; }));
        auto* s = new ASprite();
        EXPECT_TRUE(s->Load(name.c_str(), name.c_str(), ACTORTYPE_NPC, true, true));
        return s;
    }
    testsupport::RGBA at(int x, int yFromBottom) { return gl.pixel(x, kSize - 1 - yFromBottom); }

    static constexpr int kSize = 64;
    testsupport::GLTestContext gl{kSize, kSize};
    spritetest::Resources res;
    ActorManager registry;
    std::unique_ptr<testsupport::TestMap> world;
};

}  // namespace actortest
