#include "graphics/UIBatchRenderer/UIDrawImage.h"

#include <cstring>
#include <vector>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "engine/GLStateCache.h"
#include "engine/ShaderCache.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"

namespace {

int contentW(const eng::Texture2D* t) {
    return static_cast<int>(t->getContentSizeInPixels().width);
}
int contentH(const eng::Texture2D* t) {
    return static_cast<int>(t->getContentSizeInPixels().height);
}

bool isEmptyImage(const RenderBatchData* image) {
    return !image || image->mName == "null";
}

// One quad of a handle's rectangle, or two when it straddles two pages of a paged pack.
// `mirror` uses the batcher's mirrored append (no angle).
void drawHandle(const RenderBatchData* image, int x, int y, int w, int h, const eng::Color4B& color,
                float angle, bool mirror) {
    if (isEmptyImage(image)) return;
    UIBatchRenderer* batch = UIBatchRenderer::instance();
    auto append = [&](int sx, int sy, int sw, int sh, int tw, int th, int dx, int dy, int dw, int dh) {
        if (mirror)
            batch->drawImage_Reverse(sx, sy, sw, sh, tw, th, dx, dy, dw, dh, color);
        else
            batch->drawImage(sx, sy, sw, sh, tw, th, dx, dy, dw, dh, color, angle);
    };
    if (eng::Texture2D* tex = image->mTexture) {
        batch->setTexture(tex);
        append(image->mX, image->mY, image->mWidth, image->mHeight, contentW(tex), contentH(tex), x, y, w, h);
        return;
    }
    const ImageResource* pack = image->mResource;
    if (!pack) return;
    const int S = pack->GetSquareSize();
    const std::vector<eng::Texture2D*>& pages = pack->GetTextureContainer();
    if (S <= 0 || image->mY < 0) return;
    const size_t k = static_cast<size_t>(image->mY / S);
    const int r = image->mY % S;
    const int e = r + image->mHeight;
    // Frames that run past the last page are not drawn.
    if (k >= pages.size() || !pages[k]) return;
    const int dx = x + image->mOffsetX;
    const int dy = y + image->mFullHeight - image->mHeight - image->mOffsetY;
    const int dw = w + image->mWidth - image->mFullWidth;
    const int dh = h + image->mHeight - image->mFullHeight;
    if (e <= S) {
        batch->setTexture(pages[k]);
        append(image->mX, r, image->mWidth, image->mHeight, S, pages[k]->getPixelsHigh(), dx, dy, dw, dh);
        return;
    }
    if (k + 1 >= pages.size() || !pages[k + 1]) return;
    const int below = e - S;  // rows on the next page: the bottom of the picture
    batch->setTexture(pages[k]);
    append(image->mX, r, image->mWidth, S - r, S, S, dx, dy + below, dw, dh - below);
    batch->setTexture(pages[k + 1]);
    append(image->mX, 0, image->mWidth, below, S, pages[k + 1]->getPixelsHigh(), dx, dy, dw, below);
}

// The nine pieces of an A x B image with stretch rectangle (L, T, CW, CH), drawn into
// (x, y, W, H); `piece` receives source (left, top, right, bottom; y down) and destination
// (left, bottom, right, top; y up).
template <typename Piece>
void forNinePieces(int A, int B, const eng::Rect& rect9, int x, int y, int W, int H, Piece piece) {
    const int L = static_cast<int>(rect9.origin.x), T = static_cast<int>(rect9.origin.y);
    const int CW = static_cast<int>(rect9.size.width), CH = static_cast<int>(rect9.size.height);
    const int R = A - L - CW, D = B - T - CH;
    const int sx[4] = {0, L, L + CW, A};
    const int sy[4] = {0, T, T + CH, B};
    const int dxs[4] = {x, x + L, x + W - R, x + W};
    const int dys[4] = {y + H, y + H - T, y + D, y};  // top edge of each row, then the bottom
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            piece(sx[col], sy[row], sx[col + 1], sy[row + 1], dxs[col], dys[row + 1], dxs[col + 1], dys[row]);
        }
    }
}

eng::Sprite* sharedSprite() {
    static eng::Sprite* sprite = [] {
        auto* s = new eng::Sprite();
        s->init();
        return s;
    }();
    return sprite;
}

}  // namespace

void DrawImage(const RenderBatchData* image, int x, int y, int width, int height, const eng::Color4B& color,
               float angle) {
    drawHandle(image, x, y, width, height, color, angle, false);
}

void DrawImage_Reverse(const RenderBatchData* image, int x, int y, int width, int height,
                       const eng::Color4B& color) {
    drawHandle(image, x, y, width, height, color, 0.f, true);
}

void DrawImage9(const RenderBatchData* image, int x, int y, int width, int height, const eng::Color4B& color,
                const eng::Rect& rect9) {
    if (isEmptyImage(image)) return;
    forNinePieces(image->mWidth, image->mHeight, rect9, x, y, width, height,
                  [&](int sl, int st, int sr, int sb, int dl, int db, int dr, int dt) {
                      RenderBatchData piece;
                      piece.shareTexture(image->mTexture);
                      piece.mResource = image->mResource;
                      piece.mX = static_cast<int16_t>(image->mX + sl);
                      piece.mY = static_cast<int16_t>(image->mY + st);
                      piece.mWidth = piece.mFullWidth = static_cast<int16_t>(sr - sl);
                      piece.mHeight = piece.mFullHeight = static_cast<int16_t>(sb - st);
                      piece.mOffsetX = image->mOffsetX;
                      piece.mOffsetY = image->mOffsetY;
                      DrawImage(&piece, dl, db, dr - dl, dt - db, color, 0.f);
                  });
}

void DrawImage(eng::Texture2D* texture, int x, int y, int width, int height, const eng::Color4B& color) {
    if (!texture) return;
    UIBatchRenderer* batch = UIBatchRenderer::instance();
    batch->setTexture(texture);
    batch->drawImage(0, 0, contentW(texture), contentH(texture), texture->getPixelsWide(),
                     texture->getPixelsHigh(), x, y, width, height, color, 0.f);
}

void DrawImage2(eng::Texture2D* texture, float ua, float va, float ub, float vb, int x1, int y1, int x2,
                int y2, const eng::Color4B& color) {
    if (!texture) return;
    UIBatchRenderer* batch = UIBatchRenderer::instance();
    batch->setTexture(texture);
    batch->drawImage2(ua, va, ub, vb, contentW(texture), contentH(texture), texture->getPixelsWide(),
                      texture->getPixelsHigh(), x1, y1, x2, y2, color);
}

namespace {

// One texture region drawn at once with the shared sprite; `blend` overrides the texture's own
// blend function.
void drawPiece(eng::Texture2D* texture, int sx, int sy, int sw, int sh, int x, int y, int width, int height,
               const eng::Color4B& color, const eng::BlendFunc* blend) {
    eng::Sprite* sprite = sharedSprite();
    sprite->initWithTexture(texture, eng::Rect(static_cast<float>(sx), static_cast<float>(sy),
                                               static_cast<float>(sw), static_cast<float>(sh)));
    // Taken each time: after a new context the cache holds new programs.
    sprite->setShaderProgram(
        eng::ShaderCache::getInstance()->programForKey(eng::kShader_PositionTextureColor));
    sprite->setColor(eng::Color3B(color.r, color.g, color.b));
    sprite->setOpacity(color.a);
    sprite->updateBlendFunc();
    if (blend) sprite->setBlendFunc(*blend);
    sprite->setVertexRect(eng::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                    static_cast<float>(height)));
    eng::GLStateCache::enableBlend(true);
    sprite->draw();
    // Hold nothing between calls: a texture or program kept past its context would delete a GL
    // name of the next one.
    sprite->setTexture(nullptr);
    sprite->setShaderProgram(nullptr);
}

}  // namespace

void RenderBatch(eng::Texture2D* texture, int sx, int sy, int sw, int sh, int, int, int x, int y, int width,
                 int height, const eng::Color4B& color) {
    if (!texture) return;
    drawPiece(texture, sx, sy, sw, sh, x, y, width, height, color, nullptr);
}

void DrawImage9(eng::Texture2D* texture, int x, int y, int width, int height, const eng::Color4B& color,
                const eng::Rect& rect9) {
    if (!texture) return;
    const int A = contentW(texture), B = contentH(texture);
    // Translucent tints blend as straight alpha while the pieces draw.
    const eng::BlendFunc* blend = color.a < 255 ? &eng::kBlendFuncAlphaNonPremultiplied : nullptr;
    forNinePieces(A, B, rect9, x, y, width, height,
                  [&](int sl, int st, int sr, int sb, int dl, int db, int dr, int dt) {
                      drawPiece(texture, sl, st, sr - sl, sb - st, dl, db, dr - dl, dt - db, color, blend);
                  });
    eng::GLStateCache::blendFunc(eng::kBlendFuncAlphaPremultiplied);
}
