#pragma once
// The social panels on the widget harness: the sample layouts, a text pool whose entry n reads
// "T<n>" (formats where the code fills them), a hero in a registry of its own, other players
// made by the test, and a game-server stand-in on 127.0.0.1 for the requests.

#include <cstring>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "engine/Clock.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Player.h"
#include "support/TestHero.h"

namespace socialtest {

inline std::string poolText(int n) {
    switch (n) {
        case 143:
        case 413:
        case 517:
        case 656:
        case 657:
        case 1601:
        case 1602:
            return "T" + std::to_string(n) + " %s";
        case 1274:
            return "T1274 %d %s %d %s";
        case 3245:
            return "%s's %s";
        default:
            return "T" + std::to_string(n);
    }
}

using gameuitest::readLE;

class SocialTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        registry.makeCurrent();
        hero = testsupport::makeTestHero(40);
        hero->setActorID(1);
        hero->setSex(0);
        registry.AddActor(hero);
        registry.SetHero(hero);
        MessageTips::instance()->unInit();
    }
    void TearDown() override {
        eng::Clock::setSource(nullptr);
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    CPlayer* addPlayer(long long id, const std::string& name, int sex, int sit = 0) {
        CPlayer* p = CPlayer::node();
        p->setActorID(id);
        p->SetName(name);
        p->setSex(sex);
        registry.AddActor(p);
        p->setSitDownState(sit);
        return p;
    }
    // The pending floating tips without their colour tag.
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    static void clearTips() { gameuitest::clearTips(); }
    // The frames of one message id among everything sent so far.
    std::vector<testsupport::SentFrame> sent(int id, size_t expectedTotal) {
        std::vector<testsupport::SentFrame> out;
        for (const auto& f : frames(expectedTotal))
            if (f.id == id) out.push_back(f);
        return out;
    }
    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace socialtest
