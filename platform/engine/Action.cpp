/*
 * Turns frame time into progress between 0 and 1 and applies it to a node's position, scale or
 * opacity, or calls a function. An interval action records the node's starting value in
 * startWithTarget, adds up time in step and passes the fraction to update; an instant one does its
 * work in a single update. Sequence and Repeat drive their children through startWithTarget,
 * update and stop, not step, while RepeatForever steps its child. A null m_target tells the
 * running loops that the action was stopped, so startWithTarget must come first.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "engine/Node.h"

namespace eng {

namespace {
// Hands the creation reference to the autorelease pool, so whoever wants to keep the action must
// retain it, as Sequence, Repeat and ActionManager do.
template <typename T>
T* autoreleased(T* a) {
    a->autorelease();
    return a;
}
float clamp01(float t) { return t < 0.f ? 0.f : (t > 1.f ? 1.f : t); }
}  // namespace

// ---- base ----

bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target) { m_target = m_originalTarget = target; }

void Action::stop() { m_target = nullptr; }

void Action::step(float dt) {}

bool ActionInterval::initWithDuration(float duration) {
    // Not a number or negative counts as 0 (done at the first step).
    m_duration = duration > 0.f ? duration : 0.f;
    m_elapsed = 0.f;
    return true;
}

// A zero duration is done even before the first step, yet ActionManager tests this only after
// stepping, so the end value is still applied.
bool ActionInterval::isDone() const { return m_elapsed >= m_duration; }

// Resets the clock, which lets RepeatForever run the same object again.
void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0.f;
}

void ActionInterval::step(float dt) {
    // Left uncapped past the duration, because RepeatForever reads the excess; a negative dt
    // counts as 0.
    m_elapsed += dt > 0.f ? dt : 0.f;
    update(m_duration > 0.f ? clamp01(m_elapsed / m_duration) : 1.f);
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float dt) {
    update(1.f);
    m_done = true;
}

// ---- move, scale, fade, delay ----

MoveTo* MoveTo::create(float duration, const Point& position) {
    MoveTo* a = new MoveTo();
    a->initWithDuration(duration);
    a->m_end = position;
    return autoreleased(a);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read here and not in create, so the move begins wherever the node is when its turn comes;
    // target must not be null.
    m_start = target->getPosition();
}

void MoveTo::update(float t) {
    if (m_target) m_target->setPosition(m_start + (m_end - m_start) * t);
}

MoveBy* MoveBy::create(float duration, const Point& delta) {
    MoveBy* a = new MoveBy();
    a->initWithDuration(duration);
    a->m_delta = delta;
    return autoreleased(a);
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Worked out anew at each start, so repeats add up: a delta of 10 from x = 5 ends at 15, and
    // the next run ends at 25.
    m_end = m_start + m_delta;
}

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* a = new ScaleTo();
    a->initWithDuration(duration);
    a->m_endX = scaleX;
    a->m_endY = scaleY;
    return autoreleased(a);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (m_target) m_target->setScale(m_startX + (m_endX - m_startX) * t, m_startY + (m_endY - m_startY) * t);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    FadeTo* a = new FadeTo();
    a->initWithDuration(duration);
    a->m_to = opacity;
    return autoreleased(a);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!m_target) return;
    float v = m_from + (static_cast<float>(m_to) - m_from) * t;
    // Rounded to nearest instead of cut off: from 255 to 0 at t = 0.5 gives 127.5, stored as 128.
    // The clamp keeps a t outside the range from wrapping the byte.
    m_target->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 255.f))));
}

FadeIn* FadeIn::create(float duration) {
    FadeIn* a = new FadeIn();
    a->initWithDuration(duration);
    a->m_to = 255;
    return autoreleased(a);
}

FadeOut* FadeOut::create(float duration) {
    FadeOut* a = new FadeOut();
    a->initWithDuration(duration);
    a->m_to = 0;
    return autoreleased(a);
}

DelayTime* DelayTime::create(float duration) {
    DelayTime* a = new DelayTime();
    a->initWithDuration(duration);
    return autoreleased(a);
}

// ---- sequence ----

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    Sequence* s = new Sequence();
    float total = 0.f;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        s->m_actions.push_back(a);
        // Counting a negative duration as 0 keeps the end times from going backwards.
        total += std::max(0.f, a->getDuration());
        s->m_ends.push_back(total);
    }
    s->initWithDuration(total);
    return autoreleased(s);
}

// The first null ends the list, so unlike in the vector form a null in the middle drops the
// actions after it.
Sequence* Sequence::create(FiniteTimeAction* first, ...) {
    std::vector<FiniteTimeAction*> list;
    va_list ap;
    va_start(ap, first);
    for (FiniteTimeAction* a = first; a; a = va_arg(ap, FiniteTimeAction*)) list.push_back(a);
    va_end(ap);
    return create(list);
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : m_actions) a->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    // Children before m_current were already stopped by update, and later ones have not started.
    if (m_currentStarted && m_current < m_actions.size()) m_actions[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

// Brings the children up to the given time, finishing those whose end has passed, so a long frame
// skips no child unless the sequence is stopped. With durations 1, 0 and 2 the ends are 1, 1 and
// 3; at t = 0.5 the time is 1.5, so the first two finish and the third gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(float t) {
    float now = t * m_duration;
    // Retained: a called function may stop this sequence (and drop its last outside reference).
    retain();
    while (m_current < m_actions.size() && m_target) {
        FiniteTimeAction* a = m_actions[m_current];
        if (!m_currentStarted) {
            a->startWithTarget(m_target);
            m_currentStarted = true;
        }
        float start = m_current == 0 ? 0.f : m_ends[m_current - 1];
        if (t >= 1.f || now >= m_ends[m_current]) {
            a->update(1.f);
            a->stop();
            m_currentStarted = false;
            ++m_current;
            continue;
        }
        float d = a->getDuration();
        a->update(d > 0.f ? clamp01((now - start) / d) : 1.f);
        break;
    }
    release();
}

// ---- repeat ----

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    Repeat* r = new Repeat();
    if (action) action->retain();
    r->m_inner = action;
    r->m_times = times;
    r->initWithDuration(action ? std::max(0.f, action->getDuration()) * static_cast<float>(times) : 0.f);
    return autoreleased(r);
}

Repeat::~Repeat() { safeRelease(m_inner); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_total = 0;
    m_innerRunning = false;
}

void Repeat::stop() {
    if (m_innerRunning && m_inner) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

bool Repeat::isDone() const { return ActionInterval::isDone() || m_total >= m_times; }

// Works in runs instead of seconds: with 3 runs and t = 0.5, done is 1.5, so the first run
// finishes and the second is updated to 0.5. Each run gets its own start and stop, which makes a
// child such as MoveBy read its start value again.
void Repeat::update(float t) {
    if (!m_inner) return;
    float done = t * static_cast<float>(m_times);  // in runs of the inner action
    retain();
    while (m_total < m_times && m_target) {
        if (!m_innerRunning) {
            m_inner->startWithTarget(m_target);
            m_innerRunning = true;
        }
        if (t >= 1.f || done >= static_cast<float>(m_total + 1)) {
            m_inner->update(1.f);
            m_inner->stop();
            m_innerRunning = false;
            ++m_total;
            continue;
        }
        m_inner->update(clamp01(done - static_cast<float>(m_total)));
        break;
    }
    release();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    RepeatForever* r = new RepeatForever();
    if (action) action->retain();
    r->m_inner = action;
    return autoreleased(r);
}

RepeatForever::~RepeatForever() { safeRelease(m_inner); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (m_inner) m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (m_inner) m_inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    if (!m_inner || !m_target) return;
    m_inner->step(dt);
    // The step may have stopped this action, which clears m_target.
    if (m_inner->isDone() && m_target) {
        // Carry the overshoot into the next run so the rhythm does not drift.
        float over = m_inner->getElapsed() - m_inner->getDuration();
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        // With a 1 s child and 2.5 s elapsed the overshoot is 1.5, and fmod starts the new run at
        // 0.5; whole runs missed in between are not played.
        if (over > 0.f && m_inner->getDuration() > 0.f) m_inner->step(std::fmod(over, m_inner->getDuration()));
    }
}

// ---- calls ----

CallFunc* CallFunc::create(std::function<void()> func) {
    CallFunc* c = new CallFunc();
    c->m_func = std::move(func);
    return autoreleased(c);
}

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    CallFunc* c = new CallFunc();
    if (target) target->retain();
    c->m_selectorTarget = target;
    c->m_selector = selector;
    return autoreleased(c);
}

CallFunc::~CallFunc() { safeRelease(m_selectorTarget); }

void CallFunc::update(float t) {
    if (m_func) {
        m_func();
    } else if (m_selectorTarget && m_selector) {
        (m_selectorTarget->*m_selector)();
    }
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> func) {
    CallFuncN* c = new CallFuncN();
    c->m_func = std::move(func);
    return autoreleased(c);
}

void CallFuncN::update(float t) {
    // m_target is still set here because stop comes after update.
    if (m_func) m_func(m_target);
}

}  // namespace eng
