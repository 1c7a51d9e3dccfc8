#pragma once
// Cuts an image to the shape of a mask: the result has the image's colours with its alpha
// multiplied by the mask's. Results are kept in the engine's texture cache under the mask's
// name followed by the image's, so each pair is rendered once per run. Names of paths are
// their ".pvr.ccz" form; names of image handles their frame key. Main (GL) thread only.

#include <string>

#include "engine/GLStateCache.h"
#include "engine/Geometry.h"

namespace eng {
class Sprite;
class Texture2D;
}  // namespace eng
class RenderBatchData;

class MaskTextureGenerator {
public:
    static MaskTextureGenerator* instance();

    // Each returns the masked texture with one reference for the caller, or null when a
    // texture is missing (a handle of a paged pack has none of its own).
    eng::Texture2D* gen(const std::string& maskPath, const std::string& imagePath);
    eng::Texture2D* gen(const std::string& maskPath, const RenderBatchData* image);
    eng::Texture2D* gen(const RenderBatchData* mask, const std::string& imagePath);
    eng::Texture2D* gen(const RenderBatchData* mask, const RenderBatchData* image);
    // Renders `image` over `mask` (optional rectangles in texels from the top left) and caches
    // the result under `key`.
    eng::Texture2D* gen(eng::Texture2D* mask, eng::Texture2D* image, const std::string& key,
                        const eng::Rect* maskRect = nullptr, const eng::Rect* imageRect = nullptr);

    // "Origin/mask.png" gives "Origin/mask.pvr.ccz".
    static std::string pvrName(const std::string& path);

private:
    MaskTextureGenerator();
    ~MaskTextureGenerator();
    MaskTextureGenerator(const MaskTextureGenerator&) = delete;
    MaskTextureGenerator& operator=(const MaskTextureGenerator&) = delete;

    struct Source {
        std::string name;
        eng::Texture2D* texture = nullptr;
        bool loaded = false;  // a reference of ours to let go
        bool hasRect = false;
        eng::Rect rect;
    };
    static Source fromPath(const std::string& path);
    static Source fromHandle(const RenderBatchData* handle);
    eng::Texture2D* genFrom(Source mask, Source image);

    eng::Sprite* m_pMaskSprite = nullptr;
    eng::Sprite* m_pImageSprite = nullptr;
    eng::BlendFunc m_imageBlend{GL_DST_ALPHA, GL_ZERO};
};
