/*
 * Shows a rectangle of a texture as a quad of four corners. The setters keep m_quad current:
 * setTextureRect derives content size, offset, corners and texture coordinates, and updateColor
 * fills the vertex colours, so draw only has to copy the quad, place it and submit it. The sprite
 * holds references to its texture and program until it dies or they are replaced. A change of
 * texture picks blending and colour mode anew from the texture's alpha format, overriding an
 * earlier setOpacityModifyRGB.
 */
#include "engine/Sprite.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/Director.h"
#include "engine/EngineHooks.h"
#include "engine/GLProgram.h"
#include "engine/MatrixStack.h"
#include "engine/ShaderCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/VertexSubmit.h"

namespace eng {
namespace {

// Runs one of the init methods on a new sprite. On success the creating reference passes to the
// autorelease pool, so a caller that keeps the sprite must retain it; on failure the sprite is
// released and the result is null.
template <typename Init>
Sprite* makeSprite(Init&& init) {
    auto* sprite = new Sprite();
    if (init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    sprite->release();
    return nullptr;
}

// Two triangles sharing the edge between corners 1 and 2. They run along it in opposite
// directions, so both wind the same way.
const GLushort kQuadIndices[6] = {0, 1, 2, 3, 2, 1};

}  // namespace

Sprite* Sprite::create() {
    return makeSprite([](Sprite* s) { return s->init(); });
}
Sprite* Sprite::create(const std::string& file) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(file); });
}
Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(file, rect); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite::Sprite() = default;

Sprite::~Sprite() {
    safeRelease(m_texture);
    safeRelease(m_program);
}

// A sprite with no texture and an empty rect, which draws nothing. A later setTexture does not
// size it; setTextureRect must follow.
bool Sprite::init() {
    return initWithTexture(nullptr, Rect::ZERO, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // Null is refused here but accepted by the overload with a rect, which init() relies on.
    if (!texture) return false;
    const Size size = texture->getContentSize();
    return initWithTexture(texture, Rect(0.f, 0.f, size.width, size.height), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    m_flipX = m_flipY = false;
    // Flips and offset are cleared before setTextureRect below reads them.
    m_unflippedOffsetFromCenter = Point();
    setAnchorPoint(Point(0.5f, 0.5f));
    m_quad = V3F_C4B_T2F_Quad();
    setShaderProgram(ShaderCache::getInstance()->programForKey(kShader_PositionTextureColor));
    safeRelease(m_texture);
    setTexture(texture);
    // setTexture returns early when the texture is unchanged, as with null on a new sprite, so
    // this call is what makes sure the zeroed quad gets its colours.
    updateBlendFunc();
    setTextureRect(rect, rotated, Size(std::fabs(rect.size.width), std::fabs(rect.size.height)));
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    const bool ok = initWithTexture(texture);
    texture->release();  // the sprite holds its own reference now
    return ok;
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    const bool ok = initWithTexture(texture, rect, false);
    // Gives up the reference from addImage whether or not the init succeeded.
    texture->release();
    return ok;
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == m_texture) return;
    // Retained before the old texture is released, in case that one held the last reference to the
    // new.
    safeRetain(texture);
    safeRelease(m_texture);
    m_texture = texture;
    updateBlendFunc();
    // The coordinates are fractions of the texture's size, so the same rect must be worked out
    // again. Content size and corners stay as they are.
    setTextureCoords(m_rect);
}

void Sprite::setShaderProgram(GLProgram* program) {
    if (program == m_program) return;
    safeRetain(program);
    safeRelease(m_program);
    m_program = program;
}

void Sprite::setTextureRect(const Rect& rect) {
    // Also clears an earlier rotated state and takes the rect as untrimmed.
    setTextureRect(rect, false, Size(std::fabs(rect.size.width), std::fabs(rect.size.height)));
}

// rect is the trimmed picture in points, with width and height as seen upright even when it is
// stored rotated. untrimmedSize becomes the content size, so trimming does not shift the anchor.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    // Stored before setTextureCoords, which reads the flag.
    m_rectRotated = rotated;
    m_rect = rect;
    setContentSize(Size(std::fabs(untrimmedSize.width), std::fabs(untrimmedSize.height)));
    setTextureCoords(rect);

    Point relative = m_unflippedOffsetFromCenter;
    if (m_flipX) relative.x = -relative.x;
    if (m_flipY) relative.y = -relative.y;
    const float w = std::fabs(rect.size.width);
    const float h = std::fabs(rect.size.height);
    // Centres the trimmed picture in the content, then shifts it. With content 100 wide, a picture
    // of 60 and an offset of 5, it starts at 5 + 20 = 25; flipped, at -5 + 20 = 15, which leaves
    // the 25 on the right.
    m_offsetPosition.x = relative.x + (m_contentSize.width - w) / 2.f;
    m_offsetPosition.y = relative.y + (m_contentSize.height - h) / 2.f;
    m_vertexRect = Rect(m_offsetPosition.x, m_offsetPosition.y, w, h);
    updateQuadVertices();
}

// Moves the corners only; content size and texture coordinates stay. The next setTextureRect, and
// so a flip or a new offset, overwrites it.
void Sprite::setVertexRect(const Rect& rect) {
    m_vertexRect = rect;
    updateQuadVertices();
}

void Sprite::setOffsetFromCenter(const Point& offset) {
    m_unflippedOffsetFromCenter = offset;
    // Passing the current content size back keeps it unchanged while the offset is applied.
    setTextureRect(m_rect, m_rectRotated, m_contentSize);
}

void Sprite::updateQuadVertices() {
    const float x1 = m_vertexRect.origin.x;
    const float y1 = m_vertexRect.origin.y;
    const float x2 = x1 + m_vertexRect.size.width;
    const float y2 = y1 + m_vertexRect.size.height;
    m_quad.bl.vertices = {x1, y1, 0.f};
    m_quad.br.vertices = {x2, y1, 0.f};
    m_quad.tl.vertices = {x1, y2, 0.f};
    m_quad.tr.vertices = {x2, y2, 0.f};
}

void Sprite::setTextureCoords(const Rect& rectInPoints) {
    // Without a texture of real size there is nothing to divide by; the old coordinates stay until
    // setTexture or setTextureRect comes here again.
    if (!m_texture || m_texture->getPixelsWide() <= 0 || m_texture->getPixelsHigh() <= 0) return;
    const float scale = Director::getInstance()->getContentScaleFactor() > 0.f
                            ? Director::getInstance()->getContentScaleFactor()
                            : 1.f;
    const float x = rectInPoints.origin.x * scale, y = rectInPoints.origin.y * scale;
    const float w = rectInPoints.size.width * scale, h = rectInPoints.size.height * scale;
    const float atlasW = static_cast<float>(m_texture->getPixelsWide());
    const float atlasH = static_cast<float>(m_texture->getPixelsHigh());
    // Texture space has its origin at the top left of the stored picture; a negative extent
    // simply runs the coordinates backwards, which mirrors the picture.
    if (m_rectRotated) {
        // Stored turned 90 degrees clockwise: the frame's top edge runs down the right side.
        float left = x / atlasW, right = (x + h) / atlasW;
        // The stored area is h wide and w tall. A 60 by 40 frame at the origin of a 128 by 128
        // texture, at scale 1, spans 40/128 = 0.3125 across and 60/128 = 0.46875 down.
        float top = y / atlasH, bottom = (y + w) / atlasH;
        // The sprite's x axis runs along the texture's vertical here, so a horizontal flip swaps
        // top and bottom.
        if (m_flipX) std::swap(top, bottom);
        if (m_flipY) std::swap(left, right);
        m_quad.bl.texCoords = {left, top};
        m_quad.br.texCoords = {left, bottom};
        m_quad.tl.texCoords = {right, top};
        m_quad.tr.texCoords = {right, bottom};
    } else {
        float left = x / atlasW, right = (x + w) / atlasW;
        float top = y / atlasH, bottom = (y + h) / atlasH;
        if (m_flipX) std::swap(left, right);
        if (m_flipY) std::swap(top, bottom);
        // Vertex y grows upwards and texture y downwards, so the lower corners take the bottom
        // coordinate.
        m_quad.bl.texCoords = {left, bottom};
        m_quad.br.texCoords = {right, bottom};
        m_quad.tl.texCoords = {left, top};
        m_quad.tr.texCoords = {right, top};
    }
}

void Sprite::setFlipX(bool flip) {
    if (flip == m_flipX) return;
    m_flipX = flip;
    // The whole rect is redone, not just the coordinates, because a flip also mirrors the trim
    // offset.
    setTextureRect(m_rect, m_rectRotated, m_contentSize);
}

void Sprite::setFlipY(bool flip) {
    if (flip == m_flipY) return;
    m_flipY = flip;
    setTextureRect(m_rect, m_rectRotated, m_contentSize);
}

void Sprite::updateBlendFunc() {
    // Premultiplied texels already contain their alpha, so the vertex colour must be scaled by
    // opacity too, or a fading sprite would stay too bright. No texture counts as not
    // premultiplied.
    if (m_texture && m_texture->hasPremultipliedAlpha()) {
        m_blendFunc = kBlendFuncAlphaPremultiplied;
        m_opacityModifyRGB = true;
    } else {
        m_blendFunc = kBlendFuncAlphaNonPremultiplied;
        m_opacityModifyRGB = false;
    }
    updateColor();
}

void Sprite::setOpacityModifyRGB(bool modify) {
    if (modify == m_opacityModifyRGB) return;
    m_opacityModifyRGB = modify;
    updateColor();
}

void Sprite::updateColor() {
    const uint8_t opacity = m_displayedOpacity;
    Color4B c(m_displayedColor.r, m_displayedColor.g, m_displayedColor.b, opacity);
    if (m_opacityModifyRGB) {
        // Integer arithmetic that rounds down: red 200 at opacity 128 gives 25600 / 255 = 100.
        // Opacity 255 leaves the colour unchanged.
        c.r = static_cast<uint8_t>(c.r * opacity / 255);
        c.g = static_cast<uint8_t>(c.g * opacity / 255);
        c.b = static_cast<uint8_t>(c.b * opacity / 255);
    }
    m_quad.bl.colors = m_quad.br.colors = m_quad.tl.colors = m_quad.tr.colors = c;
}

void Sprite::draw() {
    // Leaves before the hook and any GL call when there is no texture, no GL name or no linked
    // program.
    if (!m_texture || !m_texture->getName() || !m_program || !m_program->isLinked()) return;
    runPreDrawHook();
    // Uniforms go to the program in use, so this precedes the setUniform calls below.
    m_program->use();
    MatrixStack* ms = MatrixStack::getInstance();
    // Corners placed here and the projection alone as MVP: sprites drawn one after another
    // with one texture and blending then go out in one draw.
    const bool placed = m_program->placesByMVPOnly();
    // A copy, since m_quad must stay in local coordinates; transforming it in place would add up
    // from frame to frame.
    V3F_C4B_T2F_Quad quad = m_quad;
    if (placed) {
        const Mat4& mv = ms->getModelView();
        for (V3F_C4B_T2F* v : {&quad.tl, &quad.bl, &quad.tr, &quad.br})
            mv.transformPoint(v->vertices.x, v->vertices.y, v->vertices.z, &v->vertices.x, &v->vertices.y,
                              &v->vertices.z);
        // The model-view is already in the corners, so the matrix is the same for every sprite
        // under one projection. Other programs get local corners and their full set of uniforms.
        m_program->setUniformMVP(ms->getProjection().m);
    } else {
        m_program->setUniformsForBuiltins();
    }
    GLStateCache::setBlending(m_blendFunc);
    GLStateCache::bindTexture2D(m_texture->getName());
    // A separate alpha picture goes on unit 1, beside the colour texture. Without one, unit 1 is
    // not changed.
    if (Texture2D* alpha = m_texture->getAlphaTexture()) GLStateCache::bindTexture2DN(1, alpha->getName());
    VertexSubmit::drawTexturedIndexed(&quad, kQuadIndices, 6);
}

}  // namespace eng
