#pragma once
// Per-frame updates at a priority and timed callbacks (interval, delay, repeat count).
// Targets are not retained: an object that dies drops its entries by itself (Ref's destructor).

#include <cstddef>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace eng {

typedef void (Ref::*SEL_SCHEDULE)(float);
#define schedule_selector(_SELECTOR) static_cast<eng::SEL_SCHEDULE>(&_SELECTOR)

// Repeat count of a timer that fires until it is unscheduled.
constexpr unsigned int kRepeatForever = UINT_MAX - 1;

// Priorities for per-frame updates: lower runs first.
constexpr int kPrioritySystem = INT_MIN;
constexpr int kPriorityNonSystemMin = INT_MIN + 1;

class Scheduler : public Ref {
public:
    Scheduler();
    ~Scheduler() override;

    // Scales the dt given to every callback (slow motion, fast forward). 1 by default.
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    // One tick: per-frame updates in priority order (ties in scheduling order), then timers in
    // scheduling order. Callbacks may schedule and unschedule anything: additions start with the
    // next tick, removals take effect at once.
    void update(float dt) override;

    // Timed selector on a target. repeat n fires n + 1 times (kRepeatForever never stops); the
    // first call comes after delay (or after one interval when delay is 0); interval 0 fires every
    // tick. Scheduling a selector again on the same target restarts it with the new values.
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
                          float delay, bool paused);
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    void unscheduleSelector(SEL_SCHEDULE selector, Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;

    // The same with a callable named by key under a target. A Ref target drops the entry when it
    // dies; any other target must unschedule before it goes.
    void schedule(const std::function<void(float)>& callback, Ref* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const std::function<void(float)>& callback, void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // Per-frame call of target->update(dt). Negative priorities run before 0, 0 before positive.
    // Scheduling again with another priority moves the target.
    void scheduleUpdateForTarget(Ref* target, int priority, bool paused);
    void unscheduleUpdateForTarget(const Ref* target);
    bool isUpdateScheduled(const Ref* target) const;

    void unscheduleAllForTarget(const void* target);
    // Everything, system priorities included.
    void unscheduleAll();

    // Pausing holds the target's updates and timers (their elapsed time does not advance).
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Number of live entries (updates plus timers); for diagnostics and tests.
    size_t entryCount() const;

    // Called by Ref's destructor.
    static void targetDestroyed(Ref* target);

private:
    struct UpdateEntry {
        Ref* target;
        int priority;
        bool paused;
        bool dead;
    };
    struct Timer {
        const void* target = nullptr;
        Ref* ref = nullptr;
        SEL_SCHEDULE selector = nullptr;
        std::function<void(float)> callback;
        std::string key;
        float interval = 0.f;
        float delay = 0.f;
        float elapsed = 0.f;
        unsigned int repeat = 0;
        unsigned int executed = 0;
        bool useDelay = false;
        bool paused = false;
        bool dead = false;
        // Bumped when the timer is restarted, so a callback that re-schedules itself is not
        // counted as a run of the new schedule.
        unsigned int generation = 0;
    };

    Timer* findTimer(SEL_SCHEDULE selector, const void* target, const std::string* key);
    const Timer* findTimer(SEL_SCHEDULE selector, const void* target, const std::string* key) const;
    void addTimer(Timer&& t);
    void startTimer(Timer& t, float interval, unsigned int repeat, float delay, bool paused);
    void tickTimer(size_t index, float dt);
    void insertUpdate(const UpdateEntry& e);
    void compact();

    std::vector<UpdateEntry> m_updates;
    std::vector<UpdateEntry> m_pendingUpdates;
    std::vector<Timer> m_timers;
    std::vector<Timer> m_pendingTimers;
    float m_timeScale = 1.f;
    bool m_inTick = false;
    bool m_needsCompact = false;
};

}  // namespace eng
