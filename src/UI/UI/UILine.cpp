/*
 * Lays dots one unit apart along a segment and takes them away again. setPos derives the length
 * and direction that drawLine and removeLine work from, and the tags let a redraw find and move
 * earlier dots instead of creating new ones.
 */
#include "UI/UI/UILine.h"

#include <cmath>
#include <string>

#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"

// From (0,0) to (3,4) the length is 5 and the direction (0.6, 0.8). The five dots lie at distances
// 0 to 4, so the end point itself gets none.
void UILine::setPos(float x1, float y1, float x2, float y2) {
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    m_length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    // Two equal points give no direction (and no dot).
    m_dx = m_length > 0.f ? (x2 - x1) / m_length : 0.f;
    m_dy = m_length > 0.f ? (y2 - y1) / m_length : 0.f;
}

int UILine::dotCount() const {
    const int n = static_cast<int>(m_length);
    return n < 0 ? 0 : n > kMaxDots ? kMaxDots : n;
}

void UILine::drawLine(UI* parent) {
    if (!parent) return;
    const char* image = m_color == LINECOLOR_BROWN    ? "UI/LRes/browndot.png"
                        : m_color == LINECOLOR_YELLOW ? "UI/LRes/yellowdot.png"
                                                      : "";
    // Steps of kMaxDots keep the tag ranges of two ids apart: id 2 owns 2048 to 3071.
    const int base = m_id * kMaxDots;
    const int n = dotCount();
    for (int i = 0; i < n; ++i) {
        UI* dot = dynamic_cast<UI*>(parent->getChildByTag(base + i));
        if (!dot) {
            UIData blank;
            blank.width = 20;
            blank.height = 20;
            blank.align = 4;
            dot = blank.createUI();
            dot->setIgnoreTouch(true);
            parent->addChild(dot, 0, base + i);
        }
        m_dots[i] = dot;
        dot->setScale(m_scale);
        dot->setPosition(m_x1 + m_dx * static_cast<float>(i), m_y1 + m_dy * static_cast<float>(i), false);
        // A colour without a dot image leaves the dots bare, also ones drawn before.
        dot->setImageByFullPath(image, false);
        dot->setVisible(true);
    }
}

void UILine::removeLine(UI* parent) {
    if (!parent) return;
    // Tags are visited up to the current length, so remove a line before setPos shortens it.
    const int base = m_id * kMaxDots;
    const int n = dotCount();
    for (int i = 0; i < n; ++i) {
        if (eng::Node* dot = parent->getChildByTag(base + i)) {
            dot->setVisible(false);
            parent->removeChild(dot, true);
        }
        m_dots[i] = nullptr;
    }
}
