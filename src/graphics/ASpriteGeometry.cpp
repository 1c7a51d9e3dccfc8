// ASprite's read side: per-record values, measured bounds, the selection rectangle, stored
// frame rectangles, markers and character maps.

#include <vector>

#include "engine/FileUtils.h"
#include "graphics/ASprite.h"

namespace {
// Flag composition through FLIP_X, FLIP_Y and ROT_90, indexed by the low three bits.
constexpr int kThroughFlipX[8] = {1, 0, 3, 2, 6, 7, 4, 5};
// A mirror applied to something already turned a quarter has to act on the other axis: entry 4
// (turn alone) becomes 5 here and 6 in the table above, the reverse of what entry 0 does.
constexpr int kThroughFlipY[8] = {2, 3, 0, 1, 5, 4, 7, 6};
// Two quarter turns make a half turn, which is both mirrors at once, so entry 4 gives 3 rather
// than 0.
constexpr int kThroughRot90[8] = {4, 5, 6, 7, 3, 2, 1, 0};
}  // namespace

// ---- Modules ----

int ASprite::GetModuleType(int module) const {
    // An index out of range gives -1, so it cannot be mistaken for a stored type 0.
    return module >= 0 && module < m_nModules ? m_moduleType[module] : -1;
}

float ASprite::GetModuleLeft(int module) const {
    // The position arrays are optional: a sprite without them has its modules at 0, so the empty
    // test has to stay beside the range test.
    return module >= 0 && module < m_nModules && !m_modulesX.empty() ? m_modulesX[module] : 0.f;
}

float ASprite::GetModuleTop(int module) const {
    return module >= 0 && module < m_nModules && !m_modulesY.empty() ? m_modulesY[module] : 0.f;
}

int ASprite::GetModuleWidthOrg(int module) const {
    return module >= 0 && module < m_nModules ? m_modulesW[module] : 0;
}

int ASprite::GetModuleHeightOrg(int module) const {
    return module >= 0 && module < m_nModules ? m_modulesH[module] : 0;
}

eng::Color4B ASprite::GetModuleColor(int module) const {
    const uint32_t c = module >= 0 && module < m_nModules ? m_moduleColor[module] : 0;
    // The colour word is unpacked from the top byte down, so 0x11223344 becomes the components
    // 0x11, 0x22, 0x33, 0x44. An index out of range gives four zeros.
    return eng::Color4B(static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16),
                        static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c));
}

// ---- Frame modules ----

int ASprite::GetFModules(int frame) const {
    if (frame < 0 || frame >= m_nFrames) return 0;
    // Counts sit in one of two arrays depending on the file's layout; an empty 16-bit array means
    // that the 8-bit one is filled.
    return m_frameNFm16.empty() ? m_frameNFm8[frame] : m_frameNFm16[frame];
}

// Resolves frame module j of a frame to its module index, or -1. A byte index is widened to ten
// bits by flag bits 6 and 7: a stored 0x12 with flags 0x40 gives 0x112, module 274. A 16-bit index
// is returned as stored.
int ASprite::GetFModuleIndex(int frame, int j) const {
    const int i = fmoduleAt(frame, j);
    if (i < 0) return -1;
    if (!m_fmModule16.empty()) return m_fmModule16[i];
    return m_fmModule8[i] | (m_fmFlags[i] & 0xC0) << 2;
}

// Differs from GetFModuleIndex in two ways: a frame past the end reads the first frame module of
// frame 0, and the two high flag bits are merged into 16-bit indices too.
int ASprite::GetFrameModule(int frame, int j) const {
    if (frame >= m_nFrames) frame = 0, j = 0;
    const int i = fmoduleAt(frame, j);
    if (i < 0) return -1;
    const int stored = m_fmModule16.empty() ? m_fmModule8[i] : m_fmModule16[i];
    return stored | (m_fmFlags[i] & 0xC0) << 2;
}

int ASprite::GetFModuleFlags(int frame, int j) const {
    const int i = fmoduleAt(frame, j);
    // The 0 for a missing frame module looks the same as one stored without flags; callers that
    // must tell them apart check the index first.
    return i < 0 ? 0 : m_fmFlags[i];
}

int ASprite::GetFModuleType(int frame, int j) const {
    return GetModuleType(GetFModuleIndex(frame, j));
}

float ASprite::GetFModuleOX(int fmodule) const {
    // Takes an index into the whole frame module array, not a frame and a position in it as
    // GetFrameModuleX does.
    return fmodule >= 0 && fmodule < m_nFModules ? m_fmOX[fmodule] : 0.f;
}

float ASprite::GetFModuleOY(int fmodule) const {
    return fmodule >= 0 && fmodule < m_nFModules ? m_fmOY[fmodule] : 0.f;
}

int ASprite::GetFrameModuleX(int frame, int j) const {
    if (frame >= m_nFrames) frame = 0, j = 0;
    const int i = fmoduleAt(frame, j);
    return i < 0 ? 0 : m_fmOX[i];
}

int ASprite::GetFrameModuleY(int frame, int j) const {
    if (frame >= m_nFrames) frame = 0, j = 0;
    const int i = fmoduleAt(frame, j);
    return i < 0 ? 0 : m_fmOY[i];
}

int ASprite::GetFrameModuleWidth(int frame, int j) const {
    // A missing frame module yields module -1, which the width lookup turns into 0.
    return GetModuleWidthOrg(GetFModuleIndex(frame, j));
}

int ASprite::GetFrameModuleHeight(int frame, int j) const {
    return GetModuleHeightOrg(GetFModuleIndex(frame, j));
}

// ---- Frames ----

void ASprite::GetFrameBoundingBox(int frame, int& left, int& top, int& width, int& height) const {
    // Cleared before the range check, so callers such as GetFrameLeft may pass uninitialised
    // variables and still read 0 for a bad frame.
    left = top = width = height = 0;
    if (frame < 0 || frame >= m_nFrames) return;
    const size_t i = static_cast<size_t>(frame) * 4;
    // Each frame owns four consecutive values, in one array or the other according to the layout.
    if (!m_frameBox16.empty()) {
        left = m_frameBox16[i];
        top = m_frameBox16[i + 1];
        width = m_frameBox16[i + 2];
        height = m_frameBox16[i + 3];
    } else {
        left = m_frameBox8[i];
        top = m_frameBox8[i + 1];
        width = m_frameBox8[i + 2];
        height = m_frameBox8[i + 3];
    }
}

float ASprite::GetFrameLeft(int frame) const {
    int l, t, w, h;
    GetFrameBoundingBox(frame, l, t, w, h);
    return static_cast<float>(l);
}

float ASprite::GetFrameTop(int frame) const {
    int l, t, w, h;
    GetFrameBoundingBox(frame, l, t, w, h);
    return static_cast<float>(t);
}

float ASprite::GetFrameWidth(int frame) const {
    int l, t, w, h;
    GetFrameBoundingBox(frame, l, t, w, h);
    return static_cast<float>(w);
}

float ASprite::GetFrameHeight(int frame) const {
    int l, t, w, h;
    GetFrameBoundingBox(frame, l, t, w, h);
    return static_cast<float>(h);
}

int ASprite::GetFrameRectCount(int frame) const {
    if (m_frameRectStart.empty() || frame < 0 || frame >= m_nFrames) return 0;
    // The start table holds one entry more than there are frames, so the last frame can also read
    // its end: starts 0, 2, 5 mean two rectangles for frame 0 and three for frame 1.
    return m_frameRectStart[frame + 1] - m_frameRectStart[frame];
}

// Reads a rectangle stored in the file as left, top, width and height. Without a rectangle table
// `out` is left untouched; with one, a bad frame or index leaves four zeros.
void ASprite::GetFrameRect(int frame, int index, int* out, int flags) const {
    if (!out || m_frameRectStart.empty()) return;
    out[0] = out[1] = out[2] = out[3] = 0;
    if (frame < 0 || frame >= m_nFrames) return;
    const int first = m_frameRectStart[frame];
    const int count = m_frameRectStart[frame + 1] - first;
    if (count < 1 || index < 0 || index >= count) return;
    const int k = first + index;
    // The frames may claim more rectangles than the file stores.
    if (k < 0 || k >= m_nFrameRects) return;
    const size_t i = static_cast<size_t>(k) * 4;
    int x, y, w, h;
    if (!m_frameRects16.empty()) {
        x = m_frameRects16[i];
        y = m_frameRects16[i + 1];
        // The casts make the sizes unsigned, so a stored byte 0xC8 is a width of 200 and not -56.
        w = static_cast<uint16_t>(m_frameRects16[i + 2]);
        h = static_cast<uint16_t>(m_frameRects16[i + 3]);
    } else {
        x = m_frameRects8[i];
        y = m_frameRects8[i + 1];
        w = static_cast<uint8_t>(m_frameRects8[i + 2]);
        h = static_cast<uint8_t>(m_frameRects8[i + 3]);
    }
    // Mirroring about the origin turns the old right edge into the new left one: x 10 with width
    // 30 covers 10 to 40 and becomes -40 to -10, so x is -40. A quarter turn is not applied here.
    if (flags & FLIP_X) x = -x - w;
    if (flags & FLIP_Y) y = -y - h;
    out[0] = x;
    out[1] = y;
    out[2] = w;
    out[3] = h;
}

// Measures a frame by running the normal paint path with m_measuring set, then reads the bounds it
// gathered. The result is left, top, right and bottom, unlike the stored rectangles with their
// width and height. The bounds live in members, so one measurement must finish before the next
// begins.
void ASprite::GetFrameRect(int* out, int frame, float x, float y, int flags) {
    m_measureEmpty = true;
    m_measureX0 = m_measureY0 = m_measureX1 = m_measureY1 = 0;
    m_measuring = true;
    PaintFrame(frame, x, y, flags, 0.f, 0.f, 1.f, 1.f, 255, 0, false);
    m_measuring = false;
    if (!out) return;
    out[0] = m_measureX0;
    out[1] = m_measureY0;
    out[2] = m_measureX1;
    out[3] = m_measureY1;
}

void ASprite::GetFrameRect(int* out, int frame, float x, float y, int flags, float offX, float offY) {
    m_measureEmpty = true;
    m_measureX0 = m_measureY0 = m_measureX1 = m_measureY1 = 0;
    m_measuring = true;
    PaintFrame(frame, x, y, flags, offX, offY, 1.f, 1.f, 255, 0, false);
    m_measuring = false;
    if (!out) return;
    // The offsets are cut to whole numbers before they are added, so 2.9 shifts the bounds by 2.
    const int dx = static_cast<int>(offX), dy = static_cast<int>(offY);
    out[0] = m_measureX0 + dx;
    out[1] = m_measureY0 + dy;
    out[2] = m_measureX1 + dx;
    out[3] = m_measureY1 + dy;
}

// ---- Animations ----

int ASprite::GetAFrames(int anim) const {
    return anim >= 0 && anim < m_nAnims ? m_animNAf[anim] : 0;
}

int ASprite::GetAnimFrame(int anim, int aframe) const {
    const int i = aframeAt(anim, aframe);
    return i < 0 ? 0 : frameOfAFrame(i);
}

int ASprite::GetAFrameTime(int anim, int aframe) const {
    // A bad animation or a negative aframe falls back to the first aframe of animation 0 instead
    // of a time of 0.
    if (anim < 0 || anim >= m_nAnims || aframe < 0) anim = 0, aframe = 0;
    const int i = aframeAt(anim, aframe);
    return i < 0 ? 0 : m_afTime[i];
}

// Combines an aframe's own orientation with the caller's flags. The steps run in a fixed order
// because they do not commute: from 0, the horizontal mirror and then the turn give 5, while the
// turn and then the mirror would give 6. Bit 3 passes through unchanged.
int ASprite::GetAFrameFlags(int anim, int aframe, int flags) const {
    const int i = aframeAt(anim, aframe);
    int f = i < 0 ? 0 : (m_afFlags[i] & 0x0F);
    if (flags & FLIP_X) f = (f & 8) | kThroughFlipX[f & 7];
    if (flags & FLIP_Y) f = (f & 8) | kThroughFlipY[f & 7];
    if (flags & ROT_90) f = (f & 8) | kThroughRot90[f & 7];
    return f;
}

int ASprite::GetAFramesOX(int aframe) const {
    if (aframe < 0 || aframe >= m_nAFrames) return 0;
    return m_afOX16.empty() ? m_afOX8[aframe] : m_afOX16[aframe];
}

int ASprite::GetAFramesOY(int aframe) const {
    if (aframe < 0 || aframe >= m_nAFrames) return 0;
    return m_afOY16.empty() ? m_afOY8[aframe] : m_afOY16[aframe];
}

int ASprite::GetAFramesOX(int anim, int aframe) const {
    // An unresolved aframe comes back negative, and the overload taking a single index answers 0
    // for it.
    return GetAFramesOX(aframeAt(anim, aframe));
}

int ASprite::GetAFramesOY(int anim, int aframe) const {
    return GetAFramesOY(aframeAt(anim, aframe));
}

void ASprite::GetAFrameRect(int anim, int aframe, int index, int* out, int flags, bool addOffset) const {
    const int i = aframeAt(anim, aframe);
    if (i < 0 || !out) return;
    // Exclusive-or lets two mirrors cancel out: an aframe stored mirrored and asked for mirrored
    // gives the plain rectangle.
    GetFrameRect(frameOfAFrame(i), index, out, flags ^ (m_afFlags[i] & 0x0F));
    // GetFrameRect writes nothing when the table is missing, so adding an offset then would change
    // whatever the caller had in `out`.
    if (addOffset && !m_frameRectStart.empty()) {
        out[0] += GetAFramesOX(i);
        out[1] += GetAFramesOY(i);
    }
}

// ---- Selection rectangle ----

void ASprite::GetSelectRect() {
    // The data does not change once loaded: the rectangle is worked out once.
    if (m_selectRectReady || m_nFrames <= 0) return;
    int r[4] = {0, 0, 0, 0};
    // Sprites whose name starts with 'm' and that have at least seven animations are measured on
    // the first aframe of animation 6, with its vertical offset negated; the rest use frame 0.
    if (!m_name.empty() && m_name[0] == 'm' && m_nAnims > 6) {
        GetFrameRect(r, GetAnimFrame(6, 0), 0.f, 0.f, 0, static_cast<float>(GetAFramesOX(6, 0)),
                     static_cast<float>(-GetAFramesOY(6, 0)));
    } else {
        GetFrameRect(r, 0, 0.f, 0.f, 0, 0.f, 0.f);
    }
    // Edges become a size here: left -20 and right 20 give an x of -20 and a width of 40.
    m_selectRect = eng::Rect(static_cast<float>(r[0]), static_cast<float>(r[1]),
                             static_cast<float>(r[2] - r[0]), static_cast<float>(r[3] - r[1]));
    m_selectRectReady = true;
}

eng::Rect ASprite::getRectSelect() {
    GetSelectRect();
    return m_selectRect;
}

// ---- Markers ----

bool ASprite::markerAt(int frame, int j, int id) const {
    // A marker's id is its module index, and -1 accepts any marker. Frame modules with flag 0x10
    // are never counted as markers.
    const int module = GetFrameModule(frame, j);
    if (module < 0 || module >= m_nModules) return false;
    if (GetFModuleFlags(frame, j) & 0x10) return false;
    if (m_moduleType[module] != BS_MODULE_MARKER) return false;
    return id == -1 || module == id;
}

int ASprite::GetNumFrameMarkers(int frame, int id) const {
    int n = 0;
    const int count = GetFModules(frame);
    for (int j = 0; j < count; ++j)
        if (markerAt(frame, j, id)) ++n;
    return n;
}

// Writes x, y for each marker, plus module and position in the frame when mode bit 0 is set, after
// a leading count when mode is 2 or more. Two markers in mode 3 fill 1 + 2 * 4 = 9 ints. No match
// returns null with `out` untouched; a buffer allocated here belongs to the caller, who frees it
// with delete[].
int* ASprite::GetFrameMarkers(int frame, int* out, int mode, int id, int maximum) const {
    const int n = GetNumFrameMarkers(frame, id);
    if (n < 1) return nullptr;
    if (!out) out = new int[static_cast<size_t>(n) * ((mode & 1) ? 4 : 2) + (mode >= 2 ? 1 : 0)];
    int k = 0;
    // This is the number of matching markers, which can exceed the number written when `maximum`
    // stops the loop.
    if (mode >= 2) out[k++] = n;
    int written = 0;
    const int count = GetFModules(frame);
    for (int j = 0; j < count; ++j) {
        if (maximum != -1 && written >= maximum) break;
        if (!markerAt(frame, j, id)) continue;
        out[k++] = GetFrameModuleX(frame, j);
        out[k++] = GetFrameModuleY(frame, j);
        if (mode & 1) {
            out[k++] = GetFrameModule(frame, j);
            out[k++] = j;
        }
        ++written;
    }
    return out;
}

mark_info ASprite::CheckMarkExs(int anim, int aframe) const {
    mark_info result;
    if (anim < 0 || anim >= m_nAnims) return result;
    const int frame = GetAnimFrame(anim, aframe);
    if (frame < 0 || frame >= m_nFrames) return result;
    // Marker 0 wins over marker 1. The limit of one marker keeps the write inside the two-element
    // buffer.
    for (int id = 0; id <= 1; ++id) {
        int pos[2];
        if (GetFrameMarkers(frame, pos, 0, id, 1)) {
            result.valid = true;
            result.id = id;
            result.x = pos[0] + GetAFramesOX(anim, aframe);
            result.y = pos[1] + GetAFramesOY(anim, aframe);
            break;
        }
    }
    return result;
}

// ---- Character maps ----

void ASprite::LoadCharMap(const char* path) {
    if (!path) return;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::vector<unsigned char> bytes;
    if (!files->getFileBytes(files->fullPathForFilename(path), bytes) || bytes.empty()) return;
    LoadCharMap(bytes.data(), bytes.size());
}

void ASprite::LoadCharMap(const unsigned char* data, size_t size) {
    if (!data) return;
    size_t pos = 0;
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) pos = 2;
    int n = 0;
    // Codes are little-endian pairs numbered from 0 after the optional byte order mark: FF FE 41
    // 00 42 00 maps 'A' to 0 and 'B' to 1. A repeated code keeps its last number, and an odd final
    // byte is ignored.
    for (; pos + 1 < size; pos += 2) m_charMap[static_cast<uint16_t>(data[pos] | data[pos + 1] << 8)] = n++;
}

int ASprite::GetCharFModule(uint16_t c) const {
    auto it = m_charMap.find(c);
    return it == m_charMap.end() ? -1 : it->second;
}

float ASprite::GetCharWidth(uint16_t c, float scale, bool digitsAsZero) const {
    if (digitsAsZero && c >= '0' && c <= '9') c = '0';
    const int m = GetCharFModule(c);
    if (m < 0) return 0.f;
    // The character's number serves as a position in frame 0 here and as an index into the whole
    // array in GetFModuleOX below; the two agree as long as frame 0's frame modules come first.
    const int module = GetFModuleIndex(0, m);
    const auto width = static_cast<int16_t>(GetModuleWidthOrg(module));
    return (static_cast<float>(width) + GetFModuleOX(m)) * scale;
}

float ASprite::DrawChar(uint16_t c, float x, float y, float scale, int alpha) {
    const int m = GetCharFModule(c);
    if (m < 0) return 0.f;
    float advance;
    if (c >= '0' && c <= '9') {
        // Digits all advance by the width of '0', so a changing number keeps its columns.
        advance = GetCharWidth('0', scale, false);
    } else {
        if (c == '|' || c == 0x200B) return 0.f;
        advance = GetCharWidth(c, scale, true);
    }
    PaintFModule(0, m, x, y, 0, 0.f, 0.f, scale, scale, alpha, false);
    return advance;
}
