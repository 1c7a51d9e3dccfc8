/*
 * Creates an OpenGL ES 2 context over EGL, on an X11 window or on an offscreen pbuffer, and serves
 * what goes with it: buffer swaps, pixel readback, PNG writing and translation of X events into
 * input records. create() tries the window first when one is asked for and falls back to the
 * pbuffer; both paths meet in createContext(), which needs the display and surface already stored.
 * Contexts on one EGL display share a use count under a mutex, so the display is initialised by
 * its first user and terminated by its last. destroy() undoes whatever part of the setup was
 * reached, which is why creation steps store each handle as soon as they own it.
 */
#include "gl/EglContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <link.h>
#include <png.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>

// X11 last: its macros (None, Bool, Status) must not reach the code above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace gl {
namespace {

// EGL displays are shared per platform and native display; eglTerminate would pull one out
// from under every other context on it, so each is terminated with its last user. The count
// is never destroyed: a context that a static holder releases at exit still finds it.
std::mutex& displayMutex() {
    // Left undestroyed for the same reason as the map it guards: releaseDisplay() may still lock
    // it while static objects are being torn down.
    static auto* mutex = new std::mutex;
    return *mutex;
}
std::map<EGLDisplay, int>& displayUsers() {
    static auto* users = new std::map<EGLDisplay, int>;
    return *users;
}

// The driver modules that initialising a display loads stay mapped for the whole process:
// terminating the last display would unload them (and the next context would load them all
// over again), and modules unloaded with live thread-local storage upset leak checkers.
int collectModule(struct dl_phdr_info* info, size_t, void* out) {
    // The main program is reported with an empty name, which could not be handed to dlopen()
    // later.
    if (info->dlpi_name && *info->dlpi_name)
        static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
    // Zero tells dl_iterate_phdr to carry on; any other value would end the walk at this module.
    return 0;
}

// Compares the modules mapped now with the names gathered before and pins the newcomers.
// RTLD_NOLOAD makes dlopen find only what is already mapped, and RTLD_NODELETE marks it to stay;
// the returned handle is dropped on purpose, as nothing is ever closed.
void pinModulesLoadedSince(const std::set<std::string>& before) {
    std::set<std::string> now;
    dl_iterate_phdr(collectModule, &now);
    for (const std::string& name : now)
        if (!before.count(name)) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// Counts one more user of the display and initialises it for the first. The lock is held
// throughout, so a second thread can't see a count of zero halfway through and initialise again.
// Each success needs one releaseDisplay().
bool acquireDisplay(EGLDisplay dpy) {
    std::lock_guard<std::mutex> lock(displayMutex());
    std::map<EGLDisplay, int>& all = displayUsers();
    // Inserts a zero for a display not seen before, so a new display and an unused one look alike.
    int& users = all[dpy];
    if (users == 0) {
        std::set<std::string> before;
        dl_iterate_phdr(collectModule, &before);
        EGLint major = 0, minor = 0;
        if (!eglInitialize(dpy, &major, &minor)) {
            // Takes out the zero entry just inserted, so the map holds only displays that are in
            // use.
            all.erase(dpy);
            return false;
        }
        pinModulesLoadedSince(before);
    }
    ++users;
    return true;
}

// Gives back one acquireDisplay(). With two contexts on a display the count goes 2, 1, 0 and
// eglTerminate runs at the second call only. A display that isn't in the map is ignored.
void releaseDisplay(EGLDisplay dpy) {
    std::lock_guard<std::mutex> lock(displayMutex());
    std::map<EGLDisplay, int>& all = displayUsers();
    auto it = all.find(dpy);
    if (it == all.end()) return;
    if (--it->second == 0) {
        eglTerminate(dpy);
        all.erase(it);
    }
}

EGLDisplay platformDisplay(EGLenum platform, void* native) {
    using GetPlatformDisplayExt = EGLDisplay (*)(EGLenum, void*, const EGLint*);
    // Looked up once, at the first call. Without the entry point the result is EGL_NO_DISPLAY,
    // which createHeadless() treats as failure and createWindow() answers with plain
    // eglGetDisplay().
    static auto fn = reinterpret_cast<GetPlatformDisplayExt>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!fn) return EGL_NO_DISPLAY;
    return fn(platform, native, nullptr);
}

// eglGetError() also resets the error, so this must run straight after the failing call, before
// clean-up makes other EGL calls. The text reads like "eglInitialize failed (EGL error 0x3001)".
std::string eglErrorText(const char* what) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s failed (EGL error 0x%04x)", what,
                  static_cast<unsigned>(eglGetError()));
    return buf;
}

// A config with depth and stencil when there is one, else the plainest that renders GLES2.
EGLConfig chooseConfig(EGLDisplay dpy, EGLint surfaceBit) {
    // The sizes are minimums, not exact values. Only one config is asked for, so EGL's own sort
    // order decides which of the matches is taken.
    const EGLint withDepth[] = {EGL_SURFACE_TYPE, surfaceBit, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                EGL_RED_SIZE,     8,          EGL_GREEN_SIZE,      8,
                                EGL_BLUE_SIZE,    8,          EGL_ALPHA_SIZE,      8,
                                EGL_DEPTH_SIZE,   24,         EGL_STENCIL_SIZE,    8,
                                EGL_NONE};
    const EGLint plain[] = {EGL_SURFACE_TYPE,
                            surfaceBit,
                            EGL_RENDERABLE_TYPE,
                            EGL_OPENGL_ES2_BIT,
                            EGL_RED_SIZE,
                            8,
                            EGL_GREEN_SIZE,
                            8,
                            EGL_BLUE_SIZE,
                            8,
                            EGL_NONE};
    // A successful call can still match nothing, hence the test of count as well. Null means
    // neither list matched.
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglChooseConfig(dpy, withDepth, &config, 1, &count) && count > 0) return config;
    if (eglChooseConfig(dpy, plain, &config, 1, &count) && count > 0) return config;
    return nullptr;
}

// Xlib's default handler ends the process on any protocol error; a bad request of ours must
// only be reported.
int reportXError(Display* dpy, XErrorEvent* e) {
    char text[128] = "";
    XGetErrorText(dpy, e->error_code, text, sizeof text);
    std::fprintf(stderr, "EglContext: X11 error %d (%s), request %d\n", e->error_code, text, e->request_code);
    return 0;
}

}  // namespace

EglContext::EglContext() = default;
EglContext::~EglContext() {
    destroy();
}

// Records the message and prints it. createWindow() mostly sets m_error directly instead, because
// create() prints the reason as part of its fallback message.
void EglContext::fail(const std::string& what) {
    m_error = what;
    std::fprintf(stderr, "EglContext: %s\n", what.c_str());
}

bool EglContext::create(int width, int height, Mode mode, const char* title) {
    // An earlier context goes first, even if the new size is then refused.
    destroy();
    m_error.clear();
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        fail("bad surface size " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    if (mode == Mode::Window) {
        if (createWindow(width, height, title ? title : "")) return true;
        // Keeps the reason for the message below; destroy() then clears the half-built window, so
        // the headless attempt starts from nothing.
        std::string why = m_error;
        destroy();
        fail("no window (" + why + "); running headless");
        std::string note = m_error;
        if (!createHeadless(width, height)) return false;
        // The fallback counts as success but leaves the note in m_error, so a caller can't take a
        // non-empty error text for failure; the return value tells.
        m_error = note;
        return true;
    }
    return createHeadless(width, height);
}

// Expects m_display and m_surface to be set, with cfg the config that the surface was made from.
// It cleans up nothing on failure: the caller's path ends in destroy().
bool EglContext::createContext(void* cfg) {
    auto dpy = static_cast<EGLDisplay>(m_display);
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext ctx = eglCreateContext(dpy, static_cast<EGLConfig>(cfg), EGL_NO_CONTEXT, attribs);
    if (ctx == EGL_NO_CONTEXT) {
        fail(eglErrorText("eglCreateContext"));
        return false;
    }
    // Stored before makeCurrent(), which refuses a null context, and so that destroy() finds it if
    // binding fails.
    m_context = ctx;
    if (!makeCurrent()) return false;
    // Takes the size the surface really has, which may differ from the one requested. If the query
    // yields nothing, the zeros keep the requested size in place.
    EGLint w = 0, h = 0;
    eglQuerySurface(dpy, m_surface, EGL_WIDTH, &w);
    eglQuerySurface(dpy, m_surface, EGL_HEIGHT, &h);
    if (w > 0 && h > 0) {
        m_width = w;
        m_height = h;
    }
    glViewport(0, 0, m_width, m_height);
    return true;
}

bool EglContext::createHeadless(int width, int height) {
    EGLDisplay dpy = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY);
    if (dpy == EGL_NO_DISPLAY) {
        fail("no surfaceless EGL display (eglGetPlatformDisplayEXT)");
        return false;
    }
    if (!acquireDisplay(dpy)) {
        fail(eglErrorText("eglInitialize"));
        return false;
    }
    // Stored only after acquireDisplay() succeeded: destroy() releases any non-null m_display, and
    // setting it earlier would give back a use that was never counted.
    m_display = dpy;
    EGLConfig cfg = chooseConfig(dpy, EGL_PBUFFER_BIT);
    if (!cfg) {
        fail("no EGL config with a pbuffer and OpenGL ES 2");
        destroy();
        return false;
    }
    const EGLint pb[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(dpy, cfg, pb);
    if (surface == EGL_NO_SURFACE) {
        // The message is built before destroy(), whose EGL calls would overwrite the error code.
        fail(eglErrorText("eglCreatePbufferSurface"));
        destroy();
        return false;
    }
    m_surface = surface;
    m_width = width;
    m_height = height;
    if (!createContext(cfg)) {
        std::string why = m_error;
        destroy();
        m_error = why;
        return false;
    }
    return true;
}

// On failure it returns with whatever it has stored so far; create() then calls destroy() for the
// rest.
bool EglContext::createWindow(int width, int height, const char* title) {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        m_error = "DISPLAY is not set";
        return false;
    }
    // The X error handler is global to the process, so the static initialiser installs it once,
    // before the first connection is opened.
    static const bool handlerSet = (XSetErrorHandler(reportXError), true);
    (void)handlerSet;
    Display* x = XOpenDisplay(name);
    if (!x) {
        m_error = std::string("cannot open X display ") + name;
        return false;
    }
    // Owned from here on, so destroy() closes the connection if a later step fails.
    m_xdisplay = x;
    EGLDisplay dpy = platformDisplay(EGL_PLATFORM_X11_KHR, x);
    if (dpy == EGL_NO_DISPLAY) dpy = eglGetDisplay(reinterpret_cast<EGLNativeDisplayType>(x));
    if (dpy == EGL_NO_DISPLAY || !acquireDisplay(dpy)) {
        m_error = eglErrorText("EGL on the X display");
        return false;
    }
    m_display = dpy;
    EGLConfig cfg = chooseConfig(dpy, EGL_WINDOW_BIT);
    if (!cfg) {
        m_error = "no EGL config for an X11 window with OpenGL ES 2";
        return false;
    }
    // The window has to be made with the visual that belongs to the chosen config, or EGL can
    // refuse to create a surface on it. The id is looked up among the server's visuals; without a
    // match the window copies its parent's depth and visual.
    EGLint visualId = 0;
    eglGetConfigAttrib(dpy, cfg, EGL_NATIVE_VISUAL_ID, &visualId);
    XVisualInfo tmpl;
    std::memset(&tmpl, 0, sizeof tmpl);
    tmpl.visualid = static_cast<VisualID>(visualId);
    int nvis = 0;
    XVisualInfo* vis = XGetVisualInfo(x, VisualIDMask, &tmpl, &nvis);
    Window root = DefaultRootWindow(x);
    XSetWindowAttributes swa;
    std::memset(&swa, 0, sizeof swa);
    swa.event_mask = ExposureMask | StructureNotifyMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                     ButtonReleaseMask | PointerMotionMask | FocusChangeMask;
    unsigned long mask = CWEventMask;
    int depth = CopyFromParent;
    Visual* visual = CopyFromParent;
    if (vis && nvis > 0) {
        // A window whose visual differs from its parent's can't inherit the parent's colormap;
        // without one of its own the server would reject it with BadMatch.
        swa.colormap = XCreateColormap(x, root, vis->visual, AllocNone);
        mask |= CWColormap;
        depth = vis->depth;
        visual = vis->visual;
    }
    Window win = XCreateWindow(x, root, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                               depth, InputOutput, visual, mask, &swa);
    // Frees only the list returned by the lookup; the Visual it points to belongs to the
    // connection.
    if (vis) XFree(vis);
    if (!win) {
        m_error = "XCreateWindow failed";
        return false;
    }
    m_window = win;
    XStoreName(x, win, title);
    // Asks the window manager to send a message when the user closes the window, instead of
    // cutting the connection. pollEvents() compares that message with m_deleteAtom and reports
    // Close.
    Atom del = XInternAtom(x, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(x, win, &del, 1);
    m_deleteAtom = del;
    XMapWindow(x, win);
    XFlush(x);
    EGLSurface surface = eglCreateWindowSurface(dpy, cfg, static_cast<EGLNativeWindowType>(win), nullptr);
    if (surface == EGL_NO_SURFACE) {
        m_error = eglErrorText("eglCreateWindowSurface");
        return false;
    }
    m_surface = surface;
    m_width = width;
    m_height = height;
    return createContext(cfg);
}

// Tears down in reverse order of creation: context, surface, EGL display, window, X connection.
// The EGL display was made from the X connection, so it must be released while that is still open.
// Members are reset, so a second call does nothing; m_error is kept for the caller.
void EglContext::destroy() {
    auto dpy = static_cast<EGLDisplay>(m_display);
    if (dpy) {
        // Unbinds only if this context is the current one on the calling thread, so another
        // EglContext in use there stays bound.
        if (eglGetCurrentContext() == m_context && m_context)
            eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_context) eglDestroyContext(dpy, m_context);
        if (m_surface) eglDestroySurface(dpy, m_surface);
        releaseDisplay(dpy);
    }
    m_context = m_surface = m_display = nullptr;
    if (m_xdisplay) {
        auto* x = static_cast<Display*>(m_xdisplay);
        if (m_window) XDestroyWindow(x, m_window);
        XCloseDisplay(x);
    }
    m_xdisplay = nullptr;
    m_window = 0;
    m_mouseDown = false;
    m_width = m_height = 0;
}

bool EglContext::makeCurrent() {
    if (!m_display || !m_context) return false;
    if (!eglMakeCurrent(m_display, m_surface, m_surface, m_context)) {
        fail(eglErrorText("eglMakeCurrent"));
        return false;
    }
    return true;
}

// Returns false without setting m_error when there is nothing to present or the swap fails.
bool EglContext::swapBuffers() {
    if (!m_display || !m_surface) return false;
    if (!eglSwapBuffers(m_display, m_surface)) return false;
    // A window can be resized while it runs, so its size is read again; a pbuffer keeps its size.
    // Only the members change here, not the GL viewport.
    if (m_window) {
        EGLint w = 0, h = 0;
        eglQuerySurface(m_display, m_surface, EGL_WIDTH, &w);
        eglQuerySurface(m_display, m_surface, EGL_HEIGHT, &h);
        if (w > 0 && h > 0) {
            m_width = w;
            m_height = h;
        }
    }
    return true;
}

// Fills rgba with the current framebuffer, 4 bytes a pixel, top row first. The context must be
// current on this thread; on failure rgba is left empty. Draws still queued in VertexSubmit aren't
// in the picture unless the caller has flushed them.
bool EglContext::readPixels(std::vector<uint8_t>& rgba) const {
    rgba.clear();
    if (!m_context || eglGetCurrentContext() != m_context) return false;
    const size_t row = static_cast<size_t>(m_width) * 4;
    rgba.resize(row * static_cast<size_t>(m_height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (glGetError() != GL_NO_ERROR) {
        rgba.clear();
        return false;
    }
    // GL's rows run bottom-up; callers want them as an image is stored.
    std::vector<uint8_t> tmp(row);
    // Swaps rows from the outside in. With a height of 5, rows 0 and 4 and then 1 and 3 change
    // places, and the middle row 2 stays.
    for (int y = 0; y < m_height / 2; ++y) {
        uint8_t* a = rgba.data() + static_cast<size_t>(y) * row;
        uint8_t* b = rgba.data() + static_cast<size_t>(m_height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    return true;
}

// Failure shows only as an empty vector.
std::vector<uint8_t> EglContext::readPixels() const {
    std::vector<uint8_t> out;
    readPixels(out);
    return out;
}

bool EglContext::writePng(const std::string& path) const {
    std::vector<uint8_t> rgba;
    if (!readPixels(rgba)) return false;
    return writePngRgba(path, m_width, m_height, rgba.data(), static_cast<size_t>(m_width) * 4);
}

// pollEvents() passes the unshifted keysym. Keys outside this list become Other and are told apart
// by the raw keysym in the event.
Key EglContext::keyForKeysym(unsigned long keysym) {
    switch (keysym) {
        case XK_Escape:
        case XK_BackSpace:
            return Key::Back;
        case XK_F1:
        case XK_m:
        case XK_M:
            return Key::Menu;
        case XK_Left:
            return Key::Left;
        case XK_Right:
            return Key::Right;
        case XK_Up:
            return Key::Up;
        case XK_Down:
            return Key::Down;
        default:
            return Key::Other;
    }
}

// Drains the X queue without waiting and returns the events in order of arrival. Inside the
// switch, continue drops an event, while break lets it reach push_back.
std::vector<InputEvent> EglContext::pollEvents() {
    std::vector<InputEvent> out;
    if (!m_xdisplay || !m_window) return out;
    auto* x = static_cast<Display*>(m_xdisplay);
    while (XPending(x) > 0) {
        XEvent ev;
        XNextEvent(x, &ev);
        InputEvent rec;
        switch (ev.type) {
            case ButtonPress:
                if (ev.xbutton.button != Button1) continue;
                m_mouseDown = true;
                rec.type = InputEvent::Type::MouseDown;
                rec.x = static_cast<float>(ev.xbutton.x);
                rec.y = static_cast<float>(ev.xbutton.y);
                break;
            case ButtonRelease:
                // A release counts only after a press seen here, so MouseUp follows a MouseDown.
                if (ev.xbutton.button != Button1 || !m_mouseDown) continue;
                m_mouseDown = false;
                rec.type = InputEvent::Type::MouseUp;
                rec.x = static_cast<float>(ev.xbutton.x);
                rec.y = static_cast<float>(ev.xbutton.y);
                break;
            case MotionNotify:
                // A finger only moves while it touches: plain hovering is not a touch.
                if (!m_mouseDown) continue;
                rec.type = InputEvent::Type::MouseMove;
                rec.x = static_cast<float>(ev.xmotion.x);
                rec.y = static_cast<float>(ev.xmotion.y);
                break;
            case KeyPress:
            case KeyRelease: {
                // Auto-repeat shows as a release immediately followed by a press at the same time.
                if (ev.type == KeyRelease && XEventsQueued(x, QueuedAfterReading) > 0) {
                    // XPeekEvent would block on an empty queue, hence the count checked first.
                    // Dropping both halves of the pair means a held key gives one KeyDown, and one
                    // KeyUp when it is let go.
                    XEvent next;
                    XPeekEvent(x, &next);
                    if (next.type == KeyPress && next.xkey.time == ev.xkey.time &&
                        next.xkey.keycode == ev.xkey.keycode) {
                        XNextEvent(x, &next);
                        continue;
                    }
                }
                // Index 0 is the key without Shift, so press and release report the same keysym
                // whatever modifiers change in between.
                KeySym sym = XLookupKeysym(&ev.xkey, 0);
                rec.type = ev.type == KeyPress ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                rec.keysym = sym;
                rec.key = keyForKeysym(sym);
                // typedKeysym follows Shift and the like: Shift with the M key gives keysym XK_m
                // and typedKeysym XK_M. With Control or Alt held it keeps its default, as such a
                // press is a shortcut and not text.
                if (ev.type == KeyPress && !(ev.xkey.state & (ControlMask | Mod1Mask))) {
                    char chars[16];
                    KeySym typed = NoSymbol;
                    XLookupString(&ev.xkey, chars, sizeof chars, &typed, nullptr);
                    rec.typedKeysym = typed;
                }
                rec.x = static_cast<float>(ev.xkey.x);
                rec.y = static_cast<float>(ev.xkey.y);
                break;
            }
            case ConfigureNotify:
                // A resize yields no input record; it only updates the stored size.
                if (ev.xconfigure.width > 0 && ev.xconfigure.height > 0) {
                    m_width = ev.xconfigure.width;
                    m_height = ev.xconfigure.height;
                }
                continue;
            case FocusIn:
            case FocusOut:
                // Grabs and ungrabs also send focus events; only real changes pause the app.
                if (ev.xfocus.mode != NotifyNormal && ev.xfocus.mode != NotifyWhileGrabbed) continue;
                rec.type = ev.type == FocusIn ? InputEvent::Type::FocusGained : InputEvent::Type::FocusLost;
                break;
            case ClientMessage:
                if (static_cast<unsigned long>(ev.xclient.data.l[0]) != m_deleteAtom) continue;
                rec.type = InputEvent::Type::Close;
                break;
            case DestroyNotify:
                rec.type = InputEvent::Type::Close;
                break;
            default:
                continue;
        }
        out.push_back(rec);
    }
    return out;
}

// Takes rows top first, stride bytes apart, which may exceed the pixel data: a width of 10 needs
// at least 40. True is returned only once the finished file stands under path.
bool writePngRgba(const std::string& path, int width, int height, const uint8_t* rgba, size_t stride) {
    if (width <= 0 || height <= 0 || !rgba || stride < static_cast<size_t>(width) * 4) return false;
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(width);
    img.height = static_cast<png_uint_32>(height);
    img.format = PNG_FORMAT_RGBA;
    // Written beside and renamed over: two processes writing one picture at once (two clients
    // of one run) leave one whole file, never their blocks interleaved.
    static std::atomic<unsigned> serial{0};
    // The process id keeps processes apart and the serial keeps calls within one process apart, as
    // in "shot.png.part4711-0" and then "shot.png.part4711-1". Being in the same directory, the
    // file can be renamed without crossing file systems.
    const std::string part =
        path + ".part" + std::to_string(getpid()) + "-" + std::to_string(serial.fetch_add(1));
    const int ok =
        png_image_write_to_file(&img, part.c_str(), 0, rgba, static_cast<png_int_32>(stride), nullptr);
    if (!ok) {
        // The message lies inside img, so it is printed before img is freed.
        std::fprintf(stderr, "writePng %s: %s\n", path.c_str(), img.message);
        png_image_free(&img);
        std::remove(part.c_str());
        return false;
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "writePng %s: cannot replace the file\n", path.c_str());
        std::remove(part.c_str());
        return false;
    }
    return true;
}

}  // namespace gl
