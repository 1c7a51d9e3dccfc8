#pragma once
// A sprite file (".bsprite": modules, frame modules, frames, animation frames, animations)
// loaded as a set of glyphs: the character map "Font/font_CN_map.cod" says which frame module
// of frame 0 draws each UTF-16 code unit. Painting hands one textured quad per image module to
// the text renderer's sprite-font batch (BitmapFont::DrawQuad). Coordinates given to the
// painting calls grow to the right and downward.
//
// Every count and index read from the file is checked against the bytes that are there: a
// file cut short loads nothing (an empty sprite), and painting skips indices that lead
// outside the loaded arrays. Main (GL) thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace eng {
class Texture2D;
}

class ASpriteFont {
public:
    static constexpr int16_t kVersion = 0x05DF;
    // Pixels of the buffer TransformRGB works in.
    static constexpr int kTransformBufferPixels = 10000;

    explicit ASpriteFont(const std::string& spritePath);
    virtual ~ASpriteFont();
    ASpriteFont(const ASpriteFont&) = delete;
    ASpriteFont& operator=(const ASpriteFont&) = delete;

    // ---- loading ----
    // Parses the whole file; false (and an empty sprite) for a wrong version or a file that
    // ends inside a section. A null buffer does nothing.
    bool Load(const unsigned char* data, size_t size);
    // Reads the character map; a missing file leaves the map empty.
    void LoadCharMap(const std::string& path);
    // Section parsers, chained by Load: each reads its section from `offset`, replacing what
    // an earlier read of that section left, and returns the offset just behind it, or -1
    // (and that section empty) when the bytes end inside it. The flags word read by Load says
    // the layout.
    long LoadModules(long offset, const unsigned char* data, size_t size);
    long LoadFModules(long offset, const unsigned char* data, size_t size);
    long LoadFrames(long offset, const unsigned char* data, size_t size);
    long LoadAFrames(long offset, const unsigned char* data, size_t size);
    long LoadAnims(long offset, const unsigned char* data, size_t size);
    // "%s.pvr.ccz" of the name from the engine's texture cache; null when missing.
    eng::Texture2D* LoadTexture(const std::string& name);
    // The texture to paint with (not owned; the texture cache holds it).
    void SetTexture(eng::Texture2D* texture) { m_texture = texture; }

    // ---- glyphs ----
    int GetCharFModule(uint16_t c) const;
    float GetCharWidth(uint16_t c, float scale, bool digitsAsZero) const;
    // Paints the character at (x, y); its advance (0 without a glyph, and for "|" and U+200B).
    float DrawChar(uint16_t c, float x, float y, float scale, int alpha);

    // ---- painting (flags: bit 0 mirror horizontally, bit 1 vertically, bit 2 quarter turn) ----
    void PaintAFrame(int anim, int aframe, float x, float y, int flags, float ox, float oy, float sx,
                     float sy, int alpha, int spare = 0);
    void PaintAFrame(int anim, int aframe, float x, float y, int flags) {
        PaintAFrame(anim, aframe, x, y, flags, 0.f, 0.f, 1.f, 1.f, 1);
    }
    void PaintAFrame(int anim, int aframe, float x, float y, int flags, float scale) {
        PaintAFrame(anim, aframe, x, y, flags, 0.f, 0.f, scale, scale, 1);
    }
    void PaintAFrame(int anim, int aframe, float x, float y, int flags, float ox, float oy) {
        PaintAFrame(anim, aframe, x, y, flags, ox, oy, 1.f, 1.f, 1);
    }
    void PaintFrame(int frame, float x, float y, int flags, float ox, float oy, float sx, float sy, int alpha,
                    int spare = 0);
    void PaintFrame(int frame, float x, float y, int flags) {
        PaintFrame(frame, x, y, flags, 0.f, 0.f, 1.f, 1.f, 1);
    }
    void PaintFrame(int frame, float x, float y, int flags, float scale) {
        PaintFrame(frame, x, y, flags, 0.f, 0.f, scale, scale, 1);
    }
    void PaintAlphaFrame(int frame, float x, float y, int flags, int alpha) {
        PaintFrame(frame, x, y, flags, 0.f, 0.f, 1.f, 1.f, alpha);
    }
    void PaintFModule(int frame, int fmodule, float x, float y, int flags, float ox, float oy, float sx,
                      float sy, int alpha, int spare = 0);
    void PaintModule(int module, float x, float y, int flags, float sx, float sy, int alpha, int spare = 0);

    // ---- rectangles and markers ----
    int GetFrameRectCount(int frame) const;
    void GetFrameRect(int frame, int rect, int* out, int flags) const;
    void GetAFrameRect(int anim, int aframe, int rect, int* out, int flags, bool addOffsets = false) const;
    // Measures what the frame paints at (x, y): left, top, width, height.
    void GetFrameRect(int* out, int frame, float x, float y, int flags);
    int GetNumFrameMarkers(int frame, int id) const;
    // With a null `out` the result is new[]-allocated for the caller to delete[].
    int* GetFrameMarkers(int frame, int* out, int mode, int id) const;
    int* GetFrameMarkerPos(int frame, int id, int* out) const { return GetFrameMarkers(frame, out, 0, id); }
    int GetMarkerID(int module) const { return module; }

    // ---- colours, palettes, pixels ----
    eng::Color4B GetModuleColor(int module) const;
    void SetBlendColor(float r, float g, float b);
    void SetBlendColor(const eng::Color4B& c);
    void ResetBlendColor();
    bool IsBlendColorSet() const { return m_blendSet; }
    void SetCurrentPalette(int palette) {
        if (palette < m_paletteCount) m_currentPalette = palette;
    }
    int GetCurrentPalette() const { return m_currentPalette; }
    void SetCurrentMMapping(int) {}
    int GetCurrentMMapping() const { return -1; }
    // The block turned by the transform (bits 0..2), in a buffer shared by all sprites; the
    // input itself for transform 0; null for a block larger than the buffer.
    static const uint32_t* TransformRGB(const uint32_t* pixels, int w, int h, int transform);

    // ---- accessors ----
    bool HasExtraFlags() const { return (m_flags >> 22) & 1; }
    uint32_t GetFlags() const { return m_flags; }
    int GetModuleNum() const { return m_moduleCount; }
    int GetFrameCount() const { return m_frameCount; }
    int GetAnimNumber() const { return m_animCount; }
    float GetModuleLeft(int m) const { return validModule(m) && !m_moduleX.empty() ? m_moduleX[m] : 0.f; }
    float GetModuleTop(int m) const { return validModule(m) && !m_moduleY.empty() ? m_moduleY[m] : 0.f; }
    float GetModuleWidth(int m) const { return validModule(m) ? m_moduleW[m] : 0.f; }
    float GetModuleHeight(int m) const { return validModule(m) ? m_moduleH[m] : 0.f; }
    int GetModuleWidthOrg(int m) const { return validModule(m) ? m_moduleW[m] : 0; }
    int GetModuleHeightOrg(int m) const { return validModule(m) ? m_moduleH[m] : 0; }
    int8_t GetModuleType(int m) const { return validModule(m) ? static_cast<int8_t>(m_moduleType[m]) : 0; }
    int GetFModules(int frame) const { return validFrame(frame) ? m_frameFModuleCount[frame] : 0; }
    int GetFModuleIndex(int frame, int k) const;
    int GetFrameModule(int frame, int k) const;
    int GetFModuleFlags(int frame, int k) const;
    int GetFrameModuleFlags(int frame, int k) const { return GetFModuleFlags(frame, k); }
    int GetFModuleType(int frame, int k) const { return GetModuleType(GetFModuleIndex(frame, k)); }
    float GetFModuleOX(int g) const { return validFModule(g) ? m_fmoduleOX[g] : 0.f; }
    float GetFModuleOY(int g) const { return validFModule(g) ? m_fmoduleOY[g] : 0.f; }
    int GetFrameModuleX(int frame, int k) const;
    int GetFrameModuleY(int frame, int k) const;
    int GetFrameModuleWidth(int frame, int k) const { return GetModuleWidthOrg(GetFModuleIndex(frame, k)); }
    int GetFrameModuleHeight(int frame, int k) const { return GetModuleHeightOrg(GetFModuleIndex(frame, k)); }
    float GetFrameLeft(int frame) const { return validFrame(frame) ? m_frameBounds[frame * 4] : 0.f; }
    float GetFrameTop(int frame) const { return validFrame(frame) ? m_frameBounds[frame * 4 + 1] : 0.f; }
    float GetFrameWidth(int frame) const { return validFrame(frame) ? m_frameBounds[frame * 4 + 2] : 0.f; }
    float GetFrameHeight(int frame) const { return validFrame(frame) ? m_frameBounds[frame * 4 + 3] : 0.f; }
    void GetFrameBoundingBox(int frame, int& x, int& y, int& w, int& h) const;
    int GetAFrames(int anim) const {
        return validAnim(anim) ? static_cast<int8_t>(m_animAFrameCount[anim]) : 0;
    }
    int GetAnimFrame(int anim, int k) const;
    int GetAFrameTime(int anim, int k) const;
    int GetAFrameFlags(int anim, int k, int flags) const;
    int GetAFramesOX(int g) const { return validAFrame(g) ? m_aframeOX[g] : 0; }
    int GetAFramesOY(int g) const { return validAFrame(g) ? m_aframeOY[g] : 0; }
    int GetAFramesOY(int anim, int k) const { return GetAFramesOY(aframeIndex(anim, k)); }
    const std::string& GetSpriteName() const { return m_spriteName; }
    size_t GetCharMapSize() const { return m_charMap.size(); }

private:
    class Reader;
    bool readModules(Reader& r);
    bool readFModules(Reader& r);
    bool readFrames(Reader& r);
    bool readAFrames(Reader& r);
    bool readAnims(Reader& r);
    // One section read from `offset` in place of what it held; -1 (and the section empty) when
    // the bytes end inside it.
    long loadSection(long offset, const unsigned char* data, size_t size, bool (ASpriteFont::*read)(Reader&),
                     void (ASpriteFont::*empty)());
    void clearModules();
    void clearFModules();
    void clearFrames();
    void clearAFrames();
    void clearAnims();
    void clear();

    bool validModule(int m) const { return m >= 0 && m < m_moduleCount; }
    bool validFrame(int f) const { return f >= 0 && f < m_frameCount; }
    bool validFModule(int g) const { return g >= 0 && g < static_cast<int>(m_fmoduleIndex.size()); }
    bool validAFrame(int g) const { return g >= 0 && g < static_cast<int>(m_aframeFrame.size()); }
    bool validAnim(int a) const { return a >= 0 && a < m_animCount; }
    // Index of frame module k of the frame, or -1.
    int fmoduleIndex(int frame, int k) const;
    int aframeIndex(int anim, int k) const;
    int aframeFrame(int g) const { return m_aframeFrame[g] | ((m_aframeFlags[g] & 0xC0) << 2); }

    std::string m_spriteName;
    std::map<uint16_t, int32_t> m_charMap;
    int m_measureMode = 0;

    int m_moduleCount = 0;
    std::vector<uint16_t> m_moduleX, m_moduleY, m_moduleW, m_moduleH;
    std::vector<uint8_t> m_moduleType;
    std::vector<uint32_t> m_moduleValue;
    std::vector<int16_t> m_modulePoints;
    std::vector<std::pair<int, int>> m_pointIndex;

    std::vector<uint16_t> m_fmoduleIndex;
    std::vector<int16_t> m_fmoduleOX, m_fmoduleOY;
    std::vector<uint8_t> m_fmoduleFlags;

    int m_frameCount = 0;
    std::vector<uint16_t> m_frameFModuleCount;
    std::vector<int16_t> m_frameFirstFModule;
    std::vector<int16_t> m_frameBounds;
    std::vector<int16_t> m_frameRects;
    std::vector<int16_t> m_frameRectStart;

    int m_animCount = 0;
    std::vector<uint8_t> m_animAFrameCount;
    std::vector<int16_t> m_animFirstAFrame;
    std::vector<uint8_t> m_aframeFrame, m_aframeTime, m_aframeFlags;
    std::vector<int16_t> m_aframeOX, m_aframeOY;

    uint32_t m_flags = 0;
    uint32_t m_extraFlags = 0;
    int m_paletteCount = 0;
    int m_currentPalette = 0;
    int m_measure[4] = {0, 0, 0, 0};
    bool m_blendSet = false;
    float m_blend[3] = {1.f, 1.f, 1.f};
    eng::Texture2D* m_texture = nullptr;
};
