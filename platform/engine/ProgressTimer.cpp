/*
 * Cuts a percentage-sized piece out of a sprite's quad and draws it with the sprite's own texture,
 * program and blend function. The setters clamp their input and mark the mesh dirty; getVertices()
 * rebuilds it on the next request, so several changes before a draw cost one rebuild. The shape is
 * worked out in fractions of the box, which vertexAt() turns into positions and texture
 * coordinates.
 */
#include "engine/ProgressTimer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/Director.h"
#include "engine/EngineHooks.h"
#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/VertexSubmit.h"

namespace eng {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    ProgressTimer* timer = new ProgressTimer();
    timer->m_sprite = sprite;
    // This reference is given back in the destructor. The timer's own first reference goes to the
    // release pool, so a caller that keeps the timer must retain it.
    sprite->retain();
    timer->setAnchorPoint(Point(0.5f, 0.5f));
    timer->setContentSize(sprite->getContentSize());
    timer->autorelease();
    return timer;
}

ProgressTimer::~ProgressTimer() {
    if (m_sprite) m_sprite->release();
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN stays out: it would compare false everywhere and show garbage.
    float p = std::isnan(percentage) ? 0.f : std::clamp(percentage, 0.f, 100.f);
    // Compared after clamping, so going from 100 to 120 leaves the mesh as it is.
    if (p == m_percentage) return;
    m_percentage = p;
    m_dirty = true;
}

void ProgressTimer::setType(ProgressTimerType type) {
    if (type == m_type) return;
    m_type = type;
    m_dirty = true;
}

void ProgressTimer::setMidpoint(const Point& midpoint) {
    m_midpoint = Point(std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f));
    m_dirty = true;
}

void ProgressTimer::setBarChangeRate(const Point& rate) {
    m_barChangeRate = Point(std::clamp(rate.x, 0.f, 1.f), std::clamp(rate.y, 0.f, 1.f));
    m_dirty = true;
}

const std::vector<V3F_C4B_T2F>& ProgressTimer::getVertices() {
    if (m_dirty) rebuild();
    return m_vertices;
}

void ProgressTimer::onDisplayedColorChanged() {
    if (!m_sprite) return;
    m_sprite->updateDisplayedColor(getDisplayedColor());
    m_sprite->updateDisplayedOpacity(getDisplayedOpacity());
    // The vertices carry a copy of the quad's colours, so a new tint needs a rebuild.
    m_dirty = true;
}

// A point of the sprite's box given as fractions (0, 0 lower left): position and texture
// coordinate interpolated over the sprite's quad, so rotated atlas frames work too.
V3F_C4B_T2F ProgressTimer::vertexAt(float fx, float fy) const {
    const V3F_C4B_T2F_Quad& q = m_sprite->getQuad();
    // Starts at the lower left corner and adds fx of the bottom edge and fy of the left edge. The
    // upper right corner is not read, so the quad has to be a parallelogram.
    auto mix = [&](float a, float b, float c) { return a + (b - a) * fx + (c - a) * fy; };
    V3F_C4B_T2F v;
    v.vertices.x = mix(q.bl.vertices.x, q.br.vertices.x, q.tl.vertices.x);
    v.vertices.y = mix(q.bl.vertices.y, q.br.vertices.y, q.tl.vertices.y);
    v.vertices.z = q.bl.vertices.z;
    v.texCoords.u = mix(q.bl.texCoords.u, q.br.texCoords.u, q.tl.texCoords.u);
    v.texCoords.v = mix(q.bl.texCoords.v, q.br.texCoords.v, q.tl.texCoords.v);
    v.colors = q.bl.colors;
    return v;
}

void ProgressTimer::rebuild() {
    m_dirty = false;
    m_vertices.clear();
    if (!m_sprite || m_percentage <= 0.f) return;
    float alpha = m_percentage / 100.f;
    if (m_type == kProgressTimerTypeBar) {
        float lo[2], hi[2];
        const float mid[2] = {m_midpoint.x, m_midpoint.y};
        const float rate[2] = {m_barChangeRate.x, m_barChangeRate.y};
        for (int a = 0; a < 2; ++a) {
            // Extent along the axis, centred on the midpoint, then pushed back inside 0..1.
            float extent = (1.f - rate[a]) + alpha * rate[a];
            // With midpoint 0, rate 1 and 40 percent the extent is 0.4, and -0.2..0.2 is shifted
            // to 0..0.4. Midpoint 0.5 gives 0.3..0.7; rate 0 gives the whole 0..1 at any
            // percentage above 0.
            lo[a] = mid[a] - extent * 0.5f;
            hi[a] = mid[a] + extent * 0.5f;
            if (lo[a] < 0.f) {
                hi[a] -= lo[a];
                lo[a] = 0.f;
            }
            if (hi[a] > 1.f) {
                lo[a] -= hi[a] - 1.f;
                hi[a] = 1.f;
            }
            lo[a] = std::max(lo[a], 0.f);
        }
        m_vertices.push_back(vertexAt(lo[0], hi[1]));
        m_vertices.push_back(vertexAt(lo[0], lo[1]));
        m_vertices.push_back(vertexAt(hi[0], hi[1]));
        m_vertices.push_back(vertexAt(hi[0], lo[1]));
        return;
    }
    // Sweep: a fan from the midpoint through the top edge, the corners passed, and the end point.
    const float cx = m_midpoint.x, cy = m_midpoint.y;
    const float kTwoPi = 6.2831853f;
    float sweep = alpha * kTwoPi;
    // Clockwise angle from straight up.
    auto angleOf = [&](float x, float y) {
        // With x as the first argument 0 points up and angles grow clockwise. From the centre the
        // lower left corner gives -135 degrees, which becomes 225.
        float a = std::atan2(x - cx, y - cy);
        return a < 0.f ? a + kTwoPi : a;
    };
    // Where the ray at angle `a` leaves the unit box.
    auto edgePoint = [&](float a) {
        float dx = std::sin(a), dy = std::cos(a);
        // The nearest side the ray heads for decides; a component close to zero is skipped, as
        // dividing by it would be meaningless. From the centre at 90 degrees t is 0.5 and the
        // point is (1, 0.5).
        float t = 1e9f;
        if (dx > 1e-6f) t = std::min(t, (1.f - cx) / dx);
        if (dx < -1e-6f) t = std::min(t, -cx / dx);
        if (dy > 1e-6f) t = std::min(t, (1.f - cy) / dy);
        if (dy < -1e-6f) t = std::min(t, -cy / dy);
        return Point(std::clamp(cx + dx * t, 0.f, 1.f), std::clamp(cy + dy * t, 0.f, 1.f));
    };
    m_vertices.push_back(vertexAt(cx, cy));
    m_vertices.push_back(vertexAt(cx, 1.f));
    // Corners in clockwise order from the top right.
    const Point corners[4] = {{1.f, 1.f}, {1.f, 0.f}, {0.f, 0.f}, {0.f, 1.f}};
    for (const Point& c : corners) {
        float a = angleOf(c.x, c.y);
        // Strict at both ends: a corner at angle 0 lies on the starting edge, and one exactly at
        // the sweep is added as the end point below. With a centred midpoint at 50 percent two
        // corners are passed and the fan has five vertices.
        if (a > 0.f && a < sweep) m_vertices.push_back(vertexAt(c.x, c.y));
    }
    // A full sweep ends on the very point it started from, free of the rounding in sine and
    // cosine.
    Point end = alpha >= 1.f ? Point(cx, 1.f) : edgePoint(sweep);
    m_vertices.push_back(vertexAt(end.x, end.y));
}

void ProgressTimer::draw() {
    const std::vector<V3F_C4B_T2F>& v = getVertices();
    if (v.size() < 3 || !m_sprite) return;
    Texture2D* texture = m_sprite->getTexture();
    GLProgram* program = m_sprite->getShaderProgram();
    if (!texture || !texture->getName() || !program || !program->isLinked()) return;
    runPreDrawHook();
    program->use();
    program->setUniformsForBuiltins();
    GLStateCache::setBlending(m_sprite->getBlendFunc());
    GLStateCache::bindTexture2D(texture->getName());
    VertexSubmit::drawTexturedArrays(m_type == kProgressTimerTypeBar ? GL_TRIANGLE_STRIP : GL_TRIANGLE_FAN,
                                     v.data(), static_cast<GLsizei>(v.size()));
}

}  // namespace eng
