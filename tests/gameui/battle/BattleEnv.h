#pragma once
// The camp battlefield on the widget harness: the sample layouts, a map-setting table with the
// battlefield map 90 ("Redfield", type 4), a text pool whose entry n reads "T<n>" (formats
// where the battlefield fills them) and a game-server stand-in on 127.0.0.1.

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/MapSettingCfg.h"
#include "gameui/BattleUI/BattleUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"

namespace battletest {

// The placeholders have to match in number and type what the battlefield passes in, since a
// mismatch in printf-style formatting is undefined. Any other entry is plain text, so 12 gives
// "T12".
inline std::string poolText(int n) {
    switch (n) {
        case 880:
            return "T880 %s %d %d";
        case 882:
        case 883:
        case 887:
            return "T" + std::to_string(n) + " %s/%s";
        case 895:
            return "T895 %d";
        default:
            return "T" + std::to_string(n);
    }
}

// The counts are narrowed to the widths of the message: kills and deaths wrap above 65535, so
// 65536 would arrive as 0, while damage keeps its full int.
inline pk::battleResult member(long long id, const std::string& name, int camp, int kills, int deaths,
                               int damage) {
    pk::battleResult r;
    r.playerId = id;
    r.playerName = name;
    r.side = static_cast<int8_t>(camp);
    r.kills = static_cast<uint16_t>(kills);
    r.deaths = static_cast<uint16_t>(deaths);
    r.damage = damage;
    r.extra = 7;
    return r;
}

class BattleTest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    // Has to match the id of the Redfield row written in SetUp, because enrolling names this map.
    static constexpr int kMap = 90;
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(1000, poolText);
        writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
            "columns": ["id", "type", "name", "MapScn", "res", "MiniMap", "Music"],
            "rows": [[1, 1, "Meadow", 1, "r", "m", "none"], [90, 4, "Redfield", 90, "r", "m", "none"]]}]})");
        // Reads the group just written, so it must come after writeGroup. If it fails, the
        // assertion ends SetUp and GoogleTest skips the test body.
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        tracker = UIManager::Instance()->loadUI("TaskShortCutUI.ui", false, 0);
        ui = CBattleUI::instance();
        // The panel draws the battle's state as the game's wiring makes it listen.
        CBattleUI::listenToModels();
    }
    void TearDown() override {
        // The listeners go before the panel, so no model change can reach a panel that is already
        // torn down.
        worldlife::listening().clear();
        // Asks for an existing panel only, so that cleaning up does not create one.
        if (CBattleUI* b = CBattleUI::existing()) b->unInit();
        writeGroup(R"({"group": "mapsetting", "tables": []})");
        MapSettingCfg::instance()->init("mapsetting");
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    void enrolled() {
        pk::GS2U_BattleEnrollResult m;
        m.result = 1;
        m.mapDataId = kMap;
        pk::OnGS2U_BattleEnrollResult(&m);
    }
    // Enrols first, so the battle already has its map when the state changes.
    void fighting() {
        enrolled();
        ui->ChangeState(CBattleUI::BATTLE_STATE_FIGHTING);
    }
    void resultList(const std::vector<pk::battleResult>& members) {
        pk::BattleResultList m;
        m.results = members;
        pk::OnBattleResultList(&m);
    }
    // Collects names from the top row down and skips missing or hidden rows, so a position in the
    // list equals the row number only while no row above is hidden.
    std::vector<std::string> shownNames() {
        std::vector<std::string> out;
        for (int i = 0; i < CBattleUI::kRows; ++i) {
            UI* r = ui->row(i);
            if (r && r->isVisible()) out.push_back(text(r, "PlayerName"));
        }
        return out;
    }
    std::vector<testsupport::SentFrame> sentOf(int id, size_t expected) {
        return gameuitest::framesWithId(*m_server, id, expected);
    }
    std::vector<testsupport::SentFrame> sentOf(int id) { return gameuitest::framesWithId(*m_server, id); }
    CBattleUI* ui = nullptr;
    UI* tracker = nullptr;
};

}  // namespace battletest
