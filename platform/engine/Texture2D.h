#pragma once
// A GL texture with what drawing needs to know about it: its pixel size, the size of the
// content inside it (a texture may be larger than its picture), the largest s and t the
// content reaches, whether its colours are premultiplied by alpha, its filtering, and an
// optional alpha companion texture (for colour pages whose alpha is stored apart).

#include <GLES2/gl2.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {

class GLProgram;
class Image;
struct TexturePixels;

class Texture2D : public Ref {
public:
    enum class PixelFormat { RGBA8888, RGB888, RGB565, RGBA4444, RGB5A1, A8, I8, AI88 };

    Texture2D();
    ~Texture2D() override;
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // Uploads pixels of the given format, rows top-down and tightly packed. False (and no
    // texture) when the size is bad, larger than GL allows, or `dataLen` is too short. The
    // content size defaults to the pixel size.
    bool initWithData(const void* data, size_t dataLen, PixelFormat format, int pixelsWide, int pixelsHigh,
                      const Size& contentSize);
    bool initWithData(const void* data, size_t dataLen, PixelFormat format, int pixelsWide, int pixelsHigh);
    // From a decoded picture, converted to `format` (RGBA8888 keeps every bit).
    bool initWithImage(const Image& image, PixelFormat format = PixelFormat::RGBA8888);
    // From pixels decoded for upload (on any thread): the rows, their premultiplied flag and,
    // when given, a new alpha companion from the alpha page.
    bool initWithPixels(const TexturePixels& pixels);

    GLuint getName() const { return m_name; }
    PixelFormat getPixelFormat() const { return m_format; }
    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    // Content size in points (pixels divided by the director's content scale factor) and in pixels.
    Size getContentSize() const;
    const Size& getContentSizeInPixels() const { return m_contentSize; }
    float getMaxS() const { return m_maxS; }
    float getMaxT() const { return m_maxT; }
    void setMaxS(float s) { m_maxS = s; }
    void setMaxT(float t) { m_maxT = t; }
    bool hasPremultipliedAlpha() const { return m_premultiplied; }
    void setPremultipliedAlpha(bool on) { m_premultiplied = on; }
    bool hasAlpha() const;
    unsigned bitsPerPixel() const { return bitsPerPixelForFormat(m_format); }
    // Bytes the pixels take on the GPU.
    size_t getMemorySize() const;

    // Filtering and wrapping. Anti-alias is linear filtering, alias nearest; both clamp.
    void setTexParameters(GLenum minFilter, GLenum magFilter, GLenum wrapS, GLenum wrapT);
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    bool isAliasTexParameters() const { return m_alias; }

    // The alpha companion drawn on texture unit 1 (retained); null when the texture has none.
    Texture2D* getAlphaTexture() const { return m_alphaTexture; }
    void setAlphaTexture(Texture2D* alpha);

    // The program drawAtPoint/drawInRect use ("ShaderPositionTextureColor" by default).
    GLProgram* getShaderProgram() const { return m_program; }
    void setShaderProgram(GLProgram* program);
    // Draws the content at once with its lower-left corner at `point` / filling `rect`, under
    // the current matrices, in white.
    void drawAtPoint(const Point& point);
    void drawInRect(const Rect& rect);

    // Deletes the GL texture (also used when the context went away: pass false not to call GL).
    void releaseGLTexture(bool deleteInGL = true);

    static unsigned bitsPerPixelForFormat(PixelFormat format);

private:
    GLuint m_name = 0;
    PixelFormat m_format = PixelFormat::RGBA8888;
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    Size m_contentSize;
    float m_maxS = 0.f;
    float m_maxT = 0.f;
    bool m_premultiplied = false;
    bool m_alias = false;
    Texture2D* m_alphaTexture = nullptr;
    GLProgram* m_program = nullptr;
};

// A picture decoded into a format the GL takes as it is, made without GL (a loading thread
// may decode it) and uploaded later with Texture2D::initWithPixels. The rows, top-down and
// tightly packed, start at `offset` in `bytes`, so that a decoded container need not be
// copied to drop its header. `alpha` is the one-byte alpha page of a colour page whose alpha
// is stored apart, or empty.
struct TexturePixels {
    std::vector<unsigned char> bytes;
    size_t offset = 0;
    Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888;
    int width = 0;
    int height = 0;
    bool premultiplied = false;
    std::vector<unsigned char> alpha;

    const unsigned char* rows() const { return bytes.size() > offset ? bytes.data() + offset : nullptr; }
    size_t rowBytes() const { return bytes.size() > offset ? bytes.size() - offset : 0; }
    // What the upload will take on the GPU, colour and alpha pages together.
    size_t uploadSize() const {
        return static_cast<size_t>(width) * static_cast<size_t>(height) *
                   Texture2D::bitsPerPixelForFormat(format) / 8 +
               alpha.size();
    }
};

}  // namespace eng
