#pragma once
// The coolie window on the widget harness: the sample layouts, a text pool whose entry n reads
// "T<n>" (with the formats the window fills), a field map, a hero of level 40 (actor id 1) and
// a game-server stand-in on 127.0.0.1.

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
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Map/Map.h"
#include "gameui/SlaveSystem/SlaveSystemMainUI.h"
#include "protocol/toplist.h"
#include "support/TestHero.h"

namespace slavetest {

// Each entry starts with its own number, so a drawn text shows which entry the window picked: 2390
// gives "T2390 %s %s %d". The conversions have to agree in type and order with the arguments the
// window passes for that entry.
inline std::string poolText(int n) {
    const std::string t = "T" + std::to_string(n);
    if (n >= 2315 && n <= 2334) return t + " Z serves N";
    if (n >= 2387 && n <= 2397) return t + " %s %s %d";
    switch (n) {
        case 2400:
        case 2405:
        case 2441:
        case 2442:
        case 2447:
        case 2466:
            return t + " %d";
        case 2492:
        case 2511:
        case 2512:
            return t + " %s";
        case 2509:
            return t + " %s %s";
        default:
            return t;
    }
}

using gameuitest::answer;
using gameuitest::boxText;
using gameuitest::click;
using gameuitest::press;
using gameuitest::readLE;
using gameuitest::shownIn;
using gameuitest::textOf;
using gameuitest::uncolouredTips;

// Fields not set here are zero. An empty name is replaced by one made from the id, so player(7) is
// called "P7" and a nameless player needs its name cleared afterwards. Level 50 is ten above the
// test hero.
inline pk::SlaveSystemCharacterData player(long long id, int status = 2, const std::string& name = "") {
    pk::SlaveSystemCharacterData p{};
    p.playerId = id;
    p.standing = static_cast<int8_t>(status);
    p.name = name.empty() ? "P" + std::to_string(id) : name;
    p.level = 50;
    return p;
}

// The row's class, as the tests name the kinds of rows.
inline std::string rowKind(CUIMoveAnim* row) {
    // The first matching cast wins, so a class derived from another one in this list must be
    // tested before its base. A null row matches nothing and ends as "?".
    if (dynamic_cast<CSlaveCommonUI*>(row)) return "coolie";
    if (dynamic_cast<CCatchSlaveUI*>(row)) return "catch";
    if (dynamic_cast<CSaveGuildPlayer*>(row)) return "rescue";
    if (dynamic_cast<CCHelpSlave*>(row)) return "askhelp";
    if (dynamic_cast<CInteractUI*>(row)) return "interact";
    if (dynamic_cast<CCatchEmty*>(row)) return "free";
    if (dynamic_cast<CShowRankUI*>(row)) return "ladder";
    // Rows of this class differ by their layout, so its name is part of the result.
    if (auto* none = dynamic_cast<CNoHaveDuoPuZhiDiList*>(row)) return "none:" + none->layout();
    if (dynamic_cast<CZhuaBuZhouWeiPlayer*>(row)) return "nearby";
    if (dynamic_cast<CZhouWeiMeiYouPlayer*>(row)) return "nobody";
    return "?";
}

class SlaveTest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        MessageTips::instance()->unInit();
        CSlaveSystemProtocol::instance()->reset();
        // These are plain globals; a target left by an earlier test would otherwise still be
        // selected here.
        gSlaveSystemTargetID = 0;
        gSlaveTargetName.clear();
        map = gameuitest::enterTestMap(registry, 5, 1);
        hero = testsupport::enterTestHero(registry, 40);
        // Fetched last, once the texts, the map and the hero it may ask for exist.
        window = CSlaveSystemMainUI::instance();
    }
    void TearDown() override {
        MessageBoxUI::deleteAllBox();
        // Goes before the protocol reset and the map's removal, so that the window is gone before
        // the data it draws from.
        CSlaveSystemMainUI::releaseIfBuilt();
        CSlaveSystemProtocol::instance()->reset();
        gameuitest::leaveTestMap(registry, map);
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Each call delivers a whole record: an argument left out returns to its default and does not
    // keep the value of the previous call.
    void heroRecord(int status, int extractUsed = 0, int extractLimit = 5, int cooldown = 0,
                    int waitReset = 0) {
        pk::GS2U_GetHeroData m{};
        m.standing = static_cast<int8_t>(status);
        m.catchesLeft = 3;
        m.interactWaitReset = static_cast<int8_t>(waitReset);
        m.extractionsUsed = extractUsed;
        m.extractionsLimit = extractLimit;
        m.interactWaitSeconds = cooldown;
        pk::OnGS2U_GetHeroData(&m);
    }
    // The kind says which list the players belong to. It is narrowed to one signed byte, so it
    // must stay within -128 to 127.
    void slaves(int kind, const std::vector<pk::SlaveSystemCharacterData>& list) {
        pk::GS2U_GetSlaveData m;
        m.listType = static_cast<int8_t>(kind);
        m.players = list;
        pk::OnGS2U_GetSlaveData(&m);
    }
    void masters(int kind, const std::vector<pk::SlaveSystemCharacterData>& list) {
        pk::GS2U_GetMasterData m;
        m.listType = static_cast<int8_t>(kind);
        m.players = list;
        pk::OnGS2U_GetMasterData(&m);
    }
    // Removed rows can still be present in rows(), so they are skipped here. ids() uses the same
    // filter and order, so equal positions in both results mean the same row.
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (CUIMoveAnim* row : window->rows())
            if (row->state() != SlaveSystemAnimState_Removed) out.push_back(rowKind(row));
        return out;
    }
    std::vector<long long> ids() const {
        std::vector<long long> out;
        for (CUIMoveAnim* row : window->rows())
            if (row->state() != SlaveSystemAnimState_Removed) out.push_back(row->GetTargetId());
        return out;
    }
    // Makes whole steps only: run(0.1f) updates four times, run(0.03f) twice, which is 0.05
    // seconds. The small margin keeps rounding in the sum from adding an extra step. A dt of zero
    // would never end the loop.
    void run(float seconds, float dt = 0.025f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) window->Update(dt);
    }
    std::vector<testsupport::SentFrame> sentOf(int id) { return gameuitest::framesWithId(*m_server, id); }
    std::vector<testsupport::SentFrame> sentOf(int id, size_t expected) {
        return gameuitest::framesWithId(*m_server, id, expected);
    }
    UI* root(const char* name) { return UIManager::Instance()->findUI(name); }
    ActorManager registry;
    Map* map = nullptr;
    CHero* hero = nullptr;
    CSlaveSystemMainUI* window = nullptr;
};

}  // namespace slavetest
