#pragma once
// A test's server clock: a number that sets the session's clock whenever it changes, so the
// code under test reads the time the test moved it to.

#include "common/Session/Session.h"

namespace testsupport {

class SessionClock {
public:
    explicit SessionClock(double seconds = 0.0) : m_seconds(seconds) {}
    SessionClock& operator=(double seconds) {
        m_seconds = seconds;
        apply();
        return *this;
    }
    SessionClock& operator+=(double seconds) { return *this = m_seconds + seconds; }
    SessionClock& operator-=(double seconds) { return *this = m_seconds - seconds; }
    operator double() const { return m_seconds; }
    // Puts this clock's time into the session again (after another test moved it).
    void apply() const { Session::get().setServerTime(m_seconds); }

private:
    double m_seconds;
};

}  // namespace testsupport
