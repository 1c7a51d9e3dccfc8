// What the engine asks of the game: the pre-draw hook that every engine drawing call runs
// before its own draw (the game flushes its UI batch there), and the error lines that name a
// missing file once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/DrawPrimitives.h"
#include "engine/EngineHooks.h"
#include "engine/FileUtils.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/StorageFaults.h"
#include "support/TempDir.h"

namespace {

// Sets one entry of the engine's hooks, keeping the other.
template <class Entry, class Fn>
void setEngineEntry(Entry eng::EngineHooks::*entry, Fn fn) {
    eng::EngineHooks h = eng::hooks();
    h.*entry = fn;
    eng::setHooks(h);
}

int s_hookRuns = 0;
void countingHook() {
    ++s_hookRuns;
}

std::vector<std::string> s_lines;
void collect(const char* line) {
    s_lines.push_back(line);
}

class EngineHooks : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        const uint8_t px[4] = {255, 255, 255, 255};
        tex = new eng::Texture2D();
        ASSERT_TRUE(tex->initWithData(px, sizeof px, eng::Texture2D::PixelFormat::RGBA8888, 1, 1));
        s_lines.clear();
        setEngineEntry(&eng::EngineHooks::errorSink, &collect);
        eng::resetReportedErrors();
    }
    void TearDown() override {
        setEngineEntry(&eng::EngineHooks::preDraw, nullptr);
        setEngineEntry(&eng::EngineHooks::errorSink, nullptr);
        eng::safeRelease(tex);
        eng::FileUtils::destroyInstance();
    }

    testsupport::GLTestContext gl{8, 8};
    eng::Texture2D* tex = nullptr;
};

}  // namespace

// That it runs before the draw is seen in pixels where widgets are drawn
// (tests/UI/scene_batch_test.cpp).
TEST_F(EngineHooks, EveryEngineDrawRunsThePreDrawHookOnce) {
    eng::Texture2D* t = tex;
    const std::vector<std::pair<const char*, std::function<void()>>> drawers = {
        {"sprite", [t] { eng::Sprite::createWithTexture(t)->draw(); }},
        {"progress timer",
         [t] {
             eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::createWithTexture(t));
             bar->setType(eng::kProgressTimerTypeBar);
             bar->setPercentage(50.f);
             bar->draw();
         }},
        {"solid rectangle",
         [] {
             eng::DrawPrimitives::drawSolidRect(eng::Vec2(0, 0), eng::Vec2(4, 4), eng::Color4F(1, 0, 0, 1));
         }},
        {"texture quad", [t] { t->drawInRect(eng::Rect(0, 0, 4, 4)); }},
    };
    setEngineEntry(&eng::EngineHooks::preDraw, &countingHook);
    for (const auto& [what, draw] : drawers) {
        s_hookRuns = 0;
        draw();
        EXPECT_EQ(s_hookRuns, 1) << what;
    }
}

TEST_F(EngineHooks, AMissingTextureIsNamedOnceAndAProbeNotAtAll) {
    testsupport::TempDir dir;
    ASSERT_TRUE(testsupport::writeFile(dir.file("broken.png"), "not a picture"));
    eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    testsupport::SystemLogCatcher sys;
    EXPECT_EQ(cache->addImageIfExists("Origin/maybe.png"), nullptr);
    EXPECT_TRUE(s_lines.empty());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cache->addImage("Origin/bar.png"), nullptr);
    ASSERT_EQ(s_lines.size(), 1u);
    EXPECT_NE(s_lines[0].find("missing texture Origin/bar.png"), std::string::npos) << s_lines[0];
    // A damaged file is an error even where it was only looked for.
    EXPECT_EQ(cache->addImageIfExists("broken.png"), nullptr);
    ASSERT_EQ(s_lines.size(), 2u);
    EXPECT_NE(s_lines[1].find("broken.png"), std::string::npos) << s_lines[1];
    // Both also reach the system log, where a device's user (or the host's standard error) sees them.
    EXPECT_EQ(sys.total(), 2);
    EXPECT_EQ(sys.count("missing texture Origin/bar.png"), 1);
    EXPECT_EQ(sys.count("broken.png"), 1);
}

TEST(ResourceRoot, AFolderThatIsMissingOrNoFolderIsAProblem) {
    testsupport::TempDir dir;
    eng::FileUtils::destroyInstance();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setWritablePath(dir.path());
    ASSERT_TRUE(testsupport::writeFile(dir.file("taken"), "a file"));
    ASSERT_TRUE(testsupport::writeFile(dir.file("res/a.png"), "x"));
    struct Case {
        std::string root, problem;  // empty: none
    } cases[] = {
        {"", ""},
        {"res", ""},
        {dir.file("res"), ""},
        {"missing",
         "the resource folder " + dir.path() + "/missing/ cannot be used: No such file or directory"},
        {"taken", "the resource folder " + dir.path() + "/taken/ cannot be used: Not a directory"},
    };
    for (const Case& c : cases) {
        files->setResourceRoot(c.root);
        EXPECT_EQ(files->resourceRootProblem(), c.problem) << c.root;
    }
    eng::FileUtils::destroyInstance();
}
