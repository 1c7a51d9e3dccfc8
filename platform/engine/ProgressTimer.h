#pragma once
// Shows part of a sprite by a percentage: as a bar growing from its midpoint along the axes
// of its change rate, or as a clockwise sweep about its midpoint starting at twelve o'clock.
// The shown part is rebuilt only when the percentage, type, midpoint or rate changes.

#include <vector>

#include "engine/Node.h"
#include "engine/VertexTypes.h"

namespace eng {

class Sprite;

enum ProgressTimerType { kProgressTimerTypeRadial = 0, kProgressTimerTypeBar = 1 };

class ProgressTimer : public Node {
public:
    // Autoreleased; null without a sprite. The sprite is retained.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    void setType(ProgressTimerType type);
    ProgressTimerType getType() const { return m_type; }
    // Fractions of the sprite's box. Defaults: midpoint (0, 0.5), rate (1, 0): a bar filling
    // from the left edge.
    void setMidpoint(const Point& midpoint);
    const Point& getMidpoint() const { return m_midpoint; }
    // Per axis: 1 grows along it with the percentage, 0 shows it whole.
    void setBarChangeRate(const Point& rate);
    const Point& getBarChangeRate() const { return m_barChangeRate; }
    Sprite* getSprite() const { return m_sprite; }

    // The shown part in the sprite's box: a strip of four vertices for a bar, a fan from the
    // midpoint for a sweep; empty at 0 percent.
    const std::vector<V3F_C4B_T2F>& getVertices();

    void draw() override;

protected:
    // The timer's displayed colour and opacity tint its sprite (over the sprite's own).
    void onDisplayedColorChanged() override;

private:
    ProgressTimer() = default;
    void rebuild();
    V3F_C4B_T2F vertexAt(float fx, float fy) const;

    Sprite* m_sprite = nullptr;
    ProgressTimerType m_type = kProgressTimerTypeRadial;
    float m_percentage = 0.f;
    Point m_midpoint{0.f, 0.5f};
    Point m_barChangeRate{1.f, 0.f};
    std::vector<V3F_C4B_T2F> m_vertices;
    bool m_dirty = true;
};

}  // namespace eng
