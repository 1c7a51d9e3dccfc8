/*
 * Limits how far the CPU runs ahead of the GPU by means of EGL fences. frameSubmitted looks up the
 * fence functions once, places a fence behind the current frame and waits on the one kept from the
 * call before. forgetContext resets that shared state, so the next call looks everything up again.
 */
#include "engine/FramePacer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <string_view>

namespace eng {
namespace FramePacer {
namespace {

constexpr EGLTimeKHR kWaitNanoseconds = 1000000000ull;  // a driver that hangs does not hang us

struct Fences {
    bool looked = false;
    PFNEGLCREATESYNCKHRPROC create = nullptr;
    PFNEGLCLIENTWAITSYNCKHRPROC wait = nullptr;
    PFNEGLDESTROYSYNCKHRPROC destroy = nullptr;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSyncKHR previous = EGL_NO_SYNC_KHR;
};
Fences g_fences;

bool lookUp(Fences& f) {
    // create doubles as the verdict: a failed lookup leaves it null, so later calls fall back
    // without asking EGL again.
    if (f.looked) return f.create != nullptr;
    f.looked = true;
    f.display = eglGetCurrentDisplay();
    if (f.display == EGL_NO_DISPLAY) return false;
    const char* extensions = eglQueryString(f.display, EGL_EXTENSIONS);
    const std::string_view list = extensions ? extensions : "";
    if (list.find("EGL_KHR_fence_sync") == std::string_view::npos) return false;
    f.create = reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR"));
    f.wait = reinterpret_cast<PFNEGLCLIENTWAITSYNCKHRPROC>(eglGetProcAddress("eglClientWaitSyncKHR"));
    f.destroy = reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(eglGetProcAddress("eglDestroySyncKHR"));
    if (!f.create || !f.wait || !f.destroy) f.create = nullptr;
    return f.create != nullptr;
}

}  // namespace

void frameSubmitted() {
    Fences& f = g_fences;
    if (!lookUp(f)) {
        // Without fences the frame is waited for whole: slower, but the memory stays bounded.
        if (f.display != EGL_NO_DISPLAY) glFinish();
        return;
    }
    const EGLSyncKHR now = f.create(f.display, EGL_SYNC_FENCE_KHR, nullptr);
    if (f.previous != EGL_NO_SYNC_KHR) {
        // The result is ignored: after one second the frame goes on either way. The flush bit
        // matters because a fence still sitting in an unflushed command buffer might not signal.
        f.wait(f.display, f.previous, EGL_SYNC_FLUSH_COMMANDS_BIT_KHR, kWaitNanoseconds);
        f.destroy(f.display, f.previous);
    }
    f.previous = now;
}

void forgetContext() {
    Fences& f = g_fences;
    // With another display current, or none, the handle is just dropped.
    if (f.previous != EGL_NO_SYNC_KHR && f.destroy && eglGetCurrentDisplay() == f.display)
        f.destroy(f.display, f.previous);
    g_fences = Fences{};
}

}  // namespace FramePacer
}  // namespace eng
