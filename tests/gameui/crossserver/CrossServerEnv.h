/*
 * Supplies the setup and the sample data that tests of the battlefield panels share. CrossTest
 * prepares the texts, the hero and the window size, and clears singletons that could carry state
 * over from another test; at the end it releases the panels while hero and texts still exist. The
 * grade table is composed as JSON text by gradeTable and gradeRow, then written and loaded by
 * useGrades. SetUp does not load it, so a test that depends on grades must call useGrades before
 * it uses them.
 */
#pragma once
// The cross-server panels on the widget harness: the sample layouts, a text pool whose entry n
// reads "T<n>" (with the formats the panels fill), a hero of level 85 and the battlefield's
// grade table.

#include <string>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/ActiVariant.h"
#include "common/CText.h"
#include "common/CrossServerCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/CrossServerSystem/CrossServerBattleUI.h"
#include "gameui/CrossServerSystem/CrossServerPanels.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "protocol/LS2User.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace crosstest {

// The format has to fit the arguments a panel passes: 3324 takes two strings, 3313 two integers,
// and 3287 and 3288 minutes and seconds.
inline std::string poolText(int n) {
    switch (n) {
        case 3287:
        case 3288:
            return "T" + std::to_string(n) + " %d:%02d";
        case 3301:
            return "T3301 %d";
        case 3313:
            return "T3313 %d,%d";
        case 3324:
            return "%s [%s]";
        default:
            return "T" + std::to_string(n);
    }
}

// Grades 1 to 3 by points (0-999, 1000-1999, 2000-2999); grade 2's intervals are ranks 1,
// 2-3, 4-10, 11-50 and 51-100.
inline std::string gradeRow(int id, int low, int high) {
    std::string row = "[" + std::to_string(id) + ", " + std::to_string(low) + ", " + std::to_string(high);
    // The last two values of an interval encode where they came from: id * 10 + i and id * 100 +
    // i. Grade 2's third interval (i = 2) gives 22 and 202, so a reward read from the wrong grade
    // or interval shows up as a wrong number.
    const int firsts[5] = {1, 2, 4, 11, 51}, lasts[5] = {1, 3, 10, 50, 100};
    for (int i = 0; i < 5; ++i)
        row += ", " + std::to_string(firsts[i]) + ", " + std::to_string(lasts[i]) + ", 500, " +
               std::to_string(id * 10 + i) + ", " + std::to_string(id * 100 + i);
    return row + "]";
}

inline std::string gradeTable() {
    std::string columns = R"("Duan_id", "Duan_integral1", "Duan_integral2")";
    // The five columns per interval must keep the order in which gradeRow writes its values.
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        columns += ", \"Intervalsta_" + n + "\", \"Intervalend_" + n + "\", \"Item" + n + "_Id\", \"Item" +
                   n + "_Num\", \"Token" + n + "_Num\"";
    }
    return R"({"group": "kuafuzhanchang", "tables": [{"name": "kuafuzhanchang", "columns": [)" + columns +
           R"(], "rows": [)" + gradeRow(1, 0, 999) + ", " + gradeRow(2, 1000, 1999) + ", " +
           gradeRow(3, 2000, 2999) + "]}]})";
}

class CrossTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        hero = testsupport::enterTestHero(registry, 85);
        hero->SetName("Hero");
        MessageTips::instance()->unInit();
        CActiVariant::instance().Uninitialize();
        CCrossServerSystem::Instace()->reset();
    }
    void TearDown() override {
        // Releases a panel if there is one and does not create it for that.
        CCrossServerBattleUI::releaseIfBuilt();
        CCrossServerRankUI::releaseIfBuilt();
        CCrossServerScore::releaseIfBuilt();
        CCrossServerTeam::releaseIfBuilt();
        CCrossServerKill::releaseIfBuilt();
        CCrossServerResult::releaseIfBuilt();
        CCrossServerSystem::Instace()->reset();
        while (!MessageBoxUI::getBoxs().empty()) MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    void useGrades() {
        writeGroup(gradeTable());
        ASSERT_TRUE(CKuaFuZhanChangCfg::instance()->init("kuafuzhanchang"));
    }
    ActorManager registry;
    CHero* hero = nullptr;
};

}  // namespace crosstest
