/*
 * Checks how shader programs are built, linked, drawn with and shared by key, using a small GL
 * surface that each test sets up afresh. Tests either inspect what GL reports about a program or
 * draw a full-surface strip with it and read back one pixel. Failure tests expect a false result,
 * a log from the stage that failed and a program name of 0. The cache test follows reference
 * counts, so its order of adding and releasing matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/ShaderCache.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

using testsupport::GLTestContext;
using testsupport::RGBA;

namespace {

const char* kFlatVertex = R"(
attribute vec4 position;
uniform mat4 u_MVPMatrix;
void main() { gl_Position = u_MVPMatrix * position; }
)";

// Covers the whole surface in clip space under an identity MVP.
void drawFullScreen(eng::GLProgram& p) {
    static const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Four corners in strip order: bottom left, bottom right, top left, top right. In clip space
    // they run from -1 to 1, so the two triangles cover every pixel.
    static const float strip[] = {-1, -1, 0, 1, -1, 0, -1, 1, 0, 1, 1, 0};
    // glDrawArrays uses whichever program is current, and callers may have touched another one
    // just before.
    p.use();
    p.setUniformMVP(identity);
    eng::GLStateCache::setBlending(eng::kBlendFuncDisable);
    eng::GLStateCache::enableVertexAttribs(eng::kVertexAttribFlag_Position);
    // Three floats are given for a vec4 attribute; GL fills in w as 1. The last argument is a
    // client memory address, which holds only while no array buffer is bound; otherwise GL would
    // take it as an offset into that buffer.
    glVertexAttribPointer(eng::kVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, 0, strip);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Returns a pointer into the caller's vector, or null when no entry has that name. The vector must
// outlive the pointer, which is why the tests keep the lists in named locals.
const eng::GLProgram::Variable* find(const std::vector<eng::GLProgram::Variable>& vars,
                                     const std::string& name) {
    auto it = std::find_if(vars.begin(), vars.end(), [&](const auto& v) { return v.name == name; });
    return it == vars.end() ? nullptr : &*it;
}

class ProgramTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no GL call in a test runs
    // without a context.
    void SetUp() override { ASSERT_TRUE(gl.ok()) << gl.error(); }
    GLTestContext gl{8, 8};
};

}  // namespace

// Drawing code such as drawFullScreen sets its pointers by fixed slot without asking the program.
// The built-in shaders must therefore bind position to 0, color to 1 and texcoord to 2, or vertex
// data would reach the wrong attribute.
TEST_F(ProgramTest, DefaultProgramsBindTheEngineSlots) {
    struct Case {
        const char* key;
        bool textured;
    } cases[] = {{eng::kShader_PositionTextureColor, true}, {eng::kShader_PositionColor, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        eng::GLProgram* p = eng::ShaderCache::getInstance()->programForKey(c.key);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->isLinked());
        const auto attrs = p->activeAttributes();
        ASSERT_NE(find(attrs, "position"), nullptr);
        EXPECT_EQ(find(attrs, "position")->location, 0);
        ASSERT_NE(find(attrs, "color"), nullptr);
        EXPECT_EQ(find(attrs, "color")->location, 1);
        const auto uniforms = p->activeUniforms();
        ASSERT_NE(find(uniforms, "u_MVPMatrix"), nullptr);
        EXPECT_EQ(find(uniforms, "u_MVPMatrix")->type, static_cast<GLenum>(GL_FLOAT_MAT4));
        // The stored MVP location has to agree with the one GL lists, since setUniformMVP takes no
        // location from its caller.
        EXPECT_EQ(p->uniformMVPLocation(), find(uniforms, "u_MVPMatrix")->location);
        if (c.textured) {
            ASSERT_NE(find(attrs, "texcoord"), nullptr);
            EXPECT_EQ(find(attrs, "texcoord")->location, 2);
            ASSERT_NE(find(uniforms, "u_texture"), nullptr);
            EXPECT_EQ(find(uniforms, "u_texture")->type, static_cast<GLenum>(GL_SAMPLER_2D));
        } else {
            // -1 is the location GL gives for a uniform the program does not have.
            EXPECT_EQ(p->uniformSamplerLocation(), -1);
        }
    }
    EXPECT_EQ(eng::ShaderCache::getInstance()->programForKey("NoSuchProgram"), nullptr);
}

TEST_F(ProgramTest, CompileAndLinkErrorsFailWithTheirLogs) {
    eng::GLProgram broken;
    EXPECT_FALSE(broken.build("void main() { gl_Position = vec4(1.0) oops; }", "void main() {}"));
    EXPECT_NE(broken.vertexShaderLog().find("error"), std::string::npos) << broken.vertexShaderLog();
    EXPECT_FALSE(broken.isLinked());
    EXPECT_EQ(broken.getProgram(), 0u);
    // Nothing the program offers may crash on a program that never built.
    broken.use();
    broken.setUniformLocationWith4f(broken.getUniformLocation("u_tint"), 1, 2, 3, 4);
    broken.setUniformsForBuiltins();
    EXPECT_TRUE(broken.activeUniforms().empty());
    EXPECT_EQ(broken.getAttribLocation("position"), -1);

    eng::GLProgram badFragment;
    // The vertex stage is valid here, so its log stays empty and only the fragment log is filled.
    // This shows that the two logs are kept apart.
    EXPECT_FALSE(badFragment.build(kFlatVertex, "void main() { gl_FragColor = undefinedThing; }"));
    EXPECT_TRUE(badFragment.vertexShaderLog().empty()) << badFragment.vertexShaderLog();
    EXPECT_FALSE(badFragment.fragmentShaderLog().empty());

    // Both stages compile, but the fragment reads a varying the vertex stage never declares.
    eng::GLProgram unlinked;
    // initWithSources compiles without linking, which lets the test reach a link failure
    // separately; build does both in one call.
    ASSERT_TRUE(unlinked.initWithSources(
        kFlatVertex, "varying vec4 v_missing; void main() { gl_FragColor = v_missing; }"));
    EXPECT_FALSE(unlinked.link());
    EXPECT_FALSE(unlinked.programLog().empty());
    // A failed link leaves no program name behind, even though both shaders compiled.
    EXPECT_EQ(unlinked.getProgram(), 0u);

    eng::GLProgram empty;
    // Null sources are refused with a plain false, and a later link on the same object fails as
    // well.
    EXPECT_FALSE(empty.build(nullptr, nullptr));
    EXPECT_FALSE(empty.link());
}

TEST_F(ProgramTest, DefinesGoInFrontAndAVersionLineStaysFirst) {
    const char* fragment = R"(
#ifdef RED
void main() { gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0); }
#else
void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }
#endif
)";
    // The pixel tells which branch was compiled: red only if RED was defined ahead of the #ifdef.
    // With no defines, or with an unrelated one, the #else branch gives green.
    struct Case {
        const char* defines;
        RGBA expected;
    } cases[] = {{nullptr, {0, 255, 0, 255}},
                 {"#define RED\n", {255, 0, 0, 255}},
                 {"#define BLUE \n", {0, 255, 0, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defines ? c.defines : "none");
        eng::GLProgram p;
        ASSERT_TRUE(p.build(kFlatVertex, fragment, c.defines)) << p.fragmentShaderLog();
        drawFullScreen(p);
        EXPECT_EQ(gl.readPixel(4, 4), c.expected) << toString(gl.readPixel(4, 4));
    }
    // GLSL allows only blanks and comments before #version. Defines pasted at the very start would
    // break the compile, so build has to put them after that line. The check here is that both
    // stages compile and link; no pixel is drawn.
    const std::string versioned = std::string("#version 100\n") + kFlatVertex;
    eng::GLProgram p;
    EXPECT_TRUE(
        p.build(versioned.c_str(), (std::string("#version 100\n") + fragment).c_str(), "#define RED\n"))
        << p.vertexShaderLog() << p.fragmentShaderLog();
}

TEST_F(ProgramTest, UniformSettersReachTheProgramEveryTimeTheValueChanges) {
    eng::GLProgram p;
    ASSERT_TRUE(p.build(kFlatVertex, "uniform vec4 u_tint; void main() { gl_FragColor = u_tint; }"));
    const GLint tint = p.getUniformLocation("u_tint");
    ASSERT_GE(tint, 0);
    eng::GLProgram other;
    // The swizzle swaps red and blue, but the green sent to this program stays green. No step
    // expects green, so a value or a current program leaking from it into p's draw shows up at
    // once.
    ASSERT_TRUE(other.build(kFlatVertex, "uniform vec4 u_tint; void main() { gl_FragColor = u_tint.bgra; }"));

    // Red, blue, red, red: the third step fails if a setter skips values it has seen at some
    // earlier time, and the fourth checks that repeating the current value leaves it in place.
    struct Step {
        float r, g, b;
        RGBA expected;
    } steps[] = {
        {1, 0, 0, {255, 0, 0, 255}},
        {0, 0, 1, {0, 0, 255, 255}},
        {1, 0, 0, {255, 0, 0, 255}},  // back to a value set before: must still be sent
        {1, 0, 0, {255, 0, 0, 255}},
    };
    for (const Step& s : steps) {
        p.setUniformLocationWith4f(tint, s.r, s.g, s.b, 1.f);
        // Another program in between: the value belongs to p and stays.
        other.setUniformLocationWith4f(other.getUniformLocation("u_tint"), 0, 1, 0, 1);
        // drawFullScreen sets only the MVP, so the colour read back comes from the tint stored in
        // p.
        drawFullScreen(p);
        EXPECT_EQ(gl.readPixel(4, 4), s.expected) << toString(gl.readPixel(4, 4));
    }
    float four[4] = {0, 1, 0, 1};
    // The count is in vec4 units: 1 stands for all four floats.
    p.setUniformLocationWith4fv(tint, four, 1);
    drawFullScreen(p);
    EXPECT_EQ(gl.readPixel(4, 4), (RGBA{0, 255, 0, 255}));
    p.setUniformLocationWith4f(-1, 1, 1, 1, 1);  // unknown uniforms are ignored, as GL does
}

TEST_F(ProgramTest, BuildsFromFilesAndNamesAMissingOne) {
    testsupport::TempDir dir;
    ASSERT_TRUE(testsupport::writeFile(dir.file("Shaders/flat_vp.glsl"), kFlatVertex));
    ASSERT_TRUE(testsupport::writeFile(dir.file("Shaders/flat_fp.glsl"),
                                       "void main() { gl_FragColor = vec4(1.0); }"));
    eng::GLProgram p;
    ASSERT_TRUE(p.initWithFiles(dir.file("Shaders/flat_vp.glsl"), dir.file("Shaders/flat_fp.glsl")));
    EXPECT_TRUE(p.link());
    eng::GLProgram missing;
    // The vertex file exists, so the failure can only come from the fragment file, and that
    // stage's log must carry the missing file's name.
    EXPECT_FALSE(missing.initWithFiles(dir.file("Shaders/flat_vp.glsl"), dir.file("Shaders/none_fp.glsl")));
    EXPECT_NE(missing.fragmentShaderLog().find("none_fp.glsl"), std::string::npos);
}

TEST_F(ProgramTest, CacheKeepsAddedProgramsAndReplacesByKey) {
    eng::ShaderCache* cache = eng::ShaderCache::getInstance();
    auto* a = new eng::GLProgram();
    ASSERT_TRUE(a->build(kFlatVertex, "void main() { gl_FragColor = vec4(1.0); }"));
    cache->addProgram(a, "ShaderBmpFont");
    // One reference from new, one taken by the cache.
    EXPECT_EQ(a->getReferenceCount(), 2u);
    EXPECT_EQ(cache->programForKey("ShaderBmpFont"), a);
    auto* b = new eng::GLProgram();
    // Adding under a used key drops the cache's reference to the old program, so a goes from 2 to
    // 1. The cache accepts b although it was never built.
    cache->addProgram(b, "ShaderBmpFont");
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(cache->programForKey("ShaderBmpFont"), b);
    // This gives up the last reference to a, so a must not be used after it. For b the cache still
    // holds one.
    a->release();
    b->release();
    EXPECT_EQ(cache->programForKey("ShaderBmpFont"), b);  // the cache's reference keeps it

    // A re-created context: the engine's programs are built again and still draw.
    cache->reloadDefaultShaders();
    // The program is looked up again after the reload instead of through a pointer taken before
    // it.
    EXPECT_TRUE(cache->programForKey(eng::kShader_PositionColor)->isLinked());
}
