/*
 * Turns a kind number into a linked GL program and a description of its variables. Init loads the
 * two sources, compiles them behind the defines and links; GetShaderAttributeUniforms then asks GL
 * for the active variables. SetUniformData needs that listing, since it finds the type and
 * location there, and it stores values by location without sending them to GL. The owner reads
 * them back when drawing and calls ClearUniformData to begin a new set.
 */
#include "graphics/Shader.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/FileUtils.h"
#include "engine/GLStateCache.h"
#include "graphics/ShaderNames.h"

namespace {

struct KindFiles {
    const char* vertex;
    const char* fragment;
    const char* defines;
};

// Indexed by kind, so the order of the rows is the numbering. Kinds may share files and differ
// only in defines: 0 and 1 use the same blur pair, and 3, 4, 7 and 8 the same compose pair.
const KindFiles kKinds[Shader::kKindCount] = {
    {"Shaders/Optimized_gauss_5x5_faked_vp.glsl", "Shaders/Optimized_gauss_5x5_faked_fp.glsl",
     "#define IS_VERTICAL \n"},
    {"Shaders/Optimized_gauss_5x5_faked_vp.glsl", "Shaders/Optimized_gauss_5x5_faked_fp.glsl", nullptr},
    {"Shaders/filter_vp.glsl", "Shaders/filter_fp.glsl", "#define USE_HIGHPASS  \n"},
    {"Shaders/compose_vp.glsl", "Shaders/compose_fp.glsl", "#define USE_BLOOM  \n"},
    {"Shaders/compose_vp.glsl", "Shaders/compose_fp.glsl",
     "#define USE_LUT \n #define USE_CONTRAST_SATURATION_BRIGHT \n"},
    {"Shaders/boxfilter_vp.glsl", "Shaders/boxfilter_fp.glsl", "#define USE_FILTER_RAISED  \n"},
    {"Shaders/boxfilter_vp.glsl", "Shaders/boxfilter_fp.glsl", "#define USE_FILTER_SHARPEN  \n"},
    {"Shaders/compose_vp.glsl", "Shaders/compose_fp.glsl", nullptr},
    {"Shaders/compose_vp.glsl", "Shaders/compose_fp.glsl", "#define USE_GRAY  \n"},
};

// One GL type with its code as a uniform (dataType), its count of 4-byte values, and its code as a
// vertex attribute. An attribType of 255 marks types not described as attributes, here matrices
// and samplers.
struct TypeRow {
    unsigned glType;
    int dataType;
    int components;
    int attribType;
};

const TypeRow kTypes[] = {
    {GL_INT, 4, 1, 4},
    {GL_BOOL, 4, 1, 4},
    {GL_FLOAT, 8, 1, 6},
    {GL_FLOAT_VEC2, 9, 2, 6},
    {GL_FLOAT_VEC3, 10, 3, 6},
    {GL_FLOAT_VEC4, 11, 4, 6},
    {GL_INT_VEC2, 5, 2, 4},
    {GL_BOOL_VEC2, 5, 2, 4},
    {GL_INT_VEC3, 6, 3, 4},
    {GL_BOOL_VEC3, 6, 3, 4},
    {GL_INT_VEC4, 7, 4, 4},
    {GL_BOOL_VEC4, 7, 4, 4},
    {GL_FLOAT_MAT2, 12, 4, 255},
    {GL_FLOAT_MAT3, 13, 9, 255},
    {GL_FLOAT_MAT4, 14, 16, 255},
    {GL_SAMPLER_2D, 16, 1, 255},
    {GL_SAMPLER_CUBE, 18, 1, 255},
};

const TypeRow* typeRow(unsigned glType) {
    for (const TypeRow& r : kTypes)
        if (r.glType == glType) return &r;
    return nullptr;
}

// These two must match the sampler rows of kTypes, because SetUniformData branches on them.
constexpr int kDataTypeSampler2D = 16;
constexpr int kDataTypeSamplerCube = 18;

}  // namespace

Shader::Shader() = default;

Shader::~Shader() {
    Cleanup();
}

// Either output may be null if the caller does not want it; on false neither is written.
bool Shader::SourceFiles(int kind, const char** vertexPath, const char** fragmentPath) {
    if (kind < 0 || kind >= kKindCount) return false;
    if (vertexPath) *vertexPath = kKinds[kind].vertex;
    if (fragmentPath) *fragmentPath = kKinds[kind].fragment;
    return true;
}

const char* Shader::KindDefines(int kind) {
    return kind >= 0 && kind < kKindCount ? kKinds[kind].defines : nullptr;
}

unsigned char* Shader::GetFileData(const char* path, unsigned long* size) {
    if (size) *size = 0;
    if (!path || !size) return nullptr;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    return files->getFileData(files->fullPathForFilename(path), "rb", size);
}

bool Shader::Init(int kind, const char* defines) {
    const char* vertexPath = nullptr;
    const char* fragmentPath = nullptr;
    if (!SourceFiles(kind, &vertexPath, &fragmentPath)) return false;

    unsigned long vertexSize = 0, fragmentSize = 0;
    // The buffers come from new[], so the array form of unique_ptr frees them on every return
    // path.
    std::unique_ptr<unsigned char[]> vertexSource(GetFileData(vertexPath, &vertexSize));
    std::unique_ptr<unsigned char[]> fragmentSource(GetFileData(fragmentPath, &fragmentSize));
    if (!vertexSource || !fragmentSource || vertexSize == 0 || fragmentSize == 0) return false;

    m_vertexShader = CreateShaderCode(GL_VERTEX_SHADER, reinterpret_cast<const char*>(vertexSource.get()),
                                      static_cast<int>(vertexSize), defines);
    m_fragmentShader =
        CreateShaderCode(GL_FRAGMENT_SHADER, reinterpret_cast<const char*>(fragmentSource.get()),
                         static_cast<int>(fragmentSize), defines);

    GLuint program = glCreateProgram();
    if (program == 0) return false;
    // A stage that could not be created is 0 and is not attached; the link status below then
    // decides the result.
    if (m_vertexShader) glAttachShader(program, m_vertexShader);
    if (m_fragmentShader) glAttachShader(program, m_fragmentShader);
    // Attribute bindings take effect only at the next link, so they must come before
    // glLinkProgram. Vertex data has to be supplied at 0 and 2 to match.
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 2, "texcoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE, logLength = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);
    // The length GL reports counts the closing zero, so 1 means an empty log.
    if (logLength > 1) {
        // Read and dropped: a post effect that does not build simply does not show.
        std::string log(static_cast<size_t>(logLength), '\0');
        glGetProgramInfoLog(program, logLength, nullptr, log.data());
    }
    if (!linked) {
        glDeleteProgram(program);
        return false;
    }
    // Stored only after a successful link; a failed Init leaves the earlier program id in place.
    m_program = program;
    return true;
}

GLuint Shader::CreateShaderCode(int glShaderType, const char* source, int length, const char* defines) {
    if (!source || length <= 0) return 0;
    // The file bytes carry no terminator, while glShaderSource with null lengths reads each part
    // up to a zero byte.
    std::string copy(source, static_cast<size_t>(length));  // ends in a zero byte
    GLuint shader = glCreateShader(static_cast<GLenum>(glShaderType));
    if (!shader) return 0;
    // The line breaks keep the defines on lines of their own, apart from the first line of the
    // source. Null defines become a plain line break, since every part must be a valid string.
    const char* parts[4] = {"\n", defines ? defines : "\n", "\n", copy.c_str()};
    glShaderSource(shader, 4, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE, logLength = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
    if (!compiled || logLength > 1) {
        std::string log(static_cast<size_t>(logLength > 0 ? logLength : 1), '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    }
    return shader;
}

void Shader::GetShaderAttributeUniforms() {
    for (auto* a : m_attributes) delete a;
    m_attributes.clear();
    for (auto* u : m_uniforms) delete u;
    m_uniforms.clear();
    if (!m_program) return;

    GLint attributeCount = 0, uniformCount = 0, attributeMax = 0, uniformMax = 0;
    glGetProgramiv(m_program, GL_ACTIVE_ATTRIBUTES, &attributeCount);
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORMS, &uniformCount);
    glGetProgramiv(m_program, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH, &attributeMax);
    if (uniformCount > 0 && attributeMax == 0) return;
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &uniformMax);
    if (uniformMax == 0) return;

    // One buffer serves both loops, so it takes the longer of the two maximum lengths.
    std::vector<char> name(static_cast<size_t>(std::max(attributeMax, uniformMax)) + 1, '\0');
    const auto bufSize = static_cast<GLsizei>(name.size());
    for (GLint i = 0; i < attributeCount; ++i) {
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveAttrib(m_program, static_cast<GLuint>(i), bufSize, &len, &size, &type, name.data());
        // Built-in inputs have no location that could be bound to vertex data.
        if (std::strncmp(name.data(), "gl_", 3) == 0) continue;
        auto* a = new SShaderVertexAttribute();
        a->name.assign(name.data(), static_cast<size_t>(len));
        a->location = glGetAttribLocation(m_program, a->name.c_str());
        a->semantic = GuessShaderVertexAttribute(a->name.c_str());
        GetShaderVertexAttributeValueType(type, a);
        m_attributes.push_back(a);
    }
    for (GLint i = 0; i < uniformCount; ++i) {
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_program, static_cast<GLuint>(i), bufSize, &len, &size, &type, name.data());
        auto* u = new SShaderUniformParam();
        u->name.assign(name.data(), static_cast<size_t>(len));
        u->location = glGetUniformLocation(m_program, u->name.c_str());
        u->semantic = GuessShaderParameterType(u->name.c_str());
        GetShaderParamType(type, u);
        // GL reports the number of array elements here, and 1 for a plain variable.
        u->arraySize = size;
        m_uniforms.push_back(u);
    }
}

void Shader::Use() const {
    // Through the engine's cache, so that its idea of the current program stays true.
    eng::GLStateCache::useProgram(m_program);
    SetRenderState();
}

void Shader::UnUse() const {
    eng::GLStateCache::useProgram(0);
}

// Compares the whole name as GL reported it; for an array that name ends in "[0]". The descriptor
// stays owned by this object and is gone after the next listing or Cleanup.
SShaderUniformParam* Shader::GetUniformParam(const std::string& name) {
    for (auto* u : m_uniforms)
        if (u->name == name) return u;
    return nullptr;
}

void Shader::SetUniformData(const std::string& name, void* data) {
    SShaderUniformParam* u = GetUniformParam(name);
    if (!u) return;
    if (u->dataType == kDataTypeSampler2D) {
        // Only the pointer is kept, so the texture must outlive its use here. Units are given out
        // in call order from 0, and setting the same sampler twice uses up two of them.
        m_textures[u->location] = static_cast<eng::Texture2D*>(data);
        u->textureUnit = static_cast<unsigned char>(m_nextTextureUnit);
        ++m_nextTextureUnit;
        return;
    }
    if (u->dataType == kDataTypeSamplerCube) return;
    // Nothing to copy from, or a type whose size is unknown.
    if (!data || u->components <= 0 || u->arraySize <= 0) return;
    // Every listed component takes 4 bytes: a single 4x4 matrix needs 16 x 1 x 4 = 64 bytes, and
    // an array of 15 two-component vectors 2 x 15 x 4 = 120. The caller's buffer must hold at
    // least that much.
    const size_t bytes = static_cast<size_t>(u->components) * static_cast<size_t>(u->arraySize) * 4;
    const auto* p = static_cast<const unsigned char*>(data);
    m_uniformValues[u->location].assign(p, p + bytes);
}

// Null means no value was stored for this location. The pointer holds until ClearUniformData or
// Cleanup.
const std::vector<unsigned char>* Shader::GetUniformData(int location) const {
    auto it = m_uniformValues.find(location);
    return it == m_uniformValues.end() ? nullptr : &it->second;
}

eng::Texture2D* Shader::GetTextrueData(int location) const {
    auto it = m_textures.find(location);
    return it == m_textures.end() ? nullptr : it->second;
}

// Restarts the unit count together with the textures, so the next set begins at unit 0 again. The
// descriptors stay, and names can still be found.
void Shader::ClearUniformData() {
    m_nextTextureUnit = 0;
    m_uniformValues.clear();
    m_textures.clear();
}

// With the descriptors gone, SetUniformData ignores every name until GetShaderAttributeUniforms
// has run again.
void Shader::Cleanup() {
    for (auto* a : m_attributes) delete a;
    m_attributes.clear();
    for (auto* u : m_uniforms) delete u;
    m_uniforms.clear();
    ClearUniformData();
}

void Shader::GetShaderVertexAttributeValueType(unsigned glType, SShaderVertexAttribute* attr) {
    if (!attr) return;
    const TypeRow* r = typeRow(glType);
    attr->valueType = r ? r->attribType : 255;
    // Types without an attribute code get -1 even if the table knows their size: a 4x4 matrix has
    // 16 components as a uniform but -1 here.
    attr->components = r && r->attribType != 255 ? r->components : -1;
}

void Shader::GetShaderParamType(unsigned glType, SShaderUniformParam* param) {
    if (!param) return;
    const TypeRow* r = typeRow(glType);
    param->dataType = r ? r->dataType : 255;
    // The -1 for a type not in the table is what makes SetUniformData refuse to copy a value for
    // it.
    param->components = r ? r->components : -1;
}

int Shader::GuessShaderVertexAttribute(const char* name) {
    return shadernames::attributeSemantic(name);
}

int Shader::GuessShaderParameterType(const char* name) {
    return shadernames::uniformSemantic(name);
}
