#pragma once
// One GL ES 2.0 program of the post effects, built from a pair of files under "Shaders/" with
// a text of defines put in front; it lists its active attributes and uniforms with what each
// is for (guessed from the name) and keeps uniform values until its owner draws with it.

#include <GLES2/gl2.h>

#include <map>
#include <string>
#include <vector>

namespace eng {
class Texture2D;
}

struct SShaderVertexAttribute {
    std::string name;
    int semantic = 255;
    int valueType = -1;  // 4 integer or boolean, 6 float, 255 other
    int components = -1;
    int location = -1;
};

struct SShaderUniformParam {
    std::string name;
    int arraySize = 0;
    int semantic = 255;
    int dataType = 255;
    int components = -1;
    int location = -1;
    unsigned char textureUnit = 255;
};

// Fixed drawing state carried by every program; nothing applies it.
struct RenderState {
    bool flag0 = false, flag1 = false, flag2 = false;
    GLenum depthFunc = GL_LEQUAL;
    bool flag3 = true;
    GLenum blendFactor0 = GL_ONE_MINUS_SRC_ALPHA;
    GLenum blendFactor1 = GL_ONE;
    GLenum blendEquation = GL_FUNC_ADD;
    int value0 = 0;
    bool flags[4] = {false, false, false, false};
    int values[7] = {0, 0, 0, 0, 0, 0, 0};
};

class Shader {
public:
    // Program kinds with source files: 0 to kKindCount - 1.
    static constexpr int kKindCount = 9;

    Shader();
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // Builds and links the program of a kind; false for an unknown kind, a missing file or
    // a failed link. `defines` may be null.
    bool Init(int kind, const char* defines);
    // Compiles one stage from `length` bytes of source, defines first. A stage that does not
    // compile is still returned (the link fails); 0 for no source.
    GLuint CreateShaderCode(int glShaderType, const char* source, int length, const char* defines);
    // Lists the linked program's attributes (without "gl_" ones) and uniforms, replacing an
    // earlier listing.
    void GetShaderAttributeUniforms();

    GLuint GetProgramId() const { return m_program; }
    void Use() const;
    void UnUse() const;
    void UnSet() const {}
    bool HasVertexArray(int) const { return false; }
    void SetRenderState() const {}
    const RenderState& GetRenderState() const { return m_renderState; }

    SShaderUniformParam* GetUniformParam(const std::string& name);
    // Keeps a value for the named uniform: for a 2D sampler `data` is the texture (given the
    // next texture unit, even when null), otherwise components x array size 4-byte values are
    // copied. Unknown names, cube samplers, types of unknown size and a null value to copy are
    // ignored.
    void SetUniformData(const std::string& name, void* data);
    const std::vector<unsigned char>* GetUniformData(int location) const;
    eng::Texture2D* GetTextrueData(int location) const;
    void ClearUniformData();
    // Drops the descriptors and the stored values (not the GL objects).
    void Cleanup();

    const std::vector<SShaderVertexAttribute*>& GetAttribute() const { return m_attributes; }
    const std::vector<SShaderUniformParam*>& GetUniform() const { return m_uniforms; }
    int GetNextTextureUnit() const { return m_nextTextureUnit; }

    static void GetShaderVertexAttributeValueType(unsigned glType, SShaderVertexAttribute* attr);
    static void GetShaderParamType(unsigned glType, SShaderUniformParam* param);
    static int GuessShaderVertexAttribute(const char* name);
    static int GuessShaderParameterType(const char* name);
    // The whole file (new[]; the caller delete[]s it) through the engine's file utility, or
    // null with size 0.
    static unsigned char* GetFileData(const char* path, unsigned long* size);
    // The source files of a kind; false for a kind without files.
    static bool SourceFiles(int kind, const char** vertexPath, const char** fragmentPath);
    // The define text the post effects build a kind with (null for none or an unknown kind).
    static const char* KindDefines(int kind);

private:
    GLuint m_vertexShader = 0;
    GLuint m_fragmentShader = 0;
    GLuint m_program = 0;
    RenderState m_renderState;
    std::vector<SShaderVertexAttribute*> m_attributes;
    std::vector<SShaderUniformParam*> m_uniforms;
    std::map<int, eng::Texture2D*> m_textures;
    std::map<int, std::vector<unsigned char>> m_uniformValues;
    int m_nextTextureUnit = 0;
};
