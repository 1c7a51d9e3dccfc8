#pragma once
// One loaded sprite: the modules (rectangles of a texture sheet), frames made of positioned
// modules, animation frames and animations of a ".bsprite" file, with its textures: either
// one "<name>_TEXTURE.tex" (colour page with an alpha page) or pages "<name>_<n>.pvr.gz".
//
// Data is parsed on the engine's resource thread (or at once when asked) and marked loaded on
// the main thread; everything else runs on the main thread. Painting goes through the quad
// batcher for the single texture and through region draws of an engine sprite for pages.
// Malformed files never read out of bounds: a truncated file loads as an empty sprite and
// every index stored in the file is checked before it is followed.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "graphics/ActorType.h"
#include "graphics/SpriteMath.h"

namespace eng {
class GLProgram;
class Texture2D;
}  // namespace eng

// Transform flags of painting, combined by exclusive or at every level of a sprite.
enum {
    FLIP_X = 1,
    FLIP_Y = 2,
    ROT_90 = 4,
};

// Flag bits of the file header.
enum : uint32_t {
    BS_MODULES_XY_BYTE = 0x2,
    BS_MODULES_WH_SHORT = 0x10,
    BS_MODULES_XY_SHORT = 0x20,
    BS_FRAME_COORDS_SHORT = 0x400,
    BS_FM_COUNT_SHORT = 0x800,
    BS_FRAME_RECTS = 0x8000,
    BS_AF_OFFSETS_SHORT = 0x40000,
    BS_FM_INDEX_SHORT = 0x100000,
    BS_EXTRA_FLAGS = 0x400000,
};

enum : int8_t {
    BS_MODULE_IMAGE = 0,
    BS_MODULE_MARKER = 5,
};

// A marker found on an animation frame: valid, its id and its position (y down).
struct mark_info {
    bool valid = false;
    int id = 0;
    int x = 0;
    int y = 0;
};

// One texture file of a sprite; owns one reference to its texture.
struct TextureWrap {
    std::string path;
    eng::Texture2D* texture = nullptr;
    bool requested = false;

    TextureWrap() = default;
    ~TextureWrap();
    TextureWrap(const TextureWrap&) = delete;
    TextureWrap& operator=(const TextureWrap&) = delete;
    void releaseTexture();
};

class ASprite : public eng::Ref {
public:
    static constexpr int16_t kVersion = 0x05DF;

    // Every painted frame flushes the quad batcher at its end while this is true.
    static bool immediatelyDrawFrame;
    // The animation player stores its position here before it paints with a turn value; the
    // painters do not read it.
    static float rotateCenterX;
    static float rotateCenterY;

    ASprite();
    ~ASprite() override;

    // ---- Loading ----

    // Loads "<dataName>.bsprite" (on the resource thread unless `sync`) and looks up the
    // textures named after `textureName`. True when the file exists and a texture was found.
    // Textures are held back while memory is short unless `forceTexture`.
    bool Load(const char* dataName, const char* textureName, ACTORTYPE kind, bool forceTexture, bool sync);
    // Parses a whole sprite file in memory. A wrong version or a damaged file leaves the
    // sprite empty.
    void Load(const unsigned char* data, size_t size);
    void LoadData(const unsigned char* data, size_t size) { Load(data, size); }
    // Section parsers: each returns the offset just behind its section, or -1 when the bytes
    // end inside it.
    long LoadModules(long offset, const unsigned char* data, size_t size);
    long LoadFModules(long offset, const unsigned char* data, size_t size);
    long LoadFrames(long offset, const unsigned char* data, size_t size);
    long LoadAFrames(long offset, const unsigned char* data, size_t size);
    long LoadAnims(long offset, const unsigned char* data, size_t size);
    bool HasExtraFlags() const { return (m_flags & BS_EXTRA_FLAGS) != 0; }

    // Main thread, after the parse: marks the data loaded and tells the delayed-load waiters.
    void onLoadData(eng::Ref* ignored);
    // A texture arrived (single texture: this one; pages: every page looks itself up).
    void onAsyncLoadedTexture(eng::Texture2D* texture);

    bool IsDataLoaded() const { return m_dataLoaded; }
    bool IsTextureLoaded() const { return m_textureLoaded; }
    bool IsTextureDelayLoad() const;
    // Asks for every held-back texture now, whatever the memory.
    void ForceLoadTexture();
    // Gives the textures back; they load again on a later tick or ForceLoadTexture.
    void ReleaseTextureToDelayLoad();
    // Retries held-back textures at most every 2 seconds while memory is not short.
    void tick(float dt);

    void setSpriteName(const std::string& name) {
        m_name = name;
        m_selectRectReady = false;
    }
    const std::string& getSpriteName() const { return m_name; }
    const std::string& getDataPath() const { return m_dataPath; }
    const TextureWrap* getSingleTexture() const { return m_single; }
    const std::vector<TextureWrap*>& getPages() const { return m_pages; }
    int getPageSize() const { return m_pageSize; }
    uint32_t getFlags() const { return m_flags; }
    uint32_t getExtraFlags() const { return m_extraFlags; }

    // ---- Painting (main thread) ----
    // The full forms take an integer after the alpha (the animation player passes its turn
    // value there); it is handed down and draws nothing differently.

    void PaintAFrame(int anim, int aframe, float x, float y, int flags);
    void PaintAFrame(int anim, int aframe, float x, float y, int flags, float scale);
    void PaintAFrame(int anim, int aframe, float x, float y, int flags, float offX, float offY);
    void PaintAFrame(int anim, int aframe, float x, float y, int flags, float offX, float offY, float scaleX,
                     float scaleY, int alpha);
    void PaintAFrame(int anim, int aframe, int x, int y, int flags, float offX, float offY, int alpha,
                     bool gray);
    void PaintAFrame(int anim, int aframe, float x, float y, int flags, float offX, float offY, float scaleX,
                     float scaleY, int alpha, int angle, bool gray);

    void PaintFrame(int frame, float x, float y, int flags);
    void PaintFrame(int frame, float x, float y, int flags, float scale);
    void PaintAlphaFrame(int frame, float x, float y, int flags, int alpha);
    void PaintFrame(int frame, float x, float y, int flags, float offX, float offY, int alpha, bool gray);
    void PaintFrame(int frame, float x, float y, int flags, float offX, float offY, float scaleX,
                    float scaleY, int alpha, bool gray);
    void PaintFrame(int frame, float x, float y, int flags, float offX, float offY, float scaleX,
                    float scaleY, int alpha, int angle, bool gray);

    void PaintFModule(int frame, int fmodule, float x, float y, int flags, float offX, float offY,
                      float scaleX, float scaleY, int alpha, bool gray);
    void PaintFModule(int frame, int fmodule, float x, float y, int flags, float offX, float offY,
                      float scaleX, float scaleY, int alpha, int angle, bool gray);

    void PaintModule(int module, float x, float y, int flags, float scaleX, float scaleY, int alpha);
    void PaintModule(int module, float x, float y, int flags, float scaleX, float scaleY, int alpha,
                     int angle, bool gray);

    // Draws a rectangle of a page (or of the single texture) at once through an engine sprite.
    void DrawRegion(int page, int srcX, int srcY, int srcW, int srcH, int flags, int dstX, int dstY, int dstW,
                    int dstH, int alpha, bool gray);

    void SetMixColor(const eng::Color4F& color, float intensity);
    void ResetMixColor();
    const eng::Color4F& GetMixColor() const { return m_mixColor; }
    float GetMixIntensity() const { return m_mixIntensity; }
    void SetBlendColor(int r, int g, int b);
    void SetBlendColor(const eng::Color4B& color);
    void ResetBlendColor();
    bool IsBlendColorSet() const { return m_blendColorSet; }
    eng::Color3B GetBlendColor() const;
    void SetClip(const eng::Rect& rect);
    void ResetClip();
    const eng::Rect* GetClip() const { return m_clip; }
    void SetRotation(const TVector3D<float>& v);
    bool IsRotationOn() const { return m_rotationOn; }
    void SetCurrentPalette(int p);
    int GetCurrentPalette() const { return m_currentPalette; }
    void SetCurrentMMapping(int) {}
    int GetCurrentMMapping() const { return -1; }
    // Mirrors or turns a picture of 32-bit pixels into a class-wide buffer (10000 pixels);
    // returns the input for flags without turn or flip, null for larger pictures.
    static const uint32_t* TransformRGB(const uint32_t* pixels, int width, int height, int flags);

    // ---- Geometry and markers ----

    int GetModuleNum() const { return m_nModules; }
    int GetModuleType(int module) const;
    float GetModuleLeft(int module) const;
    float GetModuleTop(int module) const;
    float GetModuleWidth(int module) const { return static_cast<float>(GetModuleWidthOrg(module)); }
    float GetModuleHeight(int module) const { return static_cast<float>(GetModuleHeightOrg(module)); }
    int GetModuleWidthOrg(int module) const;
    int GetModuleHeightOrg(int module) const;
    eng::Color4B GetModuleColor(int module) const;
    int GetMarkerID(int module) const { return module; }

    int GetFModules(int frame) const;
    int GetFModuleIndex(int frame, int j) const;
    int GetFrameModule(int frame, int j) const;
    int GetFModuleFlags(int frame, int j) const;
    int GetFrameModuleFlags(int frame, int j) const { return GetFModuleFlags(frame, j); }
    int GetFModuleType(int frame, int j) const;
    float GetFModuleOX(int fmodule) const;
    float GetFModuleOY(int fmodule) const;
    int GetFrameModuleX(int frame, int j) const;
    int GetFrameModuleY(int frame, int j) const;
    int GetFrameModuleWidth(int frame, int j) const;
    int GetFrameModuleHeight(int frame, int j) const;

    int GetFrameCount() const { return m_nFrames; }
    float GetFrameLeft(int frame) const;
    float GetFrameTop(int frame) const;
    float GetFrameWidth(int frame) const;
    float GetFrameHeight(int frame) const;
    void GetFrameBoundingBox(int frame, int& left, int& top, int& width, int& height) const;
    int GetFrameRectCount(int frame) const;
    void GetFrameRect(int frame, int index, int* out, int flags) const;
    void GetFrameRect(int* out, int frame, float x, float y, int flags);
    void GetFrameRect(int* out, int frame, float x, float y, int flags, float offX, float offY);

    int GetAnimNumber() const { return m_nAnims; }
    int GetAFrames(int anim) const;
    int GetAnimFrame(int anim, int aframe) const;
    int GetAFrameTime(int anim, int aframe) const;
    int GetAFrameFlags(int anim, int aframe, int flags) const;
    int GetAFramesOX(int aframe) const;
    int GetAFramesOY(int aframe) const;
    int GetAFramesOX(int anim, int aframe) const;
    int GetAFramesOY(int anim, int aframe) const;
    void GetAFrameRect(int anim, int aframe, int index, int* out, int flags, bool addOffset) const;
    void GetAFrameRect(int anim, int aframe, int index, int* out, int flags) const {
        GetAFrameRect(anim, aframe, index, out, flags, false);
    }

    void GetSelectRect();
    eng::Rect getRectSelect();
    const eng::Rect& selectRect() const { return m_selectRect; }

    int GetNumFrameMarkers(int frame, int id) const;
    // Writes the markers of a frame (see the sprite docs for the modes); allocates with new[]
    // when `out` is null (the caller frees with delete[]). Null when there is none.
    int* GetFrameMarkers(int frame, int* out, int mode, int id, int maximum) const;
    int* GetFrameMarkerPos(int frame, int id, int* out) const {
        return GetFrameMarkers(frame, out, 0, id, -1);
    }
    mark_info CheckMarkExs(int anim, int aframe) const;

    // ---- Character maps ----

    // Adds the code units of a UTF-16LE map file: unit n names frame module n of frame 0.
    void LoadCharMap(const char* path);
    void LoadCharMap(const unsigned char* data, size_t size);
    int GetCharFModule(uint16_t c) const;
    float GetCharWidth(uint16_t c, float scale, bool digitsAsZero) const;
    float DrawChar(uint16_t c, float x, float y, float scale, int alpha);

private:
    void resetData();
    void requestTexture(TextureWrap* holder, bool sync);
    void requestHeldBack();
    void widenMeasure(float x, float y, float w, float h);
    // Absolute frame-module index of (frame, j), or -1 when out of the tables.
    int fmoduleAt(int frame, int j) const;
    // Absolute animation-frame index of (anim, aframe), or -1.
    int aframeAt(int anim, int aframe) const;
    int frameOfAFrame(int i) const;
    bool markerAt(int frame, int j, int id) const;
    eng::GLProgram* program();

    std::string m_dataPath;
    TextureWrap* m_single = nullptr;
    std::vector<TextureWrap*> m_pages;
    int m_pageSize = 0;
    eng::Rect* m_clip = nullptr;
    eng::Rect m_selectRect;
    bool m_selectRectReady = false;  // m_selectRect holds the loaded data's rectangle
    std::string m_name;
    bool m_textureLoaded = false;
    bool m_dataLoaded = false;
    std::map<uint16_t, int32_t> m_charMap;
    bool m_measuring = false;
    bool m_measureEmpty = true;

    int m_nModules = 0;
    std::vector<uint16_t> m_modulesX, m_modulesY;
    std::vector<uint16_t> m_modulesW, m_modulesH;
    std::vector<int16_t> m_moduleExtra;       // two values per module of type 3 or 4
    std::vector<int16_t> m_moduleExtraIndex;  // (module, position in m_moduleExtra) pairs
    int m_nModuleExtra = 0;
    std::vector<int8_t> m_moduleType;
    std::vector<uint32_t> m_moduleColor;

    std::vector<uint8_t> m_frameNFm8;
    std::vector<uint16_t> m_frameNFm16;
    int m_nFrames = 0;
    std::vector<int16_t> m_frameFmStart;
    std::vector<int8_t> m_frameBox8;
    std::vector<int16_t> m_frameBox16;
    std::vector<int8_t> m_frameRects8;
    std::vector<int16_t> m_frameRects16;
    int m_nFrameRects = 0;
    std::vector<int16_t> m_frameRectStart;

    std::vector<uint8_t> m_fmModule8;
    std::vector<uint16_t> m_fmModule16;
    int m_nFModules = 0;
    std::vector<int16_t> m_fmOX, m_fmOY;
    std::vector<uint8_t> m_fmFlags;

    std::vector<uint8_t> m_animNAf;
    int m_nAnims = 0;
    std::vector<int16_t> m_animAfStart;

    std::vector<uint8_t> m_afFrame;
    std::vector<uint8_t> m_afTime;
    int m_nAFrames = 0;
    std::vector<int8_t> m_afOX8, m_afOY8;
    std::vector<int16_t> m_afOX16, m_afOY16;
    std::vector<uint8_t> m_afFlags;

    uint32_t m_flags = 0;
    uint32_t m_extraFlags = 0;
    int m_nPalettes = 0;
    int m_currentPalette = 0;

    int m_measureX0 = 0, m_measureY0 = 0, m_measureX1 = 0, m_measureY1 = 0;
    eng::Color4F m_mixColor{0.f, 0.f, 0.f, 0.f};
    float m_mixIntensity = 0.f;
    bool m_blendColorSet = false;
    int m_blendR = 255, m_blendG = 255, m_blendB = 255;
    eng::GLProgram* m_program = nullptr;
    bool m_rotationOn = false;
    TVector3D<float> m_rotation;
    float m_lastRetry = 0.f;
    float m_accumTime = 0.f;
};
