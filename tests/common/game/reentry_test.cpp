// The world entered, left and entered again over the sample content, as a return to the lobby
// and a new entry do: each entry builds a whole main screen, and nothing of the first entry's
// widgets is used after the UI layer that held them was emptied.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "BaseModule/Target/TargetState.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/DailyCfg.h"
#include "common/GameState.h"
#include "common/RunState.h"
#include "common/Session/Session.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/ResourceThread.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "gameui/Mentor/SocialContactUI.h"
#include "gameui/Team/TeamUI.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"
#include "protocol/player.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

namespace {

class WorldReentry : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gl.ok()) << m_gl.error();
        std::filesystem::copy(CONTENT_ASSETS, m_dir.path(), std::filesystem::copy_options::recursive);
        eng::FileUtils::getInstance()->setResourceRoot(m_dir.path());
        eng::ResourceThread::getInstance()->waitCallbackIdle();
        CText::Instance()->Init();
        // The tables that load on the callback worker are in before the first entry, as they are
        // by the time a player enters the world.
        DailyCfg::instance();
        eng::ResourceThread::getInstance()->waitCallbackIdle();
        m_layer = eng::Node::create();
        m_layer->retain();
        Session::get().setUiLayer(m_layer);
        Session::get().setGameState(GAME_STATE_GAME);
        UIBatchRenderer::instance()->initilize();
        ImageCenter::instance()->LoadLocalResource("ImageCenter/LRes.bui");
    }
    void TearDown() override {
        UIManager::Instance()->clear();
        m_layer->removeAllChildrenWithCleanup(true);
        m_layer->release();
        Session::get().setUiLayer(nullptr);
        Session::get().setGameState(GAME_STATE_NONE);
        UIBatchRenderer::instance()->unintilize();
        CText::Instance()->Uninit();
    }

    // The hero of this entry, as the base-info message makes it.
    void makeHero() {
        m_registry.makeCurrent();
        CHero* hero = CHero::node();
        pk::PlayerBaseInfo info;
        info.playerId = 1;
        info.level = 30;
        info.life = info.lifeMax = 100;
        hero->onPlayerBaseInfo(info);
    }

    static bool shown(const char* root) {
        UI* ui = UIManager::Instance()->findUI(root);
        return ui && ui->isVisible();
    }

    // One stay in the world: enter, run frames with the social window's pages, leave.
    // Returns the number of roots of the UI layer while in the world.
    size_t stay() {
        makeHero();
        auto* world = new CGameState();
        world->EnterState();
        for (int i = 0; i < 40; ++i) world->OnUpdate(0.025f);
        const size_t roots = m_layer->getChildrenCount();
        // The gain notices' column is there before the first gain, so that a window opened
        // later draws over the notices.
        UI* gains = UIManager::Instance()->findUI("ItemGetMain.ui");
        EXPECT_NE(gains, nullptr);
        if (UI* window = UIManager::Instance()->loadUI("PointLife.ui", true, 0); window && gains) {
            m_layer->sortAllChildren();
            const auto& drawn = m_layer->getChildren();
            EXPECT_LT(std::find(drawn.begin(), drawn.end(), gains),
                      std::find(drawn.begin(), drawn.end(), window));
        }
        EXPECT_TRUE(shown("Main_Map.ui"));
        EXPECT_TRUE(shown("PlayerHead.ui"));
        EXPECT_TRUE(shown("Main_Gn.ui"));
        // The function row at rest: its show button, not its hide button.
        if (UI* row = UIManager::Instance()->findUI("Main_Gn.ui")) {
            UI* show = row->findUI("XS");
            UI* hide = row->findUI("YC");
            EXPECT_TRUE(show && show->isVisible());
            EXPECT_TRUE(hide && !hide->isVisible());
        }
        // The social window's team page is the team panel's root of this entry.
        SocialContactUI* social = &SocialContactUI::object();
        EXPECT_EQ(social->page(SocialContactUI::kTabTeams), TeamUI::existingRoot());
        social->show(true);
        for (int tab = 0; tab < SocialContactUI::kTabs; ++tab) social->ShowTabUI(tab);
        social->show(false);
        world->OnUpdate(0.025f);
        // The target frame hears its aim once per entry and not after it.
        EXPECT_EQ(targetEvents().refresh.listeners(), 1u);
        world->release();
        EXPECT_EQ(targetEvents().refresh.listeners(), 0u);
        EXPECT_EQ(targetEvents().targetChanged.listeners(), 0u);
        m_registry.onGameStateLeave();
        EXPECT_EQ(m_layer->getChildrenCount(), 0u);
        return roots;
    }

    testsupport::GLTestContext m_gl{1280, 720};
    testsupport::TempDir m_dir;
    eng::Node* m_layer = nullptr;
    ActorManager m_registry;
};

TEST_F(WorldReentry, EachEntryBuildsTheWholeMainScreenAgain) {
    const size_t first = stay();
    EXPECT_GT(first, 100u);
    // Later entries build the same screen again: nothing of an entry is lost or kept twice.
    const size_t second = stay();
    EXPECT_GE(second, first);
    EXPECT_EQ(stay(), second);
}

}  // namespace
