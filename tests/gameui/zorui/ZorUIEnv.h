#pragma once
// The companion window on the widget harness: the sample layouts, a text pool whose entry n
// reads "T<n>" (formats where the code fills them), a hero with its companion cards, and a
// game-server stand-in on 127.0.0.1 for the requests.

#include <cstring>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "gameui/ZORUI/ZORPosLevel.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace zoruitest {

inline std::string poolText(int n) {
    switch (n) {
        case 2696:
            return "T2696 %d s";
        case 2908:
            return "T2908 %d";
        case 2910:
            return "T2910 %d/%d";
        case 2929:
            return "T2929 %d d";
        case 2931:
            return "T2931 %d:%d";
        case 2932:
            return "T2932 %d:%d:%d";
        case 2686:
            return "T2686 %d";
        default:
            return "T" + std::to_string(n);
    }
}

using gameuitest::readLE;

inline pk::AssistantPetInfo card(long long id, int dataId, int location, int ambit = 101) {
    pk::AssistantPetInfo c{};
    c.petId = id;
    c.petDataId = dataId;
    c.ambit = static_cast<int16_t>(ambit);
    c.location = static_cast<int8_t>(location);
    return c;
}

class ZorUITest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        registry.makeCurrent();
        hero = testsupport::makeTestHero(40);
        hero->setActorID(1);
        hero->SetName("Hero");
        registry.AddActor(hero);
        registry.SetHero(hero);
        CHeroPet::instance()->unInit();
        MessageTips::instance()->unInit();
        window = ZORUI::instance();
    }
    void TearDown() override {
        // Released or not, the window keeps its model state for the run: reset it for the next test.
        ZORUI* w = &ZORUI::object();
        w->unInit();
        w->setChangeCoolTime(0.f);
        w->setCurrentPage(ZOR_PAGE_QUANLAN);
        w->setSelectPetID(0);
        w->setShopTime1(ZORUI::kShopTimeStart);
        w->setShopTime2(ZORUI::kShopTimeStart);
        w->setShopTime3(ZORUI::kShopTimeStart);
        w->setFreeUsedCount(0);
        CZORPosLevelGS2UData::instance()->setLevels({});
        CHeroPet::instance()->unInit();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The roster with these cards, all of one companion's shared values.
    void roster(const std::vector<pk::AssistantPetInfo>& cards, int life = 500, int maxLife = 1000,
                const std::string& name = "Fox") {
        pk::PetProperty msg{};
        msg.level = 30;
        msg.name = name;
        msg.life = life;
        msg.maxLife = maxLife;
        msg.love = 120;
        msg.pets = cards;
        CHeroPet::instance()->onPlayerAllPetInfo(msg);
    }
    // Tips come wrapped in their colour mark.
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    static void clearTips() { gameuitest::clearTips(); }
    std::vector<testsupport::SentFrame> sentOf(int id, size_t count) {
        std::vector<testsupport::SentFrame> out;
        for (int tries = 0; tries < 40; ++tries) {
            out.clear();
            for (const auto& f : m_server->frames())
                if (f.id == id) out.push_back(f);
            if (out.size() >= count) break;
            m_server->waitForFrames(m_server->frames().size() + 1, 50);
        }
        return out;
    }
    // The frames of one id after a short wait for stragglers.
    std::vector<testsupport::SentFrame> settledOf(int id) {
        m_server->waitForFrames(m_server->frames().size() + 1, 150);
        std::vector<testsupport::SentFrame> out;
        for (const auto& f : m_server->frames())
            if (f.id == id) out.push_back(f);
        return out;
    }
    static std::string text(UI* page, const char* name) {
        UI* w = page ? page->findUI(name) : nullptr;
        return w ? w->getText() : "<none>";
    }
    static bool shown(UI* page, const char* name) {
        UI* w = page ? page->findUI(name) : nullptr;
        return w && w->isVisible();
    }
    ActorManager registry;
    CHero* hero = nullptr;
    ZORUI* window = nullptr;
};

}  // namespace zoruitest
