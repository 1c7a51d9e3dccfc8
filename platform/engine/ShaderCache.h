#pragma once
// The programs the engine and the game draw with, by name. The engine's own programs are
// built on first use of the cache (a GL context must be current):
//   "ShaderPositionTextureColor": position, colour and texture coordinate; the texture on
//       unit 0 ("u_texture") times the vertex colour;
//   "ShaderPositionColor": position and colour only.
//   "ShaderPositionTextureColorUnits": the first one's twin for draws of several textures,
//       one on each of the units 0 to 7 ("u_texture0" ...), picked by the vertex attribute
//       "textureUnit" (engine/VertexSubmit.h).
// All take the model-view-projection matrix in "u_MVPMatrix". The game adds its own
// programs under their names with addProgram.

#include <map>
#include <string>
#include <string_view>

namespace eng {

class GLProgram;

constexpr const char* kShader_PositionTextureColor = "ShaderPositionTextureColor";
constexpr const char* kShader_PositionColor = "ShaderPositionColor";
constexpr const char* kShader_PositionTextureColorUnits = "ShaderPositionTextureColorUnits";

class ShaderCache {
public:
    static ShaderCache* getInstance();
    // Releases every program; the next getInstance builds the defaults again.
    static void destroyInstance();

    // The program under `key`, or null. The cache keeps its reference; callers that keep the
    // program retain it. Looked up without a copy of the key: text switches fonts many times a
    // frame.
    GLProgram* programForKey(std::string_view key) const;
    // Keeps `program` under `key` (retained), replacing and releasing an earlier one.
    void addProgram(GLProgram* program, const std::string& key);
    // Builds the engine's programs (again); false when one does not build.
    bool loadDefaultShaders();
    // After the GL context was re-created: the old GL objects are gone, build them anew.
    void reloadDefaultShaders();

    // The sources of the engine's programs, for programs of the same kind.
    static const char* positionTextureColorVertexSource();
    static const char* positionTextureColorFragmentSource();
    // The twin's vertex stage: the first one's plus the "textureUnit" attribute (slot 3) handed
    // on as "v_unit".
    static const char* positionTextureColorUnitsVertexSource();
    static const char* positionColorVertexSource();
    static const char* positionColorFragmentSource();

private:
    ShaderCache() = default;
    ~ShaderCache();
    ShaderCache(const ShaderCache&) = delete;
    ShaderCache& operator=(const ShaderCache&) = delete;

    std::map<std::string, GLProgram*, std::less<>> m_programs;
    bool m_defaultsReady = false;
};

}  // namespace eng
