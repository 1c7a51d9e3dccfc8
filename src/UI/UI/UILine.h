#pragma once
// A straight dotted line between two points of a parent widget: one small image widget per
// whole pixel of length (at most 1024), children of the parent tagged id x 1024 + i. The
// object does not own the dots; the parent does.

#include <cstdint>

class UI;

// Other values are accepted and give dots without an image.
enum LINECOLOR : int32_t {
    LINECOLOR_BROWN = 0,
    LINECOLOR_YELLOW = 1,
};

class UILine {
public:
    static constexpr int kMaxDots = 1024;

    UILine() = default;
    ~UILine() = default;
    UILine(const UILine&) = delete;
    UILine& operator=(const UILine&) = delete;

    void setPos(float x1, float y1, float x2, float y2);
    void setId(int id) { m_id = id; }
    int getId() const { return m_id; }
    void setColor(LINECOLOR colour) { m_color = colour; }
    LINECOLOR getColor() const { return m_color; }
    void setScale(float s) { m_scale = s; }
    float getLength() const { return m_length; }
    float getDirX() const { return m_dx; }
    float getDirY() const { return m_dy; }
    // Creates the missing dots and moves them all onto the line.
    void drawLine(UI* parent);
    void removeLine(UI* parent);
    UI* getDot(int i) const { return i >= 0 && i < kMaxDots ? m_dots[i] : nullptr; }

private:
    int dotCount() const;

    UI* m_dots[kMaxDots] = {};
    int m_id = 0;
    float m_length = 0.f;
    LINECOLOR m_color = LINECOLOR_BROWN;
    float m_x1 = 0.f, m_y1 = 0.f, m_x2 = 0.f, m_y2 = 0.f;
    float m_scale = 1.f;
    float m_dx = 0.f, m_dy = 0.f;
};
