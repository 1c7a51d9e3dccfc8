/*
 * Exercises the texture cache on real picture files and a live GL context, checking who owns a
 * texture, which keys find it and when a background load is delivered. The fixture writes the
 * files to a temporary folder and makes that the resource root, so short names resolve to full
 * paths there. The cache is one shared instance, and the exact counts need it to hold nothing when
 * a test starts. A test gives back the references it took, because reference counts are the main
 * evidence of what the cache keeps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/ResourceThread.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/TempDir.h"

using eng::TextureCache;

namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        ASSERT_TRUE(testsupport::writeFile(
            dir.file("res/Icon/a.png"), testsupport::encodePng(4, 4, testsupport::solidRgba(4, 4, 255, 0, 0),
                                                               testsupport::PngKind::RGB)));
        // JPEG data under an unusual extension; its 8 x 2 size tells it apart from the 4 x 4 PNG.
        ASSERT_TRUE(
            testsupport::writeFile(dir.file("res/Map/b.wen"),
                                   testsupport::encodeJpeg(8, 2, testsupport::solidRgba(8, 2, 0, 0, 255))));
        // This file exists but cannot be decoded, a different failure from a name with no file
        // behind it.
        ASSERT_TRUE(testsupport::writeFile(dir.file("res/broken.png"), "not a picture"));
        eng::FileUtils::getInstance()->setResourceRoot(dir.file("res"));
        cache = TextureCache::getInstance();
    }
    // Drops the resource root while the folder it points to still exists: members are destroyed
    // only after TearDown.
    void TearDown() override { eng::FileUtils::destroyInstance(); }

    testsupport::GLTestContext gl{8, 8};
    testsupport::TempDir dir;
    TextureCache* cache = nullptr;
};

}  // namespace

TEST_F(TextureCacheTest, AddImageSharesOneTextureAndGivesTheCallerAReference) {
    eng::Texture2D* a = cache->addImage("Icon/a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getReferenceCount(), 2u);  // the cache's and ours
    eng::Texture2D* again = cache->addImage("Icon/a.png");
    EXPECT_EQ(again, a);
    EXPECT_EQ(a->getReferenceCount(), 3u);
    // Looking up by the name or by the full path only looks.
    EXPECT_EQ(cache->textureForKey("Icon/a.png"), a);
    EXPECT_EQ(cache->textureForKey(dir.file("res/Icon/a.png")), a);
    EXPECT_EQ(a->getReferenceCount(), 3u);
    EXPECT_EQ(cache->keyForTexture(a), dir.file("res/Icon/a.png"));
    EXPECT_FALSE(a->hasPremultipliedAlpha());  // an opaque PNG has nothing to premultiply

    // Both calls returned the same texture with a reference each, so 3 - 2 leaves the cache's own,
    // which is what makes it unused.
    a->release();
    again->release();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->count(), 0u);
    EXPECT_EQ(cache->textureForKey("Icon/a.png"), nullptr);
}

TEST_F(TextureCacheTest, MissingAndBrokenFilesGiveNullAndCacheNothing) {
    for (const char* name : {"Icon/none.png", "broken.png", ""}) {
        EXPECT_EQ(cache->addImage(name), nullptr) << name;
    }
    EXPECT_EQ(cache->count(), 0u);
    EXPECT_EQ(cache->getTotalMemory(), 0u);
}

TEST_F(TextureCacheTest, TexturesUnderOwnKeysAndTotalMemory) {
    eng::Texture2D* a = cache->addImage("Icon/a.png");
    eng::Texture2D* b = cache->addImage("Map/b.wen");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getPixelsWide(), 8);
    // Four bytes a pixel, though neither source has alpha: 64 + 64 = 128.
    EXPECT_EQ(cache->getTotalMemory(), 4u * 4 * 4 + 8u * 2 * 4);

    // Kept under a made-up key: addImage of that key finds it without touching the disk.
    const std::string key = "Origin/mask.pvr.cczIcon/a.pvr.ccz";
    // Each key holds its own reference: the caller's, the file's key and this one make 3.
    ASSERT_TRUE(cache->addTexture(b, key));
    EXPECT_EQ(b->getReferenceCount(), 3u);
    eng::Texture2D* byKey = cache->addImage(key);
    EXPECT_EQ(byKey, b);
    byKey->release();
    // Another texture under the same key replaces (and releases) the first.
    ASSERT_TRUE(cache->addTexture(a, key));
    EXPECT_EQ(b->getReferenceCount(), 2u);
    EXPECT_EQ(cache->textureForKey(key), a);
    EXPECT_FALSE(cache->addTexture(nullptr, "x"));
    EXPECT_FALSE(cache->addTexture(a, ""));

    // Down from 3 to 1: both keys let go and only the caller's reference remains.
    cache->removeTexture(a);  // under both of its keys
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(cache->textureForKey(key), nullptr);
    cache->removeTextureForKey("Map/b.wen");
    EXPECT_EQ(b->getReferenceCount(), 1u);
    EXPECT_EQ(cache->count(), 0u);
    a->release();
    b->release();
}

TEST_F(TextureCacheTest, AsyncLoadsCompleteLaterOnTheCallingThread) {
    eng::Node* owner = new eng::Node();
    std::vector<eng::Texture2D*> got;
    bool chained = false;
    cache->addImageAsync("Icon/a.png", owner, [&](eng::Texture2D* t) {
        got.push_back(t);
        // The callback is handed no reference of its own, so it takes one to use the texture after
        // the round.
        if (t) t->retain();
        // A load posted from a completion waits for the next round.
        cache->addImageAsync("Map/b.wen", nullptr, [&](eng::Texture2D* t2) { chained = t2 != nullptr; });
    });
    cache->addImageAsync("Icon/none.png", nullptr, [&](eng::Texture2D* t) { got.push_back(t); });
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(owner->getReferenceCount(), 2u);  // kept alive until its completion ran
    EXPECT_EQ(cache->pendingAsyncLoads(), 2u);

    // Nothing waits for the decoding first, so this call itself must deliver both loads, in the
    // order they were posted and with null for the missing file.
    cache->processAsyncCompletions();
    ASSERT_EQ(got.size(), 2u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->getReferenceCount(), 2u);  // the cache's and the one the callback took
    EXPECT_EQ(got[1], nullptr);
    EXPECT_EQ(owner->getReferenceCount(), 1u);
    EXPECT_FALSE(chained);
    // The chained callback writes to a local by reference, so it has to run before the test
    // returns.
    cache->processAsyncCompletions();
    EXPECT_TRUE(chained);
    got[0]->release();
    owner->release();
}

TEST_F(TextureCacheTest, AsyncLoadsArriveWithTheNextFrame) {
    eng::Director* director = eng::Director::getInstance();
    int calls = 0;
    eng::Texture2D* got = nullptr;
    cache->addImageAsync("Icon/a.png", nullptr, [&](eng::Texture2D* t) {
        ++calls;
        got = t;
    });
    EXPECT_EQ(calls, 0);
    // Decoded on the resource thread; the frame after that hands it over.
    eng::ResourceThread::getInstance()->waitLoadsIdle();
    EXPECT_EQ(calls, 0);
    director->mainLoop(0.025f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, cache->textureForKey("Icon/a.png"));
    director->mainLoop(0.025f);  // nothing pending: nothing more arrives
    EXPECT_EQ(calls, 1);
    // A load posted after an idle frame must be delivered too.
    cache->addImageAsync("Map/b.wen", nullptr, [&](eng::Texture2D*) { ++calls; });
    eng::ResourceThread::getInstance()->waitLoadsIdle();
    director->mainLoop(0.025f);
    EXPECT_EQ(calls, 2);
}

TEST_F(TextureCacheTest, ReloadUploadsFileTexturesAgain) {
    eng::Texture2D* a = cache->addImage("Icon/a.png");
    ASSERT_NE(a, nullptr);
    cache->reloadAllTextures();
    EXPECT_NE(a->getName(), 0u);
    EXPECT_EQ(a->getPixelsWide(), 4);
    // Fills the 8 x 8 target, so a red centre pixel shows that the reloaded texture has its
    // pixels, not just a name and a size.
    a->drawInRect(eng::Rect(0, 0, 8, 8));
    EXPECT_EQ(gl.readPixel(4, 4).r, 255);
    a->release();
}
