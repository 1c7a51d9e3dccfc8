/*
 * Lets drawing go into a texture through a framebuffer object with an optional depth or stencil
 * buffer. begin() remembers the bound framebuffer and viewport and end() puts them back, so
 * drawing for the texture belongs between the two. Batched vertices are flushed at each switch,
 * since they would otherwise land in the wrong target. A failed init leaves the object empty, and
 * begin() then does nothing.
 */
#include "engine/RenderTexture.h"

#include <vector>

#include "engine/GLStateCache.h"
#include "engine/VertexSubmit.h"

namespace eng {

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    // Goes back to the previous framebuffer before this one is deleted.
    if (m_active) end();
    releaseGL(true);
}

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format,
                                     GLenum depthStencilFormat) {
    auto* rt = new RenderTexture();
    if (!rt->initWithWidthAndHeight(width, height, format, depthStencilFormat)) {
        rt->release();
        return nullptr;
    }
    // Not autoreleased: the caller owns the one reference.
    return rt;
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format,
                                           GLenum depthStencilFormat) {
    releaseGL(true);
    if (width <= 0 || height <= 0) return false;
    // Only these formats can be drawn into on GL ES 2.0.
    if (format != Texture2D::PixelFormat::RGBA8888 && format != Texture2D::PixelFormat::RGB565 &&
        format != Texture2D::PixelFormat::RGBA4444 && format != Texture2D::PixelFormat::RGB5A1 &&
        format != Texture2D::PixelFormat::RGB888)
        return false;

    // Uploaded once at creation: the texture starts transparent black.
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) *
                         Texture2D::bitsPerPixelForFormat(format) / 8;
    std::vector<unsigned char> zeros(bytes, 0);
    auto* texture = new Texture2D();
    if (!texture->initWithData(zeros.data(), zeros.size(), format, width, height)) {
        texture->release();
        return false;
    }

    // The binding is put back after the setup, so a target can be made while another is being
    // drawn into.
    GLint oldFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFbo);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getName(), 0);
    GLuint depth = 0;
    if (depthStencilFormat != 0) {
        // One renderbuffer serves both purposes: it is attached for depth, and the packed format
        // is attached a second time for stencil.
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, depthStencilFormat, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        // GL_DEPTH24_STENCIL8_OES
        if (depthStencilFormat == 0x88F0)
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFbo));
    // The new objects are still held only in locals, so they are deleted here and the members stay
    // empty.
    if (!complete) {
        if (depth) glDeleteRenderbuffers(1, &depth);
        glDeleteFramebuffers(1, &fbo);
        texture->release();
        return false;
    }
    m_texture = texture;
    m_fbo = fbo;
    m_depthStencil = depth;
    m_depthStencilFormat = depthStencilFormat;
    m_width = width;
    m_height = height;
    return true;
}

void RenderTexture::begin() {
    // A second begin() would save this framebuffer as the one to return to, and end() could then
    // not get back to the real one.
    if (!m_fbo || m_active) return;
    VertexSubmit::flushPending();
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_oldFbo);
    glGetIntegerv(GL_VIEWPORT, m_oldViewport);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    // Covers the whole texture; the projection is left as it is.
    glViewport(0, 0, m_width, m_height);
    m_active = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    // Without a framebuffer begin() does not activate, and clearing anyway would wipe whatever is
    // bound.
    if (m_active) clearNow(r, g, b, a);
}

void RenderTexture::end() {
    if (!m_active) return;
    VertexSubmit::flushPending();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_oldFbo));
    glViewport(m_oldViewport[0], m_oldViewport[1], m_oldViewport[2], m_oldViewport[3]);
    m_active = false;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // Between begin() and end() the clear happens in place and drawing goes on; otherwise the
    // target is bound just for the clear.
    if (m_active) {
        clearNow(r, g, b, a);
        return;
    }
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::clearNow(float r, float g, float b, float a) {
    // Vertices submitted earlier must be drawn before the clear, or they would appear on top of
    // it.
    VertexSubmit::flushPending();
    GLfloat old[4] = {0, 0, 0, 0};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, old);
    // A scissor left on would clip the clear.
    const bool scissor = GLStateCache::isScissorTestEnabled();
    // Switched through the state cache, so that its record stays in step with GL.
    if (scissor) GLStateCache::enableScissorTest(false);
    glClearColor(r, g, b, a);
    GLbitfield mask = GL_COLOR_BUFFER_BIT;
    if (m_depthStencil)
        mask |= GL_DEPTH_BUFFER_BIT | (m_depthStencilFormat == 0x88F0 ? GL_STENCIL_BUFFER_BIT : 0);
    glClear(mask);
    glClearColor(old[0], old[1], old[2], old[3]);
    if (scissor) GLStateCache::enableScissorTest(true);
}

void RenderTexture::releaseGL(bool deleteInGL) {
    // False stands for a lost context: the names went with it, and deleting them could hit new
    // objects with the same numbers.
    if (deleteInGL) {
        if (m_depthStencil) glDeleteRenderbuffers(1, &m_depthStencil);
        if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
    }
    if (m_texture) {
        // Others may still hold the texture (a texture cache entry): its GL name goes with its
        // last reference. Only a lost context forgets the name at once.
        if (!deleteInGL) m_texture->releaseGLTexture(false);
        m_texture->release();
    }
    // Zeroed members make begin() do nothing and allow another init on the same object.
    m_texture = nullptr;
    m_fbo = 0;
    m_depthStencil = 0;
    m_width = m_height = 0;
    m_active = false;
}

}  // namespace eng
