#pragma once
// The arena hub and the ladder on the widget harness: the sample layouts, a text pool whose
// entry n reads "T<n>" (with the formats the ladder fills), a field map, a hero of level 40
// (actor id 1) and a game-server stand-in on 127.0.0.1.

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "TestMap.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/Variant.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Map/Map.h"
#include "gameui/ChampionUI/ChampionMainUI.h"
#include "gameui/LaddersUI/ChampionRankGift.h"
#include "gameui/LaddersUI/ChampionRankUI.h"
#include "gameui/LaddersUI/PlayerRankUI.h"
#include "gameui/LaddersUI/RankHistoryUI.h"
#include "protocol/player.h"
#include "protocol/toplist.h"
#include "support/TestHero.h"

namespace laddertest {

// The conversions must match in number, type and order what the ladder passes: 1764 takes the new
// rank and then the seconds, so rank 80 with 4 seconds left reads "T1764 rank 80, 4 s".
inline std::string poolText(int n) {
    switch (n) {
        case 1764:
        case 1816:
            return "T" + std::to_string(n) + " rank %d, %d s";
        case 1815:
        case 1765:
            return "T" + std::to_string(n) + " %d s";
        case 1809:
        case 1752:
        case 1751:
        case 2437:
            return "T" + std::to_string(n) + " %d";
        case 1972:
        case 1973:
            return "T" + std::to_string(n) + " %d %s %s|%d";
        case 1970:
        case 1971:
        case 1975:
        case 1976:
        case 2163:
        case 2164:
            return "T" + std::to_string(n) + " %d %s %s";
        default:
            return "T" + std::to_string(n);
    }
}

using gameuitest::readLE;

// Fields not set here stay zero; a test that needs one, such as fightPower, sets it on the
// returned entry.
inline pk::TargetLaddersInfo target(long long id, int rank, const std::string& name = "P") {
    pk::TargetLaddersInfo t{};
    t.playerId = id;
    t.rank = rank;
    t.name = name;
    return t;
}

class LadderTest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        MessageTips::instance()->unInit();
        Variant::instance()->Uninitialize();
        map = gameuitest::enterTestMap(registry, 5, 1);
        hero = testsupport::enterTestHero(registry, 40);
        hub = CChampionMainUI::instance();
        ladder = CChampionRankUI::Instance();
    }
    void TearDown() override {
        MessageBoxUI::deleteAllBox();
        RankHistoryUI::object().UnInit();
        CPlayerRankUI::object().UnInit();
        CChampionRankGift::object().UnInit();
        CChampionRankUI::ladder()->UnInit();
        // existing() can return null, unlike the pointer kept in hub, so a hub already released is
        // skipped.
        if (CChampionMainUI* built = CChampionMainUI::existing()) built->UnInit();
        gameuitest::leaveTestMap(registry, map);
        Variant::instance()->Uninitialize();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The record the server sends for the page.
    void record(int rank, int used, int bought, int cooldown, int locked = 0) {
        // Ten used fights with none bought leave 0 on the page, and one bought fight then makes it
        // 1. The fixed panelValue is what the page shows in "null5".
        pk::GS2U_MyLaddersInfo m{};
        m.rank = rank;
        m.panelValue = 7;
        m.fightsUsed = used;
        m.fightsBought = bought;
        m.cooldownSeconds = cooldown;
        m.inCoolDown = static_cast<int8_t>(locked);
        pk::OnGS2U_MyLaddersInfo(&m);
    }
    void targets(const std::vector<pk::TargetLaddersInfo>& list) {
        pk::GS2U_TargetLaddersInfo m;
        m.targets = list;
        pk::OnGS2U_TargetLaddersInfo(&m);
    }
    // The duel set up against player 2001: the hero (1) against 2001, pets 11 and 21.
    void ready() {
        pk::GS2U_LadderstChallengeReadyResult m{};
        // Only a zero result sets up the duel; with 3 the ladder stores no fighters and starts no
        // countdown.
        m.result = 0;
        m.attackerId = 1;
        m.attackerPetId = 11;
        m.targetId = 2001;
        m.targetPetId = 21;
        m.targetLevel = 35;
        pk::OnGS2U_LadderstChallengeReadyResult(&m);
    }
    void result(int outcome, int oldRank, int newRank) {
        pk::GS2U_LaddersChallengeResult m{};
        m.result = static_cast<int8_t>(outcome);
        m.oldRank = oldRank;
        m.newRank = newRank;
        // The end panel shows these two as "mun1" and "mun2".
        m.panelValue1 = 30;
        m.panelValue2 = 40;
        pk::OnGS2U_LaddersChallengeResult(&m);
    }
    // Frame steps of `dt` for `seconds`.
    void run(float seconds, float dt = 0.1f) {
        // The small slack keeps rounding in the summed steps from adding an extra update: 1 second
        // at 0.1 is ten steps. A span that is no multiple of dt runs over, so 0.25 takes three
        // steps. dt must be positive or the loop never ends.
        for (float t = 0; t < seconds - 1e-4f; t += dt) ladder->update(dt);
    }
    // Dereferences m_server, so tests that read frames call connect() first.
    std::vector<testsupport::SentFrame> settledOf(int id) { return gameuitest::framesWithId(*m_server, id); }
    std::vector<testsupport::SentFrame> settledOf(int id, size_t expected) {
        return gameuitest::framesWithId(*m_server, id, expected);
    }
    UI* root(const char* name) { return UIManager::Instance()->findUI(name); }
    ActorManager registry;
    Map* map = nullptr;
    // Not fixed for the whole test: one that rebuilds the hero points this at the new one.
    CHero* hero = nullptr;
    CChampionMainUI* hub = nullptr;
    // Still usable after UnInit(): tests read the duel's sides through it then, and call Init() on
    // it again.
    CChampionRankUI* ladder = nullptr;
};

}  // namespace laddertest
