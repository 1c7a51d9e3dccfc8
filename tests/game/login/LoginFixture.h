#pragma once
// The running game with the login screens' layout fixtures as resource root, a text pool whose
// texts name their numbers ("T<n>", formats where the game's take arguments), and helpers that
// pump frames while the test servers answer.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "GameHarness.h"
#include "PlatformInterface/PlatformInterface.h"
#include "TableWriter.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/BinTable.h"
#include "common/CText.h"
#include "common/ClientSetup.h"
#include "common/GameScene.h"
#include "common/Net/Net.h"
#include "engine/FileUtils.h"
#include "game/Login/LoginGlobals.h"
#include "support/NetTestServer.h"
#include "support/TempDir.h"

// What the SDK's login page does when the login screen opens it (this harness has no Java
// side): the test answers as the SDK would; empty, the page stays shut.
inline void answerSdkLogin(std::function<void()> answer) {
    CPlatformInterface::setLoginStandIn(std::move(answer));
}

namespace logintest {

inline std::vector<std::string> textPool() {
    std::vector<std::string> pool;
    for (int n = 0; n <= 3600; ++n) {
        std::string t;
        switch (n) {
            case 130:
                t = "T130 %s %d";
                break;
            case 779:
                t = "T779 %d %s";
                break;
            case 897:
                t = "T897 %s";
                break;
            case 899:
                t = "T899 %s %s";
                break;
            case 904:
                t = "T904 %d %d";
                break;
            case 1047:
                t = "T1047 %s";
                break;
            case 1052:
                t = "T1052 %s %d";
                break;
            case 3325:
                t = "%d-%d-%d";
                break;
            case 3350:
                t = "S%d";
                break;
            case 3351:
                t = "G%d-%d";
                break;
            case 3382:
                t = "%d:%d:%d";
                break;
            case 3396:
                t = "D%d";
                break;
            default:
                t = "T" + std::to_string(n);
                break;
        }
        pool.push_back(t);
    }
    return pool;
}

class LoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_scene = gametest::startGame();
        ASSERT_NE(m_scene, nullptr);
        static const std::string root = resourceRoot();
        ASSERT_FALSE(root.empty());
        eng::FileUtils::getInstance()->setResourceRoot(root);
        CText::Instance()->Uninit();
        CText::Instance()->Init();
        answerSdkLogin(nullptr);
        g_ClientSetup.setLastLoginServer_1("-1");
        g_ClientSetup.setLastLoginServer_2("-1");
        g_ClientSetup.setLastLoginServer_3("-1");
        g_ClientSetup.setOldPlayerName("");
        g_strLastCreatePlayerName.clear();
        m_scene->setAccessToken("");
        m_scene->setAutoLogin(false);
        MessageBoxUI::deleteAllBox();
    }
    void TearDown() override {
        g_Net.closeSocket();
        g_Net.waitUntilReceived(-1);
        g_Net.clearFrameSkipCounter();
        MessageBoxUI::deleteAllBox();
        answerSdkLogin(nullptr);
        m_scene->ChangeState(GAME_STATE_UPDATE);
        gametest::frames(30);  // removed roots go one a frame
    }

    // The text pool and the class table (class 1 with its portraits).
    // A resource root of this process: the layout fixtures and the data written next to them
    // (test processes run side by side).
    static std::string resourceRoot() {
        const char* tmp = std::getenv("TOLVANE_TEST_TMP");
        const std::string root = std::string(tmp ? tmp : "/tmp") + "/login-res-" + std::to_string(getpid());
        std::error_code error;
        std::filesystem::remove_all(root, error);
        std::filesystem::create_directories(root, error);
        std::filesystem::copy(LOGIN_FIXTURE_DIR, root, std::filesystem::copy_options::recursive, error);
        if (error || !writeData(root)) return {};
        return root;
    }
    static bool writeData(const std::string& root) {
        namespace tw = tablewriter;
        tw::Table classes{"PlayerClass",
                          {"id", "name", "smallIconW", "smallIconM", "bigIconW", "bigIconM", "moveW", "moveM",
                           "selectIconW", "selectIconM", "desc"},
                          {{1, std::string("Blade"), std::string("w1.png"), std::string("m1.png"),
                            std::string("-"), std::string("-"), std::string("-"), std::string("-"),
                            std::string("-"), std::string("-"), std::string("-")}}};
        // Job cards: classes 0..2 of each sex in turn, then a class-3 card; Jobid is the row.
        tw::Table cards{"playjianli",
                        {"Jobid", "name", "Job_present", "Show_inmage", "Job_icon", "aspect", "Job_inmage",
                         "class", "sex", "Show_inmageX"},
                        {}};
        for (int i = 0; i < 7; ++i) {
            const int camp = i < 6 ? i / 2 : 3, sex = i % 2;
            const std::string n = std::to_string(i + 1);
            cards.rows.push_back({i + 1, "card" + n, "present" + n + ".png", "back" + n + ".png",
                                  "icon" + n + ".png", sex ? 2 : 0, "figure" + n + ".png", camp, sex,
                                  10 * (i + 1)});
        }
        // Random names: surnames "S<n>", boys "B<n>", girls "G<n>".
        tw::Table names{"Sheet1", {"id", "firstname", "boyname", "girlname"}, {}};
        for (int i = 1; i <= 4; ++i) {
            const std::string n = std::to_string(i);
            names.rows.push_back({i, "S" + n, "B" + n, "G" + n});
        }
        BinTable::Clear();
        return tw::writeTextPool(root, GetLanguageTypeString(GetCurrentLanguage()), textPool()) &&
               tw::writeGroup(root, tw::Group{"player_class", {classes}}) &&
               tw::writeGroup(root, tw::Group{"playjianli", {cards}}) &&
               tw::writeGroup(root, tw::Group{"rndname", {names}});
    }

    // Frames until the condition holds (about 5 s at most), letting the servers answer.
    template <typename F>
    bool framesUntil(F done, int limit = 500, float dt = 0.025f) {
        for (int i = 0; i < limit && !done(); ++i) {
            gametest::frames(1, dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    // The last box's body text; empty without a box.
    static std::string lastBoxText() {
        const auto& boxes = MessageBoxUI::getBoxs();
        if (boxes.empty() || !boxes.back()->getContentText()) return {};
        return boxes.back()->getContentText()->getText();
    }

    // Every tip queued or shown.
    static bool tipShown(const std::string& text) {
        for (const auto& t : MessageTips::instance()->getPendingTexts())
            if (t.find(">" + text + "<") != std::string::npos) return true;
        for (const auto& t : MessageTips::instance()->getShownTips())
            if (t.text && t.text->getText().find(">" + text + "<") != std::string::npos) return true;
        return false;
    }

    static UI* find(const char* root, const char* child) {
        UI* r = UIManager::Instance()->findUI(root);
        return r ? r->findUI(child) : nullptr;
    }

    GameScene* m_scene = nullptr;
};

}  // namespace logintest
