/*
 * Keeps touch points in view coordinates and converts them through the director at each read.
 */
#include "engine/Touch.h"

#include "engine/Director.h"

namespace eng {

Point Touch::getLocation() const { return Director::getInstance()->convertToGL(m_point); }
Point Touch::getPreviousLocation() const { return Director::getInstance()->convertToGL(m_prevPoint); }
Point Touch::getStartLocation() const { return Director::getInstance()->convertToGL(m_startPoint); }
Point Touch::getDelta() const { return getLocation() - getPreviousLocation(); }

void Touch::setTouchInfo(int id, float x, float y) {
    m_id = id;
    // Saved before m_point is overwritten, or every delta would be zero.
    m_prevPoint = m_point;
    m_point = Point(x, y);
    if (!m_started) {
        m_started = true;
        m_startPoint = m_point;
        // Without this the first delta would be measured from the default-constructed point.
        m_prevPoint = m_point;
    }
}

}  // namespace eng
