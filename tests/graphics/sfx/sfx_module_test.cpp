/*
 * Checks who owns an effect and when it dies, using probes that write each call to a shared log. A
 * module owns what is added to it: expiry, clean-up, DelSFX() and the module's own end
 * uninitialise the effect and then destroy it, while RemoveSFX() hands it back alive. The log is
 * global, so each test clears it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/SFXModule.h"

namespace {

// Records what happens to each effect: "u<id>" updated with dt, "d<id>" drawn, "x<id>"
// uninitialised, "~<id>" destroyed.
std::vector<std::string> g_log;

// UnInitialize() and the destructor log separately, so their order shows. The time is logged in
// whole milliseconds: 0.1 s gives "u1:100".
struct Probe : ISFX {
    int id;
    explicit Probe(int i, SFXLocation l = SFXLocation_Front) : id(i) { SetSFXLocation(l); }
    ~Probe() override { g_log.push_back("~" + std::to_string(id)); }
    void Update(float dt) override {
        ISFX::Update(dt);
        g_log.push_back("u" + std::to_string(id) + ":" + std::to_string(static_cast<int>(dt * 1000)));
    }
    void UnInitialize() override { g_log.push_back("x" + std::to_string(id)); }
    void draw() override { g_log.push_back("d" + std::to_string(id)); }
};

using Log = std::vector<std::string>;

}  // namespace

TEST(SFXModule, TimedEffectsExpireAtTheEndOfTheUpdateThatEndsThem) {
    g_log.clear();
    {
        // The inner scope ends the module before the last check, so the log then holds what its
        // destructor did.
        SFXModule m;
        auto* a = new Probe(1);
        a->SetLifeStyle(LifeStyle_Timed);
        a->SetLifeTime(0.05f);
        auto* b = new Probe(2);
        b->SetLifeStyle(LifeStyle_Forever);
        b->SetLifeTime(-1.f);  // never removed by the update
        m.AddSFX(a);
        m.AddSFX(b);
        // 0.1 s exceeds the life of 0.05 s, yet effect 1 still gets this update; it is removed
        // only after effect 2 has been updated as well.
        m.Update(0.1f);
        EXPECT_EQ(g_log, (Log{"u1:100", "u2:100", "x1", "~1"}));
        g_log.clear();
        m.RenderFront();
        EXPECT_EQ(g_log, (Log{"d2"}));
        g_log.clear();
    }
    EXPECT_EQ(g_log, (Log{"x2", "~2"}));  // the list's teardown
}

TEST(SFXModule, CleanUpsKeepTheRightLocationsInOrder) {
    g_log.clear();
    SFXModule m;
    const SFXLocation locs[] = {SFXLocation_Front, SFXLocation_UIFront, SFXLocation_Air, SFXLocation_UIBack};
    for (int i = 0; i < 4; ++i) m.AddSFX(new Probe(i, locs[i]));
    // Takes the map's effects, 0 (Front) and 2 (Air), and keeps the two UI ones in their order.
    // CleanUnderUISFX() then takes UIFront and leaves UIBack.
    m.CleanMapSFX();
    ASSERT_EQ(m.GetSFXContainer().size(), 2u);
    EXPECT_EQ(static_cast<Probe*>(m.GetSFXContainer()[0])->id, 1);
    EXPECT_EQ(static_cast<Probe*>(m.GetSFXContainer()[1])->id, 3);
    m.CleanUnderUISFX();
    ASSERT_EQ(m.GetSFXContainer().size(), 1u);
    EXPECT_EQ(static_cast<Probe*>(m.GetSFXContainer()[0])->id, 3);
}

TEST(SFXModule, RemoveHandsBackAndDelIgnoresStrangers) {
    g_log.clear();
    SFXModule a, b;
    auto* p = new Probe(5, SFXLocation_Back);
    a.AddSFX(p);
    a.RemoveSFX(p);
    // If this call deleted a stranger, p would dangle when it is added to b below.
    a.DelSFX(p);  // no longer in a: untouched
    EXPECT_TRUE(g_log.empty());
    b.AddSFX(p);
    b.RenderBack();
    EXPECT_EQ(g_log, (Log{"d5"}));
    b.DelSFX(p);
    EXPECT_EQ(g_log, (Log{"d5", "x5", "~5"}));
}

TEST(SFXModule, EffectInAMapNodeLeavesItWhenDeleted) {
    g_log.clear();
    eng::Node* ground = new eng::Node();
    SFXModule m;
    auto* p = new Probe(7, SFXLocation_Ground);
    m.AddSFX(p);
    ground->addChild(p);
    // The effect has two holders here, the module and the node. It must leave the node as well, or
    // the node would keep a child that is gone.
    m.CleanMapSFX();
    EXPECT_TRUE(ground->getChildren().empty());
    EXPECT_EQ(g_log, (Log{"x7", "~7"}));
    ground->release();
}

TEST(SFXModule, ExpiredOnArrivalGoesAtTheNextUpdate) {
    g_log.clear();
    SFXModule m;
    auto* p = new Probe(9);
    p->SetLifeStyle(LifeStyle_Timed);
    m.AddSFX(p);
    m.ShowAllISFX(false);
    EXPECT_FALSE(p->isVisible());
    // No life time was set, so even an update of zero seconds ends it. Hiding it before did not
    // take it out of the list.
    m.Update(0.f);
    EXPECT_TRUE(m.GetSFXContainer().empty());
}
