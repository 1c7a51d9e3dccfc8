#pragma once
// One OpenGL ES 2.0 program: two stages compiled from sources with a text of defines put
// in front, the engine's attribute slots bound before linking, info logs kept, active
// attributes and uniforms listed, and uniform setters that skip values already set.

#include <GLES2/gl2.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class GLProgram : public Ref {
public:
    // Attribute names bound to the engine's slots 0, 1 and 2 (see GLStateCache.h).
    static constexpr const char* kAttributeNamePosition = "position";
    static constexpr const char* kAttributeNameColor = "color";
    static constexpr const char* kAttributeNameTexCoord = "texcoord";
    // The model-view-projection matrix and the first sampler of the engine's programs.
    static constexpr const char* kUniformNameMVPMatrix = "u_MVPMatrix";
    static constexpr const char* kUniformNameSampler = "u_texture";

    struct Variable {
        std::string name;
        GLenum type = 0;
        GLint size = 0;
        GLint location = -1;
    };

    GLProgram();
    ~GLProgram() override;
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    // Compiles both stages (defines go in front of each source; a "#version" line stays
    // first) and binds "position", "color" and "texcoord" to slots 0, 1 and 2. False when a
    // stage does not compile: its log says why. link() comes next.
    bool initWithSources(const char* vertexSource, const char* fragmentSource, const char* defines = nullptr);
    // The same from two files (relative paths through the engine's file utility).
    bool initWithFiles(const std::string& vertexPath, const std::string& fragmentPath,
                       const char* defines = nullptr);
    // Extra attribute bindings must come before link().
    void bindAttribLocation(const char* name, GLuint index);
    // Links and looks up the built-in uniforms; false with programLog() on failure.
    bool link();
    // initWithSources + link in one.
    bool build(const char* vertexSource, const char* fragmentSource, const char* defines = nullptr);
    // Drops the GL objects (a lost context) so that the program can be built again.
    void reset();
    // After the context was re-created: forgets the dead objects and builds the program again
    // from the sources, defines and attribute bindings of its last build, in place, so every
    // holder keeps a working program. False when it was never built or does not build now.
    bool rebuild();
    // rebuild() on every program alive (the engine's, the cache's and the game's own);
    // the number that built.
    static int rebuildAll();
    // The live program whose GL name this is, or null.
    static GLProgram* forName(GLuint program);

    void use();
    GLuint getProgram() const { return m_program; }
    bool isLinked() const { return m_linked; }
    // True for programs whose vertex shader places a vertex only by the MVP uniform times its
    // position: a drawer may then hand it vertices already in eye space with the projection
    // as MVP, so that neighbouring draws of different nodes share their state.
    bool placesByMVPOnly() const { return m_placesByMVPOnly; }
    void setPlacesByMVPOnly(bool on) { m_placesByMVPOnly = on; }

    const std::string& vertexShaderLog() const { return m_vertexLog; }
    const std::string& fragmentShaderLog() const { return m_fragmentLog; }
    const std::string& programLog() const { return m_programLog; }

    std::vector<Variable> activeAttributes() const;
    std::vector<Variable> activeUniforms() const;
    GLint getUniformLocation(const char* name) const;
    GLint getAttribLocation(const char* name) const;
    GLint uniformMVPLocation() const { return m_mvpLocation; }
    GLint uniformSamplerLocation() const { return m_samplerLocation; }

    // Setters act on this program (used first); a location of -1 is ignored, as GL does.
    void setUniformLocationWith1i(GLint location, GLint v);
    void setUniformLocationWith2i(GLint location, GLint a, GLint b);
    void setUniformLocationWith1f(GLint location, GLfloat v);
    void setUniformLocationWith2f(GLint location, GLfloat a, GLfloat b);
    void setUniformLocationWith3f(GLint location, GLfloat a, GLfloat b, GLfloat c);
    void setUniformLocationWith4f(GLint location, GLfloat a, GLfloat b, GLfloat c, GLfloat d);
    void setUniformLocationWith2fv(GLint location, const GLfloat* v, GLsizei count);
    void setUniformLocationWith4fv(GLint location, const GLfloat* v, GLsizei count);
    void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* m, GLsizei count);

    // The bytes last sent to `location` through the setters above; false when nothing of that
    // size is known (never set, set directly, or too big to keep).
    bool cachedUniform(GLint location, void* out, size_t bytes) const;

    // The MVP uniform from a column-major matrix, or from the engine's matrix stack
    // (projection times model-view).
    void setUniformMVP(const GLfloat* m);
    void setUniformsForBuiltins();

private:
    GLuint compile(GLenum type, const char* source, const char* defines, std::string& log);
    // True when the value differs from the one last sent to `location` (and remembers it).
    bool changed(GLint location, int kind, const void* data, size_t bytes);

    struct CacheEntry {
        int kind = 0;  // 0 nothing cached
        unsigned char bytes[64];
    };

    // What the last build was made of, for rebuild().
    struct Sources {
        std::string vertex, fragment, defines;
        bool hasDefines = false;
        std::vector<std::pair<std::string, GLuint>> bindings;
    };
    Sources m_sources;
    bool m_hasSources = false;

    GLuint m_program = 0;
    GLuint m_vertexShader = 0;
    GLuint m_fragmentShader = 0;
    bool m_linked = false;
    bool m_placesByMVPOnly = false;
    GLint m_mvpLocation = -1;
    GLint m_samplerLocation = -1;
    std::string m_vertexLog, m_fragmentLog, m_programLog;
    std::vector<CacheEntry> m_cache;
};

}  // namespace eng
