#pragma once
// A texture to draw into: an RGBA8888 texture attached to a framebuffer object. Between
// begin() and end() everything drawn lands in the texture, under a projection of its own
// pixels (origin bottom left) and an identity model-view; end() puts the previous
// framebuffer, viewport and matrices back. Rows are stored bottom-up, as GL renders them.

#include <GLES2/gl2.h>

#include "engine/Ref.h"

namespace eng {

class Texture2D;

class RenderTexture : public Ref {
public:
    // Autoreleased; null when the size is bad or the framebuffer is not complete.
    static RenderTexture* create(int width, int height);

    RenderTexture() = default;
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    bool initWithWidthAndHeight(int width, int height);

    void begin();
    // Clears the texture (call between begin and end).
    void clear(float r, float g, float b, float a);
    void end();

    Texture2D* getTexture() const { return m_texture; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }

private:
    GLuint m_fbo = 0;
    GLint m_oldFbo = 0;
    GLint m_oldViewport[4] = {0, 0, 0, 0};
    Texture2D* m_texture = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_active = false;
};

}  // namespace eng
