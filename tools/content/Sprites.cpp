// Sprites drawn from simple shapes: "<name>.bsprite" and "<name>_TEXTURE.tex" for each entry of
// a sprite source (see docs/content.md). Every animation plays the same frames, so a figure
// stands and bobs whatever action the game asks of it.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Commands.h"
#include "support/SpriteWriter.h"

namespace content {

namespace {

struct Canvas {
    int w, h;
    std::vector<uint8_t> px;
    Canvas(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height * 4, 0) {}
    void put(int x, int y, uint32_t c) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        p[0] = static_cast<uint8_t>(c >> 24);
        p[1] = static_cast<uint8_t>(c >> 16);
        p[2] = static_cast<uint8_t>(c >> 8);
        p[3] = static_cast<uint8_t>(c);
    }
    void ellipse(float cx, float cy, float rx, float ry, uint32_t c) {
        for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry) + 1; ++y)
            for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx) + 1; ++x) {
                const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
                if (dx * dx + dy * dy <= 1.f) put(x, y, c);
            }
    }
    void rect(int x0, int y0, int x1, int y1, uint32_t c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) put(x, y, c);
    }
    // Points inside |x - cx| / rx + |y - cy| / ry <= 1.
    void diamond(float cx, float cy, float rx, float ry, uint32_t c) {
        for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
            for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x)
                if (std::fabs(x + 0.5f - cx) / rx + std::fabs(y + 0.5f - cy) / ry <= 1.f) put(x, y, c);
    }
};

uint32_t darker(uint32_t c) {
    auto ch = [&](int s) { return ((c >> s) & 0xFF) * 3 / 5; };
    return ch(24) << 24 | ch(16) << 16 | ch(8) << 8 | (c & 0xFF);
}

constexpr uint32_t kSkin = 0xF1C9A5FF, kEye = 0x202020FF, kShadow = 0x00000060;

// A round-ended stroke of radius r from one point to another.
void strokeLine(Canvas& c, float x0, float y0, float x1, float y1, float r, uint32_t col) {
    const int steps = std::max(1, static_cast<int>(std::hypot(x1 - x0, y1 - y0) * 2.f));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        c.ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r, col);
    }
}

// The quest mark's glyphs: variant 1 "!", variant 3 "?", strokes grown by `grow`.
void markGlyph(Canvas& c, float cx, int w, int h, float bob, int variant, float grow, uint32_t col) {
    const float r = w * 0.1f + grow, dot = w * 0.12f + grow, dotY = h * 0.84f + bob;
    if (variant == 1) {
        strokeLine(c, cx, h * 0.14f + bob, cx, h * 0.6f + bob, r, col);
    } else {
        // The hook: an arc from the left over the top to the lower right, then down the middle.
        const float radius = w * 0.26f, cy = h * 0.3f + bob;
        float px = 0.f, py = 0.f;
        for (int deg = 160; deg >= -50; deg -= 4) {
            const float a = static_cast<float>(deg) * 3.14159265f / 180.f;
            px = cx + radius * std::cos(a);
            py = cy - radius * std::sin(a);
            c.ellipse(px, py, r, r, col);
        }
        strokeLine(c, px, py, cx, cy + radius * 1.25f, r, col);
        strokeLine(c, cx, cy + radius * 1.25f, cx, h * 0.62f + bob, r, col);
    }
    c.ellipse(cx, dotY, dot, dot, col);
}

// One frame of a shape into a cell of the sheet; `step` bobs the figure (0 or 1), `variant`
// is the variant the frame belongs to.
// The band of a title's plaque: a frame with pointed ends, inside the cell at ox.
void plaqueBand(Canvas& c, int ox, int w, int h, uint32_t color) {
    const int y0 = h / 6, y1 = h - h / 6, notch = (y1 - y0) / 2;
    c.rect(ox + notch, y0, ox + w - notch, y1, darker(color));
    c.rect(ox + notch + 2, y0 + 2, ox + w - notch - 2, y1 - 2, color);
    for (int y = y0; y < y1; ++y) {
        const int reach = notch - std::abs(y - (y0 + y1) / 2);
        if (reach <= 0) continue;
        c.rect(ox + notch - reach, y, ox + notch, y + 1, darker(color));
        c.rect(ox + w - notch, y, ox + w - notch + reach, y + 1, darker(color));
    }
}

// Capital letters A to Z on a 5 x 7 grid, a row a byte (bit 4 the left column).
constexpr uint8_t kLetters[26][7] = {
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}, {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E},
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}, {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},
    {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}, {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}, {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},
    {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},
    {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}, {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}, {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},
    {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}, {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},
    {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}, {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},
    {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}};

// The pixel scale at which `words` fit the plaque's band, 0 when they do not fit at scale 1.
int wordScale(const std::string& words, int w, int h) {
    const int y0 = h / 6, y1 = h - h / 6, notch = (y1 - y0) / 2, n = static_cast<int>(words.size());
    const int room = w - 2 * notch - 6;
    for (int s = std::max(1, (y1 - y0 - 6) / 7); s >= 1; --s) {
        const int gap = std::max(1, s / 2);
        if (n * 5 * s + (n - 1) * gap <= room) return s;
    }
    return 0;
}

// One line of capitals at pixel scale s from (left, top), each stroke grown by `grow` pixels
// (1 draws the outline under the letters). Letters outside A to Z are gaps.
void letterLine(Canvas& c, int left, int top, int s, int gap, const std::string& text, uint32_t col,
                int grow) {
    for (size_t k = 0; k < text.size(); ++k) {
        const char ch = static_cast<char>(std::toupper(static_cast<unsigned char>(text[k])));
        if (ch < 'A' || ch > 'Z') continue;
        const int gx = left + static_cast<int>(k) * (5 * s + gap);
        for (int row = 0; row < 7; ++row)
            for (int x = 0; x < 5; ++x)
                if (kLetters[ch - 'A'][row] & (0x10 >> x))
                    c.rect(gx + x * s - grow, top + row * s - grow, gx + (x + 1) * s + grow,
                           top + (row + 1) * s + grow, col);
    }
}

// A titled plaque: the band with the title's words in capitals, outlined in a dark shade of the
// band. Letters outside A to Z are gaps.
void plaqueWords(Canvas& c, int ox, int w, int h, uint32_t color, uint32_t accent, const std::string& words) {
    plaqueBand(c, ox, w, h, color);
    const int s = wordScale(words, w, h);
    if (s == 0) return;
    const int n = static_cast<int>(words.size()), gap = std::max(1, s / 2);
    const int total = n * 5 * s + (n - 1) * gap;
    const int left = ox + (w - total) / 2, top = (h - 7 * s) / 2;
    const uint32_t outline = darker(darker(color));
    for (int grow : {1, 0}) letterLine(c, left, top, s, gap, words, grow ? outline : accent, grow);
}

// The marks a medal carries: a wolf's head, a compass star, or a seat's roman numeral.
bool romanNumeral(const std::string& mark) {
    return !mark.empty() && mark.size() <= 4 && mark.find_first_not_of("IVX") == std::string::npos;
}
bool medalMark(const std::string& mark) {
    return mark == "wolf" || mark == "star" || mark == "mic" || romanNumeral(mark);
}

// Whether (u, v), the medal's centre at 0 and its face's edge at 1, lies in a microphone: a
// rounded head on a U-shaped holder, a post and a foot.
bool microphone(float u, float v) {
    const float au = std::fabs(u);
    const float head = v < -0.35f ? std::hypot(u, v + 0.35f) : v > 0.05f ? std::hypot(u, v - 0.05f) : au;
    if (head <= 0.28f) return true;
    const float ring = std::hypot(u, v - 0.05f);
    if (v >= 0.05f && ring >= 0.4f && ring <= 0.52f) return true;
    if (au <= 0.07f && v >= 0.5f && v <= 0.78f) return true;
    return au <= 0.36f && v >= 0.74f && v <= 0.86f;
}

// Whether (u, v), the medal's centre at 0 and its face's edge at 1, lies in a picture mark.
bool wolfHead(float u, float v) {
    const float au = std::fabs(u);
    const bool head = v >= -0.3f && v <= 0.62f && au <= 0.58f * (0.62f - v) / 0.92f + 0.04f;
    const bool ear =
        v >= -0.72f && v < -0.3f && au >= 0.16f + (-0.3f - v) * 0.8f && au <= 0.58f - (-0.3f - v) * 0.1f;
    return head || ear;
}
bool wolfEye(float u, float v) {
    return std::fabs(std::fabs(u) - 0.2f) < 0.09f && std::fabs(v + 0.08f) < 0.07f;
}
bool compassStar(float u, float v) {
    const float au = std::fabs(u), av = std::fabs(v);
    const float du = std::fabs(u + v) * 0.7071f, dv = std::fabs(u - v) * 0.7071f;
    return au / 0.24f + av / 0.95f <= 1.f || au / 0.95f + av / 0.24f <= 1.f ||
           du / 0.16f + dv / 0.6f <= 1.f || du / 0.6f + dv / 0.16f <= 1.f;
}

// A title's emblem: a round medal in the band's colours, ringed, carrying its mark and no words,
// centred in its square so that it fills a small slot and hangs small at a plaque's end.
void emblemMedal(Canvas& c, int ox, int size, uint32_t color, uint32_t accent, const std::string& mark) {
    const float cx = ox + size / 2.f, cy = size / 2.f, r = size / 2.f - 4.f;
    const uint32_t outline = darker(darker(color));
    c.ellipse(cx, cy, r, r, outline);
    c.ellipse(cx, cy, r - 1.5f, r - 1.5f, accent);
    c.ellipse(cx, cy, r - 3.f, r - 3.f, color);
    const float face = r - 5.f;
    if (romanNumeral(mark)) {
        const int n = static_cast<int>(mark.size());
        const int s = n * 10 + (n - 1) <= face * 1.5f ? 2 : 1, gap = 1;
        const int width = n * 5 * s + (n - 1) * gap;
        const int left = static_cast<int>(cx) - width / 2, top = static_cast<int>(cy) - 7 * s / 2;
        for (int grow : {1, 0}) letterLine(c, left, top, s, gap, mark, grow ? outline : accent, grow);
        return;
    }
    const bool wolf = mark == "wolf", mic = mark == "mic";
    for (int y = 0; y < size; ++y)
        for (int x = ox; x < ox + size; ++x) {
            const float u = (x + 0.5f - cx) / face, v = (y + 0.5f - cy) / face;
            const auto in = [&](float du, float dv) {
                return wolf  ? wolfHead(u + du, v + dv)
                       : mic ? microphone(u + du, v + dv)
                             : compassStar(u + du, v + dv);
            };
            const float o = 1.f / face;
            if (in(0, 0)) {
                c.put(x, y, wolf && wolfEye(u, v) ? outline : accent);
            } else if (in(o, 0) || in(-o, 0) || in(0, o) || in(0, -o)) {
                c.put(x, y, outline);
            }
        }
    if (!wolf && !mic) c.ellipse(cx, cy, 1.6f, 1.6f, outline);
}

// A blade rising `length` rows from (x, base), one column to the right every `lean` rows.
void blade(Canvas& c, int x, int base, int length, int lean, int thick, uint32_t color) {
    for (int i = 0; i < length; ++i)
        c.rect(x + i / lean, base - i, x + i / lean + thick, base - i + 1, color);
}

bool drawShape(const std::string& shape, Canvas& c, int ox, int w, int h, uint32_t color, uint32_t accent,
               int step, int variant, uint32_t hair = 0, bool shortHair = false) {
    const float cx = ox + w / 2.f;
    const float bob = step ? 2.f : 0.f;
    if (shape == "figure") {
        c.ellipse(cx, h - 3.f, w * 0.35f, 3.f, kShadow);
        c.rect(static_cast<int>(cx - w * 0.18f), static_cast<int>(h * 0.78f), static_cast<int>(cx - 2), h - 3,
               darker(color));
        c.rect(static_cast<int>(cx + 2), static_cast<int>(h * 0.78f), static_cast<int>(cx + w * 0.18f),
               h - 3 - static_cast<int>(bob), darker(color));
        // Long hair: behind the head, and a lock down each side onto the shoulders, clear of
        // the chin. Short hair is the fringe alone.
        const bool longHair = hair && !shortHair;
        if (longHair) c.ellipse(cx, h * 0.24f - bob, w * 0.24f, h * 0.15f, hair);
        c.ellipse(cx, h * 0.56f - bob, w * 0.3f, h * 0.25f, color);
        c.rect(static_cast<int>(cx - w * 0.3f), static_cast<int>(h * 0.5f - bob),
               static_cast<int>(cx + w * 0.3f), static_cast<int>(h * 0.55f - bob), accent);
        if (longHair)
            for (const float side : {-1.f, 1.f})
                c.ellipse(cx + side * w * 0.19f, h * 0.34f - bob, w * 0.07f, h * 0.12f, hair);
        c.ellipse(cx, h * 0.22f - bob, w * 0.2f, h * 0.13f, kSkin);
        c.ellipse(cx - w * 0.07f, h * 0.21f - bob, 1.5f, 1.5f, kEye);
        c.ellipse(cx + w * 0.07f, h * 0.21f - bob, 1.5f, 1.5f, kEye);
        // The hat, or with hair its fringe.
        c.ellipse(cx, h * 0.12f - bob, w * 0.22f, h * 0.06f, hair ? hair : accent);
    } else if (shape == "weapon") {
        blade(c, static_cast<int>(cx + w * 0.3f), static_cast<int>(h * 0.75f - bob), h / 2, 6, 3, color);
        c.rect(static_cast<int>(cx + w * 0.22f), static_cast<int>(h * 0.72f - bob),
               static_cast<int>(cx + w * 0.42f), static_cast<int>(h * 0.75f - bob), accent);
    } else if (shape == "staff") {
        // A pole held at the right hand, an orb in the accent colour at its head.
        const int x = static_cast<int>(cx + w * 0.32f);
        c.rect(x, static_cast<int>(h * 0.3f - bob), x + 3, static_cast<int>(h * 0.94f - bob), color);
        c.ellipse(x + 1.5f, h * 0.26f - bob, w * 0.1f, w * 0.1f, darker(accent));
        c.ellipse(x + 1.5f, h * 0.26f - bob, w * 0.07f, w * 0.07f, accent);
        c.ellipse(x + 0.5f, h * 0.24f - bob, w * 0.025f + 0.5f, w * 0.025f + 0.5f, 0xFFFFFFFF);
    } else if (shape == "bow") {
        // A bow held upright at the right hand: the limbs bend outwards, the string runs
        // straight between their tips.
        const float x = cx + w * 0.32f, top = h * 0.32f - bob, bottom = h * 0.86f - bob;
        const float mid = (top + bottom) / 2.f, half = (bottom - top) / 2.f;
        c.rect(static_cast<int>(x), static_cast<int>(top), static_cast<int>(x) + 1, static_cast<int>(bottom),
               accent);
        for (int y = static_cast<int>(top); y <= static_cast<int>(bottom); ++y) {
            const float t = (y + 0.5f - mid) / half;
            const int bx = static_cast<int>(x + w * 0.1f * (1.f - t * t));
            c.rect(bx, y, bx + 3, y + 1, color);
        }
        // The grip, short of the frame's right edge: what passes it shows in the next frame.
        c.rect(static_cast<int>(x + w * 0.08f), static_cast<int>(mid - 2), static_cast<int>(x + w * 0.1f) + 3,
               static_cast<int>(mid + 3), darker(color));
    } else if (shape == "dagger") {
        // A short blade and its guard, held low at the right hand.
        blade(c, static_cast<int>(cx + w * 0.3f), static_cast<int>(h * 0.75f - bob), h / 4, 5, 2, color);
        c.rect(static_cast<int>(cx + w * 0.24f), static_cast<int>(h * 0.73f - bob),
               static_cast<int>(cx + w * 0.4f), static_cast<int>(h * 0.76f - bob), accent);
        c.rect(static_cast<int>(cx + w * 0.3f), static_cast<int>(h * 0.76f - bob),
               static_cast<int>(cx + w * 0.3f) + 2, static_cast<int>(h * 0.82f - bob), darker(accent));
    } else if (shape == "beast") {
        c.ellipse(cx, h - 3.f, w * 0.4f, 3.f, kShadow);
        c.ellipse(cx, h * 0.62f - bob, w * 0.42f, h * 0.3f, color);
        c.ellipse(cx - w * 0.15f, h * 0.52f - bob, w * 0.08f, h * 0.07f, 0xFFFFFFFF);
        c.ellipse(cx + w * 0.15f, h * 0.52f - bob, w * 0.08f, h * 0.07f, 0xFFFFFFFF);
        c.ellipse(cx - w * 0.15f, h * 0.53f - bob, w * 0.04f, h * 0.04f, kEye);
        c.ellipse(cx + w * 0.15f, h * 0.53f - bob, w * 0.04f, h * 0.04f, kEye);
        c.diamond(cx - w * 0.25f, h * 0.32f - bob, w * 0.07f, h * 0.1f, accent);
        c.diamond(cx + w * 0.25f, h * 0.32f - bob, w * 0.07f, h * 0.1f, accent);
    } else if (shape == "horse" || shape == "elk") {
        // A mount from the side, its head to the right: the rider stands on the point raised by
        // the mount's height (32), so the back lies a little above that and the rider's legs
        // hang over the flank. The mane and tail (the elk's antlers) are in the accent colour.
        const bool elk = shape == "elk";
        const uint32_t hoof = darker(darker(color));
        c.ellipse(cx, h - 3.f, w * 0.42f, 3.f, kShadow);
        const float bodyY = h - 34.f - bob, legTop = bodyY + h * 0.05f;
        const float legs[4] = {-0.3f, -0.2f, 0.2f, 0.3f};
        for (int k = 0; k < 4; ++k) {
            // A trot: the first and third legs lift on the second frame.
            const int lift = step && k % 2 == 0 ? 3 : 0;
            const int x0 = static_cast<int>(cx + w * legs[k] - w * 0.03f), x1 = x0 + std::max(3, w / 16);
            c.rect(x0, static_cast<int>(legTop), x1, h - 6 - lift, k == 1 || k == 2 ? darker(color) : color);
            c.rect(x0, h - 6 - lift, x1, h - 3 - lift, hoof);
        }
        if (!elk)
            strokeLine(c, cx - w * 0.33f, bodyY - h * 0.06f, cx - w * 0.44f, h * 0.72f - bob, w * 0.035f,
                       accent);
        else
            strokeLine(c, cx - w * 0.33f, bodyY - h * 0.06f, cx - w * 0.38f, bodyY + h * 0.02f, w * 0.03f,
                       accent);
        c.ellipse(cx, bodyY, w * 0.35f, h * 0.17f, color);
        // The neck rises to the head at the front; the mane runs along its back edge.
        const float headX = cx + w * 0.38f, headY = h * 0.17f - bob;
        strokeLine(c, cx + w * 0.24f, bodyY - h * 0.04f, headX - w * 0.03f, headY + h * 0.04f, w * 0.07f,
                   color);
        if (!elk)
            strokeLine(c, cx + w * 0.18f, bodyY - h * 0.12f, headX - w * 0.07f, headY - h * 0.02f, w * 0.03f,
                       accent);
        c.ellipse(headX, headY, w * 0.08f, h * 0.08f, color);
        c.ellipse(headX + w * 0.06f, headY + h * 0.05f, w * 0.05f, h * 0.05f, darker(color));
        c.diamond(headX - w * 0.03f, headY - h * 0.1f, w * 0.025f, h * 0.05f, elk ? darker(color) : color);
        c.ellipse(headX + w * 0.01f, headY - h * 0.02f, 1.5f, 1.5f, kEye);
        if (elk)
            for (const float side : {-1.f, 1.f}) {
                const float bx = headX - w * 0.02f + side * w * 0.04f, by = headY - h * 0.05f;
                strokeLine(c, bx, by, bx + side * w * 0.06f, by - h * 0.08f, 1.f, accent);
                strokeLine(c, bx + side * w * 0.03f, by - h * 0.04f, bx + side * w * 0.1f, by - h * 0.05f,
                           1.f, accent);
            }
        // The saddle cloth under the rider, hanging down the flank.
        c.rect(static_cast<int>(cx - w * 0.1f), static_cast<int>(bodyY - h * 0.15f),
               static_cast<int>(cx + w * 0.1f), static_cast<int>(bodyY + h * 0.08f), 0x9A2E2AFF);
        c.rect(static_cast<int>(cx - w * 0.1f), static_cast<int>(bodyY + h * 0.06f),
               static_cast<int>(cx + w * 0.1f), static_cast<int>(bodyY + h * 0.08f), 0xE0B040FF);
    } else if (shape == "cart") {
        // A covered wagon: the box and its canvas roof over two wheels that turn a spoke a frame.
        c.ellipse(cx, h - 3.f, w * 0.45f, 3.f, kShadow);
        c.rect(ox + w / 10, static_cast<int>(h * 0.45f), ox + w - w / 10, static_cast<int>(h * 0.78f), color);
        c.ellipse(cx, h * 0.45f, w * 0.4f, h * 0.28f, accent);
        c.rect(ox + w / 10, static_cast<int>(h * 0.45f), ox + w - w / 10, static_cast<int>(h * 0.5f),
               darker(color));
        for (const float wx : {cx - w * 0.25f, cx + w * 0.25f}) {
            c.ellipse(wx, h * 0.8f, w * 0.12f, h * 0.12f, darker(color));
            c.ellipse(wx, h * 0.8f, w * 0.04f, h * 0.04f, accent);
            if (step)
                c.rect(static_cast<int>(wx - w * 0.1f), static_cast<int>(h * 0.8f),
                       static_cast<int>(wx + w * 0.1f), static_cast<int>(h * 0.8f) + 1, accent);
        }
    } else if (shape == "crystal") {
        c.ellipse(cx, h - 4.f, w * 0.35f, 4.f, kShadow);
        c.diamond(cx, h * 0.5f - bob, w * 0.35f, h * 0.45f, color);
        c.diamond(cx - w * 0.08f, h * 0.42f - bob, w * 0.1f, h * 0.2f, accent);
    } else if (shape == "wings") {
        // Two wings spread from the shoulder mark, their feathers fanning out; the middle stays
        // open, so that the body they hang behind shows between them.
        for (const float side : {-1.f, 1.f}) {
            c.ellipse(cx + side * w * 0.3f, h * 0.42f - bob, w * 0.19f, h * 0.3f, color);
            for (int k = 0; k < 3; ++k) {
                const float tipY = h * (0.15f + 0.25f * k) - bob;
                strokeLine(c, cx + side * w * 0.14f, h * 0.4f - bob, cx + side * w * (0.47f - 0.06f * k),
                           tipY, h * 0.035f + 0.5f, accent);
            }
        }
    } else if (shape == "portal") {
        c.ellipse(cx, h * 0.6f, w * 0.48f, h * 0.38f, color);
        c.ellipse(cx, h * 0.6f, w * 0.38f - bob, h * 0.28f - bob, accent);
        c.ellipse(cx, h * 0.6f, w * 0.2f + bob, h * 0.12f + bob, 0xFFFFFFC0);
    } else if (shape == "ring") {
        // A round glow about the cell's middle, where an effect sheet's origin lies: the item
        // or stand the code centres on the effect sits in its middle.
        const float cy = h / 2.f, r = std::min(w, h) * 0.48f;
        c.ellipse(cx, cy, r, r, color);
        c.ellipse(cx, cy, r * 0.8f - bob, r * 0.8f - bob, accent);
        c.ellipse(cx, cy, r * 0.42f + bob, r * 0.42f + bob, 0xFFFFFFC0);
    } else if (shape == "face") {
        // A round face that blinks and opens its mouth on the second frame.
        const float cy = h / 2.f, r = std::min(w, h) * 0.45f;
        c.ellipse(cx, cy, r, r, darker(color));
        c.ellipse(cx, cy, r - 1.5f, r - 1.5f, color);
        const float eyeY = cy - r * 0.25f;
        if (step) {
            c.rect(static_cast<int>(cx - r * 0.5f), static_cast<int>(eyeY), static_cast<int>(cx - r * 0.15f),
                   static_cast<int>(eyeY) + 1, kEye);
            c.rect(static_cast<int>(cx + r * 0.15f), static_cast<int>(eyeY), static_cast<int>(cx + r * 0.5f),
                   static_cast<int>(eyeY) + 1, kEye);
            c.ellipse(cx, cy + r * 0.4f, r * 0.35f, r * 0.22f, accent);
        } else {
            c.ellipse(cx - r * 0.33f, eyeY, r * 0.12f, r * 0.16f, kEye);
            c.ellipse(cx + r * 0.33f, eyeY, r * 0.12f, r * 0.16f, kEye);
            c.rect(static_cast<int>(cx - r * 0.35f), static_cast<int>(cy + r * 0.35f),
                   static_cast<int>(cx + r * 0.35f), static_cast<int>(cy + r * 0.35f) + 2, accent);
        }
    } else if (shape == "questmark") {
        // The mark over an NPC's head, one per animation: 1 a quest to take ("!"), 3 one to
        // hand in ("?"); the others are empty (no mark). Outlined in the accent colour. The
        // glyph fills the top of a taller cell, so that it stands above the NPC's caption.
        if (variant == 1 || variant == 3) {
            const int gh = std::min(h, w * 9 / 7);
            markGlyph(c, cx, w, gh, bob, variant, 1.5f, accent);
            markGlyph(c, cx, w, gh, bob, variant, 0.f, color);
        }
    } else if (shape == "plaque") {
        // A title's plaque: a framed band with notched ends, the roman numeral of its variant
        // plus one in the accent colour (the contest's five seats are titles I to V).
        const int y0 = h / 6, y1 = h - h / 6;
        plaqueBand(c, ox, w, h, color);
        static const char* const kNumerals[8] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
        const std::string numeral = kNumerals[std::clamp(variant, 0, 7)];
        // Bold strokes outlined in a dark shade of the band, so that the numeral reads at a glance.
        const int gh = y1 - y0 - 4, sw = std::max(3, gh / 3), vw = gh * 3 / 4 + sw / 2, gap = sw,
                  serif = std::max(2, sw / 2);
        int total = 0;
        for (char ch : numeral) total += (ch == 'I' ? sw : vw) + gap;
        total -= gap;
        const int left = static_cast<int>(cx) - total / 2, gy = (y0 + y1) / 2 - gh / 2;
        const uint32_t outline = darker(darker(color));
        auto glyphs = [&](int grow, uint32_t col) {
            auto box = [&](int ax, int ay, int bx, int by) {
                c.rect(ax - grow, ay - grow, bx + grow, by + grow, col);
            };
            int x = left;
            for (char ch : numeral) {
                if (ch == 'I') {
                    // With serifs at head and foot, so that a lone I reads as a numeral.
                    box(x, gy, x + sw, gy + gh);
                    box(x - sw / 2, gy, x + sw + sw / 2, gy + serif);
                    box(x - sw / 2, gy + gh - serif, x + sw + sw / 2, gy + gh);
                    x += sw + gap;
                    continue;
                }
                // V: two strokes meeting at the foot.
                for (int i = 0; i < gh; ++i) {
                    const int in = (vw - sw) / 2 * i / std::max(1, gh - 1);
                    box(x + in, gy + i, x + in + sw, gy + i + 1);
                    box(x + vw - sw - in, gy + i, x + vw - in, gy + i + 1);
                }
                x += vw + gap;
            }
        };
        glyphs(1, outline);
        glyphs(0, accent);
    } else if (shape == "hpbar") {
        // Frame 0 the full bar, frame 1 the empty one it is drawn over.
        c.rect(ox, 0, ox + w, h, accent);
        c.rect(ox + 1, 1, ox + w - 1, h - 1, step ? darker(accent) : color);
    } else {
        return false;
    }
    return true;
}

// Glyphs of a badge's label, 3 by 5 cells, rows top-down, bit 2 the left column.
struct Glyph {
    char ch;
    uint8_t rows[5];
};
constexpr Glyph kBadgeGlyphs[] = {
    {'V', {5, 5, 5, 5, 2}}, {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}},
    {'3', {7, 1, 7, 1, 7}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}},
    {'7', {7, 1, 1, 2, 2}}, {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}},
};

const Glyph* badgeGlyph(char ch) {
    for (const Glyph& g : kBadgeGlyphs)
        if (g.ch == ch) return &g;
    return nullptr;
}

// A badge: a framed band holding its label ("V" and the level), on frame 1 with a glint.
// The label's characters are all in kBadgeGlyphs (checked when the source is read).
void drawBadge(Canvas& c, int ox, int w, int h, uint32_t color, uint32_t accent, const std::string& label,
               int step) {
    const int y0 = h / 5, y1 = h - h / 5;
    c.rect(ox + 1, y0, ox + w - 1, y1, darker(color));
    c.rect(ox + 2, y0 + 1, ox + w - 2, y1 - 1, color);
    // The largest whole scale at which the label fits inside the band.
    const int chars = static_cast<int>(label.size());
    const int fitW = (w - 6) / std::max(1, chars * 4 - 1), fitH = (y1 - y0 - 4) / 5;
    const int scale = std::max(1, std::min(fitW, fitH));
    const int total = (chars * 4 - 1) * scale;
    const int left = ox + (w - total) / 2, top = (y0 + y1) / 2 - 5 * scale / 2;
    const uint32_t outline = darker(darker(color));
    for (int pass = 0; pass < 2; ++pass) {
        const int grow = pass == 0 ? 1 : 0;
        const uint32_t col = pass == 0 ? outline : accent;
        for (int i = 0; i < chars; ++i) {
            const Glyph* g = badgeGlyph(label[static_cast<size_t>(i)]);
            if (!g) continue;
            const int gx = left + i * 4 * scale;
            for (int row = 0; row < 5; ++row)
                for (int col3 = 0; col3 < 3; ++col3)
                    if (g->rows[row] & (4 >> col3))
                        c.rect(gx + col3 * scale - grow, top + row * scale - grow,
                               gx + (col3 + 1) * scale + grow, top + (row + 1) * scale + grow, col);
        }
    }
    // The glint: a light line along the band's top, clear of the label.
    if (step) {
        auto light = [&](int sh) { return (((color >> sh) & 0xFF) + 255) / 2 << sh; };
        c.rect(ox + 3, y0 + 1, ox + w - 3, y0 + 2, light(24) | light(16) | light(8) | 0xFF);
    }
}

int pow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

}  // namespace

int cmdSprite(const Args& a) {
    Outputs outputs(a.out);
    for (const auto& path : a.sources) {
        Source src;
        if (!src.load(path)) return 1;
        const Json::Value& list = src.root()["sprites"];
        if (!src.root().isObject() || !list.isArray()) {
            src.fail(src.root(), "expected an object with \"sprites\": [sprites]");
            return 1;
        }
        std::set<std::string> names;
        for (const auto& j : list) {
            std::string name, shape, anchor = "foot", hairStyle = "long";
            int w = 48, h = 80, anims = 40, frames = 2, time = 3, variants = 1, first = 0;
            uint32_t color = 0, accent = 0xFFFFFFFF, hair = 0;
            if (!src.getString(j, "name", name) || !src.getString(j, "shape", shape) ||
                !src.getColor(j, "color", color) || !src.getColor(j, "accent", accent, false) ||
                !src.getColor(j, "hair", hair, false) || !src.getString(j, "hairStyle", hairStyle, false) ||
                !src.getInt(j, "width", w, false) || !src.getInt(j, "height", h, false) ||
                !src.getInt(j, "anims", anims, false) || !src.getInt(j, "frames", frames, false) ||
                !src.getInt(j, "time", time, false) || !src.getString(j, "anchor", anchor, false) ||
                !src.getInt(j, "variants", variants, false) || !src.getInt(j, "first", first, false))
                return 1;
            if (j.isMember("hair") && shape != "figure") {
                src.fail(j["hair"], "only a figure has \"hair\"");
                return 1;
            }
            if (j.isMember("hairStyle") &&
                (!j.isMember("hair") || (hairStyle != "long" && hairStyle != "short"))) {
                src.fail(j["hairStyle"], "\"hairStyle\" is \"long\" or \"short\", with a \"hair\" colour");
                return 1;
            }
            // A plaque's "words": {"<animation>": "<title>"} draws those animations as plaques
            // bearing the title instead of a numeral.
            std::map<int, std::string> words;
            if (j.isMember("words")) {
                const Json::Value& list = j["words"];
                if (shape != "plaque" || !list.isObject()) {
                    src.fail(list, "\"words\" is a plaque's {\"<animation>\": \"<title>\"}");
                    return 1;
                }
                for (const auto& key : list.getMemberNames()) {
                    int anim = key.empty() || key.size() > 3 ? -1 : 0;
                    for (char ch : key) anim = anim < 0 || ch < '0' || ch > '9' ? -1 : anim * 10 + (ch - '0');
                    if (anim < 0 || anim >= anims || !list[key].isString() || list[key].asString().empty() ||
                        wordScale(list[key].asString(), w, h) == 0) {
                        src.fail(list[key],
                                 "a plaque's words name an animation below \"anims\" and a title "
                                 "that fits its band");
                        return 1;
                    }
                    words[anim] = list[key].asString();
                }
            }
            // "emblems": {"left", "top", "size", "marks": {"<animation>": "<mark>"}} draws those
            // animations as round medals in squares of that size, the square's top-left corner at
            // (left, top) from the point, carrying the mark: "wolf", "star", "mic" or a roman numeral.
            std::map<int, std::string> emblems;
            int emblemLeft = 0, emblemTop = 0, emblemSize = 0, wordsShift = 0;
            // "wordsShift" moves the worded plaques sideways from the point, clear of an emblem
            // played beside them.
            if (!src.getInt(j, "wordsShift", wordsShift, false)) return 1;
            if (wordsShift < -w || wordsShift > w) {
                src.fail(j["wordsShift"], "\"wordsShift\" is at most the plaque's width either way");
                return 1;
            }
            if (j.isMember("emblems")) {
                const Json::Value& e = j["emblems"];
                if (!e.isObject() || !e["marks"].isObject()) {
                    src.fail(e,
                             "\"emblems\" is {\"left\", \"top\", \"size\", \"marks\": "
                             "{\"<animation>\": \"<mark>\"}}");
                    return 1;
                }
                if (!src.getInt(e, "left", emblemLeft) || !src.getInt(e, "top", emblemTop) ||
                    !src.getInt(e, "size", emblemSize))
                    return 1;
                if (emblemSize < 24 || emblemSize > 128) {
                    src.fail(e["size"], "an emblem is 24 to 128 pixels square");
                    return 1;
                }
                const Json::Value& list = e["marks"];
                for (const auto& key : list.getMemberNames()) {
                    int anim = key.empty() || key.size() > 3 ? -1 : 0;
                    for (char ch : key) anim = anim < 0 || ch < '0' || ch > '9' ? -1 : anim * 10 + (ch - '0');
                    if (anim < 0 || anim >= anims || words.count(anim) || !list[key].isString() ||
                        !medalMark(list[key].asString())) {
                        src.fail(list[key],
                                 "an emblem names an animation below \"anims\" that no plaque's words take, "
                                 "and its mark: \"wolf\", \"star\", \"mic\" or a roman numeral");
                        return 1;
                    }
                    emblems[anim] = list[key].asString();
                }
            }
            // "focus": [<animation>, ...] draws those animations as a pulsing hollow frame in
            // `accent`, the cell's size centred on the point: the highlight the code stretches
            // over a button or a cell.
            std::set<int> focus;
            if (j.isMember("focus")) {
                const Json::Value& list = j["focus"];
                bool ok = list.isArray() && !list.empty();
                for (const auto& k : list) {
                    ok = ok && k.isInt() && k.asInt() >= 0 && k.asInt() < anims && !words.count(k.asInt()) &&
                         !emblems.count(k.asInt());
                    if (ok) focus.insert(k.asInt());
                }
                if (!ok) {
                    src.fail(
                        list,
                        "\"focus\" is a list of animations below \"anims\" that no words or emblems take");
                    return 1;
                }
            }
            if (anchor != "foot" && anchor != "centre" && anchor != "corner") {
                src.fail(j["anchor"],
                         "the anchor is \"foot\" (actors), \"centre\" (effects) or \"corner\" (widgets)");
                return 1;
            }
            // Actors stand on their point; effects are drawn around it; widget pictures hang
            // from their top-left corner.
            const int top = anchor == "centre" ? -h / 2 : anchor == "corner" ? 0 : -h;
            const int left = anchor == "corner" ? 0 : -w / 2;
            if (name.rfind("Sprite/", 0) != 0 || name.find("..") != std::string::npos) {
                src.fail(j["name"], "a sprite name starts with \"Sprite/\" and stays below it");
                return 1;
            }
            if (!names.insert(name).second) {
                src.fail(j, "sprite " + name + " is given twice");
                return 1;
            }
            if (w < 4 || h < 4 || w > 512 || h > 512 || anims < 1 || anims > 200 || frames < 1 ||
                frames > 8 || time < 1 || time > 100 || variants < 1 || variants > 8 ||
                w * frames * (variants + static_cast<int>(words.size())) > 4096 || first < 0 ||
                first >= anims) {
                src.fail(j,
                         "sizes 4 to 512, 1 to 200 anims, 1 to 8 frames, time 1 to 100, 1 to 8 variants, "
                         "first below anims");
                return 1;
            }
            // "blank": [[from, to], ...] leaves those animations empty too, as those below
            // `first`: a shared effect sprite drawing a few high animations of its own.
            std::vector<std::pair<int, int>> blanks;
            if (j.isMember("blank")) {
                const Json::Value& list = j["blank"];
                bool ok = list.isArray();
                for (const auto& r : list) {
                    ok = ok && r.isArray() && r.size() == 2 && r[0].isInt() && r[1].isInt() &&
                         r[0].asInt() >= 0 && r[0].asInt() <= r[1].asInt() && r[1].asInt() < anims;
                    if (ok) blanks.emplace_back(r[0].asInt(), r[1].asInt());
                }
                if (!ok) {
                    src.fail(list, "\"blank\" is a list of [from, to] animations below \"anims\"");
                    return 1;
                }
            }
            auto blanked = [&blanks, first](int k) {
                if (k < first) return true;
                for (const auto& [from, to] : blanks)
                    if (k >= from && k <= to) return true;
                return false;
            };
            // Optional badges: animations first .. first + count - 1 show "<label><n>" (n from 1)
            // on a band instead of the shape, e.g. the VIP levels on the emoticon sheet.
            int badgeFirst = 0, badgeCount = 0;
            uint32_t badgeColor = 0, badgeAccent = 0xFFFFFFFF;
            std::string badgeLabel;
            if (j.isMember("badges")) {
                const Json::Value& b = j["badges"];
                if (!b.isObject() || !src.getInt(b, "first", badgeFirst) ||
                    !src.getInt(b, "count", badgeCount) || !src.getString(b, "label", badgeLabel) ||
                    !src.getColor(b, "color", badgeColor) || !src.getColor(b, "accent", badgeAccent, false)) {
                    if (!b.isObject())
                        src.fail(b, "\"badges\" is {\"first\", \"count\", \"label\", \"color\"}");
                    return 1;
                }
                if (shape == "figure") {
                    src.fail(b, "a figure carries no badges");
                    return 1;
                }
                if (badgeFirst < 0 || badgeCount < 1 || badgeCount > 99 || badgeFirst + badgeCount > anims) {
                    src.fail(b, "badges: 1 to 99 of them, from \"first\" up to the last animation");
                    return 1;
                }
                if (badgeLabel.size() > 3 || badgeLabel.find_first_not_of('V') != std::string::npos) {
                    src.fail(b["label"], "a badge's label is made of the letter V, at most three");
                    return 1;
                }
            }
            const int shapeCells = frames * variants, badgeCells = badgeCount * 2;
            const int focusCells = focus.empty() ? 0 : 2;
            const int sheetW = w * (shapeCells + badgeCells + static_cast<int>(words.size()) + focusCells) +
                               emblemSize * static_cast<int>(emblems.size());
            if (sheetW > 4096) {
                src.fail(j, "the sheet is wider than 4096 pixels");
                return 1;
            }
            // Variants after the first take the colours of a fixed palette; animation k plays
            // the frames of variant k % variants.
            static const uint32_t kPalette[8] = {0xF8D030FF, 0xF07898FF, 0x78C850FF, 0x6890F0FF,
                                                 0xF08030FF, 0xA040A0FF, 0x98D8D8FF, 0xE0E0E0FF};
            Canvas sheet(pow2(sheetW), pow2(std::max(h, emblemSize)));
            testsupport::BSpriteDesc d;
            // A figure carries the wing marks: marker modules are found by their index (2: where
            // the wings hang, at the shoulders; 3: the wings' side and layer, behind the front
            // parts), so the image modules step over indexes 2 and 3.
            const bool wingMarks = shape == "figure";
            auto moduleOf = [wingMarks](int cell) { return wingMarks && cell >= 2 ? cell + 2 : cell; };
            auto addMarks = [&d, wingMarks]() {
                if (!wingMarks || d.modules.size() != 2) return;
                for (int m = 0; m < 2; ++m) d.modules.push_back({5, 0, 0, 1, 1});
            };
            for (int v = 0; v < variants; ++v) {
                // The quest mark's and the plaque's variants are their glyphs, in their own colours.
                const uint32_t look =
                    v == 0 || shape == "questmark" || shape == "plaque" ? color : kPalette[v];
                for (int f = 0; f < frames; ++f) {
                    const int cell = v * frames + f;
                    if (!drawShape(shape, sheet, cell * w, w, h, look, accent, f % 2, v, hair,
                                   hairStyle == "short")) {
                        src.fail(
                            j["shape"],
                            "unknown shape \"" + shape +
                                "\" (figure, weapon, staff, bow, dagger, beast, horse, elk, cart, crystal, "
                                "wings, portal, ring, face, questmark, plaque, hpbar)");
                        return 1;
                    }
                    d.modules.push_back({0, cell * w, 0, w, h});
                    addMarks();
                    testsupport::BFrame frame;
                    frame.fmodules = {{moduleOf(cell), left, top, 0}};
                    if (wingMarks) {
                        frame.fmodules.push_back({2, 0, top + h * 9 / 20, 0});
                        frame.fmodules.push_back({3, 0, -1, 0});
                    }
                    frame.box = {left, top, w, h};
                    d.frames.push_back(frame);
                }
            }
            // Badge b's two frames follow the shape's.
            const int badgeFrame0 = static_cast<int>(d.frames.size());
            for (int b = 0; b < badgeCount; ++b)
                for (int f = 0; f < 2; ++f) {
                    const int cell = shapeCells + b * 2 + f;
                    drawBadge(sheet, cell * w, w, h, badgeColor, badgeAccent,
                              badgeLabel + std::to_string(b + 1), f);
                    d.modules.push_back({0, cell * w, 0, w, h});
                    testsupport::BFrame frame;
                    frame.fmodules = {{static_cast<int>(d.modules.size()) - 1, left, top, 0}};
                    frame.box = {left, top, w, h};
                    d.frames.push_back(frame);
                }
            if (wingMarks && d.modules.size() < 4) {
                // One picture only: a copy stands at index 1 so that the marks keep theirs.
                testsupport::BModule copy = d.modules[0];
                d.modules.insert(d.modules.begin() + 1, copy);
                d.modules.resize(2);
                addMarks();
            }
            // The worded plaques follow the badges, one cell and one frame each. A title plaque
            // stands on its point, whatever the sheet's anchor: the code places it at the top of
            // the name label.
            std::map<int, int> wordFrame;
            for (const auto& [anim, title] : words) {
                const int cell = shapeCells + badgeCells + static_cast<int>(wordFrame.size());
                plaqueWords(sheet, cell * w, w, h, color, accent, title);
                wordFrame[anim] = static_cast<int>(d.frames.size());
                const int module = static_cast<int>(d.modules.size());
                d.modules.push_back({0, cell * w, 0, w, h});
                testsupport::BFrame frame;
                frame.fmodules = {{module, left + wordsShift, -h, 0}};
                frame.box = {left + wordsShift, -h, w, h};
                d.frames.push_back(frame);
            }
            // The emblems follow the worded plaques, one square and one frame each.
            std::map<int, int> emblemFrame;
            int emblemX = w * (shapeCells + badgeCells + static_cast<int>(words.size()));
            for (const auto& [anim, mark] : emblems) {
                emblemMedal(sheet, emblemX, emblemSize, color, accent, mark);
                emblemFrame[anim] = static_cast<int>(d.frames.size());
                const int module = static_cast<int>(d.modules.size());
                d.modules.push_back({0, emblemX, 0, emblemSize, emblemSize});
                testsupport::BFrame frame;
                frame.fmodules = {{module, emblemLeft, emblemTop, 0}};
                frame.box = {emblemLeft, emblemTop, emblemSize, emblemSize};
                d.frames.push_back(frame);
                emblemX += emblemSize;
            }
            // The focus frame's two cells follow the emblems: a wide border, then a narrower one.
            const int focusFrame0 = static_cast<int>(d.frames.size());
            for (int f = 0; f < focusCells; ++f) {
                const int x0 = emblemX + f * w, border = f == 0 ? 3 : 2;
                const uint32_t look = f == 0 ? accent : darker(accent);
                sheet.rect(x0, 0, x0 + w, border, look);
                sheet.rect(x0, h - border, x0 + w, h, look);
                sheet.rect(x0, 0, x0 + border, h, look);
                sheet.rect(x0 + w - border, 0, x0 + w, h, look);
                const int module = static_cast<int>(d.modules.size());
                d.modules.push_back({0, x0, 0, w, h});
                testsupport::BFrame frame;
                frame.fmodules = {{module, -w / 2, -h / 2, 0}};
                frame.box = {-w / 2, -h / 2, w, h};
                d.frames.push_back(frame);
            }
            // Animations below `first` show an empty frame: a shared effect sprite draws only
            // the animations its content is for.
            const int blank = static_cast<int>(d.frames.size());
            if (first > 0 || !blanks.empty()) {
                testsupport::BFrame empty;
                empty.box = {0, 0, 0, 0};
                d.frames.push_back(empty);
            }
            for (int k = 0; k < anims; ++k) {
                testsupport::BAnim anim;
                if (k >= badgeFirst && k < badgeFirst + badgeCount) {
                    const int start = badgeFrame0 + (k - badgeFirst) * 2;
                    for (int f = 0; f < 2; ++f) anim.aframes.push_back({start + f, time, 0, 0, 0});
                } else if (const auto it = wordFrame.find(k); it != wordFrame.end()) {
                    anim.aframes.push_back({it->second, time, 0, 0, 0});
                } else if (const auto em = emblemFrame.find(k); em != emblemFrame.end()) {
                    anim.aframes.push_back({em->second, time, 0, 0, 0});
                } else if (focus.count(k)) {
                    for (int f = 0; f < focusCells; ++f)
                        anim.aframes.push_back({focusFrame0 + f, time, 0, 0, 0});
                } else if (blanked(k)) {
                    anim.aframes.push_back({blank, time, 0, 0, 0});
                } else {
                    const int start = (k % variants) * frames;
                    for (int f = 0; f < frames; ++f) anim.aframes.push_back({start + f, time, 0, 0, 0});
                }
                d.anims.push_back(anim);
            }
            if (!outputs.write(name + ".bsprite", testsupport::writeBSprite(d)) ||
                !outputs.write(name + "_TEXTURE.tex", testsupport::encodeTex(sheet.w, sheet.h, sheet.px)))
                return 1;
        }
    }
    return outputs.writeStamp(a.stamp) ? 0 : 1;
}

}  // namespace content
