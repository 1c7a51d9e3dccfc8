/*
 * Checks the UI quad batcher from both ends: the numbers it stores for a quad, and the pixels and
 * GL draws a frame produces. The geometry, colour and growth tests append quads and read them back
 * from the array with no frame at all. The others pass a body to frame(), which returns the draw
 * count and leaves the pixels for at(); each body flushes before it returns, so that its last run
 * belongs to that frame. The batcher is a singleton, so its texture, program and pending quads are
 * state that every test shares.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BatchTestEnv.h"
#include "engine/GLProgram.h"
#include "engine/MatrixStack.h"
#include "engine/ShaderCache.h"
#include "engine/Texture2D.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"

using batchtest::BatchTest;
using testsupport::RGBA;

namespace {

const eng::Color4B kWhite(255, 255, 255, 255);

UIBatchRenderer* batch() {
    return UIBatchRenderer::instance();
}

class UIBatchTest : public BatchTest {
protected:
    void SetUp() override {
        BatchTest::SetUp();
        red = batchtest::solidTexture(4, 4, 255, 0, 0, 255, false);
        green = batchtest::solidTexture(4, 4, 0, 255, 0, 255, false);
        halfWhite = batchtest::solidTexture(4, 4, 255, 255, 255, 128, false);
        // Same pixels as halfWhite with the other flag. The colour is not really multiplied by its
        // alpha, so blending it as premultiplied adds full white, which makes the two blend
        // functions easy to tell apart on screen.
        halfWhitePremul = batchtest::solidTexture(4, 4, 255, 255, 255, 128, true);
    }
    void TearDown() override {
        BatchTest::TearDown();
        eng::safeRelease(red);
        eng::safeRelease(green);
        eng::safeRelease(halfWhite);
        eng::safeRelease(halfWhitePremul);
    }
    // A whole 4 x 4 texture into a w x h box at (x, y).
    void quad(int x, int y, int w = 8, int h = 8, eng::Color4B c = kWhite) {
        batch()->drawImage(0, 0, 4, 4, 4, 4, x, y, w, h, c, 0.f);
    }
    eng::Texture2D *red = nullptr, *green = nullptr, *halfWhite = nullptr, *halfWhitePremul = nullptr;
};

TEST_F(UIBatchTest, InitialiseMakesTenZeroedSlotsAndTheEngineProgram) {
    EXPECT_EQ(batch()->getCapacity(), 10u);
    EXPECT_EQ(batch()->getQuadCount(), 0u);
    EXPECT_EQ(batch()->getShader(),
              eng::ShaderCache::getInstance()->programForKey(eng::kShader_PositionTextureColor));
    ASSERT_NE(batch()->getQuads(), nullptr);
    // Two triangles per quad that share the edge between vertices 1 and 2; the second quad repeats
    // the pattern with 4 added.
    const uint16_t expect[12] = {0, 1, 2, 3, 2, 1, 4, 5, 6, 7, 6, 5};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(batch()->getIndices()[i], expect[i]) << i;
    EXPECT_EQ(batch()->getBlendSrc(), static_cast<GLenum>(GL_ONE));
    EXPECT_EQ(batch()->getBlendDst(), static_cast<GLenum>(GL_ONE_MINUS_SRC_ALPHA));
    batch()->unintilize();
    EXPECT_EQ(batch()->getQuads(), nullptr);
    EXPECT_EQ(batch()->getShader(), nullptr);
    EXPECT_EQ(batch()->getTexture(), nullptr);
    // The singleton outlives this test, so it is brought up again rather than left without arrays
    // and program.
    batch()->initilize();
}

TEST_F(UIBatchTest, ArraysGrowByAThirdBeforeTheLastSlotFillsAndNeverFlush) {
    batch()->setTexture(red);
    // Each capacity is (n + 1) * 4 / 3 in integer arithmetic: 10 gives 44 / 3 = 14, 14 gives 60 /
    // 3 = 20, 20 gives 84 / 3 = 28.
    const unsigned steps[] = {14, 20, 28, 38, 52, 70, 94, 126, 169, 226};
    std::vector<unsigned> seen;
    unsigned capacity = batch()->getCapacity();
    for (int i = 1; i <= 200; ++i) {
        // x follows the loop counter, so a stored quad can be recognised later: slot 0 was filled
        // at i = 1 and slot 48 at i = 49.
        quad(i % 50, 0);
        ASSERT_EQ(batch()->getQuadCount(), static_cast<unsigned>(i));
        ASSERT_LT(batch()->getQuadCount(), batch()->getCapacity());  // one slot stays free
        if (batch()->getCapacity() != capacity) {
            capacity = batch()->getCapacity();
            seen.push_back(capacity);
            // An append that brings the count up to the capacity grows the arrays at once, so the
            // 10th, 14th and 20th quads trigger the first three growths.
            const int firstGrowths[] = {10, 14, 20};
            if (seen.size() <= 3) {
                EXPECT_EQ(i, firstGrowths[seen.size() - 1]);
            }
        }
    }
    EXPECT_EQ(seen, std::vector<unsigned>(std::begin(steps), std::end(steps)));
    // Every slot's index block is valid after the last growth.
    for (unsigned q = 0; q < batch()->getCapacity(); ++q) {
        // Six indices per slot, counted from vertex q * 4. The loop runs to the capacity and not
        // to the quad count, because slots still unused need valid indices too.
        const uint16_t* b = batch()->getIndices() + q * 6;
        EXPECT_EQ(b[0], q * 4);
        EXPECT_EQ(b[3], q * 4 + 3);
        EXPECT_EQ(b[5], q * 4 + 1);
    }
    // The quads stored before a growth survive it.
    EXPECT_FLOAT_EQ(batch()->getQuads()[0].bl.vertices.x, 1.f);
    EXPECT_FLOAT_EQ(batch()->getQuads()[48].bl.vertices.x, 49.f);
}

TEST_F(UIBatchTest, CornersTextureCoordinatesAndPremultipliedColours) {
    batch()->setTexture(red);
    // Texture coordinates sit half a texel inside the source rectangle: (2 * 0 + 1) / (2 * 16) =
    // 1/32 at the left and top, and (1 + 2 * 4 - 2) / 32 = 7/32 at the right and bottom. v grows
    // downwards while y grows upwards, so the top corners take the smaller v.
    batch()->drawImage(0, 0, 4, 4, 16, 16, 2, 3, 10, 20, eng::Color4B(255, 255, 255, 128), 0.f);
    const eng::V3F_C4B_T2F_Quad& q = batch()->getQuads()[0];
    EXPECT_FLOAT_EQ(q.bl.vertices.x, 2.f);
    EXPECT_FLOAT_EQ(q.bl.vertices.y, 3.f);
    EXPECT_FLOAT_EQ(q.tr.vertices.x, 12.f);
    EXPECT_FLOAT_EQ(q.tr.vertices.y, 23.f);
    EXPECT_FLOAT_EQ(q.tl.vertices.x, 2.f);
    EXPECT_FLOAT_EQ(q.tl.vertices.y, 23.f);
    EXPECT_FLOAT_EQ(q.br.vertices.x, 12.f);
    EXPECT_FLOAT_EQ(q.br.vertices.y, 3.f);
    EXPECT_FLOAT_EQ(q.tl.texCoords.u, 1.f / 32);
    EXPECT_FLOAT_EQ(q.tl.texCoords.v, 1.f / 32);
    EXPECT_FLOAT_EQ(q.br.texCoords.u, 7.f / 32);
    EXPECT_FLOAT_EQ(q.br.texCoords.v, 7.f / 32);
    EXPECT_FLOAT_EQ(q.bl.texCoords.v, 7.f / 32);
    EXPECT_FLOAT_EQ(q.tr.texCoords.u, 7.f / 32);
    const eng::Color4B c = q.tl.colors;
    // Colour is multiplied by alpha with a shift: (255 * 128) >> 8 = 127. Alpha itself is stored
    // unchanged.
    EXPECT_EQ(c.r, 127);
    EXPECT_EQ(c.g, 127);
    EXPECT_EQ(c.b, 127);
    EXPECT_EQ(c.a, 128);
    quad(0, 0, 1, 1, eng::Color4B(255, 100, 0, 255));
    EXPECT_EQ(batch()->getQuads()[1].br.colors.r, 254);  // (255 x 255) >> 8
    EXPECT_EQ(batch()->getQuads()[1].br.colors.g, 99);
}

TEST_F(UIBatchTest, RotationTurnsAboutTheBottomLeftCorner) {
    batch()->setTexture(red);
    // A quarter turn anticlockwise takes the width (10, 0) to (0, 10) and the height (0, 20) to
    // (-20, 0); the top right corner is their sum.
    batch()->drawImage(0, 0, 4, 4, 4, 4, 0, 0, 10, 20, kWhite, static_cast<float>(M_PI / 2));
    const eng::V3F_C4B_T2F_Quad& q = batch()->getQuads()[0];
    EXPECT_NEAR(q.br.vertices.x, 0.f, 1e-5);
    EXPECT_NEAR(q.br.vertices.y, 10.f, 1e-5);
    EXPECT_NEAR(q.tl.vertices.x, -20.f, 1e-5);
    EXPECT_NEAR(q.tl.vertices.y, 0.f, 1e-5);
    EXPECT_NEAR(q.tr.vertices.x, -20.f, 1e-5);
    EXPECT_NEAR(q.tr.vertices.y, 10.f, 1e-5);
}

TEST_F(UIBatchTest, CornersAreTakenToWorldSpaceWhenAppended) {
    batch()->setTexture(red);
    eng::MatrixStack* stack = eng::MatrixStack::getInstance();
    stack->push(eng::MatrixMode::ModelView);
    // The scale applies before the translation, so x = 1 becomes 1 * 2 + 5 = 7 and y = 5 becomes 5
    // * 3 + 7 = 22. Both quads wait in the same batch, so the matrix has to be applied at the
    // append: by the time of a flush it has been popped.
    stack->translate(5.f, 7.f, 0.f);
    stack->scale(2.f, 3.f, 1.f);
    quad(1, 1, 4, 4);
    stack->pop(eng::MatrixMode::ModelView);
    quad(1, 1, 4, 4);
    const eng::V3F_C4B_T2F_Quad* q = batch()->getQuads();
    EXPECT_FLOAT_EQ(q[0].bl.vertices.x, 7.f);
    EXPECT_FLOAT_EQ(q[0].bl.vertices.y, 10.f);
    EXPECT_FLOAT_EQ(q[0].tr.vertices.x, 15.f);
    EXPECT_FLOAT_EQ(q[0].tr.vertices.y, 22.f);
    EXPECT_FLOAT_EQ(q[1].tr.vertices.x, 5.f);
}

TEST_F(UIBatchTest, MirroredAndBandQuads) {
    batch()->setTexture(red);
    batch()->drawImage_Reverse(0, 0, 4, 4, 16, 16, 0, 0, 10, 20, kWhite);
    const eng::V3F_C4B_T2F_Quad& m = batch()->getQuads()[0];
    EXPECT_FLOAT_EQ(m.tl.vertices.x, 10.f);
    EXPECT_FLOAT_EQ(m.tl.vertices.y, 20.f);
    EXPECT_FLOAT_EQ(m.tl.texCoords.u, 1.f / 32);
    EXPECT_FLOAT_EQ(m.br.vertices.x, 0.f);
    EXPECT_FLOAT_EQ(m.br.vertices.y, 0.f);
    EXPECT_FLOAT_EQ(m.br.texCoords.u, 7.f / 32);
    EXPECT_FLOAT_EQ(m.br.texCoords.v, 7.f / 32);

    // A horizontal band from (0, 10) to (20, 10), 4 wide: the normal is (0, -1).
    batch()->drawImage2(0.1f, 0.2f, 0.9f, 0.8f, 4, 4, 4, 4, 0, 10, 20, 10, kWhite);
    // Half the width goes to each side of the segment, so y = 10 gives 12 and 8. The first
    // coordinate pair lands on the bottom right corner and the second on the top left.
    const eng::V3F_C4B_T2F_Quad& b = batch()->getQuads()[1];
    EXPECT_FLOAT_EQ(b.tl.vertices.x, 0.f);
    EXPECT_FLOAT_EQ(b.tl.vertices.y, 12.f);
    EXPECT_FLOAT_EQ(b.bl.vertices.y, 8.f);
    EXPECT_FLOAT_EQ(b.tr.vertices.x, 20.f);
    EXPECT_FLOAT_EQ(b.br.vertices.y, 8.f);
    EXPECT_FLOAT_EQ(b.tl.texCoords.u, 0.9f);
    EXPECT_FLOAT_EQ(b.tl.texCoords.v, 0.8f);
    EXPECT_FLOAT_EQ(b.br.texCoords.u, 0.1f);
    EXPECT_FLOAT_EQ(b.br.texCoords.v, 0.2f);
    // A segment of no length stays finite.
    batch()->drawImage2(0.f, 0.f, 1.f, 1.f, 4, 4, 4, 4, 3, 3, 3, 3, kWhite);
    // Scaling a zero vector to unit length would divide by zero, and a NaN corner would fail this
    // comparison.
    EXPECT_FLOAT_EQ(batch()->getQuads()[2].tl.vertices.x, 3.f);
}

// Each run of one texture leaves the batch at the change; the runs go out as one GL draw, each
// texture on a unit of its own.
TEST_F(UIBatchTest, TextureRunsLeaveTheBatchAndShareOneDraw) {
    const unsigned draws = frame([&] {
        batch()->setTexture(red);
        quad(0, 0);
        quad(10, 0);
        batch()->setTexture(red);  // the same texture: nothing flushed
        EXPECT_EQ(batch()->getQuadCount(), 2u);
        quad(20, 0);
        // The change empties the quad array without a GL draw of its own: the three runs (red,
        // green, red) add up to one draw at the end.
        batch()->setTexture(green);
        EXPECT_EQ(batch()->getQuadCount(), 0u);
        quad(0, 20);
        quad(10, 20);
        batch()->setShader(nullptr);               // nothing
        batch()->setShader(batch()->getShader());  // the same program: nothing
        EXPECT_EQ(batch()->getQuadCount(), 2u);
        batch()->setTexture(red);
        quad(20, 20);
        batch()->flush();
        batch()->flush();  // empty: no draw
    });
    EXPECT_EQ(draws, 1u);
    EXPECT_EQ(at(4, 4), (RGBA{254, 0, 0, 255}));
    EXPECT_EQ(at(24, 4), (RGBA{254, 0, 0, 255}));
    EXPECT_EQ(at(4, 24), (RGBA{0, 254, 0, 255}));
    EXPECT_EQ(at(24, 24), (RGBA{254, 0, 0, 255}));
    EXPECT_EQ(at(40, 40), (RGBA{0, 0, 0, 255}));
    EXPECT_EQ(frame([] { batch()->flush(); }), 0u);
}

TEST_F(UIBatchTest, ChangingTheProgramFlushes) {
    eng::GLProgram* colourOnly = eng::ShaderCache::getInstance()->programForKey(eng::kShader_PositionColor);
    ASSERT_NE(colourOnly, nullptr);
    eng::GLProgram* textured = batch()->getShader();
    const unsigned draws = frame([&] {
        batch()->setTexture(red);
        quad(0, 0);
        batch()->setShader(colourOnly);
        EXPECT_EQ(batch()->getQuadCount(), 0u);
        // The texture is still the red one here; blue on screen shows that this run was drawn with
        // the colour-only program.
        quad(10, 0, 8, 8, eng::Color4B(0, 0, 255, 255));
        batch()->setShader(textured);
        quad(20, 0);
        batch()->flush();
    });
    // One draw per program run. Unlike runs that differ in texture, these cannot be joined, as a
    // GL draw uses a single program.
    EXPECT_EQ(draws, 3u);
    EXPECT_EQ(at(14, 4), (RGBA{0, 0, 254, 255}));  // vertex colour only
    EXPECT_EQ(at(24, 4), (RGBA{254, 0, 0, 255}));
}

TEST_F(UIBatchTest, EveryRunIsBlendedAsItsOwnTextureNeeds) {
    frame([&] {
        // Straight alpha: drawn with GL_SRC_ALPHA when the next texture replaces it.
        batch()->setTexture(halfWhite);
        quad(0, 0);
        batch()->setTexture(halfWhitePremul);
        // The blend function belongs to the run just flushed, not to the texture just set, so it
        // trails by one: after the switch to the premultiplied texture it still reads
        // GL_SRC_ALPHA.
        EXPECT_EQ(batch()->getBlendSrc(), static_cast<GLenum>(GL_SRC_ALPHA));
        quad(10, 0);
        batch()->setTexture(halfWhite);
        EXPECT_EQ(batch()->getBlendSrc(), static_cast<GLenum>(GL_ONE));
        quad(20, 0);
        // An explicit flush blends the straight-alpha run as such too, not with the function
        // of the premultiplied texture before it.
        batch()->flush();
        EXPECT_EQ(batch()->getBlendSrc(), static_cast<GLenum>(GL_SRC_ALPHA));
        batch()->setTexture(halfWhitePremul);
        quad(30, 0);
        batch()->flush();
    });
    // White at half alpha over black: straight alpha gives half, premultiplied the full colour
    // (vertex colours are premultiplied, so full white comes out as 254). The alpha channel is
    // blended by the same factors: 0.5 x 0.5 + 1 x 0.5 for straight alpha.
    const RGBA half{128, 128, 128, 191}, full{254, 254, 254, 255};
    EXPECT_TRUE(batchtest::near(at(4, 4), half, 2)) << testsupport::toString(at(4, 4));
    EXPECT_TRUE(batchtest::near(at(14, 4), full, 2)) << testsupport::toString(at(14, 4));
    EXPECT_TRUE(batchtest::near(at(24, 4), half, 2)) << testsupport::toString(at(24, 4));
    EXPECT_TRUE(batchtest::near(at(34, 4), full, 2)) << testsupport::toString(at(34, 4));
}

// Relies on the batcher holding no texture when the test starts. The flush then discards the
// pending quad: the count returns to 0 and no draw is issued.
TEST_F(UIBatchTest, NothingIsDrawnWithoutTexture) {
    EXPECT_EQ(frame([&] {
                  quad(0, 0);
                  batch()->flush();
                  EXPECT_EQ(batch()->getQuadCount(), 0u);
              }),
              0u);
}

}  // namespace
