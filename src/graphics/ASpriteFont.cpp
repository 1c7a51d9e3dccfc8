/*
 * Parses a little-endian binary sprite into parallel arrays and paints its frames as textured
 * quads, with frame 0 doubling as the glyph set of a font. Load checks the version, stores the
 * flag word and then runs five section readers in a fixed order, each starting at the offset where
 * the previous one ended. Lookups go from animation to animation frame, to frame, to placed
 * module, to module, and an index that does not resolve gives a neutral result or paints nothing.
 * The Paint methods follow the same path down to PaintModule, which either hands a quad to
 * BitmapFont or, in measure mode, grows a bounding box. Painting needs LoadTexture first, and text
 * also needs LoadCharMap.
 */
#include "graphics/ASpriteFont.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <utility>

#include "android/log.h"
#include "engine/FileUtils.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/VertexTypes.h"
#include "graphics/BitmapFont.h"

namespace {

// Composition of a stored transform (low three bits) with one more operation.
constexpr uint8_t kMirrorX[8] = {1, 0, 3, 2, 6, 7, 4, 5};
// Indexed by the current transform: a quarter turn (4) followed by a vertical mirror gives
// kMirrorY[4] = 5. The numbering matches the switch in TransformRGB, so the tables and that switch
// must change together.
constexpr uint8_t kMirrorY[8] = {2, 3, 0, 1, 5, 4, 7, 6};
// Applying this four times returns to the start: 0 becomes 4, then 3 (half turn), then 7, then 0.
constexpr uint8_t kQuarter[8] = {4, 5, 6, 7, 3, 2, 1, 0};

constexpr const char* kLogTag = "ASpriteFont";

// Allocated by the first TransformRGB call that needs it, then shared by all sprites, so each
// transformed result overwrites the one before.
std::unique_ptr<uint32_t[]> g_transformBuffer;

}  // namespace

// Little-endian reads that fail, and stay failed, once the data runs out.
class ASpriteFont::Reader {
public:
    Reader(const unsigned char* d, size_t n) : m_d(d), m_n(n) {}
    // A cursor at `offset`; failed from the start when the offset is outside the bytes.
    Reader(const unsigned char* d, size_t n, long offset) : m_d(d), m_n(n) {
        // The offset comes from the previous section and may equal n, which is a valid cursor at
        // the end: it is ok, but the next read fails.
        if (!d || offset < 0 || static_cast<size_t>(offset) > n)
            m_ok = false;
        else
            m_pos = static_cast<size_t>(offset);
    }
    bool ok() const { return m_ok; }
    // Doubles as the section result: a non-negative value is where the next section starts, -1
    // means some read ran past the end.
    long end() const { return m_ok ? static_cast<long>(m_pos) : -1; }
    // m_pos stays at or below m_n, so the subtraction cannot wrap; comparing the remainder also
    // avoids overflow in m_pos + bytes.
    bool has(size_t bytes) const { return m_ok && m_n - m_pos >= bytes; }
    // Looks ahead without moving the cursor or marking a failure; at the end it gives -1, which
    // matches no byte value.
    int peek() const { return has(1) ? m_d[m_pos] : -1; }
    uint8_t u8() {
        if (!need(1)) return 0;
        return m_d[m_pos++];
    }
    int8_t s8() { return static_cast<int8_t>(u8()); }
    // With a single byte left this returns 0, consumes nothing and fails the reader. Callers may
    // therefore read a whole record and test ok() once afterwards.
    uint16_t u16() {
        if (!need(2)) return 0;
        const uint16_t v = static_cast<uint16_t>(m_d[m_pos] | (m_d[m_pos + 1] << 8));
        m_pos += 2;
        return v;
    }
    int16_t s16() { return static_cast<int16_t>(u16()); }
    uint32_t u32() {
        if (!need(4)) return 0;
        // The bytes are widened to unsigned before shifting, so a top byte of 0x80 or more does
        // not shift into the sign bit of an int.
        const uint32_t v = static_cast<uint32_t>(m_d[m_pos]) | (static_cast<uint32_t>(m_d[m_pos + 1]) << 8) |
                           (static_cast<uint32_t>(m_d[m_pos + 2]) << 16) |
                           (static_cast<uint32_t>(m_d[m_pos + 3]) << 24);
        m_pos += 4;
        return v;
    }
    // Whether `count` records of at least `minBytes` each can still follow (guards allocations).
    bool canHold(long count, size_t minBytes) const {
        // Dividing the remaining bytes avoids overflow in count * minBytes. With 20 bytes left and
        // 6-byte records, 3 is accepted and 4 is refused.
        return m_ok && count >= 0 &&
               static_cast<size_t>(count) <= (m_n - m_pos) / std::max<size_t>(minBytes, 1);
    }

private:
    // The failure is sticky: after one short read even a smaller read that would still fit is
    // refused, so later fields cannot be taken from a misaligned position.
    bool need(size_t bytes) {
        if (!has(bytes)) m_ok = false;
        return m_ok;
    }
    const unsigned char* m_d;
    size_t m_n;
    size_t m_pos = 0;
    bool m_ok = true;
};

ASpriteFont::ASpriteFont(const std::string& spritePath) : m_spriteName(spritePath) {}

ASpriteFont::~ASpriteFont() = default;

// Also serves as the reset callback of loadSection, so every array that readModules fills has to
// be emptied here; the other clear methods pair with their readers in the same way.
void ASpriteFont::clearModules() {
    m_moduleCount = 0;
    for (auto* v : {&m_moduleX, &m_moduleY, &m_moduleW, &m_moduleH}) v->clear();
    m_moduleType.clear();
    m_moduleValue.clear();
    m_modulePoints.clear();
    m_pointIndex.clear();
}

void ASpriteFont::clearFModules() {
    m_fmoduleIndex.clear();
    m_fmoduleOX.clear();
    m_fmoduleOY.clear();
    m_fmoduleFlags.clear();
}

void ASpriteFont::clearFrames() {
    m_frameCount = 0;
    m_frameFModuleCount.clear();
    for (auto* v : {&m_frameFirstFModule, &m_frameBounds, &m_frameRects, &m_frameRectStart}) v->clear();
}

void ASpriteFont::clearAFrames() {
    for (auto* v : {&m_aframeFrame, &m_aframeTime, &m_aframeFlags}) v->clear();
    m_aframeOX.clear();
    m_aframeOY.clear();
}

void ASpriteFont::clearAnims() {
    m_animCount = 0;
    m_animAFrameCount.clear();
    m_animFirstAFrame.clear();
}

// Drops the parsed sections and flags but leaves the character map, texture and blend colour
// alone, so a reload keeps them.
void ASpriteFont::clear() {
    clearModules();
    clearFModules();
    clearFrames();
    clearAFrames();
    clearAnims();
    m_flags = m_extraFlags = 0;
}

// A null pointer leaves the previous contents in place, while every later failure leaves the
// sprite empty. The flags must be stored before the sections run, because the readers take their
// field widths from them.
bool ASpriteFont::Load(const unsigned char* data, size_t size) {
    if (!data) return false;
    clear();
    Reader r(data, size);
    const int16_t version = r.s16();
    if (!r.ok() || version != kVersion) {
        // The device's error log: standard output is lost on a phone.
        __android_log_print(
            ANDROID_LOG_ERROR, kLogTag,
            "ASpriteFont::Load(%s) failed: Invalid BSprite version! Needs to be v[0x%x], sprite uses[0x%x]\n",
            m_spriteName.c_str(), static_cast<unsigned>(kVersion), static_cast<unsigned>(version & 0xFFFF));
        return false;
    }
    m_flags = r.u32();
    // The second word is present in the data just when bit 22 is set; reading it unconditionally
    // would shift every following section by four bytes.
    if ((m_flags >> 22) & 1) m_extraFlags = r.u32();
    long offset = r.end();
    // The order is the order of the sections in the data, since none of them stores its own
    // position. Once one returns -1 the rest are skipped.
    for (auto section : {&ASpriteFont::LoadModules, &ASpriteFont::LoadFModules, &ASpriteFont::LoadFrames,
                         &ASpriteFont::LoadAFrames, &ASpriteFont::LoadAnims})
        if (offset >= 0) offset = (this->*section)(offset, data, size);
    if (offset < 0) {
        __android_log_print(ANDROID_LOG_ERROR, kLogTag,
                            "ASpriteFont::Load(%s) failed: the file ends inside a section",
                            m_spriteName.c_str());
        clear();
        return false;
    }
    return true;
}

// Runs one section reader between two resets: the first removes data from an earlier load, the
// second removes half-filled arrays after a failure. The reader reports success as a bool, and the
// end offset is taken from the cursor.
long ASpriteFont::loadSection(long offset, const unsigned char* data, size_t size,
                              bool (ASpriteFont::*read)(Reader&), void (ASpriteFont::*empty)()) {
    (this->*empty)();
    Reader r(data, size, offset);
    if ((this->*read)(r)) return r.end();
    (this->*empty)();
    return -1;
}

long ASpriteFont::LoadModules(long offset, const unsigned char* data, size_t size) {
    return loadSection(offset, data, size, &ASpriteFont::readModules, &ASpriteFont::clearModules);
}
long ASpriteFont::LoadFModules(long offset, const unsigned char* data, size_t size) {
    return loadSection(offset, data, size, &ASpriteFont::readFModules, &ASpriteFont::clearFModules);
}
long ASpriteFont::LoadFrames(long offset, const unsigned char* data, size_t size) {
    return loadSection(offset, data, size, &ASpriteFont::readFrames, &ASpriteFont::clearFrames);
}
long ASpriteFont::LoadAFrames(long offset, const unsigned char* data, size_t size) {
    return loadSection(offset, data, size, &ASpriteFont::readAFrames, &ASpriteFont::clearAFrames);
}
long ASpriteFont::LoadAnims(long offset, const unsigned char* data, size_t size) {
    return loadSection(offset, data, size, &ASpriteFont::readAnims, &ASpriteFont::clearAnims);
}

bool ASpriteFont::readModules(Reader& r) {
    const int16_t count = r.s16();
    if (!r.ok()) return false;
    // A zero or negative count is a valid empty section: the cursor stands just after the count
    // and loading goes on.
    if (count <= 0) return true;
    // Two bytes is the smallest record, an image without a marker byte or position and with
    // one-byte sizes. Checking first keeps a corrupt count from causing a large allocation.
    if (!r.canHold(count, 2)) return false;
    // Eight-bit positions win when both position bits are set. With neither bit set the position
    // arrays stay empty, which PaintModule tests before it addresses the texture.
    const bool pos8 = (m_flags >> 1) & 1, pos16 = !pos8 && ((m_flags >> 5) & 1), size16 = (m_flags >> 4) & 1;
    m_moduleCount = count;
    m_moduleType.assign(count, 0);
    m_moduleValue.assign(count, 0);
    m_moduleW.assign(count, 0);
    m_moduleH.assign(count, 0);
    if (pos8 || pos16) {
        m_moduleX.assign(count, 0);
        m_moduleY.assign(count, 0);
    }
    for (int m = 0; m < count; ++m) {
        uint8_t type = 0;
        // The marker byte is optional, so it is peeked at and consumed only on a match. An image
        // whose first data byte equals a marker needs a leading 0x00: with 8-bit fields, 00 FB 10
        // 08 09 is an image at x 251, y 16, size 8 by 9.
        switch (r.peek()) {
            case 0x00:
                r.u8();
                break;
            case 0xFF:
                r.u8();
                type = 1;
                m_moduleValue[m] = r.u32();
                break;
            case 0xFE:
                r.u8();
                type = 2;
                m_moduleValue[m] = r.u32();
                break;
            case 0xFD:
                r.u8();
                type = 5;
                break;
            case 0xFC:
                r.u8();
                type = 3;
                m_moduleValue[m] = r.u32();
                break;
            case 0xFB:
                r.u8();
                type = 4;
                m_moduleValue[m] = r.u32();
                break;
            default:
                break;  // an image module that starts with its position
        }
        m_moduleType[m] = type;
        // Only image modules carry a position; reading one for another type would swallow its
        // width and height.
        if (type == 0) {
            if (pos8) {
                m_moduleX[m] = r.u8();
                m_moduleY[m] = r.u8();
            } else if (pos16) {
                m_moduleX[m] = r.u16();
                m_moduleY[m] = r.u16();
            }
        }
        m_moduleW[m] = size16 ? r.u16() : r.u8();
        m_moduleH[m] = size16 ? r.u16() : r.u8();
        // These two types carry an extra pair of signed values after the size. m_pointIndex links
        // the module to the slot of its first value, so the second such module is recorded with
        // slot 2.
        if (type == 3 || type == 4) {
            m_pointIndex.emplace_back(m, static_cast<int>(m_modulePoints.size()));
            m_modulePoints.push_back(r.s16());
            m_modulePoints.push_back(r.s16());
        }
        if (!r.ok()) return false;
    }
    return true;
}

bool ASpriteFont::readFModules(Reader& r) {
    const int16_t count = r.s16();
    if (!r.ok()) return false;
    if (count <= 0) return true;
    // Six bytes is the record size with an 8-bit index: one for the index, two for each offset and
    // one for the flags.
    if (!r.canHold(count, 6)) return false;
    const bool index16 = (m_flags >> 20) & 1;
    m_fmoduleIndex.assign(count, 0);
    m_fmoduleOX.assign(count, 0);
    m_fmoduleOY.assign(count, 0);
    m_fmoduleFlags.assign(count, 0);
    for (int g = 0; g < count; ++g) {
        m_fmoduleIndex[g] = index16 ? r.u16() : r.u8();
        m_fmoduleOX[g] = r.s16();
        m_fmoduleOY[g] = r.s16();
        m_fmoduleFlags[g] = r.u8();
    }
    return r.ok();
}

bool ASpriteFont::readFrames(Reader& r) {
    const bool wide = (m_flags >> 10) & 1, count16 = (m_flags >> 11) & 1, rects = (m_flags >> 15) & 1;
    // When present, the rectangle list comes before the frame count, and each rectangle is four
    // values of one or two bytes.
    if (rects) {
        const int16_t n = r.s16();
        if (!r.ok()) return false;
        if (n > 0) {
            if (!r.canHold(n, wide ? 8 : 4)) return false;
            m_frameRects.resize(static_cast<size_t>(n) * 4);
            for (auto& v : m_frameRects) v = wide ? r.s16() : r.s8();
        }
    }
    const int16_t count = r.s16();
    if (!r.ok()) return false;
    if (count <= 0) return true;
    if (!r.canHold(count, 3)) return false;
    m_frameCount = count;
    m_frameFModuleCount.assign(count, 0);
    m_frameFirstFModule.assign(count, 0);
    m_frameBounds.assign(static_cast<size_t>(count) * 4, 0);
    // One entry more than there are frames, so the run of frame f always spans from entry f to
    // entry f + 1, the last frame included.
    m_frameRectStart.assign(static_cast<size_t>(count) + 1, 0);
    int rectTotal = 0;
    for (int f = 0; f < count; ++f) {
        m_frameFModuleCount[f] = count16 ? r.u16() : r.u8();
        m_frameFirstFModule[f] = r.s16();
        // The data stores a count per frame, and the running total turns it into a start. The
        // total is kept as an int and clamped because the starts are 16-bit.
        m_frameRectStart[f] = static_cast<int16_t>(std::min(rectTotal, static_cast<int>(INT16_MAX)));
        if (rects) rectTotal += r.u8();
    }
    // Frames take consecutive runs of the rectangle list; a run past its end is cut.
    const int available = static_cast<int>(m_frameRects.size() / 4);
    for (int f = 0; f < count; ++f)
        m_frameRectStart[f] = static_cast<int16_t>(std::min<int>(m_frameRectStart[f], available));
    // With 5 rectangles and frame counts 2, 2 and 3 the starts are 0, 2 and 4 and this end is
    // min(7, 5) = 5, so the last frame keeps one rectangle.
    m_frameRectStart[count] = static_cast<int16_t>(std::min(rectTotal, available));
    // The bounds follow as one block after all frame records, four per frame, so they cannot be
    // read inside the loop above.
    for (auto& v : m_frameBounds) v = wide ? r.s16() : r.s8();
    if (!r.ok()) {
        m_frameCount = 0;
        return false;
    }
    return true;
}

bool ASpriteFont::readAFrames(Reader& r) {
    const int16_t count = r.s16();
    if (!r.ok()) return false;
    if (count <= 0) return true;
    if (!r.canHold(count, 5)) return false;
    const bool wide = (m_flags >> 18) & 1;
    m_aframeFrame.assign(count, 0);
    m_aframeTime.assign(count, 0);
    m_aframeOX.assign(count, 0);
    m_aframeOY.assign(count, 0);
    m_aframeFlags.assign(count, 0);
    for (int g = 0; g < count; ++g) {
        m_aframeFrame[g] = r.u8();
        m_aframeTime[g] = r.u8();
        // The flag widens just the two offsets; frame, time and flags stay one byte each, which
        // gives the minimum of five bytes checked above.
        m_aframeOX[g] = wide ? r.s16() : r.s8();
        m_aframeOY[g] = wide ? r.s16() : r.s8();
        m_aframeFlags[g] = r.u8();
    }
    return r.ok();
}

bool ASpriteFont::readAnims(Reader& r) {
    const int16_t count = r.s16();
    if (!r.ok()) return false;
    if (count <= 0) return true;
    if (!r.canHold(count, 4)) return false;
    m_animAFrameCount.assign(count, 0);
    m_animFirstAFrame.assign(count, 0);
    for (int a = 0; a < count; ++a) {
        m_animAFrameCount[a] = r.u8();
        // This byte is skipped, but it must be consumed to keep the following 16-bit start
        // aligned.
        r.u8();
        m_animFirstAFrame[a] = r.s16();
    }
    if (!r.ok()) return false;
    m_animCount = count;
    return true;
}

// Maps each 16-bit little-endian unit of the file to its position, which is also the module slot
// in frame 0. After an optional FF FE mark, the bytes 41 00 42 00 map 'A' to 0 and 'B' to 1. A
// repeated character keeps its last position, an odd trailing byte is ignored, and an empty file
// leaves an empty map.
void ASpriteFont::LoadCharMap(const std::string& path) {
    m_charMap.clear();
    std::vector<unsigned char> bytes = eng::FileUtils::getInstance()->getFileBytes(path);
    size_t pos = bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE ? 2 : 0;
    for (int32_t i = 0; pos + 1 < bytes.size(); pos += 2, ++i)
        m_charMap[static_cast<uint16_t>(bytes[pos] | (bytes[pos + 1] << 8))] = i;
}

eng::Texture2D* ASpriteFont::LoadTexture(const std::string& name) {
    eng::Texture2D* t = eng::TextureCache::getInstance()->addImage(name + ".pvr.ccz");
    if (t) t->release();  // the cache keeps it for the sprite
    // A failed load stores null, replacing any earlier texture; PaintModule then returns early,
    // for measuring as well as drawing.
    m_texture = t;
    return t;
}

// ---- glyphs ----

int ASpriteFont::GetCharFModule(uint16_t c) const {
    auto it = m_charMap.find(c);
    return it == m_charMap.end() ? -1 : it->second;
}

// The width is the module width plus its horizontal offset, scaled: width 10, offset 2 and scale
// 0.5 give 6. Characters that are not mapped, or that map past the end of frame 0, count as 0.
float ASpriteFont::GetCharWidth(uint16_t c, float scale, bool digitsAsZero) const {
    if (digitsAsZero && c >= '0' && c <= '9') c = '0';
    const int k = GetCharFModule(c);
    if (k < 0) return 0.f;
    const int g = fmoduleIndex(0, k);
    if (g < 0) return 0.f;
    return (GetModuleWidth(GetFModuleIndex(0, k)) + m_fmoduleOX[g]) * scale;
}

float ASpriteFont::DrawChar(uint16_t c, float x, float y, float scale, int alpha) {
    const int k = GetCharFModule(c);
    if (k < 0) return 0.f;
    if (c == '|' || c == 0x200B) return 0.f;
    // Every digit advances by the width of '0', so changing numbers keep their layout while each
    // digit still paints its own glyph.
    const float advance =
        c >= '0' && c <= '9' ? GetCharWidth('0', scale, true) : GetCharWidth(c, scale, true);
    PaintFModule(0, k, x, y, 0, 0.f, 0.f, scale, scale, alpha);
    return advance;
}

// ---- painting ----

int ASpriteFont::fmoduleIndex(int frame, int k) const {
    if (!validFrame(frame) || k < 0 || k >= m_frameFModuleCount[frame]) return -1;
    const int g = m_frameFirstFModule[frame] + k;
    // The first index is a signed value from the data, so the sum is checked against the whole
    // list as well as k against the frame.
    return validFModule(g) ? g : -1;
}

int ASpriteFont::aframeIndex(int anim, int k) const {
    if (!validAnim(anim) || k < 0) return -1;
    const int g = m_animFirstAFrame[anim] + k;
    return validAFrame(g) ? g : -1;
}

int ASpriteFont::GetFModuleIndex(int frame, int k) const {
    const int g = fmoduleIndex(frame, k);
    if (g < 0) return -1;
    if ((m_flags >> 20) & 1) return m_fmoduleIndex[g];
    // With 8-bit indices the top two flag bits extend the index to ten bits: index 5 with flags
    // 0x40 gives 5 | 0x100 = 261. Files with 16-bit indices hold the full number already.
    return m_fmoduleIndex[g] | ((m_fmoduleFlags[g] & 0xC0) << 2);
}

int ASpriteFont::GetFrameModule(int frame, int k) const {
    const int g = fmoduleIndex(frame, k);
    return g < 0 ? -1 : m_fmoduleIndex[g] | ((m_fmoduleFlags[g] & 0xC0) << 2);
}

int ASpriteFont::GetFModuleFlags(int frame, int k) const {
    const int g = fmoduleIndex(frame, k);
    return g < 0 ? 0 : m_fmoduleFlags[g];
}

int ASpriteFont::GetFrameModuleX(int frame, int k) const {
    const int g = fmoduleIndex(frame, k);
    return g < 0 ? 0 : m_fmoduleOX[g];
}

int ASpriteFont::GetFrameModuleY(int frame, int k) const {
    const int g = fmoduleIndex(frame, k);
    return g < 0 ? 0 : m_fmoduleOY[g];
}

void ASpriteFont::GetFrameBoundingBox(int frame, int& x, int& y, int& w, int& h) const {
    x = static_cast<int>(GetFrameLeft(frame));
    y = static_cast<int>(GetFrameTop(frame));
    w = static_cast<int>(GetFrameWidth(frame));
    h = static_cast<int>(GetFrameHeight(frame));
}

int ASpriteFont::GetAnimFrame(int anim, int k) const {
    const int g = aframeIndex(anim, k);
    return g < 0 ? 0 : aframeFrame(g);
}

int ASpriteFont::GetAFrameTime(int anim, int k) const {
    // A negative k is read as the first animation frame here, whereas the other animation lookups
    // reject it.
    const int g = aframeIndex(anim, k < 0 ? 0 : k);
    return g < 0 ? 0 : m_aframeTime[g];
}

// Starts from the stored transform and applies the requested operations in the fixed order mirror
// x, mirror y, quarter turn, since the order changes the result. Bit 8 passes through untouched. A
// stored 4 with flags 1 gives kMirrorX[4] = 6.
int ASpriteFont::GetAFrameFlags(int anim, int k, int flags) const {
    const int g = aframeIndex(anim, k);
    int t = g < 0 ? 0 : (m_aframeFlags[g] & 0xF);
    if (flags & 1) t = (t & 8) | kMirrorX[t & 7];
    if (flags & 2) t = (t & 8) | kMirrorY[t & 7];
    if (flags & 4) t = (t & 8) | kQuarter[t & 7];
    return t;
}

void ASpriteFont::PaintAFrame(int anim, int aframe, float x, float y, int flags, float ox, float oy, float sx,
                              float sy, int alpha, int spare) {
    const int g = aframeIndex(anim, aframe);
    if (g < 0) return;
    const int frame = aframeFrame(g);
    // The stored offset is folded into the pivot with the opposite sign and then subtracted. With
    // x 100, pivot 0, offset 5 and scale 2, ox becomes -10, so x is 110, or 90 when mirrored.
    ox -= m_aframeOX[g] * sx;
    oy -= m_aframeOY[g] * sy;
    x = (flags & 1) ? x + ox : x - ox;
    y = (flags & 2) ? y + oy : y - oy;
    PaintFrame(frame, x, y, flags ^ (m_aframeFlags[g] & 0xF), ox, oy, sx, sy, alpha, spare);
}

void ASpriteFont::PaintFrame(int frame, float x, float y, int flags, float ox, float oy, float sx, float sy,
                             int alpha, int spare) {
    if (!validFrame(frame)) return;
    for (int k = 0; k < m_frameFModuleCount[frame]; ++k)
        PaintFModule(frame, k, x, y, flags, ox, oy, sx, sy, alpha, spare);
}

// The two unnamed parameters are the pivot, which PaintAFrame has already worked into x and y;
// applying it here would count it twice.
void ASpriteFont::PaintFModule(int frame, int k, float x, float y, int flags, float, float, float sx,
                               float sy, int alpha, int spare) {
    const int g = fmoduleIndex(frame, k);
    if (g < 0) return;
    const int m = GetFModuleIndex(frame, k);
    if (!validModule(m)) return;
    const float OX = m_fmoduleOX[g], OY = m_fmoduleOY[g], W = m_moduleW[m], H = m_moduleH[m];
    if (!(flags & 4)) {
        // Mirroring reflects the box about x, so its far edge becomes the near one. With x 100,
        // offset 2, width 10 and scale 1, the box 102 to 112 turns into 88 to 98.
        x = (flags & 1) ? x - (OX + W) * sx : x + OX * sx;
        y = (flags & 2) ? y - (OY + H) * sy : y + OY * sy;
    } else {
        // After a quarter turn the vertical offset and height run along x and the horizontal ones
        // along y, and the two mirror bits swap axes with them.
        x = (flags & 2) ? x + OY * sx : x - (OY + H) * sx;
        y = (flags & 1) ? y - (OX + W) * sy : y + OX * sy;
    }
    // Xor makes a mirror in the caller's flags cancel the same mirror stored with the module: 1 ^
    // 1 is 0.
    PaintModule(m, x, y, flags ^ (m_fmoduleFlags[g] & 0xF), sx, sy, alpha, spare);
}

void ASpriteFont::PaintModule(int m, float x, float y, int flags, float sx, float sy, int alpha, int) {
    // Types other than 0 paint nothing and so add nothing to a measured box either.
    if (!validModule(m) || m_moduleType[m] != 0 || !m_texture) return;
    const float mw = m_moduleW[m], mh = m_moduleH[m];
    if (mw == 0.f || mh == 0.f) return;
    const bool quarter = flags & 4;
    const float dw = (quarter ? mh : mw) * sx, dh = (quarter ? mw : mh) * sy;
    const eng::Vec2 p1(x, y), p2(x + dw, y), p3(x + dw, y + dh), p4(x, y + dh);
    if (m_measureMode) {
        // Two opposite corners are enough for an axis-aligned box, and taking both into each min
        // and max also covers negative scales. The casts drop fractions toward zero.
        m_measure[0] = std::min({m_measure[0], static_cast<int>(p1.x), static_cast<int>(p3.x)});
        m_measure[1] = std::min({m_measure[1], static_cast<int>(p1.y), static_cast<int>(p3.y)});
        m_measure[2] = std::max({m_measure[2], static_cast<int>(p1.x), static_cast<int>(p3.x)});
        m_measure[3] = std::max({m_measure[3], static_cast<int>(p1.y), static_cast<int>(p3.y)});
        return;
    }
    // Sprites painted from files without module positions have nothing to address.
    if (m_moduleX.empty()) return;
    const float tw = static_cast<float>(m_texture->getPixelsWide()),
                th = static_cast<float>(m_texture->getPixelsHigh());
    if (tw <= 0.f || th <= 0.f) return;
    // Pixel positions become fractions of the texture: x 64 and width 32 in a 256-pixel texture
    // give 0.25 to 0.375.
    float uL = m_moduleX[m] / tw, vT = m_moduleY[m] / th;
    float uR = uL + mw / tw, vB = vT + mh / th;
    // The quad was already moved to its mirrored place by PaintFModule, so here just the texture
    // edges are exchanged.
    if (flags & 1) std::swap(uL, uR);
    if (flags & 2) std::swap(vT, vB);
    BitmapFont::GetInstance()->DrawQuad(m_texture, p1, p2, p3, p4, {uL, vT}, {uR, vT}, {uR, vB}, {uL, vB},
                                        eng::Color4B(255, 255, 255, static_cast<uint8_t>(alpha & 0xFF)));
}

// ---- rectangles and markers ----

int ASpriteFont::GetFrameRectCount(int frame) const {
    if (m_frameRects.empty() || !validFrame(frame)) return 0;
    return std::max(0, m_frameRectStart[frame + 1] - m_frameRectStart[frame]);
}

// Leaves out untouched when the sprite has no rectangles or the frame is invalid, but writes four
// zeros when the frame exists and the rectangle index is outside its run.
void ASpriteFont::GetFrameRect(int frame, int rect, int* out, int flags) const {
    if (m_frameRects.empty() || !out || !validFrame(frame)) return;
    const int start = m_frameRectStart[frame], end = m_frameRectStart[frame + 1];
    if (start >= end || rect < 0 || rect >= end - start) {
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    const int16_t* r = &m_frameRects[static_cast<size_t>(start + rect) * 4];
    const bool wide = (m_flags >> 10) & 1;
    out[0] = r[0];
    out[1] = r[1];
    // In wide files sizes are unsigned although the array is signed, so a stored -1 reads as
    // 65535; positions remain signed.
    out[2] = wide ? static_cast<uint16_t>(r[2]) : r[2];
    out[3] = wide ? static_cast<uint16_t>(r[3]) : r[3];
    // Reflects about the origin, so the size must already be in place: x 2 with width 10 becomes
    // -12, covering -12 to -2.
    if (flags & 1) out[0] = -out[0] - out[2];
    if (flags & 2) out[1] = -out[1] - out[3];
}

void ASpriteFont::GetAFrameRect(int anim, int aframe, int rect, int* out, int flags, bool addOffsets) const {
    const int g = aframeIndex(anim, aframe);
    if (g < 0 || !out) return;
    // The caller's flags are combined with the stored ones as in PaintAFrame, so a rectangle is
    // mirrored along with the picture.
    GetFrameRect(aframeFrame(g), rect, out, flags ^ (m_aframeFlags[g] & 0xF));
    if (addOffsets) {
        out[0] += m_aframeOX[g];
        out[1] += m_aframeOY[g];
    }
}

// Measures by running the normal paint path with m_measureMode set, so the box follows the same
// placement rules as drawing. The inverted starting values let the first module set all four
// edges. The mode must be switched off before any return, or later paints would measure instead of
// draw.
void ASpriteFont::GetFrameRect(int* out, int frame, float x, float y, int flags) {
    m_measure[0] = m_measure[1] = INT_MAX;
    m_measure[2] = m_measure[3] = INT_MIN;
    m_measureMode = 1;
    PaintFrame(frame, x, y, flags);
    m_measureMode = 0;
    if (!out) return;
    if (m_measure[0] > m_measure[2]) {  // nothing painted
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    out[0] = m_measure[0];
    out[1] = m_measure[1];
    out[2] = std::abs(m_measure[2] - m_measure[0]);
    out[3] = std::abs(m_measure[3] - m_measure[1]);
}

// Counts modules of type 5 whose placement lacks flag 0x10; id -1 accepts every module index.
int ASpriteFont::GetNumFrameMarkers(int frame, int id) const {
    if (!validFrame(frame)) return 0;
    int n = 0;
    for (int k = 0; k < m_frameFModuleCount[frame]; ++k) {
        const int g = fmoduleIndex(frame, k);
        const int m = GetFrameModule(frame, k);
        if (g < 0 || !validModule(m)) continue;
        if (m_moduleType[m] == 5 && !(m_fmoduleFlags[g] & 0x10) && (id == -1 || m == id)) ++n;
    }
    return n;
}

// The low bit of mode asks for four values per marker instead of two, and modes from 2 up put the
// count in front: mode 3 with 2 markers writes 2 * 4 + 1 = 9 ints. A supplied buffer must be that
// large. Without one the array comes from new[] and the caller has to free it with delete[]. Null
// means no markers, even when a buffer was given.
int* ASpriteFont::GetFrameMarkers(int frame, int* out, int mode, int id) const {
    const int n = GetNumFrameMarkers(frame, id);
    if (n <= 0) return nullptr;
    if (!out) out = new int[static_cast<size_t>(n) * ((mode & 1) ? 4 : 2) + (mode >= 2 ? 1 : 0)];
    int* w = out;
    if (mode >= 2) {
        *w++ = n;
        mode -= 2;
    }
    for (int k = 0; k < m_frameFModuleCount[frame]; ++k) {
        const int g = fmoduleIndex(frame, k);
        const int m = GetFrameModule(frame, k);
        if (g < 0 || !validModule(m)) continue;
        // This filter has to accept exactly what GetNumFrameMarkers counts, because the buffer
        // size and the leading count come from there.
        if (m_moduleType[m] != 5 || (m_fmoduleFlags[g] & 0x10) || (id != -1 && m != id)) continue;
        *w++ = m_fmoduleOX[g];
        *w++ = m_fmoduleOY[g];
        if (mode & 1) {
            *w++ = m;
            *w++ = k;
        }
    }
    return out;
}

// ---- colours and pixels ----

eng::Color4B ASpriteFont::GetModuleColor(int m) const {
    // The value is packed with red in the top byte and alpha in the lowest: 0xFF8040C0 gives 255,
    // 128, 64, 192. An invalid module gives all zeros.
    const uint32_t v = validModule(m) ? m_moduleValue[m] : 0;
    return eng::Color4B(static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                        static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
}

void ASpriteFont::SetBlendColor(float r, float g, float b) {
    m_blend[0] = r;
    m_blend[1] = g;
    m_blend[2] = b;
    m_blendSet = true;
}

// Scales the three colour channels from 0..255 to 0..1; the alpha of c is not used.
void ASpriteFont::SetBlendColor(const eng::Color4B& c) {
    SetBlendColor(c.r / 255.f, c.g / 255.f, c.b / 255.f);
}

void ASpriteFont::ResetBlendColor() {
    m_blend[0] = m_blend[1] = m_blend[2] = 1.f;
    m_blendSet = false;
}

// Here w and h are the size of the result; for transforms 4 to 7 the source is h wide and w high.
// Transform 0 returns the input pointer itself, the others the shared buffer, which the caller
// must not free and should use up before the next call. Null comes back when the picture exceeds
// the buffer.
const uint32_t* ASpriteFont::TransformRGB(const uint32_t* pixels, int w, int h, int t) {
    if ((t & 7) == 0) return pixels;
    if (!pixels || w <= 0 || h <= 0 || static_cast<long>(w) * h > kTransformBufferPixels) return nullptr;
    if (!g_transformBuffer) g_transformBuffer = std::make_unique<uint32_t[]>(kTransformBufferPixels);
    uint32_t* out = g_transformBuffer.get();
    for (int j = 0; j < h; ++j) {
        for (int k = 0; k < w; ++k) {
            int src = 0;
            switch (t & 7) {
                case 1:
                    src = w * (j + 1) - 1 - k;
                    break;
                case 2:
                    src = w * (h - 1 - j) + k;
                    break;
                case 3:
                    src = w * (h - j) - 1 - k;
                    break;
                case 4:
                    // Row and column trade places, so the source stride is h. For a result 2 wide
                    // and 3 high, the top left pixel is source 3 * (2 - 1 - 0) + 0 = 3, the start
                    // of the second source row.
                    src = h * (w - 1 - k) + j;
                    break;
                case 5:
                    src = h * (w - k) - j - 1;
                    break;
                case 6:
                    src = h * k + j;
                    break;
                default:
                    src = h * k + h - j - 1;
                    break;
            }
            out[j * w + k] = pixels[src];
        }
    }
    return out;
}
