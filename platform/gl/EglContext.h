#pragma once
// The GL surface the engine draws into: an OpenGL ES 2.0 context through EGL, headless
// (a pbuffer on Mesa's surfaceless platform) by default, or an X11 window when asked for.

#include <cstdint>
#include <string>
#include <vector>

namespace gl {

// Keys the game cares about; every other key arrives as Other with its raw keysym.
enum class Key { Other, Back, Menu, Left, Right, Up, Down };

// One input record from the window, in window pixels with the origin at the top left.
struct InputEvent {
    enum class Type { MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, FocusGained, FocusLost, Close };
    Type type = Type::Close;
    float x = 0.f, y = 0.f;
    Key key = Key::Other;
    unsigned long keysym = 0;
    // A key press's symbol with Shift and the locks applied (what the key types), 0 while
    // Control or Alt is held and on releases.
    unsigned long typedKeysym = 0;
};

class EglContext {
public:
    enum class Mode { Headless, Window };

    EglContext();
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    // Makes the surface and the context and makes it current on the calling thread. A window
    // asked for without a usable display falls back to headless (error() tells why). False
    // when no context could be made at all.
    bool create(int width, int height, Mode mode = Mode::Headless, const char* title = "Tolvane");
    void destroy();

    bool valid() const { return m_context != nullptr; }
    bool isWindow() const { return m_window != 0; }
    // The last failure, or the note left by a fallback; empty when all went as asked.
    const std::string& error() const { return m_error; }

    bool makeCurrent();
    bool swapBuffers();
    int width() const { return m_width; }
    int height() const { return m_height; }

    // The current frame as RGBA bytes, rows top-down, width() * 4 bytes a row.
    bool readPixels(std::vector<uint8_t>& rgba) const;
    std::vector<uint8_t> readPixels() const;
    bool writePng(const std::string& path) const;

    // Window input since the last call (mouse, keys, close); always empty when headless.
    std::vector<InputEvent> pollEvents();
    static Key keyForKeysym(unsigned long keysym);

private:
    bool createHeadless(int width, int height);
    bool createWindow(int width, int height, const char* title);
    bool createContext(void* config);
    void fail(const std::string& what);

    void* m_display = nullptr;   // EGLDisplay
    void* m_surface = nullptr;   // EGLSurface
    void* m_context = nullptr;   // EGLContext
    void* m_xdisplay = nullptr;  // X11 Display*
    unsigned long m_window = 0;
    unsigned long m_deleteAtom = 0;
    bool m_mouseDown = false;
    int m_width = 0, m_height = 0;
    std::string m_error;
};

// Writes RGBA rows (top-down, `stride` bytes apart) as an 8-bit RGBA PNG; true on success.
bool writePngRgba(const std::string& path, int width, int height, const uint8_t* rgba, size_t stride);

}  // namespace gl
