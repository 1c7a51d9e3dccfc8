// Sprite files and their textures: synchronous and background loads, pages, held-back
// textures while memory is short, and the texture formats.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "SpriteFixtures.h"
#include "android/log.h"
#include "engine/ImagePvrGz.h"
#include "engine/ImageTex.h"
#include "engine/Texture2D.h"
#include "graphics/ASprite.h"
#include "graphics/DelayASpriteLoadManager.h"
#include "support/GLTestContext.h"

using namespace spritetest;
using testsupport::BSpriteDesc;

namespace {

std::vector<std::string> g_lines;
// Joins tag and text with a bar, so that one prefix comparison in countNotFound checks both.
void capture(int, const char* tag, const char* text) {
    g_lines.push_back(std::string(tag) + "|" + text);
}

// The smallest sprite with a module, a frame and an animation; these tests look at loading, so its
// geometry hardly matters.
BSpriteDesc oneModule() {
    BSpriteDesc d;
    d.modules = {{0, 0, 0, 4, 4}};
    testsupport::BFrame f;
    f.fmodules = {{0, 0, 0, 0}};
    d.frames = {f};
    testsupport::BAnim a;
    a.aframes = {{0, 1, 0, 0, 0}};
    d.anims = {a};
    return d;
}

const auto kRed = [](int, int) { return std::array<uint8_t, 4>{255, 0, 0, 255}; };

class SpriteLoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        g_lines.clear();
        android_log::setSink(capture);
    }
    // Runs even when SetUp fails, so the sink never outlives the test that installed it.
    void TearDown() override { android_log::setSink(nullptr); }

    // Declared before the resources because members are destroyed in reverse order: the GL context
    // is still there while they go.
    testsupport::GLTestContext gl{16, 16};
    Resources res;
};

int countNotFound() {
    int n = 0;
    for (const auto& l : g_lines)
        if (l.rfind("File not found|File not found: ", 0) == 0) ++n;
    return n;
}

}  // namespace

TEST_F(SpriteLoad, SynchronousLoadWithSingleTextureIsCompleteOnReturn) {
    res.sprite("s/a", oneModule());
    res.tex("s/a", 8, 8, picture(8, 8, kRed));
    ASprite* s = new ASprite();
    // The last argument asks for a load that is finished on return; the one before it forces
    // textures in even while memory is short.
    EXPECT_TRUE(s->Load("s/a", "s/a", ACTORTYPE_NPC, false, true));
    EXPECT_TRUE(s->IsDataLoaded());
    EXPECT_TRUE(s->IsTextureLoaded());
    EXPECT_FALSE(s->IsTextureDelayLoad());
    EXPECT_EQ(s->getDataPath(), "s/a.bsprite");
    ASSERT_NE(s->getSingleTexture(), nullptr);
    eng::Texture2D* t = s->getSingleTexture()->texture;
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->getAlphaTexture(), nullptr);
    EXPECT_EQ(t->getPixelsWide(), 8);
    EXPECT_EQ(countNotFound(), 0);  // no pages are looked for
    s->release();
}

TEST_F(SpriteLoad, MissingFilesAreReported) {
    ASprite* s = new ASprite();
    EXPECT_FALSE(s->Load("s/none", "s/none", ACTORTYPE_NPC, false, true));
    EXPECT_FALSE(s->IsDataLoaded());
    EXPECT_EQ(countNotFound(), 0);  // nothing was looked for
    s->release();

    // The data without any texture: the data loads, the answer is false, one line is logged.
    res.sprite("s/bare", oneModule());
    s = new ASprite();
    // False here does not mean that nothing happened: the data load was started all the same and
    // completes in settle, so a caller must not treat the sprite as empty.
    EXPECT_FALSE(s->Load("s/bare", "s/bare", ACTORTYPE_NPC, false, false));
    settle();
    EXPECT_TRUE(s->IsDataLoaded());
    EXPECT_EQ(s->GetFrameCount(), 1);
    EXPECT_EQ(countNotFound(), 1);
    s->release();
}

TEST_F(SpriteLoad, BackgroundLoadFinishesOnTheMainThread) {
    res.sprite("s/bg", oneModule());
    res.tex("s/bg", 4, 4, picture(4, 4, kRed));
    ASprite* s = new ASprite();
    ASSERT_TRUE(s->Load("s/bg", "s/bg", ACTORTYPE_NPC, false, false));
    EXPECT_FALSE(s->IsTextureLoaded());
    EXPECT_GT(s->getReferenceCount(), 1u);  // the resource thread and the texture cache hold it
    // Ends the work of the resource thread only. The completions still wait for the main thread,
    // which is what settle provides.
    eng::ResourceThread::getInstance()->waitIdle();
    EXPECT_FALSE(s->IsDataLoaded());  // parsed, but not yet told on the main thread
    settle();
    EXPECT_TRUE(s->IsDataLoaded());
    EXPECT_TRUE(s->IsTextureLoaded());
    // Back to the test's own reference: a holder that failed to let go after completion would show
    // up here.
    EXPECT_EQ(s->getReferenceCount(), 1u);
    s->release();
}

TEST_F(SpriteLoad, PagesUpToTheFirstMissingNumber) {
    res.sprite("s/p", oneModule());
    res.page("s/p", 0, 16, 16, picture(16, 16, kRed));
    res.page("s/p", 1, 16, 16, picture(16, 16, kRed));
    // Page 3 exists but lies behind the gap at 2, so it must never be found.
    res.page("s/p", 3, 16, 16, picture(16, 16, kRed));
    ASprite* s = new ASprite();
    ASSERT_TRUE(s->Load("s/p", "s/p", ACTORTYPE_NPC, false, false));
    ASSERT_EQ(s->getPages().size(), 2u);
    ASSERT_EQ(countNotFound(), 1);
    EXPECT_NE(g_lines.back().find("s/p_2.pvr.gz"), std::string::npos);
    eng::ResourceThread::getInstance()->waitIdle();
    // Delivers the parsed data but leaves the texture completions queued, so that they can be
    // counted before they run.
    eng::ResourceThread::getInstance()->drain();

    // The first completion finds only page 0 in the cache; the second completes the sprite.
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    ASSERT_EQ(cache->pendingAsyncLoads(), 2u);
    cache->processAsyncCompletions();
    EXPECT_TRUE(s->IsTextureLoaded());
    EXPECT_EQ(s->getPageSize(), 16);
    s->release();
}

TEST_F(SpriteLoad, PagesCompleteOnlyWithTheLastArrival) {
    res.sprite("s/q", oneModule());
    res.page("s/q", 0, 8, 8, picture(8, 8, kRed));
    res.page("s/q", 1, 8, 8, picture(8, 8, kRed));
    ASprite* s = new ASprite();
    ASSERT_TRUE(s->Load("s/q", "s/q", ACTORTYPE_NPC, false, false));
    // Page 1 reaches the cache first, through another user; its own completion then finds
    // page 0 still missing.
    eng::Texture2D* p1 = eng::TextureCache::getInstance()->addImage("s/q_1.pvr.gz");
    ASSERT_NE(p1, nullptr);
    // Calls the completion by hand while just page 1 is in the cache. It has to look for every
    // page and not take one arrival as the end.
    s->onAsyncLoadedTexture(nullptr);
    EXPECT_FALSE(s->IsTextureLoaded());
    // The page size is still unset although page 1 is there; it appears once page 0 has arrived.
    EXPECT_EQ(s->getPageSize(), 0);
    settle();
    EXPECT_TRUE(s->IsTextureLoaded());
    EXPECT_EQ(s->getPageSize(), 8);
    // Gives back the reference the test got from addImage; the sprite's hold on the page is
    // separate.
    p1->release();
    s->release();
}

TEST_F(SpriteLoad, ASynchronousPagedSpriteIsCompleteOnlyWithEveryPage) {
    // Page 1 decodes, or is there but cannot be decoded: page 0 alone never completes it.
    for (bool secondDecodes : {true, false}) {
        SCOPED_TRACE(secondDecodes);
        // Each round has its own name, so a page cached in the first cannot stand in for the
        // damaged one in the second.
        const std::string name = secondDecodes ? "s/sp" : "s/sd";
        res.sprite(name, oneModule());
        res.page(name, 0, 8, 8, picture(8, 8, kRed));
        if (secondDecodes)
            res.page(name, 1, 8, 8, picture(8, 8, kRed));
        else
            res.write(name + "_1.pvr.gz", "not a texture");
        ASprite* s = new ASprite();
        // The answer is true in both rounds: it rests on the files being found, not on their
        // decoding, so a caller has to ask IsTextureLoaded as well.
        ASSERT_TRUE(s->Load(name.c_str(), name.c_str(), ACTORTYPE_NPC, false, true));
        ASSERT_EQ(s->getPages().size(), 2u);
        EXPECT_NE(s->getPages()[0]->texture, nullptr);
        EXPECT_EQ(s->getPages()[1]->texture != nullptr, secondDecodes);
        EXPECT_EQ(s->IsTextureLoaded(), secondDecodes);
        EXPECT_EQ(s->getPageSize(), 8);
        s->release();
    }
}

TEST_F(SpriteLoad, ShortMemoryHoldsTexturesBack) {
    res.sprite("s/m", oneModule());
    res.tex("s/m", 4, 4, picture(4, 4, kRed));
    eng::reportFreeMemory(10.0);
    ASSERT_TRUE(eng::isMemoryLackEmergence());
    ASprite* s = new ASprite();
    ASSERT_TRUE(s->Load("s/m", "s/m", ACTORTYPE_PLAYER, false, false));
    settle();
    EXPECT_TRUE(s->IsDataLoaded());
    EXPECT_TRUE(s->IsTextureDelayLoad());
    // Held back means never asked of the cache, which differs from asked for and still on its way.
    EXPECT_FALSE(s->getSingleTexture()->requested);

    // No retry while memory stays short, none before more than two seconds.
    s->tick(2.5f);
    settle();
    EXPECT_TRUE(s->IsTextureDelayLoad());
    eng::reportFreeMemory(4096.0);
    // Exactly two seconds after that retry is not yet more than two.
    for (const auto& [dt, loaded] : {std::pair{1.0f, false}, {1.0f, false}, {0.1f, true}}) {
        // The tick of 2.5 restarted the clock although memory was short. The sums since then are
        // 1.0, 2.0 and 2.1, and just the last is more than two.
        s->tick(dt);
        // A retry merely starts a background request, so its result shows only after the
        // completions have run.
        settle();
        EXPECT_EQ(s->IsTextureLoaded(), loaded) << dt;
        if (!loaded) {
            EXPECT_TRUE(s->IsTextureDelayLoad()) << dt;
        }
    }

    // Given back, then forced whatever the memory.
    s->ReleaseTextureToDelayLoad();
    EXPECT_FALSE(s->IsTextureLoaded());
    // The entry itself stays and only its texture is dropped, which is what lets the sprite load
    // it again later.
    EXPECT_EQ(s->getSingleTexture()->texture, nullptr);
    EXPECT_TRUE(s->IsTextureDelayLoad());
    eng::reportFreeMemory(0.0);
    s->ForceLoadTexture();
    settle();
    EXPECT_TRUE(s->IsTextureLoaded());
    s->release();
}

TEST_F(SpriteLoad, ForcedTexturesLoadWhileMemoryIsShort) {
    res.sprite("s/f", oneModule());
    res.tex("s/f", 4, 4, picture(4, 4, kRed));
    eng::reportFreeMemory(0.0);
    ASprite* s = new ASprite();
    ASSERT_TRUE(s->Load("s/f", "s/f", ACTORTYPE_PLAYER, true, true));
    EXPECT_TRUE(s->IsTextureLoaded());
    s->release();
}

TEST_F(SpriteLoad, TextureFormatsRefuseDamagedFiles) {
    const auto px = picture(3, 2, [](int x, int y) {
        // The casts are required, since narrowing an int inside braces does not compile. The
        // largest values, 160 and 200, fit in a byte.
        return std::array<uint8_t, 4>{static_cast<uint8_t>(x * 80), static_cast<uint8_t>(y * 200), 7,
                                      static_cast<uint8_t>(100 + x)};
    });
    const std::string tex = testsupport::encodeTex(3, 2, px);
    const std::string pvr = testsupport::encodePvrGz(3, 2, px);
    auto texOk = [](const std::string& b) {
        auto* t = new eng::Texture2D();
        std::string err;
        const bool ok =
            eng::initTextureWithTexData(t, reinterpret_cast<const unsigned char*>(b.data()), b.size(), &err);
        if (ok) {
            EXPECT_EQ(t->getPixelsWide(), 3);
            EXPECT_NE(t->getAlphaTexture(), nullptr);
        }
        // Released on both paths: a texture whose initialisation was refused must still be fit to
        // destroy.
        t->release();
        return ok;
    };
    auto pvrOk = [](const std::string& b) {
        auto* t = new eng::Texture2D();
        std::string err;
        const bool ok = eng::initTextureWithPvrGzData(t, reinterpret_cast<const unsigned char*>(b.data()),
                                                      b.size(), &err);
        if (ok) {
            EXPECT_EQ(t->getPixelsHigh(), 2);
        }
        t->release();
        return ok;
    };
    EXPECT_TRUE(texOk(tex));
    EXPECT_TRUE(texOk(testsupport::encodeTex(3, 2, px, true)));
    EXPECT_TRUE(pvrOk(pvr));
    // Tries lengths 0, 3, 6 and so on, each at least two bytes short of the whole file.
    for (size_t n = 0; n + 1 < tex.size(); n += 3) EXPECT_FALSE(texOk(tex.substr(0, n))) << n;
    for (size_t n = 0; n + 1 < pvr.size(); n += 3) EXPECT_FALSE(pvrOk(pvr.substr(0, n))) << n;
    std::string huge = tex;
    // The width sits in bytes 4 and 5, low byte first. The pixel data still covers 3 x 2, far less
    // than the new size needs.
    huge[4] = '\xFF';
    huge[5] = '\x7F';  // width 32767
    EXPECT_FALSE(texOk(huge));
    // A PVR whose surface is shorter than its size says.
    std::string shortPvr = testsupport::encodePvr(3, 2, px);
    // Uses the uncompressed form on purpose: cutting a gzip file would fail in decompression and
    // never reach the check of the surface length.
    shortPvr.resize(shortPvr.size() - 1);
    auto* t = new eng::Texture2D();
    // Passes no error string, so the refusal must also work when the caller wants no message.
    EXPECT_FALSE(eng::initTextureWithPvrData(t, reinterpret_cast<const unsigned char*>(shortPvr.data()),
                                             shortPvr.size(), nullptr));
    t->release();
}

TEST_F(SpriteLoad, WaitersAreForgottenWhenTheDataArrivesOrTheSpriteDies) {
    auto* waiting = Singleton<DelayASpriteLoadManager, Tag_Singleton_Auto>::instance();
    res.sprite("s/w", oneModule());
    res.tex("s/w", 4, 4, picture(4, 4, kRed));
    ASprite* s = new ASprite();
    ASSERT_TRUE(s->Load("s/w", "s/w", ACTORTYPE_NPC, false, false));
    waiting->AddDelayASpriteAndCallBack(s, 42);
    // The same pair twice: one arrival of the data has to clear both.
    waiting->AddDelayASpriteAndCallBack(s, 42);
    EXPECT_TRUE(waiting->IsWaiting(s));
    settle();
    EXPECT_FALSE(waiting->IsWaiting(s));

    // The data has already arrived, so no completion will remove this entry; only the death of the
    // sprite can.
    waiting->AddDelayASpriteAndCallBack(s, 7);
    s->release();  // dies: neither list may keep it
    ASprite* other = new ASprite();
    // A new sprite may be given the address of the one just freed, and an entry left behind would
    // then make it look as if it were waiting.
    EXPECT_FALSE(waiting->IsWaiting(other));
    other->release();
}
