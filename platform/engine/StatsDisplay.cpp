/*
 * Counts frames and, at intervals, turns three short text lines into coloured squares that can be
 * drawn without a texture. update() is fed once a frame and only adds up time until the refresh
 * interval has passed; refresh() then formats the lines and rebuilds the vertex arrays through
 * addCell(). draw() submits those arrays as they stand, so frames between refreshes do no geometry
 * work. Positions and colours are filled in step, with m_vertices as both the write index and the
 * number of vertices drawn.
 */
#include "engine/StatsDisplay.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/EngineHooks.h"
#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/MatrixStack.h"
#include "engine/ShaderCache.h"
#include "engine/VertexSubmit.h"

namespace eng {
namespace {

constexpr int kGlyphW = 5, kGlyphH = 7;
// Letters advance 6 pixels; lines are 9 pixels apart; the box has a 2-pixel margin.
constexpr int kAdvance = 6, kLineHeight = 9, kMargin = 2;
constexpr uint8_t kText = 255, kBox = 0;
constexpr uint8_t kBoxAlpha = 160;

// Rows top first, the high bit of five the leftmost pixel.
struct Glyph {
    char c;
    uint8_t rows[kGlyphH];
};
// Holds the letters of the three labels, the digits and the point; a label with another letter
// needs its glyph added here.
constexpr Glyph kGlyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}}, {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}}, {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
};

const Glyph* glyphFor(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;  // spaces and anything else leave a gap
}

// Every lit pixel of a full set of lines, plus the box.
constexpr size_t kMaxCells = StatsDisplay::kLines * StatsDisplay::kMaxChars * kGlyphW * kGlyphH + 1;

}  // namespace

StatsDisplay::StatsDisplay() {
    // Made once: refreshing and drawing allocate nothing.
    m_positions.resize(kMaxCells * 6 * 2);
    // Six vertices a cell, each with two floats and four colour bytes: 3 * 16 * 35 + 1 = 1681
    // cells make 10086 vertices.
    m_colors.resize(kMaxCells * 6 * 4);
}

void StatsDisplay::update(float dt, unsigned drawCalls) {
    // A step of zero or less adds no time, though its frame is still counted.
    if (dt > 0.f) m_elapsed += dt;
    ++m_frames;
    // Until something is shown the interval is ignored, so the first lines come from a single
    // frame.
    if (m_shown && m_elapsed < kRefreshSeconds) return;
    refresh(drawCalls);
}

void StatsDisplay::reset() {
    m_elapsed = 0.f;
    m_frames = 0;
    m_shown = false;
}

void StatsDisplay::refresh(unsigned drawCalls) {
    // Both divisions are guarded against zero. Thirty frames in 0.5 seconds give 60 FPS and 16.7
    // MS.
    const float secondsPerFrame = m_frames > 0 ? m_elapsed / static_cast<float>(m_frames) : 0.f;
    const float fps = m_elapsed > 0.f ? static_cast<float>(m_frames) / m_elapsed : 0.f;
    // snprintf cuts each line at kMaxChars, which the cell count relies on; "DRAWS 4294967295" is
    // exactly 16 characters.
    std::snprintf(m_lines[0], sizeof m_lines[0], "DRAWS %u", drawCalls);
    std::snprintf(m_lines[1], sizeof m_lines[1], "MS %.1f", static_cast<double>(secondsPerFrame * 1000.f));
    std::snprintf(m_lines[2], sizeof m_lines[2], "FPS %.1f", static_cast<double>(fps));
    m_elapsed = 0.f;
    m_frames = 0;
    m_shown = true;

    m_vertices = 0;
    // Needs the lines formatted above, as the box is as wide as the longest of them.
    const Size box = size();
    // The box goes in first: triangles of one draw call blend in order, so the letters land over
    // it.
    addCell(0.f, 0.f, box.width, box.height, kBox);
    for (int line = 0; line < kLines; ++line) {
        // The first line is the top one.
        const int baseline = kMargin + (kLines - 1 - line) * kLineHeight;
        const size_t n = std::strlen(m_lines[line]);
        for (size_t i = 0; i < n; ++i) {
            const Glyph* g = glyphFor(m_lines[line][i]);
            if (!g) continue;
            const int left = kMargin + static_cast<int>(i) * kAdvance;
            for (int row = 0; row < kGlyphH; ++row)
                for (int col = 0; col < kGlyphW; ++col) {
                    // Column 0 tests 0x10, the leftmost pixel; a row of 0x11 lights columns 0 and
                    // 4.
                    if (!(g->rows[row] & (0x10 >> col))) continue;
                    // Glyph rows run downwards while y runs upwards, so row 0 lands six pixels
                    // above the baseline.
                    addCell(static_cast<float>(left + col) * kScale,
                            static_cast<float>(baseline + kGlyphH - 1 - row) * kScale, kScale, kScale, kText);
                }
        }
    }
}

Size StatsDisplay::size() const {
    size_t widest = 0;
    for (const auto& l : m_lines) widest = std::max(widest, std::strlen(l));
    // The gap under the last line is taken off: 4 + 27 - 2 = 29 pixels, or 58 points high.
    return Size(static_cast<float>(2 * kMargin + static_cast<int>(widest) * kAdvance) * kScale,
                static_cast<float>(2 * kMargin + kLines * kLineHeight - (kLineHeight - kGlyphH)) * kScale);
}

void StatsDisplay::addCell(float x, float y, float w, float h, uint8_t shade) {
    // A cell that no longer fits is dropped whole rather than written past the arrays.
    if (static_cast<size_t>(m_vertices + 6) * 2 > m_positions.size()) return;
    const GLfloat corners[6][2] = {{x, y}, {x + w, y}, {x, y + h}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const uint8_t alpha = shade == kBox ? kBoxAlpha : 255;
    for (const auto& c : corners) {
        GLfloat* p = &m_positions[static_cast<size_t>(m_vertices) * 2];
        p[0] = c[0];
        p[1] = c[1];
        GLubyte* col = &m_colors[static_cast<size_t>(m_vertices) * 4];
        col[0] = col[1] = col[2] = shade;
        col[3] = alpha;
        ++m_vertices;
    }
}

void StatsDisplay::draw(const Point& origin) {
    if (!m_shown || m_vertices == 0) return;
    GLProgram* program = ShaderCache::getInstance()->programForKey(kShader_PositionColor);
    if (!program || !program->isLinked()) return;
    runPreDrawHook();
    MatrixStack* ms = MatrixStack::getInstance();
    // The translation is undone by the pop below, so the caller's matrix is left as it was.
    ms->push(MatrixMode::ModelView);
    ms->multiply(MatrixMode::ModelView, Mat4::translation(origin.x, origin.y, 0.f));
    program->use();
    program->setUniformsForBuiltins();
    // The colours are not multiplied by their alpha, so the blend has to do it.
    GLStateCache::setBlending(kBlendFuncAlphaNonPremultiplied);
    VertexSubmit::drawStreams(GL_TRIANGLES, m_vertices, {m_positions.data(), 2},
                              {m_colors.data(), 4, GL_UNSIGNED_BYTE, GL_TRUE}, {});
    ms->pop(MatrixMode::ModelView);
}

}  // namespace eng
