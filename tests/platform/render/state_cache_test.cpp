#include <gtest/gtest.h>

#include "engine/GLStateCache.h"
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
