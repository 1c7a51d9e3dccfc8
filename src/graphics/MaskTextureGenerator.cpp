/*
 * Renders a mask and then an image into an offscreen target, where the blend function scales the
 * image by the alpha the mask left there. The public overloads turn paths or image handles into
 * Source records, and genFrom looks for a cached result before loading anything. The two sprites
 * are shared by all calls and are set up anew for each picture, so calls must not overlap.
 */
#include "graphics/MaskTextureGenerator.h"

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "engine/GLStateCache.h"
#include "engine/MatrixStack.h"
#include "engine/RenderTexture.h"
#include "engine/ShaderCache.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

MaskTextureGenerator* MaskTextureGenerator::instance() {
    static MaskTextureGenerator generator;
    return &generator;
}

MaskTextureGenerator::MaskTextureGenerator() {
    m_pMaskSprite = new eng::Sprite();
    m_pMaskSprite->init();
    m_pImageSprite = new eng::Sprite();
    m_pImageSprite->init();
}

MaskTextureGenerator::~MaskTextureGenerator() {
    eng::safeRelease(m_pMaskSprite);
    eng::safeRelease(m_pImageSprite);
}

std::string MaskTextureGenerator::pvrName(const std::string& path) {
    // Only a dot of the file name counts: one in a folder name is not an extension.
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    // For "a.b/mask" the last dot lies before the slash, so nothing is cut and the result is
    // "a.b/mask.pvr.ccz".
    if (dot != std::string::npos && slash != std::string::npos && dot < slash) dot = std::string::npos;
    return (dot == std::string::npos ? path : path.substr(0, dot)) + ".pvr.ccz";
}

MaskTextureGenerator::Source MaskTextureGenerator::fromPath(const std::string& path) {
    Source s;
    s.name = pvrName(path);
    return s;
}

// Borrows the handle's texture: loaded stays false, so genFrom will not release it. The rectangle
// selects the image's area within that texture.
MaskTextureGenerator::Source MaskTextureGenerator::fromHandle(const RenderBatchData* handle) {
    Source s;
    if (!handle) return s;
    s.name = handle->mName;
    s.texture = handle->mTexture;
    s.hasRect = true;
    s.rect = eng::Rect(handle->mX, handle->mY, handle->mFullWidth, handle->mFullHeight);
    return s;
}

eng::Texture2D* MaskTextureGenerator::genFrom(Source mask, Source image) {
    // The order matters: swapping mask and image gives another key and another picture.
    const std::string key = mask.name + image.name;
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    if (eng::Texture2D* cached = cache->textureForKey(key)) {
        // A cache hit also hands out a reference, so the caller releases the result the same way
        // in both cases.
        cached->retain();
        return cached;
    }
    for (Source* s : {&mask, &image}) {
        // Handles are never loaded by name, even when their texture is null. A path that is
        // refused or fails to load leaves the texture null, and gen then returns null.
        if (!s->hasRect && !s->name.empty() && IsSafeResourcePath(s->name)) {
            s->texture = cache->addImage(s->name);
            s->loaded = s->texture != nullptr;
        }
    }
    eng::Texture2D* result = gen(mask.texture, image.texture, key, mask.hasRect ? &mask.rect : nullptr,
                                 image.hasRect ? &image.rect : nullptr);
    // Runs also when gen returned null, so textures loaded here are let go on failure too.
    for (Source* s : {&mask, &image})
        if (s->loaded) s->texture->release();
    return result;
}

eng::Texture2D* MaskTextureGenerator::gen(const std::string& maskPath, const std::string& imagePath) {
    return genFrom(fromPath(maskPath), fromPath(imagePath));
}

eng::Texture2D* MaskTextureGenerator::gen(const std::string& maskPath, const RenderBatchData* image) {
    return image ? genFrom(fromPath(maskPath), fromHandle(image)) : nullptr;
}

eng::Texture2D* MaskTextureGenerator::gen(const RenderBatchData* mask, const std::string& imagePath) {
    return mask ? genFrom(fromHandle(mask), fromPath(imagePath)) : nullptr;
}

eng::Texture2D* MaskTextureGenerator::gen(const RenderBatchData* mask, const RenderBatchData* image) {
    return mask && image ? genFrom(fromHandle(mask), fromHandle(image)) : nullptr;
}

// Does not look the key up: a direct call always renders again. The arguments are checked before
// the sprites are touched.
eng::Texture2D* MaskTextureGenerator::gen(eng::Texture2D* mask, eng::Texture2D* image, const std::string& key,
                                          const eng::Rect* maskRect, const eng::Rect* imageRect) {
    if (!mask || !image) return nullptr;
    // The mask alone sets the size of the result. Both sprites are drawn unscaled from the same
    // corner, so parts of a larger image beyond the mask's size are cut off.
    const eng::Size size = maskRect ? maskRect->size : mask->getContentSize();
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    if (w <= 0 || h <= 0) return nullptr;

    if (maskRect)
        m_pMaskSprite->initWithTexture(mask, *maskRect);
    else
        m_pMaskSprite->initWithTexture(mask);
    if (imageRect)
        m_pImageSprite->initWithTexture(image, *imageRect);
    else
        m_pImageSprite->initWithTexture(image);
    // Source times destination alpha, destination times zero: an image alpha of 200 over a mask
    // alpha of 128 gives about 100. The mask's own colours vanish wherever the image covers them.
    m_pImageSprite->setBlendFunc(m_imageBlend);
    m_pImageSprite->setFlipY(true);
    m_pMaskSprite->setAnchorPoint(eng::Point(0.f, 0.f));
    m_pImageSprite->setAnchorPoint(eng::Point(0.f, 0.f));

    eng::Texture2D* result = nullptr;
    if (eng::RenderTexture* target =
            eng::RenderTexture::create(w, h, eng::Texture2D::PixelFormat::RGBA8888)) {
        // A clip of the UI must not cut the picture; the target's own pixels are the projection.
        const bool scissor = eng::GLStateCache::isScissorTestEnabled();
        eng::GLStateCache::enableScissorTest(false);
        eng::MatrixStack* ms = eng::MatrixStack::getInstance();
        // Both matrices are saved before the target begins and restored after it ends, so the
        // scene's drawing continues with its own.
        ms->push(eng::MatrixMode::Projection);
        ms->load(
            eng::MatrixMode::Projection,
            eng::Mat4::orthographic(0.f, static_cast<float>(w), 0.f, static_cast<float>(h), -1024.f, 1024.f));
        ms->push(eng::MatrixMode::ModelView);
        ms->loadIdentity(eng::MatrixMode::ModelView);
        // Clearing to zero alpha leaves the mask as the only source of alpha when the image is
        // drawn.
        target->beginWithClear(0.f, 0.f, 0.f, 0.f);
        // The mask must come first, since the image's blend reads the alpha already in the target.
        m_pMaskSprite->draw();
        m_pImageSprite->draw();
        target->end();
        ms->pop(eng::MatrixMode::ModelView);
        ms->pop(eng::MatrixMode::Projection);
        if (scissor) eng::GLStateCache::enableScissorTest(true);
        result = target->getTexture();
        // The mask's alpha is multiplied into the colours: blend the result as premultiplied.
        result->setPremultipliedAlpha(true);
        eng::TextureCache::getInstance()->addTexture(result, key);
        // The caller's reference is taken before the target is released, so the texture survives
        // its target.
        result->retain();
        target->release();
    }
    // Hold nothing between generations.
    for (eng::Sprite* sprite : {m_pMaskSprite, m_pImageSprite}) {
        // Also reached when no target could be created; the result is then null.
        sprite->setTexture(nullptr);
        sprite->setShaderProgram(nullptr);
    }
    return result;
}
