/*
 * A slider that picks a whole number from 0 to maxNum with step buttons, held repeats or a
 * draggable bar. init builds the child widgets, and scrollType has to be set before it because the
 * positions are chosen there. On each draw the value moves the bar; during a drag the bar sets the
 * value instead. isBarDragging decides which of the two directions applies.
 */
#include "UI/UI/UIScroll.h"

#include <algorithm>

#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIWidgetImage.h"
#include "engine/Touch.h"

namespace {

constexpr float kStepRepeat = 0.1f;     // seconds between repeats of a held +1 / -1
constexpr float kTenStepRepeat = 0.2f;  // and of a held +10 / -10

void onAdd(UI*, void* data) {
    static_cast<UIScroll*>(data)->Add();
}
void onAddTen(UI*, void* data) {
    static_cast<UIScroll*>(data)->AddTen();
}
void onReduce(UI*, void* data) {
    static_cast<UIScroll*>(data)->Reduce();
}
void onReduceTen(UI*, void* data) {
    static_cast<UIScroll*>(data)->ReduceTen();
}

// One repeat of a held button: its hold time has grown by the interval since the last one.
bool repeatDue(UI* button, float& last, float interval) {
    // A hold time of -1 or less counts as not held and resets the mark for the next press. The
    // mark moves to the current hold time, so a call gives at most one repeat: with an interval of
    // 0.1, a frame that arrives 0.35 seconds later still adds one step, not three.
    if (!button) return false;
    float held = button->GetHoldTime();
    if (held <= -1.f) {
        last = 0.f;
        return false;
    }
    if (held - last < interval) return false;
    last = held;
    return true;
}

}  // namespace

UIScroll::UIScroll() {
    m_nType = UIType_Scroll;
}

UIScroll* UIScroll::node() {
    UIScroll* s = new UIScroll();
    s->autorelease();
    return s;
}

UI* UIScroll::makeButton(const char* name, const char* image) {
    UIData record;
    record.name = name;
    record.type = UIType_Button;
    record.align = 4;
    UI* b = record.createUI();
    uiSetImage(b, image, true);
    return b;
}

bool UIScroll::init() {
    const bool vertical = scrollType == SCROLL_TYPE_Vertical;
    // Each child is built only when its pointer is null, so a second init adds no duplicates, but
    // it does not move existing children either.
    if (!bar) {
        bar = makeButton("bar_btn", "Bar11.png");
        bar->setEvent(TEventType_TouchBegan, onBarBegan, this);
        bar->setEvent(TEventType_TouchEnded, onBarEnded, this);
        bar->setEvent(TEventType_TouchMoved, onBarMoved, this);
        if (vertical) {
            bar->setPosition(0, m_nHeight / 2 - bar->getWidth() / 2);
            bar->setRotation(90.f);
        } else {
            bar->setPosition(m_nWidth / 2 - bar->getWidth() / 2, -2);
        }
        addChild(bar);
    }
    if (!addBtn) {
        addBtn = makeButton("add_btn", "AddButton1.png");
        addBtn->setEvent(TEventType_TouchEnded, onAdd, this);
        addBtn->setPosition(vertical ? 0 : m_nWidth - addBtn->getWidth(), 0);
        addChild(addBtn);
    }
    // In a horizontal scroll the ten-step buttons lie outside the widget's own width: with width
    // 200 and a reduce button 30 wide they sit at 210 and -40.
    if (!addTenBtn) {
        addTenBtn = makeButton("add_btn", "AddButton2.png");
        addTenBtn->setEvent(TEventType_TouchEnded, onAddTen, this);
        addTenBtn->setPosition(vertical ? 0 : m_nWidth + 10, 0);
        addChild(addTenBtn);
    }
    if (!reduceBtn) {
        reduceBtn = makeButton("reduce_btn", "ReduceButton1.png");
        reduceBtn->setEvent(TEventType_TouchEnded, onReduce, this);
        if (vertical)
            reduceBtn->setPosition(0, m_nHeight / 2);
        else
            reduceBtn->setPosition(0, 0);
        addChild(reduceBtn);
    }
    // Built after reduceBtn because its horizontal position is taken from that button's width.
    if (!reduceTenBtn) {
        reduceTenBtn = makeButton("reduce_btn", "ReduceButton2.png");
        reduceTenBtn->setEvent(TEventType_TouchEnded, onReduceTen, this);
        if (vertical)
            reduceTenBtn->setPosition(0, m_nHeight / 2);
        else
            reduceTenBtn->setPosition(-reduceBtn->getWidth() - 10, 0);
        addChild(reduceTenBtn);
    }
    return true;
}

void UIScroll::Add() {
    currentNum = std::min(currentNum + 1, maxNum);
}
// A step past the end stops at the end: 95 of 100 becomes 100, and ReduceTen turns 7 into 0.
void UIScroll::AddTen() {
    currentNum = std::min(currentNum + 10, maxNum);
}
void UIScroll::Reduce() {
    currentNum = std::max(currentNum - 1, 0);
}
void UIScroll::ReduceTen() {
    currentNum = std::max(currentNum - 10, 0);
}

// The flag also changes the drag track: when it is off, dragBar reserves no room for the two
// buttons. The ten-step buttons are not affected.
void UIScroll::setShowAddAndReduce(bool on) {
    showAddAndReduce = on;
    if (addBtn) addBtn->setVisible(on);
    if (reduceBtn) reduceBtn->setVisible(on);
}

void UIScroll::stepHeldButtons() {
    if (repeatDue(addBtn, addHoldTime, kStepRepeat)) Add();
    if (repeatDue(addTenBtn, addTenHoldTime, kTenStepRepeat)) AddTen();
    if (repeatDue(reduceBtn, reduceHoldTime, kStepRepeat)) Reduce();
    if (repeatDue(reduceTenBtn, reduceTenHoldTime, kTenStepRepeat)) ReduceTen();
}

void UIScroll::placeBar() {
    if (!bar || isBarDragging || !showAddAndReduce || scrollType != SCROLL_TYPE_Horizontal) return;
    int addW = addBtn ? addBtn->getWidth() : 0;
    int reduceW = reduceBtn ? reduceBtn->getWidth() : 0;
    // A maximum below 1 puts the bar at the start instead of dividing by zero. Otherwise, with
    // width 200, a bar of 20 and buttons of 30, the bar can travel 120, so 25 of 100 gives 120 *
    // 0.25 + 30 = 60.
    float r = maxNum < 1 ? 0.f : static_cast<float>(currentNum) / static_cast<float>(maxNum);
    float x = (m_nWidth - bar->getWidth() - addW - reduceW) * r + reduceW;
    bar->setPosition(x, -2.f, false);
}

void UIScroll::draw() {
    // Repeats run before placement so that the bar shows the new value in the same frame.
    stepHeldButtons();
    placeBar();
    UI::draw();
}

void UIScroll::dragBar(float delta) {
    if (!bar) return;
    // From here until the release placeBar leaves the bar alone; otherwise the next draw would
    // pull it back to the rounded value.
    isBarDragging = true;
    const bool vertical = scrollType == SCROLL_TYPE_Vertical;
    float pos = vertical ? bar->getPositionY() : bar->getPositionX();
    int p = static_cast<int>(delta + pos);
    int lo = 0, hi = 0;
    int extent = vertical ? m_nHeight : m_nWidth;
    if (showAddAndReduce && !vertical) {
        int addW = addBtn ? addBtn->getWidth() : 0;
        int reduceW = reduceBtn ? reduceBtn->getWidth() : 0;
        lo = reduceW;
        hi = extent - bar->getWidth() - addW;
    } else {
        // The bar's width is its length along the track in both directions, since a vertical bar
        // is turned by 90 degrees.
        hi = extent - bar->getWidth();
    }
    // std::clamp needs lo not above hi, which a widget narrower than its bar and buttons would
    // break.
    if (hi < lo) hi = lo;
    p = std::clamp(p, lo, hi);
    // A track without length keeps the value (no division by zero).
    if (hi > lo)
        currentNum = static_cast<int>(static_cast<float>(maxNum) * (p - lo) / static_cast<float>(hi - lo));
    if (vertical)
        bar->setPosition(bar->getPositionX(), static_cast<float>(p), false);
    else
        bar->setPosition(static_cast<float>(p), bar->getPositionY(), false);
}

void UIScroll::onBarBegan(UI* ui, void* data) {
    auto* self = static_cast<UIScroll*>(data);
    // The bar stays the manager's modal widget for the whole press, until onBarEnded clears it.
    UIManager::Instance()->setOnlyMessage(ui);
    self->isBarDragging = false;
}

void UIScroll::onBarEnded(UI*, void* data) {
    auto* self = static_cast<UIScroll*>(data);
    UIManager::Instance()->setOnlyMessage(nullptr);
    self->isBarDragging = false;
}

void UIScroll::onBarMoved(UI*, void* data) {
    auto* self = static_cast<UIScroll*>(data);
    eng::Touch* touch = UIManager::Instance()->getCurTouch();
    if (!touch) return;
    eng::Point now = touch->getLocation(), before = touch->getPreviousLocation();
    // Only the movement since the previous touch position is passed on, so the bar does not jump
    // to the finger when the drag starts.
    self->dragBar(self->scrollType == SCROLL_TYPE_Vertical ? now.y - before.y : now.x - before.x);
}
