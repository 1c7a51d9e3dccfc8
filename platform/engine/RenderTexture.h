#pragma once
// An off-screen drawing target: a texture with a framebuffer around it (and optionally a
// depth/stencil buffer). Between begin() and end() everything drawn lands in the texture; the
// viewport covers the whole texture and the current matrices stay as they are, so a target of
// the window's size receives the same picture the screen would.
//
//   auto* rt = new eng::RenderTexture();
//   if (rt->initWithWidthAndHeight(w, h, eng::Texture2D::PixelFormat::RGBA8888)) {
//       rt->beginWithClear(0, 0, 0, 1);
//       ... draw ...
//       rt->end();
//       draw with rt->getTexture();
//   }
//   rt->release();
//
// Main (GL) thread only. begin/end pairs do not nest within one target; different targets
// may nest (each end() restores what its begin() found).

#include <GLES2/gl2.h>

#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace eng {

class RenderTexture : public Ref {
public:
    RenderTexture();
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // `depthStencilFormat` 0 for none, or a renderbuffer format (GL_DEPTH_COMPONENT16, ...).
    // False when the texture or a complete framebuffer cannot be made (nothing is kept).
    bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format,
                                GLenum depthStencilFormat = 0);
    // A new target with one reference for the caller, or null.
    static RenderTexture* create(int width, int height, Texture2D::PixelFormat format,
                                 GLenum depthStencilFormat = 0);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Clears the whole texture (begin, clear, end when not active; just the clear inside).
    void clear(float r, float g, float b, float a);
    bool isActive() const { return m_active; }

    Texture2D* getTexture() const { return m_texture; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    GLuint getFramebuffer() const { return m_fbo; }

    // Frees the GL objects (false: the context is already gone, only forget them).
    void releaseGL(bool deleteInGL = true);

private:
    void clearNow(float r, float g, float b, float a);

    Texture2D* m_texture = nullptr;
    GLuint m_fbo = 0;
    GLuint m_depthStencil = 0;
    GLenum m_depthStencilFormat = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_active = false;
    GLint m_oldFbo = 0;
    GLint m_oldViewport[4] = {0, 0, 0, 0};
};

}  // namespace eng
