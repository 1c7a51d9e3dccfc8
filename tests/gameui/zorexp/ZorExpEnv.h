#pragma once
// The companion expedition and roster on the widget harness: the sample layouts, a text pool
// whose entry n reads "T<n>" (formats where the code fills them), the companion, map, monster
// and purchase tables, a hero in a registry of its own, and a game-server stand-in on
// 127.0.0.1 for the requests.

#include <cstring>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "WidgetActions.h"
#include "common/ActiVariant.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/PetCfg.h"
#include "common/StaminaCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroHandlers.h"
#include "game/Actor/HeroPet.h"
#include "gameui/ZORExpedition/ZORExpedition.h"
#include "protocol/Codec.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace zorexptest {

// The entries with placeholders let a test see which values the code filled in and in what order:
// 3352 with 2 and 3 reads "T3352 2-3". The placeholders must match the arguments the code passes
// for that entry.
inline std::string poolText(int n) {
    switch (n) {
        case 3352:
            return "T3352 %d-%d";
        case 3353:
        case 3390:
            return "T" + std::to_string(n) + " %d/%d";
        case 3204:
            return "T3204 %d";
        case 3205:
            return "T3205 %d %d";
        default:
            return "T" + std::to_string(n);
    }
}

// A click on the widget as the framework delivers it.
using gameuitest::click;

// Reads the box at the back of the list. No box and a box without content text both give "", so an
// expected "" means that no text is shown.
inline std::string boxText() {
    if (MessageBoxUI::getBoxs().empty()) return "";
    UI* text = MessageBoxUI::getBoxs().back()->getContentText();
    return text ? text->getText() : "";
}

inline pk::AssistantPetInfo card(long long petId, int dataId, int ambit, int location = 0, int team = 0) {
    pk::AssistantPetInfo c;
    c.petId = petId;
    c.petDataId = dataId;
    c.ambit = static_cast<int16_t>(ambit);
    c.location = static_cast<int8_t>(location);
    c.team = static_cast<int8_t>(team);
    return c;
}

// The slot goes in unchecked, so a test can also build members for slots outside 1 to 5.
inline pk::teamPetData member(int dataId, int slot) {
    pk::teamPetData m;
    m.petDataId = dataId;
    m.slot = slot;
    return m;
}

// The percentage is whole, 50 for half, while the window's own HP query answers a fraction from 0
// to 1.
inline pk::petData hp(int dataId, int percent) {
    pk::petData p;
    p.petDataId = dataId;
    p.hpPercent = static_cast<int8_t>(percent);
    return p;
}

class ZorExpTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        // Companions 101..112; 101 and 102 have ambit rows and 101 a quality effect.
        std::string pets, ambits;
        // Builds rows such as [101, "Pet101", 101]. The comma goes before each row but the first,
        // because JSON allows none after the last.
        for (int id = 101; id <= 112; ++id) {
            if (!pets.empty()) pets += ",";
            pets +=
                "[" + std::to_string(id) + ", \"Pet" + std::to_string(id) + "\", " + std::to_string(id) + "]";
        }
        writeGroup(R"({"group": "pets", "tables": [{"name": "petinitial",
            "columns": ["petID", "petName", "peticon"], "rows": [)" +
                   pets + R"(]}]})");
        ASSERT_TRUE(PetInitialCfg::instance()->init("pets"));
        // The points belong to a companion at one ambit level: a card of 101 at level 300 is worth
        // 40, one of 102 at level 100 is worth 25. A test that expects these sums must give its
        // cards these levels.
        writeGroup(R"({"group": "ambits", "tables": [{"name": "petambit",
            "columns": ["petID", "ambit_Level", "pointFactor"],
            "rows": [[101, 300, 40], [102, 100, 25], [103, 100, 7]]}]})");
        ASSERT_TRUE(PetAmbitCfg::instance()->init("ambits"));
        writeGroup(R"({"group": "quality", "tables": [{"name": "petqualityobtain",
            "columns": ["Pet_Quality", "Pet_Quality_icon", "Pet_Name_color", "Pet_Quality_sfx"],
            "rows": [[1, 11, 2, 0], [3, 13, 4, 5]]}]})");
        ASSERT_TRUE(PetQualityObtCfg::instance()->init("quality"));
        writeGroup(R"({"group": "maps", "tables": [{"name": "mapsetting",
            "columns": ["id", "type", "name", "DropItem1", "DropItem2", "DropItem3"],
            "rows": [[3505, 2, "Gate", 0, 0, 0], [3506, 2, "Bridge", 0, 0, 0], [3507, 2, "Tower", 6001, 0, 6002],
                     [3508, 2, "Keep", 0, 0, 0], [3509, 2, "Throne", 0, 0, 0], [3700, 2, "Arena", 0, 0, 0]]}]})");
        ASSERT_TRUE(MapSettingCfg::instance()->init("maps"));
        writeGroup(R"({"group": "monsters", "tables": [{"name": "monster",
            "columns": ["id", "name", "base_point"], "rows": [[3051, "Stone Troll", 880]]}]})");
        ASSERT_TRUE(MonsterCfg::instance()->init("monsters"));
        // Row 11 is priced although the tenth purchase is the last one offered, so a refusal after
        // ten purchases comes from the limit and not from a missing price.
        writeGroup(R"({"group": "buy", "tables": [{"name": "energybuy",
            "columns": ["number", "yuanzhenggold"], "rows": [[1, 10], [2, 20], [3, 30], [4, 45], [10, 99], [11, 120]]}]})");
        ASSERT_TRUE(CBuyPhyPowerData::instance()->init("buy"));
        registry.makeCurrent();
        hero = testsupport::makeTestHero(40);
        hero->setActorID(kHero);
        registry.AddActor(hero);
        registry.SetHero(hero);
        CActiVariant::instance().Uninitialize();
        CHeroPet::instance()->unInit();
        CZORExpedition::object().UnInit();
        MessageTips::instance()->unInit();
    }
    void TearDown() override {
        CZORExpedition::object().UnInit();
        CHeroPet::instance()->unInit();
        CActiVariant::instance().Uninitialize();
        MessageBoxUI::deleteAllBox();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The hero's roster: the given cards with shared values.
    static void roster(const std::vector<pk::AssistantPetInfo>& cards) {
        // Runs the same handler as a server message. A later call replaces the roster instead of
        // adding to it: a test that sends twelve cards after its fixture sent three expects twelve
        // cells.
        pk::PetProperty p;
        p.level = 20;
        p.name = "Rex";
        p.pets = cards;
        pk::OnPetProperty(&p);
    }
    static void stageReply(int stage, std::vector<pk::petData> hps, std::vector<pk::teamPetData> pve,
                           std::vector<pk::teamPetData> pvp = {}) {
        // The handler also shows the window, and an omitted match team arrives as an empty one,
        // which clears the slots of that team.
        pk::GS2U_ExpeditionUi r;
        r.stageId = stage;
        r.pets = std::move(hps);
        r.pveTeam = std::move(pve);
        r.pvpTeam = std::move(pvp);
        pk::OnGS2U_ExpeditionUi(&r);
    }
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    // The frames of one message id, waiting up to 2 s for `count` of them.
    std::vector<testsupport::SentFrame> sentOf(int id, size_t count) {
        std::vector<testsupport::SentFrame> out;
        for (int tries = 0; tries < 40; ++tries) {
            out.clear();
            for (const auto& f : m_server->frames())
                if (f.id == id) out.push_back(f);
            if (out.size() >= count) break;
            // Wakes on one more frame of whatever id, or after 50 ms. A frame that lands between
            // the scan and this call costs at most that wait, since the next pass scans the whole
            // list again. A test that expects no frame spends the full time here.
            m_server->waitForFrames(m_server->frames().size() + 1, 50);
        }
        return out;
    }
    template <class M>
    static M decode(const testsupport::SentFrame& f) {
        M m;
        pk::Reader rd(f.body.data(), static_cast<int>(f.body.size()));
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a failed read the test is marked failed and goes on with whatever
        // was decoded.
        EXPECT_TRUE(pk::read(rd, m));
        return m;
    }
    static float clipWidth(UI* bar) {
        // A negative width matches no real bar, so a missing widget or clip fails the comparison
        // instead of passing as an empty bar.
        if (!bar || !bar->getClip()) return -1.f;
        return bar->getClip()->size.width;
    }
    static constexpr long long kHero = 1;
    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace zorexptest
