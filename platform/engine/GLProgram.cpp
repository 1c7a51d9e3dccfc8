/*
 * Builds GL programs from source, keeps what is needed to build them again on a new context, and
 * filters uniform uploads through a per-location cache. A build runs in a fixed order:
 * initWithSources compiles and attaches the stages, bindAttribLocation may add slots, and link
 * makes the program usable and finds the built-in uniforms. The uniform setters make the program
 * current, ask changed() whether the value is new, and flush the queued vertices before touching
 * GL, so a queued draw keeps the values it was queued with. All live objects sit in one shared
 * list, which forName and rebuildAll walk.
 */
#include "engine/GLProgram.h"

#include <cstdio>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/GLStateCache.h"
#include "engine/MatrixStack.h"
#include "engine/VertexSubmit.h"

namespace eng {
namespace {

std::string shaderLog(GLuint shader) {
    GLint len = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
    // GL counts the terminating null in this length, so 1 already means an empty log.
    if (len <= 1) return {};
    std::string log(static_cast<size_t>(len), '\0');
    GLsizei got = 0;
    glGetShaderInfoLog(shader, len, &got, log.data());
    // got leaves out the terminator, so the string is cut back to the text itself: a reported
    // length of 41 gives 40 characters.
    log.resize(static_cast<size_t>(got > 0 ? got : 0));
    return log;
}

std::string programInfoLog(GLuint program) {
    GLint len = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &len);
    if (len <= 1) return {};
    std::string log(static_cast<size_t>(len), '\0');
    GLsizei got = 0;
    glGetProgramInfoLog(program, len, &got, log.data());
    log.resize(static_cast<size_t>(got > 0 ? got : 0));
    return log;
}

bool readText(const std::string& path, std::string& out) {
    std::vector<unsigned char> bytes;
    if (!FileUtils::getInstance()->getFileBytes(path, bytes)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

// Every program alive, for rebuilding them all on a new context. Never destroyed: textures
// held by objects that outlive it (the image centre, at process exit) release their programs.
std::vector<GLProgram*>& livePrograms() {
    static auto* programs = new std::vector<GLProgram*>();
    return *programs;
}

// Value kinds of the uniform cache.
enum { kKindInt = 1, kKindFloat, kKindMatrix };
// Bounds the cache, which is a vector indexed by location: one large location from a driver would
// otherwise allocate an entry for each number below it. Uniforms at 1024 and above still work but
// are sent on each call.
constexpr GLint kMaxCachedLocation = 1024;

}  // namespace

GLProgram::GLProgram() {
    // The list holds plain pointers and takes no reference, so the destructor has to take the
    // object out again.
    livePrograms().push_back(this);
}

GLProgram::~GLProgram() {
    VertexSubmit::dropTwinsOf(this);
    auto& live = livePrograms();
    for (size_t i = 0; i < live.size(); ++i) {
        if (live[i] != this) continue;
        // The last entry fills the gap, so removal is cheap but the order changes: taking A out of
        // A, B, C leaves C, B. Nothing here relies on the order.
        live[i] = live.back();
        live.pop_back();
        break;
    }
    if (m_vertexShader) glDeleteShader(m_vertexShader);
    if (m_fragmentShader) glDeleteShader(m_fragmentShader);
    // Goes through the state cache so that it forgets the name. GL may give the same number to a
    // later program, and a stale entry would make useProgram skip the switch to it.
    if (m_program) GLStateCache::deleteProgram(m_program);
}

void GLProgram::reset() {
    VertexSubmit::flushPending();
    // The GL objects died with their context; only forget them.
    m_program = m_vertexShader = m_fragmentShader = 0;
    // The sources, logs and the placesByMVPOnly flag survive a reset, which is what lets rebuild()
    // start from here. The uniform cache must go, as a new program starts with its uniforms at
    // zero.
    m_linked = false;
    m_mvpLocation = m_samplerLocation = -1;
    m_cache.clear();
}

GLuint GLProgram::compile(GLenum type, const char* source, const char* defines, std::string& log) {
    log.clear();
    if (!source) {
        log = "no source";
        return 0;
    }
    // A "#version" line must stay the first line of the stage.
    std::string version;
    const char* body = source;
    const char* p = source;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    // The directive is cut out of the source together with its line end and sent ahead of the
    // defines. With "#version 100\nvoid main(){}" version becomes "#version 100\n\n" and body
    // starts at "void main". Without a directive version stays empty and body is the whole source.
    if (std::strncmp(p, "#version", 8) == 0) {
        const char* eol = std::strchr(p, '\n');
        version.assign(source, eol ? static_cast<size_t>(eol - source + 1) : std::strlen(source));
        version += '\n';
        body = eol ? eol + 1 : "";
    }
    // GLSL ES gives floats in a fragment shader no default precision, so one is supplied. It
    // stands before the body, so a precision statement in the source itself comes later and wins.
    // The GL_ES guard hides it from desktop compilers.
    const char* precision =
        type == GL_FRAGMENT_SHADER ? "#ifdef GL_ES\nprecision mediump float;\n#endif\n" : "\n";
    // The newlines between the parts keep a define text without a final line end from running into
    // the precision block or the body.
    const char* parts[] = {version.c_str(), "\n", defines ? defines : "", "\n", precision, body};
    GLuint shader = glCreateShader(type);
    if (!shader) {
        log = "glCreateShader failed";
        return 0;
    }
    // Null lengths mean that GL reads each part up to its terminator. GL copies the text during
    // the call, so version may go out of scope afterwards.
    glShaderSource(shader, 6, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    // Read on success as well, since a driver may leave warnings there.
    log = shaderLog(shader);
    if (!ok) {
        if (log.empty()) log = "compile failed";
        std::fprintf(stderr, "GLProgram: %s shader did not compile:\n%s\n",
                     type == GL_VERTEX_SHADER ? "vertex" : "fragment", log.c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GLProgram::rebuild() {
    if (!m_hasSources) return false;
    // The names must be zeroed before initWithSources runs. It deletes non-zero names, and on a
    // new context those numbers could already belong to other objects.
    reset();
    // initWithSources replaces m_sources: build from a copy.
    const Sources kept = m_sources;
    if (!initWithSources(kept.vertex.c_str(), kept.fragment.c_str(),
                         kept.hasDefines ? kept.defines.c_str() : nullptr))
        return false;
    // initWithSources has emptied the recorded bindings; going through bindAttribLocation both
    // applies them to the new program and records them for the next rebuild.
    for (const auto& [name, index] : kept.bindings) bindAttribLocation(name.c_str(), index);
    return link();
}

GLProgram* GLProgram::forName(GLuint program) {
    // Programs that are not built hold the name 0, so a search for 0 would return one of those.
    if (!program) return nullptr;
    for (GLProgram* p : livePrograms())
        if (p->m_program == program) return p;
    return nullptr;
}

int GLProgram::rebuildAll() {
    int built = 0;
    // A program that fails does not stop the loop; it is only left out of the count.
    for (GLProgram* program : livePrograms())
        if (program->rebuild()) ++built;
    return built;
}

bool GLProgram::initWithSources(const char* vertexSource, const char* fragmentSource, const char* defines) {
    // Unlike rebuild(), this assumes that the old objects belong to the current context, so they
    // are deleted before reset() zeroes their names.
    if (m_vertexShader) glDeleteShader(m_vertexShader);
    if (m_fragmentShader) glDeleteShader(m_fragmentShader);
    if (m_program) GLStateCache::deleteProgram(m_program);
    reset();
    m_hasSources = vertexSource && fragmentSource;
    m_sources.vertex = vertexSource ? vertexSource : "";
    m_sources.fragment = fragmentSource ? fragmentSource : "";
    // Keeps null defines apart from an empty text, so that rebuild() passes on the same argument.
    m_sources.hasDefines = defines != nullptr;
    m_sources.defines = defines ? defines : "";
    // Extra bindings belong to one build, so callers must add them again after each call to this
    // method.
    m_sources.bindings.clear();
    m_programLog.clear();
    // Both stages are compiled even when the first fails, so one attempt fills both logs.
    m_vertexShader = compile(GL_VERTEX_SHADER, vertexSource, defines, m_vertexLog);
    m_fragmentShader = compile(GL_FRAGMENT_SHADER, fragmentSource, defines, m_fragmentLog);
    if (!m_vertexShader || !m_fragmentShader) {
        if (m_vertexShader) glDeleteShader(m_vertexShader);
        if (m_fragmentShader) glDeleteShader(m_fragmentShader);
        m_vertexShader = m_fragmentShader = 0;
        return false;
    }
    m_program = glCreateProgram();
    if (!m_program) {
        m_programLog = "glCreateProgram failed";
        return false;
    }
    glAttachShader(m_program, m_vertexShader);
    glAttachShader(m_program, m_fragmentShader);
    // Attribute bindings take effect at the next link only, so they are made here, before link().
    // The fixed slots let one vertex layout serve different programs.
    glBindAttribLocation(m_program, kVertexAttrib_Position, kAttributeNamePosition);
    glBindAttribLocation(m_program, kVertexAttrib_Color, kAttributeNameColor);
    glBindAttribLocation(m_program, kVertexAttrib_TexCoords, kAttributeNameTexCoord);
    return true;
}

bool GLProgram::initWithFiles(const std::string& vertexPath, const std::string& fragmentPath,
                              const char* defines) {
    std::string vs, fs;
    if (!readText(vertexPath, vs)) {
        reset();
        // Without this a later rebuild() would bring back the sources of an earlier build.
        m_hasSources = false;
        m_vertexLog = "cannot read " + vertexPath;
        return false;
    }
    if (!readText(fragmentPath, fs)) {
        reset();
        m_hasSources = false;
        m_fragmentLog = "cannot read " + fragmentPath;
        return false;
    }
    return initWithSources(vs.c_str(), fs.c_str(), defines);
}

void GLProgram::bindAttribLocation(const char* name, GLuint index) {
    // Ignored, and not recorded, before initWithSources has created a program.
    if (!m_program || !name) return;
    glBindAttribLocation(m_program, index, name);
    m_sources.bindings.emplace_back(name, index);
}

bool GLProgram::link() {
    VertexSubmit::flushPending();
    // Cleared first so that after any failure below the setters and location queries refuse to
    // work.
    m_linked = false;
    if (!m_program) {
        // Keeps an earlier message, such as a failed glCreateProgram, from being overwritten.
        if (m_programLog.empty()) m_programLog = "nothing to link";
        return false;
    }
    glLinkProgram(m_program);
    GLint ok = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    m_programLog = programInfoLog(m_program);
    // The stages are part of the program now; it keeps them alive as long as it needs them.
    if (m_vertexShader) glDeleteShader(m_vertexShader);
    if (m_fragmentShader) glDeleteShader(m_fragmentShader);
    m_vertexShader = m_fragmentShader = 0;
    if (!ok) {
        if (m_programLog.empty()) m_programLog = "link failed";
        std::fprintf(stderr, "GLProgram: link failed:\n%s\n", m_programLog.c_str());
        GLStateCache::deleteProgram(m_program);
        m_program = 0;
        return false;
    }
    m_linked = true;
    m_mvpLocation = glGetUniformLocation(m_program, kUniformNameMVPMatrix);
    m_samplerLocation = glGetUniformLocation(m_program, kUniformNameSampler);
    // Linking sets the uniforms back to zero, so remembered values no longer match GL. This has to
    // come before the sampler is set below, or that entry would be lost.
    m_cache.clear();
    if (m_samplerLocation >= 0) {
        // Points the built-in sampler at texture unit 0. glUniform acts on the current program, so
        // link() leaves this program in use when it has that sampler.
        use();
        setUniformLocationWith1i(m_samplerLocation, 0);
    }
    return true;
}

bool GLProgram::build(const char* vertexSource, const char* fragmentSource, const char* defines) {
    // The short circuit skips linking after a failed compile, so the compile logs tell the reason.
    return initWithSources(vertexSource, fragmentSource, defines) && link();
}

void GLProgram::use() {
    if (m_program) GLStateCache::useProgram(m_program);
}

std::vector<GLProgram::Variable> GLProgram::activeAttributes() const {
    std::vector<Variable> out;
    if (!m_linked) return out;
    GLint count = 0, maxLen = 0;
    glGetProgramiv(m_program, GL_ACTIVE_ATTRIBUTES, &count);
    glGetProgramiv(m_program, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH, &maxLen);
    // The buffer has a spare byte and is never empty: a longest name of 9 bytes, terminator
    // included, gives 10, and a reported 0 gives 2.
    std::vector<char> name(static_cast<size_t>(maxLen > 0 ? maxLen : 1) + 1);
    for (GLint i = 0; i < count; ++i) {
        Variable v;
        GLsizei len = 0;
        glGetActiveAttrib(m_program, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), &len, &v.size,
                          &v.type, name.data());
        v.name.assign(name.data(), static_cast<size_t>(len > 0 ? len : 0));
        // The index i is not the location; the location has to be asked for by name. Built-in
        // inputs with a "gl_" prefix have none and give -1.
        v.location = glGetAttribLocation(m_program, v.name.c_str());
        out.push_back(std::move(v));
    }
    return out;
}

std::vector<GLProgram::Variable> GLProgram::activeUniforms() const {
    std::vector<Variable> out;
    if (!m_linked) return out;
    GLint count = 0, maxLen = 0;
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLen);
    std::vector<char> name(static_cast<size_t>(maxLen > 0 ? maxLen : 1) + 1);
    for (GLint i = 0; i < count; ++i) {
        Variable v;
        GLsizei len = 0;
        glGetActiveUniform(m_program, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), &len,
                           &v.size, &v.type, name.data());
        v.name.assign(name.data(), static_cast<size_t>(len > 0 ? len : 0));
        // GL lists an array once, with its element count in size and usually "[0]" at the end of
        // its name, so the location is that of the first element.
        v.location = glGetUniformLocation(m_program, v.name.c_str());
        out.push_back(std::move(v));
    }
    return out;
}

GLint GLProgram::getUniformLocation(const char* name) const {
    // GL raises an error for a program that is not linked; -1 is what the setters ignore.
    if (!m_linked || !name) return -1;
    return glGetUniformLocation(m_program, name);
}

GLint GLProgram::getAttribLocation(const char* name) const {
    if (!m_linked || !name) return -1;
    return glGetAttribLocation(m_program, name);
}

bool GLProgram::changed(GLint location, int kind, const void* data, size_t bytes) {
    if (location < 0 || location >= kMaxCachedLocation) return true;
    // Grows only as far as needed: location 7 on an empty cache makes 8 entries, and the new ones
    // have kind 0, which matches no value.
    if (static_cast<size_t>(location) >= m_cache.size()) m_cache.resize(static_cast<size_t>(location) + 1);
    CacheEntry& e = m_cache[static_cast<size_t>(location)];
    // An entry holds 64 bytes: one 4x4 matrix (16 floats of 4 bytes) or four vec4 just fit, while
    // two matrices take 128 and are sent each time.
    if (bytes > sizeof e.bytes) {
        e.kind = 0;  // too big to remember: forget what was there, send it every time
        return true;
    }
    // Compares bits, not numbers: 0.0 and -0.0 count as different, which costs at most a needless
    // upload. The kind keeps an int from matching a float with the same bits.
    if (e.kind == kind && std::memcmp(e.bytes, data, bytes) == 0) return false;
    e.kind = kind;
    std::memcpy(e.bytes, data, bytes);
    return true;
}

bool GLProgram::cachedUniform(GLint location, void* out, size_t bytes) const {
    if (location < 0 || static_cast<size_t>(location) >= m_cache.size() || bytes > sizeof(CacheEntry::bytes))
        return false;
    const CacheEntry& e = m_cache[static_cast<size_t>(location)];
    // An entry can exist without a value, because the vector also grows to reach higher locations.
    if (e.kind == 0) return false;
    std::memcpy(out, e.bytes, bytes);
    return true;
}

void GLProgram::setUniformLocationWith1i(GLint location, GLint v) {
    if (location < 0 || !m_linked) return;
    // Runs even when the value turns out to be unchanged, so callers can count on the program
    // being current after a valid call. The other setters do the same.
    use();
    if (changed(location, kKindInt, &v, sizeof v)) {
        // Vertices queued earlier must be drawn with the old value, so they go out before the
        // upload. An unchanged value skips the flush and leaves the batch whole.
        VertexSubmit::flushPending();
        glUniform1i(location, v);
    }
}

void GLProgram::setUniformLocationWith2i(GLint location, GLint a, GLint b) {
    if (location < 0 || !m_linked) return;
    use();
    const GLint v[2] = {a, b};
    if (changed(location, kKindInt, v, sizeof v)) {
        VertexSubmit::flushPending();
        glUniform2i(location, a, b);
    }
}

void GLProgram::setUniformLocationWith1f(GLint location, GLfloat v) {
    if (location < 0 || !m_linked) return;
    use();
    if (changed(location, kKindFloat, &v, sizeof v)) {
        VertexSubmit::flushPending();
        glUniform1f(location, v);
    }
}

void GLProgram::setUniformLocationWith2f(GLint location, GLfloat a, GLfloat b) {
    if (location < 0 || !m_linked) return;
    use();
    const GLfloat v[2] = {a, b};
    if (changed(location, kKindFloat, v, sizeof v)) {
        VertexSubmit::flushPending();
        glUniform2f(location, a, b);
    }
}

void GLProgram::setUniformLocationWith3f(GLint location, GLfloat a, GLfloat b, GLfloat c) {
    if (location < 0 || !m_linked) return;
    use();
    const GLfloat v[3] = {a, b, c};
    if (changed(location, kKindFloat, v, sizeof v)) {
        VertexSubmit::flushPending();
        glUniform3f(location, a, b, c);
    }
}

void GLProgram::setUniformLocationWith4f(GLint location, GLfloat a, GLfloat b, GLfloat c, GLfloat d) {
    if (location < 0 || !m_linked) return;
    use();
    const GLfloat v[4] = {a, b, c, d};
    if (changed(location, kKindFloat, v, sizeof v)) {
        VertexSubmit::flushPending();
        glUniform4f(location, a, b, c, d);
    }
}

void GLProgram::setUniformLocationWith2fv(GLint location, const GLfloat* v, GLsizei count) {
    if (location < 0 || !m_linked || !v || count <= 0) return;
    use();
    // The size covers the whole array: 8 vec2 take 64 bytes and are remembered, 9 take 72 and are
    // not. The entry is kept under the first element's location.
    if (changed(location, kKindFloat, v, sizeof(GLfloat) * 2 * static_cast<size_t>(count))) {
        VertexSubmit::flushPending();
        glUniform2fv(location, count, v);
    }
}

void GLProgram::setUniformLocationWith4fv(GLint location, const GLfloat* v, GLsizei count) {
    if (location < 0 || !m_linked || !v || count <= 0) return;
    use();
    if (changed(location, kKindFloat, v, sizeof(GLfloat) * 4 * static_cast<size_t>(count))) {
        VertexSubmit::flushPending();
        glUniform4fv(location, count, v);
    }
}

void GLProgram::setUniformLocationWithMatrix4fv(GLint location, const GLfloat* m, GLsizei count) {
    if (location < 0 || !m_linked || !m || count <= 0) return;
    use();
    if (changed(location, kKindMatrix, m, sizeof(GLfloat) * 16 * static_cast<size_t>(count))) {
        VertexSubmit::flushPending();
        // GL_FALSE because the matrix is already column-major; OpenGL ES 2.0 accepts no other
        // value here.
        glUniformMatrix4fv(location, count, GL_FALSE, m);
    }
}

void GLProgram::setUniformMVP(const GLfloat* m) {
    setUniformLocationWithMatrix4fv(m_mvpLocation, m, 1);
}

void GLProgram::setUniformsForBuiltins() {
    // Spares the matrix work for programs without the uniform.
    if (m_mvpLocation < 0) return;
    const Mat4 mvp = MatrixStack::getInstance()->getModelViewProjection();
    setUniformMVP(mvp.m);
}

}  // namespace eng
