/*
 * Builds real GL programs from small GLSL files in a temporary folder and checks what Shader
 * reports and stores about them. Init() picks the files by kind and compiles them with the given
 * defines, GetShaderAttributeUniforms() then lists what the linked program uses, and
 * SetUniformData() keeps values under the listed names until ClearUniformData(). The tests follow
 * that order, since lookups by name read the lists. The resource root is shared by the whole
 * process, so the fixture restores it.
 */
#include "graphics/Shader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/FileUtils.h"
#include "engine/GLStateCache.h"
#include "graphics/ShaderNames.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

namespace {

// The lower-case matrix name is one the semantic table knows; the filter shader below spells it
// with capitals, and the table does not match that.
const char* kComposeVertex = R"(
attribute vec4 position;
attribute vec2 texcoord;
uniform mat4 worldviewprojection;
varying vec2 v_uv;
void main() {
    gl_Position = worldviewprojection * position;
    v_uv = texcoord;
}
)";

// Optional parts switched on by the kind's defines.
const char* kComposeFragment = R"(
precision mediump float;
varying vec2 v_uv;
uniform sampler2D texture;
uniform sampler2D u_lut;
uniform ivec4 u_counts[2];
uniform float u_strength;
#ifdef USE_BLOOM
uniform sampler2D bloomTex;
#endif
#ifdef USE_GRAY
uniform vec4 u_gray;
#endif
void main() {
    vec4 c = texture2D(texture, v_uv) + texture2D(u_lut, v_uv) * u_strength;
#ifdef USE_BLOOM
    c += texture2D(bloomTex, v_uv);
#endif
#ifdef USE_GRAY
    c *= u_gray;
#endif
    c.r += float(u_counts[0].x + u_counts[1].w);
    gl_FragColor = c;
}
)";

const char* kFilterVertex = R"(
attribute vec4 position;
uniform mat4 WorldViewProjection;
void main() { gl_Position = WorldViewProjection * position; }
)";

// GL reports only uniforms that the program really uses. u_mvp is therefore listed only if
// USE_HIGHPASS is defined, and finding it for kind 2 shows that the kind's defines arrived.
const char* kFilterFragment = R"(
precision mediump float;
uniform float u_mvp;
void main() {
#ifdef USE_HIGHPASS
    gl_FragColor = vec4(u_mvp);
#else
    gl_FragColor = vec4(0.0);
#endif
}
)";

class ShaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        // Saved before it is replaced; TearDown() puts it back while the temporary folder still
        // exists.
        savedRoot = eng::FileUtils::getInstance()->getResourceRoot();
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
        write("compose_vp.glsl", kComposeVertex);
        write("compose_fp.glsl", kComposeFragment);
        write("filter_vp.glsl", kFilterVertex);
        write("filter_fp.glsl", kFilterFragment);
        write("boxfilter_vp.glsl", kFilterVertex);
        // There is no semicolon before the closing brace, so this stage cannot compile. The
        // failing case for kind 5 depends on it.
        write("boxfilter_fp.glsl", "precision mediump float; void main() { gl_FragColor = vec4(1.0) }");
        write("Optimized_gauss_5x5_faked_vp.glsl", "");  // empty: counts as missing
    }
    void TearDown() override { eng::FileUtils::getInstance()->setResourceRoot(savedRoot); }
    void write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(testsupport::writeFile(dir.file("Shaders/" + name), text));
    }
    // Matches the whole name and gives null if the program has no such active attribute.
    static const SShaderVertexAttribute* attribute(const Shader& s, const std::string& name) {
        for (auto* a : s.GetAttribute())
            if (a->name == name) return a;
        return nullptr;
    }
    // Array uniforms are reported with their first index ("name[0]").
    static SShaderUniformParam* uniformStartingWith(const Shader& s, const std::string& prefix) {
        // The first listed name with this prefix wins, so the prefix must fit one uniform only.
        for (auto* u : s.GetUniform())
            if (u->name.compare(0, prefix.size(), prefix) == 0) return u;
        return nullptr;
    }

    testsupport::GLTestContext gl{8, 8};
    testsupport::TempDir dir;
    std::string savedRoot;
};

}  // namespace

TEST_F(ShaderTest, KindsBuildFromTheirFilesWithTheirDefines) {
    struct Case {
        int kind;
        bool bloom, gray;
    } cases[] = {{3, true, false}, {7, false, false}, {8, false, true}, {4, false, false}};
    // All four kinds share the compose files and differ only in their defines: bloom for 3, gray
    // for 8, neither for 7 and 4.
    for (const Case& c : cases) {
        Shader s;
        ASSERT_TRUE(s.Init(c.kind, Shader::KindDefines(c.kind))) << c.kind;
        EXPECT_NE(s.GetProgramId(), 0u);
        s.GetShaderAttributeUniforms();
        // Both uniforms stand inside an #ifdef, so whether they are listed tells which defines
        // reached the compiler.
        EXPECT_EQ(s.GetUniformParam("bloomTex") != nullptr, c.bloom) << c.kind;
        EXPECT_EQ(s.GetUniformParam("u_gray") != nullptr, c.gray) << c.kind;

        const SShaderVertexAttribute* pos = attribute(s, "position");
        const SShaderVertexAttribute* uv = attribute(s, "texcoord");
        ASSERT_TRUE(pos && uv) << c.kind;
        // Vertex data is bound by number, so the locations must be these for every kind and not
        // whatever the linker would choose.
        EXPECT_EQ(pos->location, 0);
        EXPECT_EQ(pos->semantic, shadernames::kAttribPosition);
        EXPECT_EQ(pos->valueType, 6);
        // Components count the floats in the value: 4 for a vec4, 2 for the vec2 below and 16 for
        // the 4 x 4 matrix.
        EXPECT_EQ(pos->components, 4);
        EXPECT_EQ(uv->location, 2);
        EXPECT_EQ(uv->semantic, shadernames::kAttribTexCoord0);
        EXPECT_EQ(uv->components, 2);

        const SShaderUniformParam* mvp = s.GetUniformParam("worldviewprojection");
        ASSERT_NE(mvp, nullptr);
        EXPECT_EQ(mvp->semantic, shadernames::kUniformModelViewProjection);
        EXPECT_EQ(mvp->dataType, 14);
        EXPECT_EQ(mvp->components, 16);
        EXPECT_GE(mvp->location, 0);
        const SShaderUniformParam* tex = s.GetUniformParam("texture");
        ASSERT_NE(tex, nullptr);
        EXPECT_EQ(tex->semantic, shadernames::kUniformSampler);
        EXPECT_EQ(tex->dataType, 16);
        // 255 means that no unit is assigned yet; a sampler gets one when its value is set.
        EXPECT_EQ(tex->textureUnit, 255);

        // Listing again replaces the earlier lists.
        const size_t attributes = s.GetAttribute().size(), uniforms = s.GetUniform().size();
        s.GetShaderAttributeUniforms();
        EXPECT_EQ(s.GetAttribute().size(), attributes);
        EXPECT_EQ(s.GetUniform().size(), uniforms);
    }
}

TEST_F(ShaderTest, InitFailsWithoutFilesOrAWorkingProgram) {
    struct Case {
        const char* what;
        int kind;
    } cases[] = {
        {"kind 9 has no files", 9},
        {"negative kind", -1},
        {"empty vertex file", 0},
        {"fragment stage does not compile", 5},
    };
    for (const Case& c : cases) {
        Shader s;
        EXPECT_FALSE(s.Init(c.kind, nullptr)) << c.what;
        EXPECT_EQ(s.GetProgramId(), 0u) << c.what;
        // Without a program there is nothing to list, and the call must leave both lists empty.
        s.GetShaderAttributeUniforms();
        EXPECT_TRUE(s.GetAttribute().empty() && s.GetUniform().empty()) << c.what;
    }
    // A missing file: the compose kinds stop building.
    ASSERT_EQ(std::remove(dir.file("Shaders/compose_fp.glsl").c_str()), 0);
    Shader s;
    // Kind 7 builds from the same files in the test above, so only the removed fragment file can
    // make it fail.
    EXPECT_FALSE(s.Init(7, nullptr));
    // GL errors stay pending until they are read; one left by a failed build would surface at some
    // later, unrelated check.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ShaderTest, SemanticsComeFromTheWholeNameCaseSensitively) {
    Shader s;
    ASSERT_TRUE(s.Init(2, Shader::KindDefines(2)));
    s.GetShaderAttributeUniforms();
    ASSERT_NE(s.GetUniformParam("WorldViewProjection"), nullptr);
    // 255 stands for no known meaning. The uniform is still listed and can be set by name.
    EXPECT_EQ(s.GetUniformParam("WorldViewProjection")->semantic, 255);
    ASSERT_NE(s.GetUniformParam("u_mvp"), nullptr);
    EXPECT_EQ(s.GetUniformParam("u_mvp")->semantic, 255);

    struct Case {
        const char* name;
        int attribute, uniform;
    } cases[] = {
        {"worldviewprojection", 255, 72},
        {"wvp", 255, 72},
        {"position", 0, 255},
        {"texcoord0", 1, 255},
        {"texture", 255, 2},
        {"color", 16, 1},
        {"ird_cAr", 255, 102},
        {"ird_car", 255, 102},
        {"ird_cAR", 255, 255},
        {"light.position", 255, 17},
        {"customattribute", 28, 255},
        {"sv_instanceid", 29, 255},
        {"worldviewprojectionx", 255, 255},
        {"", 255, 255},
    };
    // Attributes and uniforms have separate tables, so "color" is 16 in one and 1 in the other. A
    // name must match whole: "light.position" is not taken for "position", and one extra letter at
    // the end gives 255. Both "ird_cAr" and "ird_car" are known, but "ird_cAR" is not.
    for (const Case& c : cases) {
        EXPECT_EQ(Shader::GuessShaderVertexAttribute(c.name), c.attribute) << c.name;
        EXPECT_EQ(Shader::GuessShaderParameterType(c.name), c.uniform) << c.name;
    }
    EXPECT_EQ(Shader::GuessShaderParameterType(nullptr), 255);
    // The table sizes are fixed here, so adding or removing a name means changing these numbers
    // too.
    EXPECT_EQ(shadernames::attributeNameCount(), 69);
    EXPECT_EQ(shadernames::uniformNameCount(), 460);
}

TEST_F(ShaderTest, UniformValuesAreKeptBySizeAndSamplersTakeUnitsInOrder) {
    Shader s;
    ASSERT_TRUE(s.Init(3, Shader::KindDefines(3)));
    s.GetShaderAttributeUniforms();
    SShaderUniformParam* counts = uniformStartingWith(s, "u_counts");
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts->arraySize, 2);
    EXPECT_EQ(counts->dataType, 7);

    const int values[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The size comes from the listed type, not from the caller: 2 elements * 4 ints * 4 bytes =
    // 32. The buffer passed in must be at least that long.
    s.SetUniformData(counts->name, const_cast<int*>(values));
    const std::vector<unsigned char>* stored = s.GetUniformData(counts->location);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->size(), 32u);
    EXPECT_EQ(std::memcmp(stored->data(), values, 32), 0);

    float strength = 0.5f;
    s.SetUniformData("u_strength", &strength);
    const int strengthLoc = s.GetUniformParam("u_strength")->location;
    ASSERT_NE(s.GetUniformData(strengthLoc), nullptr);
    // One float is 4 bytes.
    EXPECT_EQ(s.GetUniformData(strengthLoc)->size(), 4u);
    // A second value replaces the first.
    strength = 2.f;
    s.SetUniformData("u_strength", &strength);
    float back = 0.f;
    std::memcpy(&back, s.GetUniformData(strengthLoc)->data(), 4);
    EXPECT_EQ(back, 2.f);

    // An unknown name is ignored, so callers may set values that a kind's program does not use.
    s.SetUniformData("no_such_uniform", &strength);
    s.SetUniformData("u_strength", nullptr);  // nothing to copy: the old value stays
    std::memcpy(&back, s.GetUniformData(strengthLoc)->data(), 4);
    EXPECT_EQ(back, 2.f);
    // Plain values take no texture unit, so the counter has not moved yet.
    EXPECT_EQ(s.GetNextTextureUnit(), 0);
    // A sampler takes its unit even without a texture; the owner's draw skips it.
    s.SetUniformData("u_lut", nullptr);
    EXPECT_EQ(s.GetUniformParam("u_lut")->textureUnit, 0);
    EXPECT_EQ(s.GetNextTextureUnit(), 1);
    EXPECT_EQ(s.GetTextrueData(s.GetUniformParam("u_lut")->location), nullptr);

    // Stand-ins: the stored texture pointers are only kept, never used here.
    auto* first = reinterpret_cast<eng::Texture2D*>(0x1000);
    auto* second = reinterpret_cast<eng::Texture2D*>(0x2000);
    s.SetUniformData("texture", first);
    // "texture" had just taken a unit. Clearing drops the stored values and textures and also
    // starts the unit count again at 0, as the next sampler shows.
    s.ClearUniformData();
    EXPECT_EQ(s.GetUniformData(counts->location), nullptr);
    s.SetUniformData("bloomTex", first);
    s.SetUniformData("u_lut", second);
    // Units follow the order of the calls, not of the declarations: the shader declares u_lut
    // before bloomTex.
    EXPECT_EQ(s.GetUniformParam("bloomTex")->textureUnit, 0);
    EXPECT_EQ(s.GetUniformParam("u_lut")->textureUnit, 1);
    EXPECT_EQ(s.GetTextrueData(s.GetUniformParam("bloomTex")->location), first);
    EXPECT_EQ(s.GetTextrueData(s.GetUniformParam("u_lut")->location), second);
    // Set before the clear and not since, so its pointer is gone.
    EXPECT_EQ(s.GetTextrueData(s.GetUniformParam("texture")->location), nullptr);
}

TEST_F(ShaderTest, UseGoesThroughTheEngineStateCache) {
    Shader s;
    ASSERT_TRUE(s.Init(7, nullptr));
    s.Use();
    GLint current = 0;
    // Asks GL itself, then the cache. The two must agree, or the cache could skip a program switch
    // that is needed.
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<GLuint>(current), s.GetProgramId());
    EXPECT_EQ(eng::GLStateCache::currentProgram(), s.GetProgramId());
    // UnUse() also goes through the cache, so both report program 0 afterwards.
    s.UnUse();
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(eng::GLStateCache::currentProgram(), 0u);
}
