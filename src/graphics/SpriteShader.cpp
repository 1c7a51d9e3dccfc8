/*
 * Builds the sprite program and its four-texture twin and registers both in the shader cache. The
 * first spriteProgram call compiles and caches the main program, then tries the twin and ties the
 * two together for the vertex submitter; later calls return the cached program at once. The twin
 * is optional: when it fails, the main program is still returned and works alone.
 */
#include "graphics/SpriteShader.h"

#include <cstdio>

#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/ShaderCache.h"
#include "engine/VertexSubmit.h"

namespace {
// The companion's red replaces the texture's own alpha before the vertex colour is multiplied in,
// so the vertex alpha still fades the sprite. The mix comes after that tint and leaves alpha
// alone: a red of 0.2 mixed toward 1.0 at intensity 0.5 gives 0.6.
const char* kFragment = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_alphaTexture;
uniform vec4 u_addColor;
uniform float u_addColorIntensity;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord);
    c.a = texture2D(u_alphaTexture, v_texCoord).r;
    c *= v_color;
    if (u_addColorIntensity > 0.0)
        c.rgb = clamp(mix(c.rgb, u_addColor.rgb, u_addColorIntensity), 0.0, 1.0);
    gl_FragColor = c;
}
)";

// The same for draws of up to four textures, each with its companion: the unit pair each
// vertex names (engine/VertexSubmit.h).
const char* kUnitsFragment = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
varying mediump float v_unit;
uniform sampler2D u_texture0;
uniform sampler2D u_texture1;
uniform sampler2D u_texture2;
uniform sampler2D u_texture3;
uniform sampler2D u_alphaTexture0;
uniform sampler2D u_alphaTexture1;
uniform sampler2D u_alphaTexture2;
uniform sampler2D u_alphaTexture3;
uniform vec4 u_addColor;
uniform float u_addColorIntensity;
void main() {
    vec4 c;
    if (v_unit < 0.5) {
        c = texture2D(u_texture0, v_texCoord);
        c.a = texture2D(u_alphaTexture0, v_texCoord).r;
    } else if (v_unit < 1.5) {
        c = texture2D(u_texture1, v_texCoord);
        c.a = texture2D(u_alphaTexture1, v_texCoord).r;
    } else if (v_unit < 2.5) {
        c = texture2D(u_texture2, v_texCoord);
        c.a = texture2D(u_alphaTexture2, v_texCoord).r;
    } else {
        c = texture2D(u_texture3, v_texCoord);
        c.a = texture2D(u_alphaTexture3, v_texCoord).r;
    }
    c *= v_color;
    if (u_addColorIntensity > 0.0)
        c.rgb = clamp(mix(c.rgb, u_addColor.rgb, u_addColorIntensity), 0.0, 1.0);
    gl_FragColor = c;
}
)";

// The twin that lets sprites of different textures share a draw; null when it does not build.
eng::GLProgram* buildUnitsTwin() {
    auto* twin = new eng::GLProgram();
    if (!twin->initWithSources(eng::ShaderCache::positionTextureColorUnitsVertexSource(), kUnitsFragment)) {
        twin->release();
        return nullptr;
    }
    // GL applies an attribute binding at the next link, so this has to stand between compiling the
    // sources and link(); that is why the twin is not made with build() like the main program.
    twin->bindAttribLocation("textureUnit", eng::kVertexAttrib_TextureUnit);
    if (!twin->link()) {
        twin->release();
        return nullptr;
    }
    return twin;
}

}  // namespace

eng::GLProgram* spriteProgram() {
    eng::ShaderCache* cache = eng::ShaderCache::getInstance();
    if (eng::GLProgram* found = cache->programForKey(kShader_PositionTextureColorSprites)) return found;
    auto* program = new eng::GLProgram();
    if (!program->build(eng::ShaderCache::positionTextureColorVertexSource(), kFragment)) {
        // Nothing is cached on failure, so the next call compiles again and prints the logs again.
        std::fprintf(stderr, "%s: %s %s\n", kShader_PositionTextureColorSprites,
                     program->fragmentShaderLog().c_str(), program->programLog().c_str());
        program->release();
        return nullptr;
    }
    cache->addProgram(program, kShader_PositionTextureColorSprites);
    // Gives up the reference from new; the cache's own reference keeps the program alive, so
    // callers get a borrowed pointer.
    program->release();
    if (eng::GLProgram* twin = buildUnitsTwin()) {
        cache->addProgram(twin, kShader_PositionTextureColorSpritesUnits);
        twin->release();
        // Names the uniforms of the mix with their float counts, 4 for the vec4 and 1 for the
        // float. They must match the declarations in both fragment sources.
        eng::VertexSubmit::setTextureTwin(program, twin, true,
                                          {{"u_addColor", 4}, {"u_addColorIntensity", 1}});
    }
    return program;
}
