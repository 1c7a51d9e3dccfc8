#include "engine/ShaderCache.h"

#include <GLES2/gl2.h>

#include <cstdio>

#include "engine/GLProgram.h"

namespace eng {
namespace {

ShaderCache* g_instance = nullptr;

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

const char* const kPTCFragment = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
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
    for (auto& [key, program] : m_programs) program->release();
}

GLProgram* ShaderCache::programForKey(const std::string& key) const {
    auto it = m_programs.find(key);
    return it == m_programs.end() ? nullptr : it->second;
}

void ShaderCache::addProgram(GLProgram* program, const std::string& key) {
    if (!program) return;
    auto it = m_programs.find(key);
    if (it != m_programs.end()) {
        if (it->second == program) return;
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
    };
    bool all = true;
    for (const Default& d : defaults) {
        GLProgram* program = programForKey(d.key);
        const bool fresh = program == nullptr;
        if (fresh) program = new GLProgram();
        // Their vertex shaders place vertices by the MVP matrix alone.
        program->setPlacesByMVPOnly(true);
        if (!program->isLinked() && !program->build(d.vs, d.fs)) {
            std::fprintf(stderr, "ShaderCache: %s did not build\n", d.key);
            all = false;
        }
        if (fresh) {
            addProgram(program, d.key);
            program->release();
        }
    }
    return all;
}

void ShaderCache::reloadDefaultShaders() {
    for (const char* key : {kShader_PositionTextureColor, kShader_PositionColor})
        if (GLProgram* p = programForKey(key)) p->reset();
    m_defaultsReady = loadDefaultShaders();
}

const char* ShaderCache::positionTextureColorVertexSource() {
    return kPTCVertex;
}
const char* ShaderCache::positionTextureColorFragmentSource() {
    return kPTCFragment;
}
const char* ShaderCache::positionColorVertexSource() {
    return kPCVertex;
}
const char* ShaderCache::positionColorFragmentSource() {
    return kPCFragment;
}

}  // namespace eng
