/*
 * Holds the GLSL sources of the built-in programs, links them on demand and hands out programs by
 * key from a map that owns one reference per entry. getInstance creates the cache and runs
 * loadDefaultShaders until all the built-ins have linked, so the cache can exist before a GL
 * context does. loadDefaultShaders can be repeated: it reuses GLProgram objects already in the map
 * and builds those not linked, which lets reloadDefaultShaders revive them without changing
 * pointers held elsewhere. It also registers the several-texture program with VertexSubmit as the
 * textured one's twin, and the destructor undoes that.
 */
#include "engine/ShaderCache.h"

#include <GLES2/gl2.h>

#include <cstdio>

#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/VertexSubmit.h"

namespace eng {
namespace {

ShaderCache* g_instance = nullptr;

// The varyings must keep the same names and types in both stages, or the program does not link.
const char* const kPTCVertex = R"(
attribute vec4 position;
attribute vec4 color;
attribute vec2 texcoord;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * position;
    v_color = color;
    v_texCoord = texcoord;
}
)";

// GLSL ES has no default float precision in a fragment stage, so each varying states its own.
const char* const kPTCFragment = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// The same with the texture taken from one of eight units, the one each vertex names
// (engine/VertexSubmit.h).
const char* const kPTCUnitsVertex = R"(
attribute vec4 position;
attribute vec4 color;
attribute vec2 texcoord;
attribute float textureUnit;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
varying mediump float v_unit;
void main() {
    gl_Position = u_MVPMatrix * position;
    v_color = color;
    v_texCoord = texcoord;
    v_unit = textureUnit;
}
)";

// The textured twin also clips: each vertex carries the window box of the scissor it was
// submitted under, so that a clip change need not end the draw (engine/VertexSubmit.h).
const char* const kPTCUnitsClipVertex = R"(
attribute vec4 position;
attribute vec4 color;
attribute vec2 texcoord;
attribute float textureUnit;
attribute vec4 clipBox;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
varying mediump float v_unit;
varying highp vec4 v_clip;
void main() {
    gl_Position = u_MVPMatrix * position;
    v_color = color;
    v_texCoord = texcoord;
    v_unit = textureUnit;
    v_clip = clipBox;
}
)";

const char* const kPTCUnitsFragment = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
#define CLIP_PRECISION highp
#else
#define CLIP_PRECISION mediump
#endif
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
varying mediump float v_unit;
varying CLIP_PRECISION vec4 v_clip;
uniform sampler2D u_texture0;
uniform sampler2D u_texture1;
uniform sampler2D u_texture2;
uniform sampler2D u_texture3;
uniform sampler2D u_texture4;
uniform sampler2D u_texture5;
uniform sampler2D u_texture6;
uniform sampler2D u_texture7;
void main() {
    // Pixel centres lie at halves: these are the pixels a scissor of that box keeps.
    if (gl_FragCoord.x < v_clip.x || gl_FragCoord.y < v_clip.y || gl_FragCoord.x > v_clip.z ||
        gl_FragCoord.y > v_clip.w)
        discard;
    lowp vec4 c;
    if (v_unit < 0.5) c = texture2D(u_texture0, v_texCoord);
    else if (v_unit < 1.5) c = texture2D(u_texture1, v_texCoord);
    else if (v_unit < 2.5) c = texture2D(u_texture2, v_texCoord);
    else if (v_unit < 3.5) c = texture2D(u_texture3, v_texCoord);
    else if (v_unit < 4.5) c = texture2D(u_texture4, v_texCoord);
    else if (v_unit < 5.5) c = texture2D(u_texture5, v_texCoord);
    else if (v_unit < 6.5) c = texture2D(u_texture6, v_texCoord);
    else c = texture2D(u_texture7, v_texCoord);
    gl_FragColor = v_color * c;
}
)";

const char* const kPCVertex = R"(
attribute vec4 position;
attribute vec4 color;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
void main() {
    gl_Position = u_MVPMatrix * position;
    v_color = color;
}
)";

const char* const kPCFragment = R"(
varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

}  // namespace

// Never returns null, but without a current context the built-ins are absent and programForKey
// answers null for them. While one of them fails to build, each call here tries it again.
ShaderCache* ShaderCache::getInstance() {
    if (!g_instance) g_instance = new ShaderCache();
    // Built on the first use with a current context; tried again until that happens.
    if (!g_instance->m_defaultsReady && glGetString(GL_VERSION) != nullptr)
        g_instance->m_defaultsReady = g_instance->loadDefaultShaders();
    return g_instance;
}

void ShaderCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

ShaderCache::~ShaderCache() {
    // Done before the release loop, while the base program is sure to be alive: the twin is
    // registered under its pointer.
    if (GLProgram* base = programForKey(kShader_PositionTextureColor))
        VertexSubmit::setTextureTwin(base, nullptr);
    // Drops the cache's own reference only; a sprite that retained a program keeps it.
    for (auto& [key, program] : m_programs) program->release();
}

// The map's transparent std::less<> lets find compare the string_view directly, with no temporary
// std::string.
GLProgram* ShaderCache::programForKey(std::string_view key) const {
    auto it = m_programs.find(key);
    return it == m_programs.end() ? nullptr : it->second;
}

void ShaderCache::addProgram(GLProgram* program, const std::string& key) {
    // Null is ignored, so it cannot be used to remove an entry.
    if (!program) return;
    auto it = m_programs.find(key);
    if (it != m_programs.end()) {
        if (it->second == program) return;
        // The entry's one reference moves from the old program to the new one. Users that retained
        // the old program go on drawing with it.
        program->retain();
        it->second->release();
        it->second = program;
        return;
    }
    program->retain();
    m_programs.emplace(key, program);
}

bool ShaderCache::loadDefaultShaders() {
    struct Default {
        const char* key;
        const char* vs;
        const char* fs;
    } defaults[] = {
        {kShader_PositionTextureColor, kPTCVertex, kPTCFragment},
        {kShader_PositionColor, kPCVertex, kPCFragment},
        {kShader_PositionTextureColorUnits, kPTCUnitsClipVertex, kPTCUnitsFragment},
    };
    bool all = true;
    for (const Default& d : defaults) {
        GLProgram* program = programForKey(d.key);
        const bool fresh = program == nullptr;
        if (fresh) program = new GLProgram();
        // Their vertex shaders place vertices by the MVP matrix alone.
        program->setPlacesByMVPOnly(true);
        // A program that is already linked is left alone, so a repeated call only builds what
        // failed or was reset.
        bool built = program->isLinked();
        if (!built) {
            built = program->initWithSources(d.vs, d.fs);
            // The twin's extra streams: each vertex's texture unit and clip box.
            if (built && d.vs == kPTCUnitsClipVertex) {
                // Attribute locations take effect at the next link, so they are bound before
                // link() below.
                program->bindAttribLocation("textureUnit", kVertexAttrib_TextureUnit);
                program->bindAttribLocation("clipBox", kVertexAttrib_ClipBox);
            }
            built = built && program->link();
        }
        if (!built) {
            std::fprintf(stderr, "ShaderCache: %s did not build\n", d.key);
            // One failure does not stop the loop; the remaining programs are still built.
            all = false;
        }
        if (fresh) {
            // Added even when it did not build: a later call finds the same object and tries
            // again, and Sprite::draw skips programs that are not linked. The release drops the
            // reference from new and leaves the map's.
            addProgram(program, d.key);
            program->release();
        }
    }
    // Draws of the textured program change textures without ending through its twin.
    GLProgram* base = programForKey(kShader_PositionTextureColor);
    GLProgram* units = programForKey(kShader_PositionTextureColorUnits);
    if (base && units && units->isLinked()) VertexSubmit::setTextureTwin(base, units);
    return all;
}

void ShaderCache::reloadDefaultShaders() {
    // loadDefaultShaders passes over linked programs, so each built-in is reset first. The objects
    // stay the same, which keeps pointers retained by sprites valid. Programs under other keys are
    // not touched.
    for (const char* key :
         {kShader_PositionTextureColor, kShader_PositionColor, kShader_PositionTextureColorUnits})
        if (GLProgram* p = programForKey(key)) p->reset();
    m_defaultsReady = loadDefaultShaders();
}

const char* ShaderCache::positionTextureColorVertexSource() {
    return kPTCVertex;
}
const char* ShaderCache::positionTextureColorFragmentSource() {
    return kPTCFragment;
}
// This stage has no clipBox, unlike the one the cache's own twin is built from, so a fragment
// stage paired with it must not read v_clip.
const char* ShaderCache::positionTextureColorUnitsVertexSource() {
    return kPTCUnitsVertex;
}
const char* ShaderCache::positionColorVertexSource() {
    return kPCVertex;
}
const char* ShaderCache::positionColorFragmentSource() {
    return kPCFragment;
}

}  // namespace eng
