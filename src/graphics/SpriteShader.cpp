#include "graphics/SpriteShader.h"

#include <cstdio>

#include "engine/GLProgram.h"
#include "engine/ShaderCache.h"

namespace {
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
}  // namespace

eng::GLProgram* spriteProgram() {
    eng::ShaderCache* cache = eng::ShaderCache::getInstance();
    if (eng::GLProgram* found = cache->programForKey(kShader_PositionTextureColorSprites)) return found;
    auto* program = new eng::GLProgram();
    if (!program->build(eng::ShaderCache::positionTextureColorVertexSource(), kFragment)) {
        std::fprintf(stderr, "%s: %s %s\n", kShader_PositionTextureColorSprites,
                     program->fragmentShaderLog().c_str(), program->programLog().c_str());
        program->release();
        return nullptr;
    }
    cache->addProgram(program, kShader_PositionTextureColorSprites);
    program->release();
    return program;
}
