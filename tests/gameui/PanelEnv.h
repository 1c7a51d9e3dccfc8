#pragma once
// Panels that read tables: the layout fixtures copied into a scratch resource root, where the
// tests write their table groups, and a game-server stand-in that records the sent frames.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DialogEnv.h"
#include "TableWriter.h"
#include "common/BinTable.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/Net/Net.h"
#include "engine/FileUtils.h"
#include "engine/ResourceThread.h"
#include "graphics/ASprite.h"
#include "graphics/AspriteManager.h"
#include "support/NetTestServer.h"
#include "support/SpriteWriter.h"
#include "support/TempDir.h"
#include "support/WorldStep.h"

namespace paneltest {

class PanelTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        std::filesystem::copy(
            std::string(UI_FIXTURE_DIR) + "/plain", m_dir.path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        BinTable::Clear();
        eng::FileUtils::getInstance()->setResourceRoot(m_dir.path());
        // The item table's first use queues its load on the callback worker: let it finish now,
        // so that it cannot land over an item table the test writes and reads later.
        ItemCfg::instance();
        eng::ResourceThread::getInstance()->waitCallbackIdle();
    }
    void TearDown() override {
        if (m_server) {
            g_Net.closeSocket();
            m_server.reset();
        }
        BinTable::Clear();
        // Worn pieces and strengthen records are the world's, not a window's: leave the world so
        // none reaches the next test.
        testsupport::runWorldStep(WorldPhase::Leave, "FightPointState");
        DialogTest::TearDown();
    }
    // Sprite 0 of `kind` with `anims` one-frame animations, written and held in the sprite cache
    // as after the start-up load of the resident sprites; null when it cannot be; the caller
    // releases it.
    ASprite* cacheEffectSheet(ACTORTYPE kind, int anims) {
        testsupport::BSpriteDesc d;
        d.modules = {{0, 0, 0, 16, 16}};
        testsupport::BFrame still;
        still.fmodules = {{0, 0, 0, 0}};
        d.frames.push_back(still);
        d.anims.assign(static_cast<size_t>(anims), testsupport::BAnim{{{0, 2, 0, 0, 0}}});
        AspriteManager* cache = Singleton<AspriteManager, Tag_Singleton_Auto>::instance();
        SpriteInfo info;
        info.type = kind;
        info.id = 0;
        info.part = 1;
        const std::string rel = cache->GetSpritePath(kind) + cache->GetSpriteName(info, ResName_Data);
        if (!testsupport::writeFile(m_dir.file(rel + ".bsprite"), testsupport::writeBSprite(d)) ||
            !testsupport::writeFile(m_dir.file(rel + "_TEXTURE.tex"),
                                    testsupport::encodeTex(16, 16, std::vector<uint8_t>(16 * 16 * 4, 255))))
            return nullptr;
        return cache->LoadSprite(info, true, true, true);
    }
    // The numbered text pool of count texts, text n from text(n) ("T<n>" without one), loaded.
    void useTextPool(int count, const std::function<std::string(int)>& text = {}) {
        std::string pool;
        for (int i = 0; i < count; ++i) pool += (text ? text(i) : "T" + std::to_string(i)) + "^";
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("Data/Config/gameUTF8.text"), pool));
        CText::Instance()->Uninit();
        ASSERT_TRUE(CText::Instance()->Init());
    }
    // One group in the table writer's JSON format.
    void writeGroup(const std::string& json) {
        tablewriter::Group group;
        std::string error;
        ASSERT_TRUE(tablewriter::groupFromJson(json, group, &error)) << error;
        ASSERT_TRUE(tablewriter::writeGroup(m_dir.path(), group, nullptr, &error)) << error;
    }
    // The item table from one group in the table writer's format, written and read.
    void useItems(const std::string& json) {
        writeGroup(json);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
    }
    void connect() {
        m_server = std::make_unique<testsupport::NetTestServer>();
        g_Net.closeSocket();
        ASSERT_TRUE(g_Net.connect("127.0.0.1", m_server->port()));
        ASSERT_TRUE(m_server->waitForClient());
    }
    // The frames received so far (waits for `expected`; with 0 until all sent so far are in).
    std::vector<testsupport::SentFrame> frames(size_t expected) {
        if (expected == 0) {
            if (!m_server->settle()) m_server->waitForFrames(1, 200);
        } else {
            EXPECT_TRUE(m_server->waitForFrames(expected)) << "frames expected: " << expected;
        }
        return m_server->frames();
    }
    testsupport::TempDir m_dir;
    std::unique_ptr<testsupport::NetTestServer> m_server;
};

}  // namespace paneltest
