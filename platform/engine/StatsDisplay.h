#pragma once
// The on-screen statistics the director draws over every frame while its display-statistics
// switch is on: draw calls of the last frame, milliseconds a frame and frames a second, three
// lines in the bottom-left corner of the visible area, white on a dark box. The letters come
// from a small pixel font of its own, so no font file is needed. Times are averaged and shown
// anew every half second so that they can be read. Main (GL) thread only.

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

#include "engine/Geometry.h"

namespace eng {

class StatsDisplay {
public:
    static constexpr int kLines = 3;
    static constexpr int kMaxChars = 16;
    // Points per pixel of the letters.
    static constexpr float kScale = 2.f;
    static constexpr float kRefreshSeconds = 0.5f;

    StatsDisplay();

    // One frame of `dt` seconds that made `drawCalls` draw calls. The first frame and every
    // half second after refresh the lines.
    void update(float dt, unsigned drawCalls);
    // Forgets the frames counted: the next update shows fresh lines.
    void reset();
    // Draws the lines with their lower-left corner at `origin` (points, under the current
    // matrices): one draw call.
    void draw(const Point& origin);

    // The lines as shown, top first: "DRAWS <n>", "MS <ms per frame>", "FPS <frames a second>".
    const char* line(int i) const { return i >= 0 && i < kLines ? m_lines[i] : ""; }
    // The size the lines take, in points.
    Size size() const;

private:
    void refresh(unsigned drawCalls);
    void addCell(float x, float y, float w, float h, uint8_t shade);

    char m_lines[kLines][kMaxChars + 1] = {};
    float m_elapsed = 0.f;
    int m_frames = 0;
    bool m_shown = false;
    // Two triangles a cell, from the lines' lower-left corner; made at each refresh, drawn
    // every frame.
    std::vector<GLfloat> m_positions;
    std::vector<GLubyte> m_colors;
    int m_vertices = 0;
};

}  // namespace eng
