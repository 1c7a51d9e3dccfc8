#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "engine/FileUtils.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "graphics/MaskTextureGenerator.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"
#include "graphics/UIBatchRenderer/UIDrawImage.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/PackWriter.h"
#include "support/TempDir.h"

// Own names: the folder's sources are compiled together.
namespace graphics_mask_texture_test {

using testsupport::RGBA;

namespace {

constexpr int kSize = 16;

// w x h rows top-down: `left` on the left half, `right` on the right half.
std::vector<uint8_t> halves(int w, int h, RGBA left, RGBA right) {
    std::vector<uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const RGBA c = x < w / 2 ? left : right;
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        }
    return px;
}

class MaskTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        eng::FileUtils::getInstance()->setResourceRoot(tmp.path());
        center()->Initialize();
        UIBatchRenderer::instance()->initilize();
        // A mask opaque on its left half; an image red above, green below.
        write("Origin/mask.pvr.ccz",
              testsupport::encodePvrCcz(8, 8, halves(8, 8, {255, 255, 255, 255}, {0, 0, 0, 0}), true));
        std::vector<uint8_t> image = halves(8, 4, {255, 0, 0, 255}, {255, 0, 0, 255});
        const std::vector<uint8_t> lower = halves(8, 4, {0, 255, 0, 255}, {0, 255, 0, 255});
        image.insert(image.end(), lower.begin(), lower.end());
        write("Icon/a.pvr.ccz", testsupport::encodePvrCcz(8, 8, image));
    }
    void TearDown() override {
        UIBatchRenderer::instance()->unintilize();
        center()->UnInitialize();
    }
    static ImageCenter* center() { return Singleton<ImageCenter, Tag_Singleton_Auto>::instance(); }
    void write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(testsupport::writeFile(tmp.file(name), bytes));
    }
    // Draws the texture over the whole frame as a widget would, and reads it back.
    void show(eng::Texture2D* tex) {
        gl.clear(0.f, 0.f, 1.f, 1.f);
        DrawImage(tex, 0, 0, kSize, kSize, eng::Color4B(255, 255, 255, 255));
        UIBatchRenderer::instance()->flush();
        UIBatchRenderer::instance()->setTexture(nullptr);
        gl.read();
    }

    testsupport::GLTestContext gl{kSize, kSize};
    testsupport::TempDir tmp;
};

TEST_F(MaskTextureTest, ImageTakesTheMasksOutlineAndStaysUpright) {
    eng::Texture2D* out = MaskTextureGenerator::instance()->gen("Origin/mask.png", "Icon/a.png");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->getPixelsWide(), 8);
    EXPECT_EQ(eng::TextureCache::getInstance()->textureForKey("Origin/mask.pvr.cczIcon/a.pvr.ccz"), out);
    show(out);
    // Left half: the image (red above, green below); right half: transparent over blue.
    EXPECT_EQ(gl.pixel(2, 2), (RGBA{254, 0, 0, 255}));
    EXPECT_EQ(gl.pixel(2, 13), (RGBA{0, 254, 0, 255}));
    EXPECT_EQ(gl.pixel(13, 2), (RGBA{0, 0, 255, 255}));
    EXPECT_EQ(gl.pixel(13, 13), (RGBA{0, 0, 255, 255}));

    // The same pair again comes from the cache, with a reference for the caller.
    const unsigned refs = out->getReferenceCount();
    eng::Texture2D* again = MaskTextureGenerator::instance()->gen("Origin/mask.png", "Icon/a.png");
    EXPECT_EQ(again, out);
    EXPECT_EQ(out->getReferenceCount(), refs + 1);
    again->release();
    out->release();
}

TEST_F(MaskTextureTest, HandlesGiveTheirFrameAndFullSize) {
    write("UI/Masks.bui", testsupport::encodeBui({testsupport::buiFrame("round.png", 0, 0, 8, 8)}));
    write("UI/Masks.pvr.ccz",
          testsupport::encodePvrCcz(64, 64, testsupport::solidRgba(64, 64, 255, 255, 255, 255), true));
    ASSERT_NE(center()->LoadResource("UI/Masks.bui"), nullptr);
    RenderBatchData* round = center()->GetRenderBatch("round");
    ASSERT_NE(round, nullptr);
    round->mFullWidth = 64;
    round->mFullHeight = 64;
    eng::Texture2D* out = MaskTextureGenerator::instance()->gen(round, "Icon/a.png");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->getPixelsWide(), 64);
    EXPECT_EQ(out->getPixelsHigh(), 64);
    EXPECT_NE(eng::TextureCache::getInstance()->textureForKey("roundIcon/a.pvr.ccz"), nullptr);
    out->release();
}

TEST_F(MaskTextureTest, MissingTexturesGiveNullAndCacheNothing) {
    const size_t before = eng::TextureCache::getInstance()->count();
    EXPECT_EQ(MaskTextureGenerator::instance()->gen("Origin/mask.png", "Icon/none.png"), nullptr);
    EXPECT_EQ(MaskTextureGenerator::instance()->gen("Origin/../mask.png", "Icon/a.png"), nullptr);
    // A frame of a paged pack has no texture of its own.
    write("UI/Paged.bui", testsupport::encodeBui({testsupport::buiFrame("paged.png", 0, 0, 4, 4)}, 8));
    write("UI/Paged_0.pvr.ccz", testsupport::encodePvrCcz(8, 8, testsupport::solidRgba(8, 8, 1, 2, 3)));
    ASSERT_NE(center()->LoadResource("UI/Paged.bui"), nullptr);
    EXPECT_EQ(MaskTextureGenerator::instance()->gen("Origin/mask.png", center()->GetRenderBatch("paged")),
              nullptr);
    EXPECT_EQ(
        MaskTextureGenerator::instance()->gen(static_cast<const RenderBatchData*>(nullptr), "Icon/a.png"),
        nullptr);
    EXPECT_EQ(eng::TextureCache::getInstance()->textureForKey("Origin/mask.pvr.cczIcon/none.pvr.ccz"),
              nullptr);
    EXPECT_EQ(eng::TextureCache::getInstance()->textureForKey("Origin/mask.pvr.cczpaged"), nullptr);
    // Only the files that did load (the mask, the page, the image) were added.
    EXPECT_LE(eng::TextureCache::getInstance()->count(), before + 3);
    EXPECT_EQ(MaskTextureGenerator::pvrName("a.b/c"), "a.b/c.pvr.ccz");
    EXPECT_EQ(MaskTextureGenerator::pvrName("Icon/x.y.png"), "Icon/x.y.pvr.ccz");
}

}  // namespace

}  // namespace graphics_mask_texture_test
