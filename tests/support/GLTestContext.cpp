/*
 * Wraps one drawing test in its own GL context. The constructor resets engine state that outlives
 * a context, the test draws, read() copies the frame into m_pixels, and pixel() looks values up in
 * that copy. Drawing done after read() is not seen by pixel() until the next read.
 */
#include "GLTestContext.h"

#include <GLES2/gl2.h>

#include <cstdio>

#include "engine/GLStateCache.h"
#include "engine/MatrixStack.h"
#include "engine/Ref.h"
#include "engine/ShaderCache.h"
#include "engine/TextureCache.h"
#include "engine/VertexSubmit.h"

namespace testsupport {

std::string toString(const RGBA& c) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "(%d, %d, %d, %d)", c.r, c.g, c.b, c.a);
    return buf;
}

GLTestContext::GLTestContext(int width, int height) {
    // Without a context the GL calls below have nothing to act on, so callers check ok() first.
    if (!m_ctx.create(width, height)) return;
    eng::GLStateCache::invalidateStateCache();
    eng::MatrixStack* ms = eng::MatrixStack::getInstance();
    ms->reset();
    ms->load(eng::MatrixMode::Projection,
             eng::Mat4::orthographic(0.f, static_cast<float>(width), 0.f, static_cast<float>(height), -1024.f,
                                     1024.f));
    ms->setMatrixMode(eng::MatrixMode::ModelView);
    clear(0.f, 0.f, 0.f, 1.f);
}

GLTestContext::~GLTestContext() {
    // Programs and textures die with this context: drop them while it is still current.
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    eng::TextureCache::destroyInstance();
    eng::ShaderCache::destroyInstance();
    eng::GLStateCache::invalidateStateCache();
}

void GLTestContext::clear(float r, float g, float b, float a) {
    // Pending geometry belongs to the frame before the clear; flushed later, it would land on the
    // cleared one.
    eng::VertexSubmit::flushPending();
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GLTestContext::read() {
    eng::VertexSubmit::flushPending();
    m_ctx.readPixels(m_pixels);
}

RGBA GLTestContext::pixel(int x, int y) const {
    // Points outside the frame, and lookups before the first read, give all zeros.
    if (x < 0 || y < 0 || x >= m_ctx.width() || y >= m_ctx.height() || m_pixels.empty()) return {};
    const uint8_t* p = m_pixels.data() + (static_cast<size_t>(y) * m_ctx.width() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

RGBA GLTestContext::readPixel(int x, int y) {
    read();
    return pixel(x, y);
}

}  // namespace testsupport
