#include <gtest/gtest.h>

#include <vector>

#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/ShaderCache.h"
#include "engine/VertexSubmit.h"
#include "support/GLTestContext.h"

using eng::GLStateCache;

namespace {

GLint glInt(GLenum what) {
    GLint v = -1;
    glGetIntegerv(what, &v);
    return v;
}

GLint boundOnUnit(GLuint unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    const GLint name = glInt(GL_TEXTURE_BINDING_2D);
    GLStateCache::invalidateStateCache();  // the query moved the active unit behind the cache
    return name;
}

bool attribEnabled(GLuint index) {
    GLint on = 0;
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &on);
    return on != 0;
}

class StateCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.ok()) << gl.error(); }
    testsupport::GLTestContext gl{4, 4};
};

}  // namespace

TEST_F(StateCacheTest, BlendingReachesGLAndIsRemembered) {
    GLStateCache::setBlending(eng::kBlendFuncAlphaNonPremultiplied);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(glInt(GL_BLEND_SRC_RGB), GL_SRC_ALPHA);
    EXPECT_EQ(glInt(GL_BLEND_DST_RGB), GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(GLStateCache::isBlendEnabled());
    EXPECT_EQ(GLStateCache::currentBlendFunc(), eng::kBlendFuncAlphaNonPremultiplied);

    // A change of one factor alone, the other as it was, reaches GL as well.
    const eng::BlendFunc steps[] = {
        {GL_SRC_ALPHA, GL_ONE},                  // destination alone
        {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},  // destination alone, back
        {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},        // source alone
        {GL_ONE, GL_ONE},                        // destination alone
        {GL_DST_COLOR, GL_ZERO},                 // both
        {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA},  // destination alone
    };
    for (const eng::BlendFunc& f : steps) {
        SCOPED_TRACE(testing::Message() << std::hex << f.src << " " << f.dst);
        GLStateCache::setBlending(f);
        EXPECT_EQ(glInt(GL_BLEND_SRC_RGB), static_cast<GLint>(f.src));
        EXPECT_EQ(glInt(GL_BLEND_DST_RGB), static_cast<GLint>(f.dst));
        EXPECT_EQ(glInt(GL_BLEND_SRC_ALPHA), static_cast<GLint>(f.src));
        EXPECT_EQ(glInt(GL_BLEND_DST_ALPHA), static_cast<GLint>(f.dst));
        EXPECT_EQ(GLStateCache::currentBlendFunc(), f);
    }

    GLStateCache::setBlending(eng::kBlendFuncDisable);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLStateCache::blendFunc(GL_DST_ALPHA, GL_ZERO);
    EXPECT_EQ(glInt(GL_BLEND_SRC_RGB), GL_DST_ALPHA);
    glBlendFunc(GL_ONE, GL_ONE);
    GLStateCache::blendResetToCache();
    EXPECT_EQ(glInt(GL_BLEND_SRC_RGB), GL_DST_ALPHA);

    // Changed behind the cache's back: a repeated setting is skipped until the cache forgets.
    GLStateCache::enableBlend(true);
    glDisable(GL_BLEND);
    GLStateCache::enableBlend(true);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLStateCache::invalidateStateCache();
    GLStateCache::enableBlend(true);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
}

TEST_F(StateCacheTest, TexturesAreBoundPerUnitAndForgottenWhenDeleted) {
    GLuint names[2] = {0, 0};
    glGenTextures(2, names);
    GLStateCache::bindTexture2DN(1, names[1]);
    GLStateCache::bindTexture2D(names[0]);
    EXPECT_EQ(GLStateCache::boundTexture2D(0), names[0]);
    EXPECT_EQ(GLStateCache::boundTexture2D(1), names[1]);
    EXPECT_EQ(boundOnUnit(0), static_cast<GLint>(names[0]));
    EXPECT_EQ(boundOnUnit(1), static_cast<GLint>(names[1]));

    GLStateCache::bindTexture2D(names[0]);
    GLStateCache::deleteTexture(names[0]);
    EXPECT_EQ(GLStateCache::boundTexture2D(0), 0u);
    // GL hands the freed name out again: binding it must reach GL, not be taken as bound.
    GLuint again = 0;
    glGenTextures(1, &again);
    GLStateCache::bindTexture2D(again);
    EXPECT_EQ(boundOnUnit(0), static_cast<GLint>(again));
    GLStateCache::deleteTexture(again);
    GLStateCache::deleteTexture(names[1]);
    GLStateCache::bindTexture2DN(GLStateCache::kMaxTextureUnits, 5);  // out of range: ignored
}

TEST_F(StateCacheTest, VertexAttributesAndProgramFollowTheRequest) {
    struct Step {
        unsigned flags;
        bool pos, color, tex;
    } steps[] = {
        {eng::kVertexAttribFlag_PosColorTex, true, true, true},
        {eng::kVertexAttribFlag_PosColor, true, true, false},
        {eng::kVertexAttribFlag_TexCoords, false, false, true},
        {eng::kVertexAttribFlag_None, false, false, false},
    };
    for (const Step& s : steps) {
        GLStateCache::enableVertexAttribs(s.flags);
        EXPECT_EQ(attribEnabled(0), s.pos) << s.flags;
        EXPECT_EQ(attribEnabled(1), s.color) << s.flags;
        EXPECT_EQ(attribEnabled(2), s.tex) << s.flags;
        EXPECT_EQ(GLStateCache::enabledVertexAttribs(), s.flags);
    }
    // A stray array left on by other code is switched off once the cache has forgotten.
    glEnableVertexAttribArray(5);
    GLStateCache::invalidateStateCache();
    GLStateCache::enableVertexAttribs(eng::kVertexAttribFlag_Position);
    EXPECT_FALSE(attribEnabled(5));

    // A buffer left bound would turn the next client pointers into offsets into it.
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    GLStateCache::bindArrayBuffer(buffer);
    GLStateCache::bindElementArrayBuffer(buffer);
    EXPECT_EQ(glInt(GL_ARRAY_BUFFER_BINDING), static_cast<GLint>(buffer));
    GLStateCache::useClientArrays();
    EXPECT_EQ(glInt(GL_ARRAY_BUFFER_BINDING), 0);
    EXPECT_EQ(glInt(GL_ELEMENT_ARRAY_BUFFER_BINDING), 0);
    GLStateCache::bindArrayBuffer(buffer);
    GLStateCache::deleteBuffer(buffer);
    GLuint again = 0;
    glGenBuffers(1, &again);
    GLStateCache::bindArrayBuffer(again);  // perhaps the same name: must still be bound
    EXPECT_EQ(glInt(GL_ARRAY_BUFFER_BINDING), static_cast<GLint>(again));
    GLStateCache::deleteBuffer(again);

    const GLuint program = glCreateProgram();
    GLStateCache::useProgram(0);
    EXPECT_EQ(GLStateCache::currentProgram(), 0u);
    GLStateCache::enableScissorTest(true);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    GLStateCache::disableServerStates();
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLStateCache::deleteProgram(program);
}

namespace {

std::vector<GLint> glBox() {
    GLint b[4] = {-1, -1, -1, -1};
    glGetIntegerv(GL_SCISSOR_BOX, b);
    return {b[0], b[1], b[2], b[3]};
}

std::vector<GLint> cachedBox() {
    GLint b[4] = {-1, -1, -1, -1};
    GLStateCache::scissorBox(b);
    return {b[0], b[1], b[2], b[3]};
}

}  // namespace

TEST_F(StateCacheTest, NestedScissorsBringTheOuterBoxBack) {
    GLStateCache::enableScissorTest(false);
    GLStateCache::pushScissor(0, 0, 3, 3);  // a clipped panel
    GLStateCache::pushScissor(1, 1, 1, 2);  // a clipped list inside it
    EXPECT_EQ(glBox(), (std::vector<GLint>{1, 1, 1, 2}));
    EXPECT_EQ(GLStateCache::scissorDepth(), 2u);
    GLStateCache::popScissor();
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_EQ(glBox(), (std::vector<GLint>{0, 0, 3, 3}));
    EXPECT_EQ(cachedBox(), glBox());
    GLStateCache::popScissor();
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(GLStateCache::isScissorTestEnabled());
    GLStateCache::popScissor();  // one pop too many changes nothing
    EXPECT_EQ(GLStateCache::scissorDepth(), 0u);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));

    // Nesting deeper than the stack: the inner boxes clip, the kept ones still come back.
    for (unsigned i = 0; i < GLStateCache::kMaxScissorDepth + 4; ++i)
        GLStateCache::pushScissor(0, 0, 4, 4 - i % 4);
    for (unsigned i = 0; i < GLStateCache::kMaxScissorDepth + 3; ++i) GLStateCache::popScissor();
    EXPECT_EQ(glBox(), (std::vector<GLint>{0, 0, 4, 4}));
    GLStateCache::popScissor();
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_EQ(GLStateCache::scissorDepth(), 0u);
}

TEST_F(StateCacheTest, ScissorBoxIsCachedAndForgottenWithTheContext) {
    GLStateCache::setScissorBox(1, 2, 3, 1);
    EXPECT_EQ(glBox(), (std::vector<GLint>{1, 2, 3, 1}));
    glScissor(0, 0, 1, 1);  // behind the cache's back
    GLStateCache::setScissorBox(1, 2, 3, 1);
    EXPECT_EQ(glBox(), (std::vector<GLint>{0, 0, 1, 1}));

    // A clip open while the context is re-created: the new context starts with nothing cached
    // and nothing kept, so the next calls reach GL and a late pop cannot bring back old state.
    GLStateCache::pushScissor(1, 1, 2, 2);
    GLStateCache::invalidateStateCache();
    EXPECT_FALSE(GLStateCache::isScissorTestEnabled());
    EXPECT_EQ(GLStateCache::scissorDepth(), 0u);
    EXPECT_EQ(cachedBox(), (std::vector<GLint>{0, 0, 0, 0}));
    glDisable(GL_SCISSOR_TEST);
    GLStateCache::enableScissorTest(true);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    GLStateCache::setScissorBox(1, 1, 2, 2);  // the same box as before: must still reach GL
    glScissor(0, 0, 1, 1);
    GLStateCache::invalidateStateCache();
    GLStateCache::setScissorBox(1, 1, 2, 2);
    EXPECT_EQ(glBox(), (std::vector<GLint>{1, 1, 2, 2}));
    GLStateCache::popScissor();
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    GLStateCache::enableScissorTest(false);
}

TEST_F(StateCacheTest, SubmittedStreamsDrawFromTheEnginesBufferWithOnlyTheirSlotsOn) {
    eng::GLProgram* p = eng::ShaderCache::getInstance()->programForKey(eng::kShader_PositionColor);
    ASSERT_TRUE(p && p->isLinked());
    p->use();
    p->setUniformsForBuiltins();
    GLStateCache::setBlending(eng::kBlendFuncDisable);
    // Left behind by other code: a buffer bound and the texture coordinates switched on.
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    GLStateCache::bindArrayBuffer(buffer);
    GLStateCache::enableVertexAttribs(eng::kVertexAttribFlag_PosColorTex);

    const GLfloat positions[8] = {0.f, 0.f, 4.f, 0.f, 0.f, 4.f, 4.f, 4.f};
    GLubyte colors[16];
    for (int i = 0; i < 16; ++i) colors[i] = i % 4 >= 2 ? 255 : 0;  // opaque blue
    eng::VertexSubmit::drawStreams(GL_TRIANGLE_STRIP, 4, {positions, 2},
                                   {colors, 4, GL_UNSIGNED_BYTE, GL_TRUE}, {});
    // The engine's own stream buffer, not the one left bound, nor client memory.
    EXPECT_NE(glInt(GL_ARRAY_BUFFER_BINDING), 0);
    EXPECT_NE(glInt(GL_ARRAY_BUFFER_BINDING), static_cast<GLint>(buffer));
    EXPECT_EQ(GLStateCache::enabledVertexAttribs(), unsigned(eng::kVertexAttribFlag_PosColor));
    EXPECT_FALSE(attribEnabled(eng::kVertexAttrib_TexCoords));
    EXPECT_EQ(gl.readPixel(1, 1), (testsupport::RGBA{0, 0, 255, 255}));
    GLStateCache::deleteBuffer(buffer);
}
