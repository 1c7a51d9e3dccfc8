/*
 * Uploads pixel data as an OpenGL ES texture and keeps what is needed to measure and draw it.
 * initWithImage() and initWithPixels() prepare their data and go through initWithData(), which
 * checks it, uploads it and records format, sizes and texture coordinate limits. Sizes are kept in
 * pixels and turned into points when getContentSize() is asked. Uploads and parameter changes
 * flush queued drawing before they touch GL state. The shader program and the optional companion
 * alpha texture are held by reference and released in the destructor.
 */
#include "engine/Texture2D.h"

#include <cstring>
#include <vector>

#include "engine/Director.h"
#include "engine/EngineHooks.h"
#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/Image.h"
#include "engine/ShaderCache.h"
#include "engine/VertexSubmit.h"

namespace eng {
namespace {

float contentScale() {
    const float s = Director::getInstance()->getContentScaleFactor();
    // A scale of zero or less counts as 1, as callers divide by the result.
    return s > 0.f ? s : 1.f;
}

struct GLFormat {
    GLenum format;
    GLenum type;
};

GLFormat glFormatFor(Texture2D::PixelFormat f) {
    using PF = Texture2D::PixelFormat;
    switch (f) {
        case PF::RGBA8888:
            return {GL_RGBA, GL_UNSIGNED_BYTE};
        case PF::RGB888:
            return {GL_RGB, GL_UNSIGNED_BYTE};
        case PF::RGB565:
            return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
        case PF::RGBA4444:
            return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
        case PF::RGB5A1:
            return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
        case PF::A8:
            return {GL_ALPHA, GL_UNSIGNED_BYTE};
        case PF::I8:
            return {GL_LUMINANCE, GL_UNSIGNED_BYTE};
        case PF::AI88:
            return {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
    }
    return {GL_RGBA, GL_UNSIGNED_BYTE};
}

// RGBA8888 pixels into `format`, tightly packed.
std::vector<unsigned char> convertRgba(const unsigned char* src, size_t pixels,
                                       Texture2D::PixelFormat format) {
    using PF = Texture2D::PixelFormat;
    // Every format here takes whole bytes, so the division leaves no remainder.
    const size_t bpp = Texture2D::bitsPerPixelForFormat(format) / 8;
    std::vector<unsigned char> out(pixels * bpp);
    for (size_t i = 0; i < pixels; ++i) {
        const unsigned char* p = src + i * 4;
        unsigned char* d = out.data() + i * bpp;
        uint16_t v = 0;
        // Formats made of separate bytes write them and continue; the packed ones break with v
        // filled, for the shared copy below.
        switch (format) {
            case PF::RGBA8888:
                std::memcpy(d, p, 4);
                continue;
            case PF::RGB888:
                std::memcpy(d, p, 3);
                continue;
            case PF::A8:
                d[0] = p[3];
                continue;
            // The red channel alone serves as the brightness; green and blue are not read.
            case PF::I8:
                d[0] = p[0];
                continue;
            case PF::AI88:
                d[0] = p[0];
                d[1] = p[3];
                continue;
            case PF::RGB565:
                // Low bits are cut off, not rounded. Red 255, green 128, blue 0 becomes 31 << 11 |
                // 32 << 5 = 0xFC00.
                v = static_cast<uint16_t>((p[0] >> 3) << 11 | (p[1] >> 2) << 5 | p[2] >> 3);
                break;
            case PF::RGBA4444:
                v = static_cast<uint16_t>((p[0] >> 4) << 12 | (p[1] >> 4) << 8 | (p[2] >> 4) << 4 |
                                          p[3] >> 4);
                break;
            case PF::RGB5A1:
                // Alpha keeps only its top bit: 127 becomes 0 and 128 becomes 1.
                v = static_cast<uint16_t>((p[0] >> 3) << 11 | (p[1] >> 3) << 6 | (p[2] >> 3) << 1 |
                                          p[3] >> 7);
                break;
        }
        std::memcpy(d, &v, 2);  // GL reads packed shorts in the machine's byte order
    }
    return out;
}

}  // namespace

Texture2D::Texture2D() = default;

Texture2D::~Texture2D() {
    releaseGLTexture(true);
    if (m_alphaTexture) m_alphaTexture->release();
    if (m_program) m_program->release();
}

unsigned Texture2D::bitsPerPixelForFormat(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888:
            return 32;
        case PixelFormat::RGB888:
            return 24;
        case PixelFormat::RGB565:
        case PixelFormat::RGBA4444:
        case PixelFormat::RGB5A1:
        case PixelFormat::AI88:
            return 16;
        case PixelFormat::A8:
        case PixelFormat::I8:
            return 8;
    }
    return 32;
}

void Texture2D::releaseGLTexture(bool deleteInGL) {
    // With deleteInGL false the name is only forgotten, for a context that no longer exists.
    if (m_name && deleteInGL) GLStateCache::deleteTexture(m_name);
    // A zero name marks the texture as empty: drawInRect() and setTexParameters() then do nothing.
    // The recorded sizes and format stay.
    m_name = 0;
    // A lost context took the companion's name too: dropping the companion later must not
    // delete a name the new context has handed out again.
    if (!deleteInGL && m_alphaTexture) m_alphaTexture->releaseGLTexture(false);
}

bool Texture2D::initWithData(const void* data, size_t dataLen, PixelFormat format, int pixelsWide,
                             int pixelsHigh) {
    // The content fills the whole bitmap, so m_maxS and m_maxT come out as 1.
    return initWithData(data, dataLen, format, pixelsWide, pixelsHigh,
                        Size(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)));
}

bool Texture2D::initWithData(const void* data, size_t dataLen, PixelFormat format, int pixelsWide,
                             int pixelsHigh, const Size& contentSize) {
    // The old picture goes before any check, so a failed call leaves the texture empty rather than
    // unchanged.
    releaseGLTexture(true);
    if (!data || pixelsWide <= 0 || pixelsHigh <= 0) return false;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (maxSize <= 0) return false;  // no current context
    if (pixelsWide > maxSize || pixelsHigh > maxSize) return false;
    // A 100 by 50 RGB565 picture needs 100 * 50 * 16 / 8 = 10000 bytes. Longer data is accepted
    // and its tail ignored.
    const size_t need =
        static_cast<size_t>(pixelsWide) * static_cast<size_t>(pixelsHigh) * bitsPerPixelForFormat(format) / 8;
    if (dataLen < need) return false;

    // Queued quads go out before the texture binding changes under them.
    VertexSubmit::flushPending();
    // Rows are tightly packed. At GL's default alignment of 4, a 3-pixel RGB888 row of 9 bytes
    // would be read as 12 and the picture would skew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLuint name = 0;
    glGenTextures(1, &name);
    if (!name) return false;
    GLStateCache::bindTexture2D(name);
    // Clamped edges and no mipmaps: the only way GLES2 samples sizes that are no power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLFormat gf = glFormatFor(format);
    // Clears errors left by earlier calls, so that the check after the upload sees its own. The
    // count is bounded, so a context that keeps reporting errors cannot hang the loop.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    // GLES2 requires the internal format to equal the data format, hence gf.format twice.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(gf.format), pixelsWide, pixelsHigh, 0, gf.format,
                 gf.type, data);
    if (glGetError() != GL_NO_ERROR) {
        // The name has not reached m_name yet, so releaseGLTexture() would not find it; it has to
        // be deleted here.
        GLStateCache::deleteTexture(name);
        return false;
    }
    m_name = name;
    m_format = format;
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_contentSize = contentSize;
    // The share of the bitmap that holds content: 100 by 60 inside 128 by 64 gives 0.78125 and
    // 0.9375.
    m_maxS = contentSize.width / static_cast<float>(pixelsWide);
    m_maxT = contentSize.height / static_cast<float>(pixelsHigh);
    // Callers that know their data is premultiplied must set this after the call, as
    // initWithImage() and initWithPixels() do.
    m_premultiplied = false;
    // Matches the linear filters set above.
    m_alias = false;
    // A program chosen earlier survives a new upload.
    if (!m_program) setShaderProgram(ShaderCache::getInstance()->programForKey(kShader_PositionTextureColor));
    return true;
}

bool Texture2D::initWithImage(const Image& image, PixelFormat format) {
    if (!image.getData() || image.getWidth() <= 0 || image.getHeight() <= 0) return false;
    const size_t pixels = static_cast<size_t>(image.getWidth()) * static_cast<size_t>(image.getHeight());
    // The source is read as four bytes a pixel, and convertRgba() does no length check of its own.
    if (image.getDataLen() < pixels * 4) return false;
    bool ok;
    if (format == PixelFormat::RGBA8888) {
        ok = initWithData(image.getData(), image.getDataLen(), format, image.getWidth(), image.getHeight());
    } else {
        // May go out of scope after the call, since glTexImage2D copies the pixels.
        std::vector<unsigned char> converted = convertRgba(image.getData(), pixels, format);
        ok = initWithData(converted.data(), converted.size(), format, image.getWidth(), image.getHeight());
    }
    if (ok) m_premultiplied = image.isPremultipliedAlpha();
    return ok;
}

bool Texture2D::initWithPixels(const TexturePixels& pixels) {
    if (!initWithData(pixels.rows(), pixels.rowBytes(), pixels.format, pixels.width, pixels.height))
        return false;
    m_premultiplied = pixels.premultiplied;
    if (pixels.alpha.empty()) return true;
    // Starts with one reference, owned here. setAlphaTexture() adds the texture's own, so the
    // release below leaves the companion alive on success and destroys it on failure.
    auto* alpha = new Texture2D();
    const bool ok = alpha->initWithData(pixels.alpha.data(), pixels.alpha.size(), PixelFormat::I8,
                                        pixels.width, pixels.height);
    if (ok) setAlphaTexture(alpha);
    alpha->release();
    // Both uploads count as one: without its alpha, the colour part is given up too.
    if (!ok) releaseGLTexture(true);
    return ok;
}

Size Texture2D::getContentSize() const {
    const float scale = contentScale();
    // At a content scale of 2, 200 pixels are 100 points.
    return Size(m_contentSize.width / scale, m_contentSize.height / scale);
}

bool Texture2D::hasAlpha() const {
    // Looks at the pixel format alone; a companion alpha texture does not change the answer.
    switch (m_format) {
        case PixelFormat::RGB888:
        case PixelFormat::RGB565:
        case PixelFormat::I8:
            return false;
        default:
            return true;
    }
}

size_t Texture2D::getMemorySize() const {
    // A 256 by 256 RGBA8888 texture gives 262144 bytes; a companion texture is not included.
    return static_cast<size_t>(m_pixelsWide) * static_cast<size_t>(m_pixelsHigh) * bitsPerPixel() / 8;
}

void Texture2D::setTexParameters(GLenum minFilter, GLenum magFilter, GLenum wrapS, GLenum wrapT) {
    if (!m_name) return;
    // Queued quads of this texture are drawn with the filtering they were queued under.
    VertexSubmit::flushPending();
    GLStateCache::bindTexture2D(m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrapT));
    // Follows the magnifying filter only, whatever the minifying one is.
    m_alias = magFilter == GL_NEAREST;
}

void Texture2D::setAntiAliasTexParameters() {
    setTexParameters(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE);
}

void Texture2D::setAliasTexParameters() {
    setTexParameters(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE);
}

void Texture2D::setAlphaTexture(Texture2D* alpha) {
    // Holding itself as companion would be a reference cycle that never lets the texture go.
    if (alpha == m_alphaTexture || alpha == this) return;
    // Retained before the old one is released, because the old one may hold the last reference to
    // the new.
    if (alpha) alpha->retain();
    if (m_alphaTexture) m_alphaTexture->release();
    m_alphaTexture = alpha;
}

void Texture2D::setShaderProgram(GLProgram* program) {
    if (program == m_program) return;
    if (program) program->retain();
    if (m_program) m_program->release();
    m_program = program;
}

void Texture2D::drawAtPoint(const Point& point) {
    // In points, so the picture is drawn at its natural size with its lower-left corner at the
    // point.
    const Size size = getContentSize();
    drawInRect(Rect(point.x, point.y, size.width, size.height));
}

void Texture2D::drawInRect(const Rect& rect) {
    if (!m_name || !m_program) return;
    const GLfloat x0 = rect.origin.x, y0 = rect.origin.y;
    const GLfloat x1 = x0 + rect.size.width, y1 = y0 + rect.size.height;
    // A strip of bottom-left, bottom-right, top-left, top-right; row 0 of the data is the top.
    const GLfloat vertices[] = {x0, y0, 0.f, x1, y0, 0.f, x0, y1, 0.f, x1, y1, 0.f};
    // The upper limits are m_maxS and m_maxT rather than 1, so padding beyond the content is not
    // drawn.
    const GLfloat coords[] = {0.f, m_maxT, m_maxS, m_maxT, 0.f, 0.f, m_maxS, 0.f};
    const GLubyte white[] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    // Queued drawing goes out before this quad to keep the order on screen. No blend function is
    // set here.
    runPreDrawHook();
    m_program->use();
    m_program->setUniformsForBuiltins();
    GLStateCache::bindTexture2D(m_name);
    VertexSubmit::drawStreams(GL_TRIANGLE_STRIP, 4, {vertices, 3}, {white, 4, GL_UNSIGNED_BYTE, GL_TRUE},
                              {coords, 2});
}

}  // namespace eng
