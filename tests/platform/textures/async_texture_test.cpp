// Asynchronous texture loads: decoded on the resource thread, uploaded and handed over on the
// main thread. The program runs under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/EngineHooks.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/ResourceThread.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/PackWriter.h"
#include "support/SpriteWriter.h"
#include "support/TempDir.h"

using eng::Texture2D;
using eng::TextureCache;
using testsupport::RGBA;

namespace {

// The error sink receives nothing but the line, so it needs a global to collect into. SetUp
// empties it, which keeps the counts of one test out of the next.
std::vector<std::string> g_errors;
void keepError(const char* line) {
    g_errors.emplace_back(line);
}

// Counts lines, not occurrences: a line that names the file twice still counts once.
size_t errorsNaming(const std::string& name) {
    size_t n = 0;
    for (const std::string& line : g_errors)
        if (line.find(name) != std::string::npos) ++n;
    return n;
}

// Gives each test a small GL surface, an empty resource folder and an error sink that records
// lines. The texture cache is a singleton that TearDown leaves alive, so settings changed on it
// have to be put back there.
class AsyncTextures : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
        cache = TextureCache::getInstance();
        g_errors.clear();
        // A failure is reported once per file, so the record of what was already said must be
        // wiped or a test could miss lines it counts.
        eng::resetReportedErrors();
        saved = eng::hooks();
        // Starts from the current hooks and changes one field, so the other hooks keep working
        // during the test.
        eng::EngineHooks hooks = saved;
        hooks.errorSink = &keepError;
        eng::setHooks(hooks);
    }
    void TearDown() override {
        // The budget test changes this value, and the cache outlives the fixture; 4 << 20 is
        // 4194304 bytes.
        cache->setAsyncUploadBudget(size_t{4} << 20);
        // Loads still waiting are finished before the loader is destroyed, and both steps run
        // before the hooks go back, so lines they cause still reach keepError.
        cache->processAsyncCompletions();
        eng::ResourceThread::destroyInstance();
        eng::setHooks(saved);
        eng::FileUtils::destroyInstance();
    }

    void write(const std::string& name, const std::string& bytes) {
        // A failed ASSERT returns from this helper alone; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(testsupport::writeFile(dir.file(name), bytes)) << name;
    }
    void png(const std::string& name, int side, uint8_t r, uint8_t g, uint8_t b) {
        write(name, testsupport::encodePng(side, side, testsupport::solidRgba(side, side, r, g, b),
                                           testsupport::PngKind::RGB));
    }
    // The texture drawn over the whole surface, read back in the middle.
    RGBA drawn(Texture2D* texture) {
        // Clearing to black first means that a texture which draws nothing reads back as black and
        // not as the colour of an earlier draw.
        gl.clear(0, 0, 0, 1);
        texture->drawInRect(eng::Rect(0, 0, 8, 8));
        return gl.readPixel(4, 4);
    }

    // Declared first and so destroyed last: the GL context is still there during TearDown, which
    // may upload textures.
    testsupport::GLTestContext gl{8, 8};
    testsupport::TempDir dir;
    TextureCache* cache = nullptr;
    eng::EngineHooks saved;
};

// Allows a difference of 6 per channel, since JPEG does not keep colours exactly: 249 passes for
// 255, 248 does not. Alpha is not compared.
bool near(const RGBA& got, const RGBA& want) {
    auto close = [](int a, int b) { return a - b <= 6 && b - a <= 6; };
    return close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b);
}

}  // namespace

TEST_F(AsyncTextures, EveryKindOfFileIsDecodedAwayAndUploadedWithAFrame) {
    struct Case {
        std::string name;
        std::string bytes;
        RGBA colour;
        Texture2D::PixelFormat format;
        bool alphaPage;
    };
    const auto red = testsupport::solidRgba(4, 4, 255, 0, 0);
    // Each format has its own colour, so a result handed to the wrong callback is seen. The .tex
    // case alone is expected as RGB888 with its alpha in a separate texture.
    const std::vector<Case> cases = {
        {"Icon/a.png",
         testsupport::encodePng(4, 4, red, testsupport::PngKind::RGB),
         {255, 0, 0, 255},
         Texture2D::PixelFormat::RGBA8888,
         false},
        {"Map/b.wen",
         testsupport::encodeJpeg(8, 8, testsupport::solidRgba(8, 8, 0, 0, 255)),
         {0, 0, 255, 255},
         Texture2D::PixelFormat::RGBA8888,
         false},
        {"s/c_TEXTURE.tex",
         testsupport::encodeTex(4, 4, testsupport::solidRgba(4, 4, 0, 255, 0)),
         {0, 255, 0, 255},
         Texture2D::PixelFormat::RGB888,
         true},
        {"s/d_0.pvr.gz",
         testsupport::encodePvrGz(4, 4, testsupport::solidRgba(4, 4, 255, 255, 0)),
         {255, 255, 0, 255},
         Texture2D::PixelFormat::RGBA8888,
         false},
    };
    std::vector<std::string> order;
    // Sized in advance, so each callback can store by index even if the order turned out wrong.
    std::vector<Texture2D*> got(cases.size(), nullptr);
    std::vector<std::thread::id> threads;
    for (size_t i = 0; i < cases.size(); ++i) {
        write(cases[i].name, cases[i].bytes);
        // The index is captured by value because the loop has moved on by the time the callback
        // runs. The rest is captured by reference and outlives the frame that runs it.
        cache->addImageAsync(cases[i].name, nullptr, [&, i](Texture2D* t) {
            order.push_back(cases[i].name);
            threads.push_back(std::this_thread::get_id());
            got[i] = t;
            // The callback is lent the texture; this reference keeps it valid for the checks below
            // and is given back at the end of each round.
            if (t) t->retain();
        });
    }
    // No callback may run inside addImageAsync itself, so callers can finish their own setup after
    // asking.
    EXPECT_TRUE(order.empty());
    // Once the loader is idle the files were read and decoded there: they may go, and
    // nothing is uploaded before a frame hands the loads over.
    eng::ResourceThread::getInstance()->waitLoadsIdle();
    for (const Case& c : cases) {
        // Deleting the sources proves that the later upload works from decoded data and does not
        // go back to the file.
        ASSERT_EQ(std::remove(dir.file(c.name).c_str()), 0);
        EXPECT_EQ(cache->textureForKey(c.name), nullptr) << c.name;
    }
    EXPECT_TRUE(order.empty());
    // One frame is expected to upload all four, which are tiny: the largest is 8 x 8 pixels.
    eng::Director::getInstance()->mainLoop(0.025f);

    ASSERT_EQ(order.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(order[i], c.name);  // in the order asked
        EXPECT_EQ(threads[i], std::this_thread::get_id());
        ASSERT_NE(got[i], nullptr);
        EXPECT_EQ(got[i], cache->textureForKey(c.name));
        EXPECT_EQ(got[i]->getPixelFormat(), c.format);
        EXPECT_EQ(got[i]->getAlphaTexture() != nullptr, c.alphaPage);
        EXPECT_TRUE(near(drawn(got[i]), c.colour)) << testsupport::toString(drawn(got[i]));
        got[i]->release();
    }
    EXPECT_TRUE(g_errors.empty());
    EXPECT_EQ(cache->pendingAsyncLoads(), 0u);
}

TEST_F(AsyncTextures, AFileAskedForAgainWhileItIsDecodedIsDecodedOnce) {
    png("Icon/once.png", 4, 255, 0, 0);
    std::vector<Texture2D*> got;
    auto keep = [&](Texture2D* t) { got.push_back(t); };
    eng::ResourceThread* thread = eng::ResourceThread::getInstance();
    cache->addImageAsync("Icon/once.png", nullptr, keep);
    cache->addImageAsync("Icon/once.png", nullptr, keep);
    // Two asks but one job: the second has joined the load already under way and will get its own
    // callback.
    EXPECT_EQ(thread->pendingCount(), 1u);
    // Decoded but not yet handed over: a new picture in the file is not read for a third ask.
    thread->waitLoadsIdle();
    png("Icon/once.png", 4, 0, 0, 255);
    // The full path must be recognised as the same file as the relative name, so this ask joins
    // the first load too. The count stays at 1 although decoding is over, because a load is
    // pending until it is handed over.
    cache->addImageAsync(dir.file("Icon/once.png"), nullptr, keep);
    EXPECT_EQ(thread->pendingCount(), 1u);
    cache->processAsyncCompletions();
    ASSERT_EQ(got.size(), 3u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[1], got[0]);
    EXPECT_EQ(got[2], got[0]);
    EXPECT_EQ(got[0]->getReferenceCount(), 1u);  // the cache's alone
    // The texture is red although the file now holds a blue picture, so the third ask was answered
    // from the first decode.
    EXPECT_TRUE(near(drawn(got[0]), {255, 0, 0, 255}));
    // Once in the cache, a load reads nothing at all.
    cache->addImageAsync("Icon/once.png", nullptr, keep);
    // A cached texture starts no job on the loader; its callback comes with the next pass over the
    // completions.
    EXPECT_EQ(thread->pendingCount(), 0u);
    cache->processAsyncCompletions();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[3], got[0]);
}

TEST_F(AsyncTextures, AFailedLoadCallsBackWithNullAndSaysSoOnce) {
    std::string tex = testsupport::encodeTex(8, 8, testsupport::solidRgba(8, 8, 1, 2, 3));
    // Both damaged files start with valid data and end too early, which exercises the decoders
    // further in than "not a picture" does.
    tex.resize(tex.size() - 10);
    std::string pvr = testsupport::encodePvrGz(4, 4, testsupport::solidRgba(4, 4, 1, 2, 3));
    pvr.resize(pvr.size() / 2);
    write("bad/text.png", "not a picture");
    write("bad/cut_TEXTURE.tex", tex);
    write("bad/cut_0.pvr.gz", pvr);
    write("bad/empty.png", "");
    png("good.png", 4, 0, 255, 0);
    // The last name is never written, so a missing file is covered along with unreadable ones.
    const std::vector<std::string> bad = {"bad/text.png", "bad/cut_TEXTURE.tex", "bad/cut_0.pvr.gz",
                                          "bad/empty.png", "bad/none.png"};

    std::vector<std::pair<std::string, Texture2D*>> got;
    std::vector<eng::Node*> owners;
    auto ask = [&](const std::string& name) {
        // A new node starts with one reference. The load holds its target while in flight, so a
        // count back at 1 in the end shows that this hold was released.
        owners.push_back(new eng::Node());
        // The name is captured by value: for "good.png" the parameter refers to a temporary that
        // is gone once ask returns.
        cache->addImageAsync(name, owners.back(), [&got, name](Texture2D* t) { got.emplace_back(name, t); });
    };
    for (int round = 0; round < 2; ++round)
        for (const std::string& name : bad) ask(name);
    ask("good.png");  // failures before it do not hold it up
    // There is no wait for the loader before this, yet all 11 loads must be answered after it, so
    // the call itself has to wait for decodes still running.
    cache->processAsyncCompletions();

    ASSERT_EQ(got.size(), bad.size() * 2 + 1);
    // Leaves out the last entry, the good file. The index wraps over the five bad names, so answer
    // 7 belongs to bad[2] from the second round.
    for (size_t i = 0; i + 1 < got.size(); ++i) {
        SCOPED_TRACE(got[i].first);
        EXPECT_EQ(got[i].first, bad[i % bad.size()]);
        EXPECT_EQ(got[i].second, nullptr);
        EXPECT_EQ(errorsNaming(got[i].first), 1u);
        EXPECT_EQ(cache->textureForKey(got[i].first), nullptr);
    }
    EXPECT_EQ(got.back().first, "good.png");
    ASSERT_NE(got.back().second, nullptr);
    // Ten refused asks make five lines, because the repeat of each file is not reported again.
    EXPECT_EQ(g_errors.size(), bad.size());
    for (eng::Node* owner : owners) {
        EXPECT_EQ(owner->getReferenceCount(), 1u);
        owner->release();
    }
}

TEST_F(AsyncTextures, AFrameUploadsWhatFitsItsBudgetAndAtLeastOnePicture) {
    for (int i = 0; i < 6; ++i) png("p" + std::to_string(i) + ".png", 16, 10, 20, static_cast<uint8_t>(i));
    png("cached.png", 4, 1, 1, 1);
    Texture2D* cached = cache->addImage("cached.png");
    ASSERT_NE(cached, nullptr);
    // Gives back the test's own reference; the cache's keeps the pointer valid for the comparisons
    // below.
    cached->release();
    // A 16 x 16 picture uploads as RGBA, 1024 bytes, even though the PNG has no alpha.
    const size_t one = 16 * 16 * 4;

    struct Case {
        size_t budget;
        std::vector<size_t> perFrame;  // callbacks in each frame for p0..p2 and the cached one
    };
    // The cached texture uploads nothing: it follows the last upload in the same frame.
    const std::vector<Case> cases = {{one, {1, 1, 2}}, {0, {1, 1, 2}}, {2 * one, {2, 2}}, {10 * one, {4}}};
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.budget);
        cache->setAsyncUploadBudget(c.budget);
        size_t calls = 0;
        for (int i = 0; i < 3; ++i) {
            // The cases take p0 to p2 and p3 to p5 in turn: file is 0, 3, 6 and 9, so the third
            // case uses p0 to p2 again and needs the removal below to load them anew.
            const std::string name = "p" + std::to_string((file + i) % 6) + ".png";
            cache->removeTextureForKey(name);  // each case loads pictures not in the cache
            cache->addImageAsync(name, nullptr, [&calls](Texture2D* t) {
                EXPECT_NE(t, nullptr);
                ++calls;
            });
        }
        file += 3;
        cache->addImageAsync("cached.png", nullptr, [&calls, cached](Texture2D* t) {
            EXPECT_EQ(t, cached);
            ++calls;
        });
        // With all decodes finished first, the number of callbacks in a frame depends on the
        // budget and not on the speed of the loader.
        eng::ResourceThread::getInstance()->waitLoadsIdle();
        // With a budget of 2048 the first frame uploads two pictures and the second uploads the
        // third and passes on the cached one: 2 and 2. A budget of 0 still lets one picture
        // through per frame, or the queue would never move.
        for (size_t expected : c.perFrame) {
            const size_t before = calls;
            eng::Director::getInstance()->mainLoop(0.025f);
            EXPECT_EQ(calls - before, expected);
        }
        EXPECT_EQ(calls, 4u);
        EXPECT_EQ(cache->pendingAsyncLoads(), 0u);
    }
}

// How many pictures are decoded before the stop depends on timing, so the test fixes no number. It
// requires that textures and error lines add up to 24: with 3 textures there must be 21 lines.
TEST_F(AsyncTextures, ShuttingTheLoaderDownWithLoadsInFlightJoinsAndAnswersEveryLoad) {
    constexpr int kLoads = 24;
    for (int i = 0; i < kLoads; ++i)
        png("big/" + std::to_string(i) + ".png", 256, 200, 10, static_cast<uint8_t>(i));
    std::vector<eng::Node*> owners;
    int answered = 0, textures = 0;
    for (int i = 0; i < kLoads; ++i) {
        owners.push_back(new eng::Node());
        cache->addImageAsync("big/" + std::to_string(i) + ".png", owners.back(), [&](Texture2D* t) {
            ++answered;
            if (t) ++textures;
        });
    }
    eng::ResourceThread::destroyInstance();  // stops after the decode under way
    // peekInstance looks without creating; getInstance here would start a new loader.
    EXPECT_EQ(eng::ResourceThread::peekInstance(), nullptr);
    eng::Director::getInstance()->mainLoop(0.025f);
    // A frame may stop at its upload budget, so this call hands over whatever it left. At 256 x
    // 256 x 4 = 262144 bytes each, 16 pictures already fill 4 MiB.
    cache->processAsyncCompletions();
    EXPECT_EQ(answered, kLoads);
    EXPECT_EQ(cache->pendingAsyncLoads(), 0u);
    // What was not decoded in time is refused with its line; what was is a texture.
    EXPECT_EQ(g_errors.size(), static_cast<size_t>(kLoads - textures));
    for (const std::string& line : g_errors)
        EXPECT_NE(line.find("loading thread stopped"), std::string::npos);
    for (eng::Node* owner : owners) {
        EXPECT_EQ(owner->getReferenceCount(), 1u);
        owner->release();
    }

    // A load after the shut-down starts a new loader.
    png("after.png", 4, 0, 0, 255);
    Texture2D* after = nullptr;
    cache->addImageAsync("after.png", nullptr, [&](Texture2D* t) { after = t; });
    cache->processAsyncCompletions();
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(near(drawn(after), {0, 0, 255, 255}));
}

TEST_F(AsyncTextures, DroppingTheCacheWithLoadsInFlightReleasesTheirTargets) {
    constexpr int kLoads = 12;
    std::vector<eng::Node*> owners;
    int answered = 0;
    for (int i = 0; i < kLoads; ++i) {
        const std::string name = "drop/" + std::to_string(i) + ".png";
        png(name, 128, 1, 2, 3);
        owners.push_back(new eng::Node());
        cache->addImageAsync(name, owners.back(), [&](Texture2D*) { ++answered; });
    }
    // Unlike stopping the loader, dropping the cache leaves the callbacks uncalled, but it must
    // let go of the targets at once, before the decodes are done.
    TextureCache::destroyInstance();
    for (eng::Node* owner : owners) EXPECT_EQ(owner->getReferenceCount(), 1u);
    // The decodes finish and complete without a cache to go to.
    eng::ResourceThread::getInstance()->waitIdle();
    eng::Director::getInstance()->mainLoop(0.025f);
    EXPECT_EQ(eng::ResourceThread::getInstance()->pendingCount(), 0u);
    // Still 0 after the loader is idle and a frame has run, so late results do not reach callbacks
    // of the dropped cache.
    EXPECT_EQ(answered, 0);
    for (eng::Node* owner : owners) owner->release();

    // The fixture's pointer refers to the destroyed cache, and TearDown uses it, so it has to be
    // renewed.
    cache = TextureCache::getInstance();
    // Adds 1 for a texture and 100 for null, so a final 1 means exactly one answer and a
    // successful one.
    cache->addImageAsync("drop/0.png", nullptr, [&](Texture2D* t) { answered += t ? 1 : 100; });
    cache->processAsyncCompletions();
    EXPECT_EQ(answered, 1);
}
