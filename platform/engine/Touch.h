#pragma once
// One finger on the screen. View coordinates are design points with the origin at the top
// left (as the view reports them); locations are GL coordinates with the origin at the bottom left.

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {

class Touch : public Ref {
public:
    Touch() = default;

    int getID() const { return m_id; }
    Point getLocation() const;
    Point getPreviousLocation() const;
    Point getStartLocation() const;
    // Location minus previous location, in GL coordinates.
    Point getDelta() const;
    Point getLocationInView() const { return m_point; }
    Point getPreviousLocationInView() const { return m_prevPoint; }
    Point getStartLocationInView() const { return m_startPoint; }

    // A new position in view coordinates; the first call also sets the start.
    void setTouchInfo(int id, float x, float y);

private:
    int m_id = 0;
    bool m_started = false;
    Point m_point;
    Point m_prevPoint;
    Point m_startPoint;
};

// The event that goes along with a touch; carries nothing of its own.
class Event {
public:
    Event() = default;
};

}  // namespace eng
