#pragma once
// An RGBA8888 picture (top-down rows, straight alpha) and the shapes the content pictures are
// drawn from: rounded rectangles with gradients and borders, circles, polygons and text set
// with FreeType.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace imagegen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // 0..1
};

// "#rgb", "#rrggbb" or "#rrggbbaa"; false for anything else.
bool parseColor(const std::string& text, Rgba& out);
Rgba mix(const Rgba& a, const Rgba& b, float t);

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return m_w; }
    int height() const { return m_h; }
    const std::vector<uint8_t>& pixels() const { return m_px; }

    // Paints `c` over pixel (x, y) with the given coverage (0..1).
    void blend(int x, int y, const Rgba& c, float coverage);
    // Copies `src` into this picture at (x, y).
    void paste(const Canvas& src, int x, int y);

    // Rounded rectangle; `to` (with a != 0 as the flag `gradient`) fades from `from` at the top
    // (vertical) or left edge to `to`; `border` pixels of `borderColor` inside the edge.
    void roundRect(float x, float y, float w, float h, float radius, const Rgba& from, const Rgba& to,
                   bool gradient, bool vertical, float border, const Rgba& borderColor);
    void circle(float cx, float cy, float r, const Rgba& from, const Rgba& to, bool gradient, float border,
                const Rgba& borderColor);
    void polygon(const std::vector<std::pair<float, float>>& points, const Rgba& c);

private:
    int m_w, m_h;
    std::vector<uint8_t> m_px;
};

// A face loaded once per run; glyph bitmaps drawn with FreeType's grey anti-aliasing.
class Fonts {
public:
    explicit Fonts(std::string dir) : m_dir(std::move(dir)) {}
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Null (and `error` set) when the face cannot be opened.
    void* face(const std::string& file, std::string& error);
    // The width in pixels of `utf8` at `size` pixels.
    float measure(void* face, int size, const std::string& utf8);
    // Draws `utf8` with its pen starting at x on the baseline y.
    void draw(Canvas& canvas, void* face, int size, const std::string& utf8, float x, float y, const Rgba& c);
    // Ascender and line height of the face at `size`.
    void metrics(void* face, int size, int& ascender, int& lineHeight);

private:
    std::string m_dir;
    void* m_library = nullptr;
    std::map<std::string, void*> m_faces;
};

std::vector<uint32_t> utf8ToCodePoints(const std::string& s);

}  // namespace imagegen
