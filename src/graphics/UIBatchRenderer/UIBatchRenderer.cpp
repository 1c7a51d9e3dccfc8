/*
 * Collects textured quads for the user interface and draws them together, one indexed draw for
 * each run that shares a texture and a program. The draw calls make room, work out corners and
 * texture coordinates, and pass them to store, which transforms and tints them into the quad
 * array. Changing the texture or program draws the queue first, so both must be set before the
 * quads that use them. Text held back by the bitmap font shares the screen with these quads, so
 * store and flush also decide when that text is drawn.
 */
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/MatrixStack.h"
#include "engine/ShaderCache.h"
#include "engine/Texture2D.h"
#include "engine/VertexSubmit.h"
#include "graphics/BitmapFont.h"
#include "graphics/QuadIndices.h"

namespace {

[[noreturn]] void allocationFailed(const char* what) {
    std::fprintf(stderr, "UI/UIBatchRenderer: allocation of %s failed\n", what);
    std::abort();
}

// The shift divides by 256: 255 at alpha 128 gives 127, 255 at alpha 255 gives 254, and alpha 0
// gives 0.
uint8_t premultiply(uint8_t c, uint8_t a) {
    return static_cast<uint8_t>((static_cast<unsigned>(c) * a) >> 8);
}

}  // namespace

// Built on the first call and destroyed at process exit; the arrays can also be made later, by the
// first quad that finds them missing.
UIBatchRenderer* UIBatchRenderer::instance() {
    static UIBatchRenderer batcher;
    return &batcher;
}

UIBatchRenderer::~UIBatchRenderer() {
    // Only the memory: the GL objects may be gone with the context at process end.
    std::free(m_pQuads);
    std::free(m_pIndices);
}

// Can be called again: it drops the queued quads undrawn and starts over with fresh arrays at the
// initial capacity, but keeps the current texture.
void UIBatchRenderer::initilize() {
    eng::GLProgram* program =
        eng::ShaderCache::getInstance()->programForKey(eng::kShader_PositionTextureColor);
    // Retained before the old one is released, since both may be the same program. A null result
    // is allowed here, because flushQuads looks the program up again.
    if (program) program->retain();
    if (m_pProgram) m_pProgram->release();
    m_pProgram = program;
    m_uTotalQuads = 0;
    m_uCapacity = kInitialCapacity;
    m_blendSrc = GL_ONE;
    m_blendDst = GL_ONE_MINUS_SRC_ALPHA;
    std::free(m_pQuads);
    std::free(m_pIndices);
    m_pQuads = static_cast<eng::V3F_C4B_T2F_Quad*>(std::calloc(m_uCapacity, sizeof(eng::V3F_C4B_T2F_Quad)));
    if (!m_pQuads) allocationFailed("m_pQuads");
    m_pIndices = static_cast<uint16_t*>(std::calloc(m_uCapacity * 6, sizeof(uint16_t)));
    if (!m_pIndices) allocationFailed("m_pIndices");
    setupIndices();
}

// Drops queued quads without drawing them and gives back the texture and program references. The
// pointers are nulled so that a second call does nothing harmful and a later draw call allocates
// the arrays anew through growForAppend.
void UIBatchRenderer::unintilize() {
    std::free(m_pQuads);
    std::free(m_pIndices);
    m_pQuads = nullptr;
    m_pIndices = nullptr;
    if (m_pTexture) m_pTexture->release();
    m_pTexture = nullptr;
    if (m_pProgram) m_pProgram->release();
    m_pProgram = nullptr;
    m_uTotalQuads = 0;
    m_uCapacity = kInitialCapacity;
}

void UIBatchRenderer::setShader(eng::GLProgram* program) {
    if (!program || program == m_pProgram) return;
    // The queued quads were meant for the old program, so they are drawn before it is replaced.
    flushQuads();
    if (m_pProgram) m_pProgram->release();
    m_pProgram = program;
    m_pProgram->retain();
}

void UIBatchRenderer::setTexture(eng::Texture2D* texture) {
    if (texture == m_pTexture) return;
    if (m_pTexture) {
        m_blendSrc = m_pTexture->hasPremultipliedAlpha() ? GL_ONE : GL_SRC_ALPHA;
        m_blendDst = GL_ONE_MINUS_SRC_ALPHA;
    }
    // Has to run while m_pTexture is still the old texture, because the queued quads are drawn
    // with whatever that member holds. Setting the same texture again returned above, which keeps
    // the batch growing.
    flushQuads();
    if (texture) texture->retain();
    if (m_pTexture) m_pTexture->release();
    m_pTexture = texture;
}

// The indices depend on the slots and not on the quads in them, so they are written once for the
// whole capacity and again only when the arrays are reallocated.
void UIBatchRenderer::setupIndices() {
    if (!m_pIndices) return;
    fillQuadIndices(m_pIndices, m_uCapacity);
}

void UIBatchRenderer::resizeCapicity(unsigned capacity) {
    // The array is tested too: after unintilize the capacity is already the initial one, but there
    // is no memory behind it.
    if (capacity == m_uCapacity && m_pQuads) return;
    // 16-bit indices reach 16384 quads; past that a flush must come first.
    if (capacity > 16384) capacity = 16384;
    // A realloc to size 0 may return null, which would be taken for a failed allocation below.
    if (capacity == 0) capacity = 1;
    // Shrinking below the queued count drops the last quads.
    if (m_uTotalQuads > capacity) m_uTotalQuads = capacity;
    auto* quads =
        static_cast<eng::V3F_C4B_T2F_Quad*>(std::realloc(m_pQuads, capacity * sizeof(eng::V3F_C4B_T2F_Quad)));
    if (!quads) allocationFailed("tmpQuads");
    // Stored at once, because realloc may have moved the block and freed the old one.
    m_pQuads = quads;
    auto* indices = static_cast<uint16_t*>(std::realloc(m_pIndices, capacity * 6 * sizeof(uint16_t)));
    if (!indices) allocationFailed("tmpIndices");
    m_pIndices = indices;
    m_uCapacity = capacity;
    setupIndices();
}

// Must run before each store, which aborts when there is no free slot. It acts one quad early:
// with a capacity of 16 and 15 quads queued, it grows to 17 * 4 / 3 = 22. The added 1 matters for
// tiny capacities, since 1 * 4 / 3 would stay 1 and never grow.
void UIBatchRenderer::growForAppend() {
    if (!m_pQuads || !m_pIndices) resizeCapicity(m_uCapacity);
    if (m_uTotalQuads + 1 >= m_uCapacity) {
        if (m_uCapacity >= 16384) {
            flushQuads();  // the index type's limit: draw what we have rather than overflow
        } else {
            resizeCapicity((m_uCapacity + 1) * 4 / 3);
        }
    }
}

// Transforms the corners here, on the CPU, so that quads queued under different model-view
// matrices can share one draw.
void UIBatchRenderer::store(const eng::Vertex3F& tl, const eng::Vertex3F& bl, const eng::Vertex3F& tr,
                            const eng::Vertex3F& br, const eng::Tex2F& uvTL, const eng::Tex2F& uvBL,
                            const eng::Tex2F& uvTR, const eng::Tex2F& uvBR, const eng::Color4B& color) {
    const float* m = eng::MatrixStack::getInstance()->getModelView().m;
    auto xf = [m](const eng::Vertex3F& p) {
        // The matrix is column-major, with the translation in m[12] to m[14].
        return eng::Vertex3F{m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                             m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                             m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    };
    const eng::Vertex3F corners[4] = {xf(tl), xf(bl), xf(tr), xf(br)};
    // Held text this quad could cover goes out first; text it cannot touch waits on.
    BitmapFont* font = BitmapFont::Singleton;
    if (font && font->HasHeldText() &&
        font->HeldTextTouches(eng::MatrixStack::getInstance()->getProjection(), corners, 4))
        font->DrawHeldText();
    const eng::Color4B c(premultiply(color.r, color.a), premultiply(color.g, color.a),
                         premultiply(color.b, color.a), color.a);
    // Last guard before writing past the array; growForAppend in the callers keeps it from being
    // reached.
    if (m_uTotalQuads >= m_uCapacity) {
        std::fprintf(stderr, "UI/UIBatchRenderer: m_uTotalQuads <= m_uCapacity failed\n");
        std::abort();
    }
    ++m_uTotalQuads;
    eng::V3F_C4B_T2F_Quad& q = m_pQuads[m_uTotalQuads - 1];
    q.tl = {corners[0], c, uvTL};
    q.bl = {corners[1], c, uvBL};
    q.tr = {corners[2], c, uvTR};
    q.br = {corners[3], c, uvBR};
}

// Draws the source rectangle (sx, sy, sw, sh) of a tw by th texture with its bottom-left corner at
// (x, y), turned about that corner by angle in radians. At a quarter turn s is 1 and k is 0, so
// the bottom-right corner lands at (x, y + w) and the top-left at (x - h, y).
void UIBatchRenderer::drawImage(int sx, int sy, int sw, int sh, int tw, int th, int x, int y, int w, int h,
                                const eng::Color4B& color, float angle) {
    growForAppend();
    const float s = angle == 0.f ? 0.f : std::sin(angle), k = angle == 0.f ? 1.f : std::cos(angle);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const eng::Vertex3F bl{fx, fy, 0.f};
    const eng::Vertex3F br{fx + fw * k, fy + fw * s, 0.f};
    const eng::Vertex3F tl{fx - fh * s, fy + fh * k, 0.f};
    const eng::Vertex3F tr{fx + fw * k - fh * s, fy + fw * s + fh * k, 0.f};
    // Half-texel inset so that linear filtering never reaches a neighbouring frame.
    const float ftw = static_cast<float>(2 * tw), fth = static_cast<float>(2 * th);
    // For sx 0, sw 32 and tw 64 this gives 1/128 and 63/128, the centres of texels 0 and 31. The
    // doubled sizes keep the half texel in whole numbers until the division.
    const float uL = static_cast<float>(2 * sx + 1) / ftw;
    const float uR = uL + static_cast<float>(2 * sw - 2) / ftw;
    const float vT = static_cast<float>(2 * sy + 1) / fth;
    const float vB = vT + static_cast<float>(2 * sh - 2) / fth;
    store(tl, bl, tr, br, {uL, vT}, {uL, vB}, {uR, vT}, {uR, vB}, color);
}

// Mirrors the image left to right: the texture coordinates stay as in drawImage, while the left
// and right corners trade places. It takes no angle.
void UIBatchRenderer::drawImage_Reverse(int sx, int sy, int sw, int sh, int tw, int th, int x, int y, int w,
                                        int h, const eng::Color4B& color) {
    growForAppend();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float ftw = static_cast<float>(2 * tw), fth = static_cast<float>(2 * th);
    const float uL = static_cast<float>(2 * sx + 1) / ftw;
    const float uR = uL + static_cast<float>(2 * sw - 2) / ftw;
    const float vT = static_cast<float>(2 * sy + 1) / fth;
    const float vB = vT + static_cast<float>(2 * sh - 2) / fth;
    store({fx + fw, fy + fh, 0.f}, {fx + fw, fy, 0.f}, {fx, fy + fh, 0.f}, {fx, fy, 0.f}, {uL, vT}, {uL, vB},
          {uR, vT}, {uR, vB}, color);
}

// Stretches a texture band along the segment from (x1, y1) to (x2, y2). The start edge gets ub and
// the end edge ua, and the coordinates are used as given, without an inset. The two unnamed
// parameters have no effect.
void UIBatchRenderer::drawImage2(float ua, float va, float ub, float vb, int width, int height, int, int,
                                 int x1, int y1, int x2, int y2, const eng::Color4B& color) {
    growForAppend();
    // The segment turned by a quarter, which is its normal. From (0, 0) to (10, 0) the unit normal
    // is (0, -1), and a height of 4 puts the band's edges at y -2 and 2.
    const float dx = static_cast<float>(y2 - y1), dy = static_cast<float>(x1 - x2);
    const float len = std::sqrt(dx * dx + dy * dy);
    // A segment of no length has no normal: the band collapses to its point.
    const float nx = len > 0.f ? dx / len : 0.f, ny = len > 0.f ? dy / len : 0.f;
    // Width scales the x part of the offset and height the y part, so the band is evenly thick at
    // every slope only when the two are equal.
    const float hx = nx * static_cast<float>(width) / 2.f, hy = ny * static_cast<float>(height) / 2.f;
    const float ax = static_cast<float>(x1), ay = static_cast<float>(y1);
    const float bx = static_cast<float>(x2), by = static_cast<float>(y2);
    store({ax - hx, ay - hy, 0.f}, {ax + hx, ay + hy, 0.f}, {bx - hx, by - hy, 0.f}, {bx + hx, by + hy, 0.f},
          {ub, vb}, {ub, va}, {ua, vb}, {ua, va}, color);
}

// Draws everything pending, the held text after the quads. Texture and program changes call
// flushQuads instead and leave the text waiting.
void UIBatchRenderer::flush() {
    flushQuads();
    if (BitmapFont* font = BitmapFont::Singleton) font->DrawHeldText();
}

void UIBatchRenderer::flushQuads() {
    if (m_uTotalQuads == 0) return;
    // Made before any context was current: the engine's program exists now.
    if (!m_pProgram) {
        m_pProgram = eng::ShaderCache::getInstance()->programForKey(eng::kShader_PositionTextureColor);
        if (m_pProgram) m_pProgram->retain();
    }
    if (!m_pProgram || !m_pProgram->isLinked() || !m_pTexture || !m_pQuads || !m_pIndices) {
        // A batch that cannot be drawn is thrown away, so the queue does not keep growing while
        // the program or texture is missing.
        m_uTotalQuads = 0;
        return;
    }
    // The collected quads are all of the current texture: blend as it needs, also on an explicit
    // flush (the function chosen at the last change belongs to the texture before it).
    m_blendSrc = m_pTexture->hasPremultipliedAlpha() ? GL_ONE : GL_SRC_ALPHA;
    m_blendDst = GL_ONE_MINUS_SRC_ALPHA;
    eng::MatrixStack* stack = eng::MatrixStack::getInstance();
    stack->push(eng::MatrixMode::ModelView);
    // Comes before the matrix is set, because GL uniform calls act on the program in use.
    m_pProgram->use();
    // The corners are in world space already.
    m_pProgram->setUniformMVP(stack->getProjection().m);
    eng::GLStateCache::enableBlend(true);
    eng::GLStateCache::blendFunc(m_blendSrc, m_blendDst);
    eng::GLStateCache::activeTexture(GL_TEXTURE0);
    eng::GLStateCache::bindTexture2DN(0, m_pTexture->getName());
    // Six indices make the two triangles of a quad, so 10 quads submit 60.
    eng::VertexSubmit::drawTexturedIndexed(m_pQuads, m_pIndices, static_cast<GLsizei>(m_uTotalQuads * 6));
    stack->pop(eng::MatrixMode::ModelView);
    // Only the count is reset; the arrays and their indices stay for the next batch.
    m_uTotalQuads = 0;
}
