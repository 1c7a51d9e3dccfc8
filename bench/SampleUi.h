#pragma once
// What the panel frame benchmarks share: the built sample content under a scratch root, a hero
// in a registry of its own, and a UI layer drawn through the UI batch with the login screen's
// pack loaded (it holds the buttons' pictures).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/RunState.h"
#include "common/Session/Session.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/ResourceThread.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"
#include "protocol/player.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"
#include "support/TestMap.h"

namespace benchsupport {

// The window of a 1280 x 720 phone over the 640-high design area: panels place themselves by
// its size.
inline void usePhoneView() {
    eng::GLView* view = eng::GLView::sharedOpenGLView();
    view->setFrameSize(1280, 720);
    view->setDesignResolutionSize(1137.78f, 640, eng::ResolutionPolicy::SHOW_ALL);
    eng::Director::getInstance()->setOpenGLView(view);
}

// Copies the sample content into dir and reads files from there.
inline void useSampleContent(const testsupport::TempDir& dir, const char* assets) {
    std::filesystem::copy(assets, dir.path(), std::filesystem::copy_options::recursive);
    eng::FileUtils::getInstance()->setResourceRoot(dir.path());
}

// The hero (actor 1, full life) in a registry of its own, on a map that exists.
class BenchHero {
public:
    explicit BenchHero(int level = 1) {
        m_registry.makeCurrent();
        m_hero = CHero::node();
        m_hero->retain();
        pk::PlayerBaseInfo info;
        info.playerId = 1;
        info.level = level;
        info.life = info.lifeMax = 100;
        m_hero->onPlayerBaseInfo(info);
        m_hero->release();
    }
    ~BenchHero() { m_registry.onGameStateLeave(); }
    BenchHero(const BenchHero&) = delete;
    BenchHero& operator=(const BenchHero&) = delete;

    CHero* hero() const { return m_hero; }
    ActorManager& registry() { return m_registry; }

private:
    ActorManager m_registry;
    testsupport::TestMap m_map{m_registry, 1};
    CHero* m_hero = nullptr;
};

// The UI layer of the in-game state, drawn by draw().
class BenchUiLayer {
public:
    BenchUiLayer() {
        m_layer = eng::Node::create();
        m_layer->retain();
        Session::get().setUiLayer(m_layer);
        Session::get().setGameState(GAME_STATE_GAME);
        UIBatchRenderer::instance()->initilize();
        ImageCenter::instance()->LoadLocalResource("ImageCenter/LRes.bui");
    }
    ~BenchUiLayer() {
        UIManager::Instance()->clear();
        m_layer->removeAllChildrenWithCleanup(true);
        m_layer->release();
        Session::get().setUiLayer(nullptr);
        Session::get().setGameState(GAME_STATE_NONE);
        UIBatchRenderer* batch = UIBatchRenderer::instance();
        batch->setTexture(nullptr);
        batch->unintilize();
    }
    BenchUiLayer(const BenchUiLayer&) = delete;
    BenchUiLayer& operator=(const BenchUiLayer&) = delete;

    void draw() {
        m_layer->visit();
        UIBatchRenderer::instance()->flush();
    }

private:
    eng::Node* m_layer = nullptr;
};

// What a panel benchmark stands on: the sample content in a scratch root on the phone's view,
// the text pool when the panel shows texts, then the hero and the UI layer, which the panel's
// own set-up makes in the order it needs (its tables or hero state may come between). A panel
// bench derives from this; its own destructor closes its panel first, then this one closes the
// open-window bookkeeping, the layer, the hero and the texts, in that order.
class PanelBench {
public:
    PanelBench() = default;
    PanelBench(const PanelBench&) = delete;
    PanelBench& operator=(const PanelBench&) = delete;
    ~PanelBench() {
        CMainUIOpenCloseHandle::instance()->UnInit();
        layer.reset();
        hero.reset();
        if (m_texts) CText::Instance()->Uninit();
    }

    // False (the benchmark told why) when there is no GL context.
    bool useContent(benchmark::State& state, testsupport::GLTestContext& gl, const char* assets,
                    bool withTexts) {
        if (!gl.ok()) {
            state.SkipWithError(gl.error().c_str());
            return false;
        }
        usePhoneView();
        useSampleContent(dir, assets);
        eng::ResourceThread::getInstance()->waitCallbackIdle();
        if (withTexts) {
            CText::Instance()->Init();
            m_texts = true;
        }
        return true;
    }
    void makeHero(int level) { hero = std::make_unique<BenchHero>(level); }
    void makeLayer() { layer = std::make_unique<BenchUiLayer>(); }

    testsupport::TempDir dir;
    std::unique_ptr<BenchHero> hero;
    std::unique_ptr<BenchUiLayer> layer;

private:
    bool m_texts = false;
};

}  // namespace benchsupport
