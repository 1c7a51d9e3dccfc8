/*
 * Tests the free drawing functions that turn image handles and plain textures into batcher quads.
 * Handles come either from handle(), which shares the fixture's texture, or from small packs that
 * pagedPack() writes to a temporary directory and loads through the image centre. Most tests draw
 * without a frame and read the pending quads back, so slot numbers count from the last flush. Two
 * tests render a frame and check pixels: the one for a frame split over two pages and the one for
 * immediate drawing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "BatchTestEnv.h"
#include "engine/FileUtils.h"
#include "engine/Texture2D.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"
#include "graphics/UIBatchRenderer/UIDrawImage.h"
#include "support/ImageWriter.h"
#include "support/PackWriter.h"
#include "support/TempDir.h"

// Own names: the folder's sources are compiled together.
namespace UI_draw_draw_image_test {

using batchtest::BatchTest;
using testsupport::RGBA;

namespace {

const eng::Color4B kWhite(255, 255, 255, 255);

UIBatchRenderer* batch() {
    return UIBatchRenderer::instance();
}
ImageCenter* center() {
    return Singleton<ImageCenter, Tag_Singleton_Auto>::instance();
}

struct Box {
    float x, y, w, h;
};
// Measured from the bottom left to the top right corner, so a quad turned inside out shows a
// negative width or height.
Box box(const eng::V3F_C4B_T2F_Quad& q) {
    return {q.bl.vertices.x, q.bl.vertices.y, q.tr.vertices.x - q.bl.vertices.x,
            q.tr.vertices.y - q.bl.vertices.y};
}

// As a macro it makes a failure report the line of the calling test; the do-while lets it stand as
// a single statement.
#define EXPECT_BOX(q, X, Y, W, H) \
    do {                          \
        Box b_ = box(q);          \
        EXPECT_FLOAT_EQ(b_.x, X); \
        EXPECT_FLOAT_EQ(b_.y, Y); \
        EXPECT_FLOAT_EQ(b_.w, W); \
        EXPECT_FLOAT_EQ(b_.h, H); \
    } while (0)

class DrawImageTest : public BatchTest {
protected:
    void SetUp() override {
        BatchTest::SetUp();
        // Pack paths such as "UI/Trim.bui" are relative, so the root has to point at the directory
        // pagedPack() writes to before anything is loaded.
        eng::FileUtils::getInstance()->setResourceRoot(tmp.path());
        center()->Initialize();
        tex = batchtest::solidTexture(128, 64, 255, 0, 0, 255, false);
    }
    void TearDown() override {
        center()->UnInitialize();
        eng::safeRelease(tex);
        BatchTest::TearDown();
    }
    // A handle with its own texture.
    RenderBatchData handle(int x, int y, int w, int h, int ox = 0, int oy = 0, int fw = -1, int fh = -1) {
        RenderBatchData d;
        d.mName = "frame";
        d.shareTexture(tex);
        d.mX = static_cast<int16_t>(x), d.mY = static_cast<int16_t>(y);
        d.mWidth = static_cast<int16_t>(w), d.mHeight = static_cast<int16_t>(h);
        d.mOffsetX = static_cast<int16_t>(ox), d.mOffsetY = static_cast<int16_t>(oy);
        // A negative full size stands for an untrimmed frame, whose full size equals its own.
        d.mFullWidth = static_cast<int16_t>(fw < 0 ? w : fw),
        d.mFullHeight = static_cast<int16_t>(fh < 0 ? h : fh);
        return d;
    }
    // A pack of `pages` square pages of side S, page n filled with colours[n].
    ImageResource* pagedPack(const std::string& name, int S, const std::vector<testsupport::BuiFrame>& frames,
                             const std::vector<RGBA>& colours) {
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. If
        // a write fails the load still runs, and callers check the returned pointer.
        EXPECT_TRUE(
            testsupport::writeFile(tmp.file("UI/" + name + ".bui"), testsupport::encodeBui(frames, S)));
        for (size_t i = 0; i < colours.size(); ++i) {
            const RGBA c = colours[i];
            EXPECT_TRUE(testsupport::writeFile(
                tmp.file("UI/" + name + "_" + std::to_string(i) + ".pvr.ccz"),
                testsupport::encodePvrCcz(S, S, testsupport::solidRgba(S, S, c.r, c.g, c.b, c.a))));
        }
        return center()->LoadResource(("UI/" + name + ".bui").c_str());
    }

    testsupport::TempDir tmp;
    eng::Texture2D* tex = nullptr;
};

TEST_F(DrawImageTest, OwnTextureFramesUseTheRectangleAsGiven) {
    RenderBatchData f = handle(8, 4, 100, 40, 3, 5, 110, 50);
    DrawImage(&f, 0, 0, 110, 50, kWhite, 0.f);
    ASSERT_EQ(batch()->getQuadCount(), 1u);
    EXPECT_EQ(batch()->getTexture(), tex);
    const eng::V3F_C4B_T2F_Quad& q = batch()->getQuads()[0];
    EXPECT_BOX(q, 0.f, 0.f, 110.f, 50.f);
    // Offsets 3, 5 leave the box alone here. The frame's place in the 128 x 64 texture gives u =
    // (2 * 8 + 1) / 256 and v = (2 * 4 + 1) / 128; the right edge adds 2 * 100 - 2 = 198.
    EXPECT_FLOAT_EQ(q.tl.texCoords.u, 17.f / 256);
    EXPECT_FLOAT_EQ(q.tl.texCoords.v, 9.f / 128);
    EXPECT_FLOAT_EQ(q.br.texCoords.u, (17.f + 198.f) / 256);

    DrawImage_Reverse(&f, 0, 0, 110, 50, kWhite);
    const eng::V3F_C4B_T2F_Quad& m = batch()->getQuads()[1];
    EXPECT_FLOAT_EQ(m.tl.vertices.x, 110.f);
    EXPECT_FLOAT_EQ(m.tl.texCoords.u, 17.f / 256);
}

TEST_F(DrawImageTest, EmptyHandlesDrawNothing) {
    RenderBatchData none = handle(0, 0, 4, 4);
    // This handle has a texture and a size; the name "null" alone makes it count as empty. The
    // next one has a name but no texture.
    none.mName = "null";
    RenderBatchData noPixels;
    noPixels.mName = "x";
    DrawImage(static_cast<const RenderBatchData*>(nullptr), 0, 0, 4, 4, kWhite, 0.f);
    DrawImage(&none, 0, 0, 4, 4, kWhite, 0.f);
    DrawImage(&noPixels, 0, 0, 4, 4, kWhite, 0.f);
    DrawImage_Reverse(&none, 0, 0, 4, 4, kWhite);
    DrawImage9(&none, 0, 0, 4, 4, kWhite, eng::Rect(1, 1, 1, 1));
    DrawImage(static_cast<eng::Texture2D*>(nullptr), 0, 0, 4, 4, kWhite);
    EXPECT_EQ(batch()->getQuadCount(), 0u);
}

TEST_F(DrawImageTest, PagedFramesAreShiftedByTheirTrimmedMargins) {
    testsupport::BuiFrame trimmed = testsupport::buiFrame("trim.png", 4, 10, 100, 40);
    trimmed.offsetX = 3, trimmed.offsetY = 5, trimmed.fullWidth = 110, trimmed.fullHeight = 50;
    testsupport::BuiFrame edge =
        testsupport::buiFrame("edge.png", 0, 100, 8, 28);  // rows 100..127: ends on the edge
    ASSERT_NE(pagedPack("Trim", 128, {trimmed, edge}, {{255, 0, 0, 255}}), nullptr);
    // Trimming took 10 pixels from each dimension (110 - 100 and 50 - 40), so a box of the full
    // size yields the 100 x 40 kept part, moved in by the margins 3 and 5.
    DrawImage(center()->GetRenderBatch("trim"), 0, 0, 110, 50, kWhite, 0.f);
    ASSERT_EQ(batch()->getQuadCount(), 1u);
    EXPECT_BOX(batch()->getQuads()[0], 3.f, 5.f, 100.f, 40.f);
    // A bigger box grows the drawn part by as many pixels; the margins stay.
    DrawImage(center()->GetRenderBatch("trim"), 10, 0, 120, 70, kWhite, 0.f);
    // 120 - 10 = 110 wide and 70 - 10 = 60 high, with the left edge at 10 + 3 = 13.
    EXPECT_BOX(batch()->getQuads()[1], 13.f, 5.f, 110.f, 60.f);
    // Row 100 + 28 = 128 is where a second page would begin, and this pack has one page. The frame
    // must still count as lying wholly on the first page and give a single quad.
    DrawImage(center()->GetRenderBatch("edge"), 0, 0, 8, 28, kWhite, 0.f);
    EXPECT_EQ(batch()->getQuadCount(), 3u);
    const eng::V3F_C4B_T2F_Quad& q = batch()->getQuads()[2];
    EXPECT_FLOAT_EQ(q.tl.texCoords.v, 201.f / 256);
}

TEST_F(DrawImageTest, AFrameStraddlingTwoPagesIsDrawnFromBoth) {
    // Pages of 16 rows: rows 14..15 lie on the red page, rows 0..3 of the green page below.
    ASSERT_NE(pagedPack("Two", 16, {testsupport::buiFrame("split.png", 0, 14, 8, 6)},
                        {{255, 0, 0, 255}, {0, 255, 0, 255}}),
              nullptr);
    const unsigned draws = frame([] {
        // Twice as high as the frame: the stretching goes to the upper part.
        DrawImage(center()->GetRenderBatch("split"), 0, 0, 8, 12, kWhite, 0.f);
        batch()->flush();
    });
    EXPECT_EQ(draws, 1u);  // the two pages on two units of one draw
    for (int y = 0; y < 4; ++y) EXPECT_EQ(at(4, y), (RGBA{0, 254, 0, 255})) << y;
    for (int y = 4; y < 12; ++y) EXPECT_EQ(at(4, y), (RGBA{254, 0, 0, 255})) << y;
    EXPECT_EQ(at(4, 12), (RGBA{0, 0, 0, 255}));
}

TEST_F(DrawImageTest, FramesOutsideThePagesAreNotDrawn) {
    ASSERT_NE(pagedPack("Short", 16,
                        {testsupport::buiFrame("past.png", 0, 40, 4, 4),
                         testsupport::buiFrame("runs_off.png", 0, 14, 4, 6),
                         testsupport::buiFrame("above.png", 0, -3, 4, 4),
                         testsupport::buiFrame("ok.png", 0, 2, 4, 4)},
                        {{255, 0, 0, 255}}),
              nullptr);
    // The single page holds rows 0..15: "past" starts at row 40, "runs_off" needs rows 14..19 and
    // "above" starts at -3. The lookup still finds their handles, so the draw call has to reject
    // them, the partly covered one included.
    for (const char* name : {"past", "runs_off", "above"}) {
        ASSERT_NE(center()->GetRenderBatch(name), nullptr) << name;
        DrawImage(center()->GetRenderBatch(name), 0, 0, 4, 4, kWhite, 0.f);
        DrawImage_Reverse(center()->GetRenderBatch(name), 0, 0, 4, 4, kWhite);
        EXPECT_EQ(batch()->getQuadCount(), 0u) << name;
    }
    DrawImage(center()->GetRenderBatch("ok"), 0, 0, 4, 4, kWhite, 0.f);
    EXPECT_EQ(batch()->getQuadCount(), 1u);
    // An unloaded pack's frames have no pixels until it is loaded again.
    center()->UnLoadResource("UI/Short.bui");
    // Empties the batch, so that a count of 0 below speaks for the draw after the unload.
    batch()->flush();
    DrawImage(center()->GetRenderBatch("ok"), 0, 0, 4, 4, kWhite, 0.f);
    EXPECT_EQ(batch()->getQuadCount(), 0u);
}

TEST_F(DrawImageTest, NinePatchKeepsCornersAndStretchesEdgesAndCentre) {
    RenderBatchData f = handle(20, 10, 30, 30);
    // The rectangle marks the stretchable middle of the 30 x 30 frame, leaving 10 pixels on each
    // side. In a 100 x 60 box the middle becomes 100 - 20 = 80 by 60 - 20 = 40. Pieces are
    // appended row by row from the top left, so slot 4 is the centre.
    DrawImage9(&f, 0, 0, 100, 60, kWhite, eng::Rect(10, 10, 10, 10));
    ASSERT_EQ(batch()->getQuadCount(), 9u);
    const eng::V3F_C4B_T2F_Quad* q = batch()->getQuads();
    EXPECT_BOX(q[0], 0.f, 50.f, 10.f, 10.f);   // top left
    EXPECT_BOX(q[1], 10.f, 50.f, 80.f, 10.f);  // top edge
    EXPECT_BOX(q[2], 90.f, 50.f, 10.f, 10.f);
    EXPECT_BOX(q[3], 0.f, 10.f, 10.f, 40.f);   // left edge
    EXPECT_BOX(q[4], 10.f, 10.f, 80.f, 40.f);  // centre
    EXPECT_BOX(q[5], 90.f, 10.f, 10.f, 40.f);
    EXPECT_BOX(q[6], 0.f, 0.f, 10.f, 10.f);
    EXPECT_BOX(q[8], 90.f, 0.f, 10.f, 10.f);  // bottom right
    // The centre piece samples the frame's rows and columns 10..19 inside the pack.
    EXPECT_FLOAT_EQ(q[4].tl.texCoords.u, (2.f * 30 + 1) / 256);
    EXPECT_FLOAT_EQ(q[4].tl.texCoords.v, (2.f * 20 + 1) / 128);
    EXPECT_FLOAT_EQ(q[8].br.texCoords.u, (2.f * 40 + 1 + 18) / 256);
    EXPECT_EQ(tex->getReferenceCount(), 3u);  // ours, the handle's, the batcher's: the pieces let theirs go

    // Smaller than its corners: the middle column comes out with a negative width.
    batch()->flush();
    // 15 - 20 = -5 for the middle column, while the height still fits: 30 - 20 = 10. After the
    // flush the centre is slot 4 again.
    DrawImage9(&f, 0, 0, 15, 30, kWhite, eng::Rect(10, 10, 10, 10));
    EXPECT_BOX(batch()->getQuads()[4], 10.f, 10.f, -5.f, 10.f);
}

TEST_F(DrawImageTest, NinePatchOfAPagedFrameIsShiftedByItsMargins) {
    testsupport::BuiFrame f = testsupport::buiFrame("nine.png", 0, 0, 30, 30);
    f.offsetX = 2, f.offsetY = 3, f.fullWidth = 34, f.fullHeight = 36;
    ASSERT_NE(pagedPack("Nine", 64, {f}, {{255, 0, 0, 255}}), nullptr);
    DrawImage9(center()->GetRenderBatch("nine"), 0, 0, 100, 60, kWhite, eng::Rect(10, 10, 10, 10));
    ASSERT_EQ(batch()->getQuadCount(), 9u);
    // The pieces are laid out for the whole 100 x 60 box and then moved right by 2 and down by 3:
    // the top left corner goes from (0, 50) to (2, 47), the centre from (10, 10) to (12, 7). The
    // box is not reduced by the margins, as it is for a plain draw.
    EXPECT_BOX(batch()->getQuads()[0], 2.f, 47.f, 10.f, 10.f);
    EXPECT_BOX(batch()->getQuads()[4], 12.f, 7.f, 80.f, 40.f);
}

TEST_F(DrawImageTest, WholeTexturesAreSampledOverTheirContentOnly) {
    std::vector<uint8_t> px(16 * 16 * 4, 255);
    auto* padded = new eng::Texture2D();
    ASSERT_TRUE(padded->initWithData(px.data(), px.size(), eng::Texture2D::PixelFormat::RGBA8888, 16, 16,
                                     eng::Size(8, 4)));
    DrawImage(padded, 1, 2, 30, 40, kWhite);
    ASSERT_EQ(batch()->getQuadCount(), 1u);
    const eng::V3F_C4B_T2F_Quad& q = batch()->getQuads()[0];
    EXPECT_BOX(q, 1.f, 2.f, 30.f, 40.f);
    // The content is 8 x 4 inside a 16 x 16 texture, so sampling ends at (1 + 2 * 8 - 2) / 32 =
    // 15/32 and (1 + 2 * 4 - 2) / 32 = 7/32.
    EXPECT_FLOAT_EQ(q.br.texCoords.u, 15.f / 32);
    EXPECT_FLOAT_EQ(q.br.texCoords.v, 7.f / 32);
    DrawImage2(padded, 0.f, 0.f, 0.5f, 0.25f, 0, 0, 0, 20, kWhite);
    const eng::V3F_C4B_T2F_Quad& b = batch()->getQuads()[1];
    // Normal (1, 0) of the upward segment; half of the content width on each side.
    EXPECT_FLOAT_EQ(b.tl.vertices.x, -4.f);
    EXPECT_FLOAT_EQ(b.bl.vertices.x, 4.f);
    // Takes the batcher off this texture before the test gives up its own reference.
    batch()->setTexture(nullptr);
    padded->release();
}

TEST_F(DrawImageTest, RenderBatchDrawsAtOnceOutsideTheBatch) {
    eng::Texture2D* green = batchtest::solidTexture(4, 4, 0, 255, 0, 255, false);
    const unsigned draws = frame([&] {
        RenderBatch(green, 0, 0, 4, 4, 4, 4, 2, 2, 10, 10, kWhite);
        EXPECT_EQ(batch()->getQuadCount(), 0u);
        DrawImage9(green, 20, 20, 30, 30, eng::Color4B(255, 255, 255, 255), eng::Rect(1, 1, 2, 2));
    });
    // The pieces share one texture: the engine sends them in one draw.
    EXPECT_GE(draws, 1u);
    // Full 255 here, against the 254 of batched quads: this path does not put the vertex colour
    // through the shifting multiply. No flush is needed for the pixels to appear.
    EXPECT_EQ(at(5, 5), (RGBA{0, 255, 0, 255}));
    EXPECT_EQ(at(35, 35), (RGBA{0, 255, 0, 255}));
    // Lies in the gap between the first box, which ends at 12, and the patch, which starts at 20.
    EXPECT_EQ(at(15, 15), (RGBA{0, 0, 0, 255}));
    green->release();
}

}  // namespace

}  // namespace UI_draw_draw_image_test
