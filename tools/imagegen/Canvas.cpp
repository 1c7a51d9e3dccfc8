/*
 * Draws shapes and text into an 8-bit RGBA image whose colours are not premultiplied by alpha.
 * Rounded rectangles, circles, polygons and glyphs each work out how much of a pixel they cover
 * and hand that to one blending step, which also clips to the canvas; pasting another canvas goes
 * around it and overwrites. Fonts starts FreeType on first use and keeps each opened face until it
 * is destroyed. A face is shared by all sizes, so measuring, reading metrics and drawing each set
 * the pixel size again before they use it.
 */
#include "Canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace imagegen {

namespace {

// Gives -1 for anything that is not a hex digit; parseColor relies on the sign to reject it.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float clamp01(float v) {
    return v < 0.f ? 0.f : v > 1.f ? 1.f : v;
}

// Signed distance from (px, py) to a rounded rectangle (negative inside).
float roundRectDistance(float px, float py, float x, float y, float w, float h, float r) {
    // The point is folded into one quadrant and measured against the rectangle shrunk by the
    // radius, then the radius is taken off again. For a 10 by 10 box with radius 2, the centre
    // gives -3 - 2 = -5 and the middle of an edge gives 2 - 2 = 0. The radius is limited to half
    // the shorter side, where the ends become half circles.
    const float cx = x + w / 2, cy = y + h / 2;
    r = std::min(r, std::min(w, h) / 2);
    const float qx = std::fabs(px - cx) - (w / 2 - r);
    const float qy = std::fabs(py - cy) - (h / 2 - r);
    const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

}  // namespace

// Accepts #rgb, #rrggbb and #rrggbbaa, and leaves out untouched on failure. The loop stops at
// eight digits to stay inside v; longer texts are turned away by the length test.
bool parseColor(const std::string& text, Rgba& out) {
    if (text.empty() || text[0] != '#') return false;
    const std::string h = text.substr(1);
    int v[8];
    for (size_t i = 0; i < h.size() && i < 8; ++i)
        if ((v[i] = hexDigit(h[i])) < 0) return false;
    if (h.size() == 3) {
        // Dividing by 15 equals doubling the digit: 8 gives 8/15, the same as 0x88 / 255.
        out = {v[0] / 15.f, v[1] / 15.f, v[2] / 15.f, 1.f};
        return true;
    }
    if (h.size() != 6 && h.size() != 8) return false;
    out.r = (v[0] * 16 + v[1]) / 255.f;
    out.g = (v[2] * 16 + v[3]) / 255.f;
    out.b = (v[4] * 16 + v[5]) / 255.f;
    out.a = h.size() == 8 ? (v[6] * 16 + v[7]) / 255.f : 1.f;
    return true;
}

// Since t is clamped, positions before or after a gradient keep its end colours.
Rgba mix(const Rgba& a, const Rgba& b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Canvas::Canvas(int width, int height)
    : m_w(width), m_h(height), m_px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {}

// Source-over for colours that are not premultiplied: the channels are weighted by alpha, added,
// and divided by the resulting alpha. White at half coverage over opaque black gives 0.5, stored
// as 128. Pixels outside the canvas are ignored, so callers may draw across its edges.
void Canvas::blend(int x, int y, const Rgba& c, float coverage) {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return;
    const float sa = clamp01(c.a * coverage);
    if (sa <= 0.f) return;
    uint8_t* p = m_px.data() + (static_cast<size_t>(y) * m_w + x) * 4;
    const float da = p[3] / 255.f;
    const float oa = sa + da * (1.f - sa);
    const float ch[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        const float d = p[i] / 255.f;
        const float o = oa > 0.f ? (ch[i] * sa + d * da * (1.f - sa)) / oa : 0.f;
        p[i] = static_cast<uint8_t>(std::lround(clamp01(o) * 255.f));
    }
    p[3] = static_cast<uint8_t>(std::lround(clamp01(oa) * 255.f));
}

// Replaces the target pixels, alpha included, so transparent parts of the source clear what was
// there. Parts outside the canvas are dropped.
void Canvas::paste(const Canvas& src, int x, int y) {
    for (int row = 0; row < src.m_h; ++row) {
        if (y + row < 0 || y + row >= m_h) continue;
        for (int col = 0; col < src.m_w; ++col) {
            if (x + col < 0 || x + col >= m_w) continue;
            const uint8_t* s = src.m_px.data() + (static_cast<size_t>(row) * src.m_w + col) * 4;
            uint8_t* d = m_px.data() + (static_cast<size_t>(y + row) * m_w + x + col) * 4;
            std::copy(s, s + 4, d);
        }
    }
}

void Canvas::roundRect(float x, float y, float w, float h, float radius, const Rgba& from, const Rgba& to,
                       bool gradient, bool vertical, float border, const Rgba& borderColor) {
    const int x0 = std::max(0, static_cast<int>(std::floor(x))),
              y0 = std::max(0, static_cast<int>(std::floor(y)));
    const int x1 = std::min(m_w, static_cast<int>(std::ceil(x + w))),
              y1 = std::min(m_h, static_cast<int>(std::ceil(y + h)));
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            const float d = roundRectDistance(px + 0.5f, py + 0.5f, x, y, w, h, radius);
            // Turns distance into a one-pixel soft edge: 1 at half a pixel inside, 0.5 on the
            // outline, 0 at half a pixel outside.
            const float outer = clamp01(0.5f - d);
            if (outer <= 0.f) continue;
            const float t = vertical ? (py + 0.5f - y) / h : (px + 0.5f - x) / w;
            // The border lies inside the outline. With a border of 2, a pixel 1 inside gets the
            // border colour and one 4 inside gets the fill, with a soft change around 2.
            const Rgba fill = gradient ? mix(from, to, t) : from;
            // Inside the border the fill replaces the border colour rather than covering it.
            blend(px, py, border > 0.f ? mix(borderColor, fill, clamp01(0.5f - (d + border))) : fill, outer);
        }
    }
}

void Canvas::circle(float cx, float cy, float r, const Rgba& from, const Rgba& to, bool gradient,
                    float border, const Rgba& borderColor) {
    // The box is wider than the radius because the cast cuts off fractions and the soft edge
    // reaches half a pixel beyond the circle.
    const int x0 = std::max(0, static_cast<int>(cx - r - 1)),
              x1 = std::min(m_w, static_cast<int>(cx + r + 2));
    const int y0 = std::max(0, static_cast<int>(cy - r - 1)),
              y1 = std::min(m_h, static_cast<int>(cy + r + 2));
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            const float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy) - r;
            const float outer = clamp01(0.5f - d);
            if (outer <= 0.f) continue;
            // The gradient runs from the top of the circle to its bottom; there is no horizontal
            // form.
            const Rgba fill = gradient ? mix(from, to, (py + 0.5f - (cy - r)) / (2 * r)) : from;
            blend(px, py, border > 0.f ? mix(borderColor, fill, clamp01(0.5f - (d + border))) : fill, outer);
        }
    }
}

void Canvas::polygon(const std::vector<std::pair<float, float>>& points, const Rgba& c) {
    if (points.size() < 3) return;
    // Even-odd scan lines, four sub-rows per pixel row for soft horizontal edges.
    constexpr int kSub = 4;
    // Coverage of one pixel row, summed over its sub-rows and blended once. Blending each sub-row
    // alone would leave a fully covered pixel short of full opacity.
    std::vector<float> cover(static_cast<size_t>(m_w));
    std::vector<float> xs;
    for (int py = 0; py < m_h; ++py) {
        std::fill(cover.begin(), cover.end(), 0.f);
        bool any = false;
        for (int s = 0; s < kSub; ++s) {
            const float sy = py + (s + 0.5f) / kSub;
            xs.clear();
            for (size_t i = 0; i < points.size(); ++i) {
                const auto& a = points[i];
                const auto& b = points[(i + 1) % points.size()];
                // An edge counts when its ends lie on different sides of the line, with a point on
                // the line belonging to one side. A shared corner is therefore not counted twice
                // where the outline passes through, and level edges drop out before the division
                // by their height.
                if ((a.second <= sy) == (b.second <= sy)) continue;
                xs.push_back(a.first + (sy - a.second) / (b.second - a.second) * (b.first - a.first));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t i = 0; i + 1 < xs.size(); i += 2) {
                // Rounding picks the pixels whose centres lie in the span: 2.3 to 5.6 fills pixels
                // 2 to 5. Side edges are softened only by the difference between sub-rows.
                const int from = std::max(0, static_cast<int>(std::lround(xs[i])));
                const int to = std::min(m_w, static_cast<int>(std::lround(xs[i + 1])));
                for (int px = from; px < to; ++px) cover[static_cast<size_t>(px)] += 1.f / kSub;
                any = any || from < to;
            }
        }
        if (!any) continue;
        for (int px = 0; px < m_w; ++px)
            if (cover[static_cast<size_t>(px)] > 0.f) blend(px, py, c, cover[static_cast<size_t>(px)]);
    }
}

// Expects valid UTF-8, since the first byte alone decides the length. C3 A9 gives 3 * 64 + 0x29 =
// 0xE9. A sequence cut off by the end of the text yields a value from the bytes that are there.
std::vector<uint32_t> utf8ToCodePoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
        for (int k = 1; k < len && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

// Faces go first, because closing the library also frees the faces that belong to it.
Fonts::~Fonts() {
    for (auto& [name, face] : m_faces) FT_Done_Face(static_cast<FT_Face>(face));
    if (m_library) FT_Done_FreeType(static_cast<FT_Library>(m_library));
}

// Faces are cached under the name as requested, and Fonts keeps ownership of them. A name without
// a slash is looked up in the font folder. Failures return null with error set and are not cached,
// so the next request tries again.
void* Fonts::face(const std::string& file, std::string& error) {
    auto it = m_faces.find(file);
    if (it != m_faces.end()) return it->second;
    if (!m_library) {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            error = "cannot start FreeType";
            return nullptr;
        }
        m_library = lib;
    }
    const std::string path = file.find('/') == std::string::npos ? m_dir + "/" + file : file;
    FT_Face f = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(m_library), path.c_str(), 0, &f) != 0) {
        error = "cannot open font " + path;
        return nullptr;
    }
    m_faces[file] = f;
    return f;
}

float Fonts::measure(void* face, int size, const std::string& utf8) {
    FT_Face f = static_cast<FT_Face>(face);
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(size));
    float w = 0;
    for (uint32_t cp : utf8ToCodePoints(utf8)) {
        if (FT_Load_Char(f, cp, FT_LOAD_DEFAULT) != 0) continue;
        // Advances come in 64ths of a pixel: 640 is 10 pixels. Characters that fail to load add no
        // width, and draw skips them as well.
        w += static_cast<float>(f->glyph->advance.x) / 64.f;
    }
    return w;
}

void Fonts::metrics(void* face, int size, int& ascender, int& lineHeight) {
    FT_Face f = static_cast<FT_Face>(face);
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(size));
    ascender = static_cast<int>(f->size->metrics.ascender >> 6);
    lineHeight = static_cast<int>(f->size->metrics.height >> 6);
}

// y is the baseline, not the top of the text. The pen keeps its fraction and is rounded for each
// glyph, so rounding errors don't add up along the line.
void Fonts::draw(Canvas& canvas, void* face, int size, const std::string& utf8, float x, float y,
                 const Rgba& c) {
    FT_Face f = static_cast<FT_Face>(face);
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(size));
    float pen = x;
    for (uint32_t cp : utf8ToCodePoints(utf8)) {
        if (FT_Load_Char(f, cp, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = f->glyph;
        const int left = static_cast<int>(std::lround(pen)) + g->bitmap_left;
        // bitmap_top counts upward from the baseline while canvas rows count downward, hence the
        // subtraction.
        const int top = static_cast<int>(std::lround(y)) - g->bitmap_top;
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                // Rows are pitch bytes apart, which can be more than the glyph's width. Each byte
                // is a coverage from 0 to 255.
                const uint8_t v = g->bitmap.buffer[row * static_cast<unsigned>(g->bitmap.pitch) + col];
                if (v) canvas.blend(left + static_cast<int>(col), top + static_cast<int>(row), c, v / 255.f);
            }
        pen += static_cast<float>(g->advance.x) / 64.f;
    }
}

}  // namespace imagegen
