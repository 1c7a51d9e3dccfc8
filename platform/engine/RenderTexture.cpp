#include "engine/RenderTexture.h"

#include <vector>

#include "engine/Geometry.h"
#include "engine/MatrixStack.h"
#include "engine/Texture2D.h"

namespace eng {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* rt = new RenderTexture();
    if (!rt->initWithWidthAndHeight(width, height)) {
        rt->release();
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

RenderTexture::~RenderTexture() {
    if (m_active) end();
    if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
    safeRelease(m_texture);
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    if (width <= 0 || height <= 0 || m_texture) return false;
    std::vector<unsigned char> zero(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    auto* tex = new Texture2D();
    if (!tex->initWithData(zero.data(), zero.size(), Texture2D::PixelFormat::RGBA8888, width, height)) {
        tex->release();
        return false;
    }
    // What is drawn into it is blended as premultiplied colour.
    tex->setPremultipliedAlpha(true);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_oldFbo);
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex->getName(), 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_oldFbo));
    if (!complete) {
        glDeleteFramebuffers(1, &m_fbo);
        m_fbo = 0;
        tex->release();
        return false;
    }
    m_texture = tex;
    m_width = width;
    m_height = height;
    return true;
}

void RenderTexture::begin() {
    if (m_active || !m_fbo) return;
    m_active = true;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_oldFbo);
    glGetIntegerv(GL_VIEWPORT, m_oldViewport);
    MatrixStack* ms = MatrixStack::getInstance();
    ms->push(MatrixMode::Projection);
    ms->load(MatrixMode::Projection,
             Mat4::orthographic(0.f, static_cast<float>(m_width), 0.f, static_cast<float>(m_height), -1024.f, 1024.f));
    ms->push(MatrixMode::ModelView);
    ms->loadIdentity(MatrixMode::ModelView);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glViewport(0, 0, m_width, m_height);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (!m_active) return;
    GLfloat old[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, old);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(old[0], old[1], old[2], old[3]);
}

void RenderTexture::end() {
    if (!m_active) return;
    m_active = false;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_oldFbo));
    glViewport(m_oldViewport[0], m_oldViewport[1], m_oldViewport[2], m_oldViewport[3]);
    MatrixStack* ms = MatrixStack::getInstance();
    ms->pop(MatrixMode::ModelView);
    ms->pop(MatrixMode::Projection);
}

}  // namespace eng
