/*
 * Scrolls a set of children by one content offset, startPos, and draws them clipped. A drag adds
 * finger steps to startPos in OnEvent and leaves the last one in moveStep; after release the next
 * update finds that step, lets GetEndPos choose the target endPos, and later updates glide
 * startPos to it. GetScrollMax derives the limit from the visible children, so it has to run
 * before clampEnd relies on scrollMax. visit shifts the children by startPos and shares its box
 * and offset with nested drawing through UIManager, putting an enclosing view's values back at the
 * end.
 */
#include "UI/UI/UIScrollView.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/base/Util.h"
#include "engine/GLStateCache.h"
#include "engine/GLView.h"
#include "engine/MatrixStack.h"
#include "engine/Touch.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"

namespace {

constexpr float kGlideSpeed = 600.f;  // pixels per second
constexpr float kRubberBand = 0.3f;   // share of the finger's step beyond the limits
constexpr float kPageFlick = 50.f;    // drag that turns a page

int trunc(float v) {
    return static_cast<int>(v);
}

void setScissor(const eng::Rect& r) {
    eng::GLStateCache::setScissorBox(static_cast<GLint>(r.origin.x), static_cast<GLint>(r.origin.y),
                                     static_cast<GLsizei>(r.size.width), static_cast<GLsizei>(r.size.height));
}

}  // namespace

void updatePos(float& target, float& current, const float& dt) {
    float d = target - current;
    if (std::fabs(d) <= 0.1f) return;
    // The step is cut to the remaining distance, so the value lands on the target instead of
    // swinging past it: at dt 0.02 a step is 12, and a gap of 30 closes as 12, 12, 6.
    float step = std::min(dt * kGlideSpeed, std::fabs(d));
    current += d > 0.f ? step : -step;
}

float getRootUI(UI* ui, float* scale) {
    float s = 1.f;
    for (eng::Node* n = ui; n; n = n->getParent()) {
        // Scales are not multiplied: the nearest node below 1 decides alone, and scales above 1
        // are passed over.
        if (n->getScale() < 1.f) {
            s = n->getScale();
            break;
        }
    }
    if (scale) *scale = s;
    return s;
}

UIScrollView::UIScrollView() {
    m_nType = UIType_ScrollView;
}

UIScrollView::~UIScrollView() {
    forgetTouchChild();
}

UIScrollView* UIScrollView::node() {
    UIScrollView* view = new UIScrollView();
    view->autorelease();
    return view;
}

void UIScrollView::forgetTouchChild() {
    // Balances the retain made when the touch began; clearing the pointer makes a second call
    // harmless.
    if (touchChild) touchChild->release();
    touchChild = nullptr;
}

UI* UIScrollView::getTouchUI(int, int, eng::Touch*) {
    return nullptr;
}

void UIScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    // Released first, so that a touch still in progress cannot end as a click on a removed child.
    forgetTouchChild();
    UI::removeAllChildrenWithCleanup(cleanup);
}

// ---- offsets and limits ----

void UIScrollView::resetStartPos() {
    startPos = endPos = scrollMax = eng::Point();
}

void UIScrollView::resetEndPos() {
    GetScrollMax();
    // An axis whose bit is not set stays at 0. Copying the result into scrollMax also takes away
    // that axis's range.
    startPos.x = (scrollType & ScrollViewType_Horizontal) ? scrollMax.x : 0.f;
    startPos.y = (scrollType & ScrollViewType_Vertical) ? scrollMax.y : 0.f;
    endPos = scrollMax = startPos;
}

void UIScrollView::setInitPos(const eng::Point& pos) {
    // The limit must be fresh before clampEnd uses it. Equal start and end offsets then leave
    // update nothing to glide.
    GetScrollMax();
    endPos = pos;
    clampEnd();
    startPos = endPos;
}

void UIScrollView::setNoncePosX(int x) {
    startPos.x = static_cast<float>(x);
    endPos = scrollMax = startPos;
}

int UIScrollView::getPage() {
    // A view without width has a single page.
    if (m_nWidth <= 0) return 0;
    // Half a width is added to round to the nearest page, counted from 0: with width 300, offset
    // -440 gives 590 / 300 = 1 and offset -460 gives 610 / 300 = 2.
    return (std::max(trunc(-endPos.x), 0) + m_nWidth / 2) / m_nWidth;
}

void UIScrollView::addChild(eng::Node* child) {
    UI::addChild(child);
    if (child && child->getParent() == this) m_hasChildList = true;
}

void UIScrollView::addChild(eng::Node* child, int zOrder) {
    UI::addChild(child, zOrder);
    if (child && child->getParent() == this) m_hasChildList = true;
}

void UIScrollView::addChild(eng::Node* child, int zOrder, int tag) {
    UI::addChild(child, zOrder, tag);
    if (child && child->getParent() == this) m_hasChildList = true;
}

void UIScrollView::GetScrollMax() {
    // A view that never had a child keeps its limit; one emptied of its children does not.
    if (!hasChildList()) return;
    int maxRight = 0, minY = 0;
    for (eng::Node* child : m_children) {
        UI* w = asUI(child);
        if (!w || !w->isVisible()) continue;
        float right = w->getWidth() + w->getPositionX();
        if (right > maxRight) maxRight = trunc(right);
        if (w->getPositionY() < minY) minY = trunc(w->getPositionY());
    }
    // Content extends to the right and downward from 0, so the x limit is negative and the y limit
    // positive. With width 300, a right edge at 800 and endSpace 10, x may go to -510; a lowest
    // child at -400 lets y go to 410.
    scrollMax.x = static_cast<float>(m_nWidth - (maxRight + endSpace));
    scrollMax.y = static_cast<float>(endSpace - minY);
    if ((scrollType & ScrollViewType_Page) && m_nWidth > 0 && m_nHeight > 0) {
        // Both limits are rounded outward to whole pages, as integer division cuts toward zero: x
        // -510 with width 300 gives -809 / 300 = -2 pages, so -600.
        scrollMax.x = static_cast<float>((trunc(scrollMax.x) - m_nWidth + 1) / m_nWidth * m_nWidth);
        scrollMax.y = static_cast<float>((trunc(scrollMax.y) + m_nHeight - 1) / m_nHeight * m_nHeight);
    }
    // Content narrower than the view gives a positive x limit; it becomes 0, so that the view does
    // not scroll that way.
    if (scrollMax.x > 0.f) scrollMax.x = 0.f;
    if (scrollMax.y < 0.f) scrollMax.y = 0.f;
}

void UIScrollView::clampEnd() {
    if (endPos.x > 0.f)
        endPos.x = 0.f;
    else if (endPos.x < scrollMax.x)
        endPos.x = scrollMax.x;
    if (endPos.y < 0.f)
        endPos.y = 0.f;
    else if (endPos.y > scrollMax.y)
        endPos.y = scrollMax.y;
}

void UIScrollView::GetEndPos() {
    // Until now endPos still holds the resting place before the drag, which the page choice
    // compares with startPos.
    eng::Point oldEnd = endPos;
    endPos = startPos;
    if (scrollType & ScrollViewType_Page) {
        if (m_nWidth > 0) {
            int page = (std::max(trunc(-oldEnd.x), 0) + m_nWidth / 2) / m_nWidth;
            // With width 300 and a rest at -300 (page 1), a drag to -360 is a difference of 60 and
            // turns to page 2 at -600; a drag to -340 returns to page 1. A page before the first
            // or past the last is pulled back by clampEnd.
            if (oldEnd.x - startPos.x >= kPageFlick)
                ++page;
            else if (oldEnd.x - startPos.x <= -kPageFlick)
                --page;
            endPos.x = static_cast<float>(-(page * m_nWidth));
        }
        if (m_nHeight > 0) {
            int page = (trunc(oldEnd.y) + m_nHeight / 2) / m_nHeight;
            if (startPos.y - oldEnd.y >= kPageFlick)
                ++page;
            else if (startPos.y - oldEnd.y <= -kPageFlick)
                --page;
            endPos.y = static_cast<float>(page * m_nHeight);
        }
    }
    clampEnd();
}

// ---- touches ----

void UIScrollView::OnEvent(TEventType type, eng::Touch* touch) {
    UIManager* manager = UIManager::Instance();
    switch (type) {
        case TEventType_TouchBegan: {
            isMoving = false;
            forgetTouchChild();
            manager->setOnlyMessage(this);
            // The base search is named explicitly because this class's own getTouchUI returns
            // null.
            if (UI* hit = UI::getTouchUI(trunc(startPos.x), trunc(startPos.y), touch)) {
                hit->OnEvent(TEventType_TouchBegan, touch);
                hit->setPressed(true);
                // Held until the touch ends: a callback may remove the row meanwhile.
                hit->retain();
                touchChild = hit;
            }
            break;
        }
        case TEventType_TouchMoved: {
            // With moving switched off, isMoving stays false, so the touch still ends as a click
            // however far the finger went.
            if (!allowMove) return;
            isMoving = true;
            eng::Point before = startPos;
            eng::Point step;
            if (touch) step = touch->getLocationInView() - touch->getPreviousLocationInView();
            int dx = trunc(step.x), dy = trunc(step.y);
            if (scrollType & ScrollViewType_Horizontal) {
                // The damping is judged by the offset before the step: from -5 a step of 20 goes
                // in full to 15, and the next 20 adds only 6.
                float s = (before.x > 0.f || before.x < scrollMax.x)
                              ? static_cast<float>(kRubberBand * double(dx))
                              : static_cast<float>(dx);
                startPos.x += s;
                // Overwritten, not summed: after release only the last step is left for update to
                // find.
                moveStep.x = s;
            } else {
                startPos.x = moveStep.x = 0.f;
            }
            if (scrollType & ScrollViewType_Vertical) {
                int up = -dy;  // the content follows the finger upward
                float s = (before.y < 0.f || before.y > scrollMax.y)
                              ? static_cast<float>(kRubberBand * double(up))
                              : static_cast<float>(up);
                startPos.y += s;
                moveStep.y = s;
            } else {
                startPos.y = moveStep.y = 0.f;
            }
            break;
        }
        case TEventType_TouchEnded: {
            manager->setOnlyMessage(nullptr);
            if (touchChild) touchChild->setPressed(false);
            // A drag ends without a click for the child or the base class. The limit is recomputed
            // here because the next update may clamp against it.
            if (isMoving) {
                isMoving = false;
                forgetTouchChild();
                GetScrollMax();
                return;
            }
            if (touchChild) {
                UI* child = touchChild;
                // The pointer is taken out of the member before the callback. If the callback
                // removes the children, forgetTouchChild then finds nothing to release, and the
                // reference held here keeps the child alive until its event returns.
                touchChild = nullptr;
                child->OnEvent(TEventType_TouchEnded, touch);
                child->release();
            } else if (UI* hit = UI::getTouchUI(trunc(startPos.x), trunc(startPos.y), touch)) {
                hit->OnEvent(TEventType_TouchEnded, touch);
            }
            break;
        }
        default:
            break;
    }
    UI::OnEvent(type, touch);
}

// ---- per frame ----

void UIScrollView::update(float dt) {
    UI::update(dt);
    if (!allowMove || isMoving) return;
    if (std::fabs(moveStep.x) > 0.1f || std::fabs(moveStep.y) > 0.1f) {
        // The target is chosen once per drag; clearing moveStep lets the following frames glide
        // towards it.
        GetEndPos();
        moveStep = eng::Point();
        return;
    }
    updatePos(endPos.x, startPos.x, dt);
    updatePos(endPos.y, startPos.y, dt);
}

// ---- drawing ----

void UIScrollView::visit() {
    if (!isVisible()) return;
    UIBatchRenderer* batch = UIBatchRenderer::instance();
    // Quads queued before this view must be drawn under the old scissor box, so they go out before
    // it changes.
    batch->flushQuads();
    eng::GLView* view = eng::GLView::sharedOpenGLView();
    float sx = view->getFrameToDesignRatioX(), sy = view->getFrameToDesignRatioY();
    eng::MatrixStack* ms = eng::MatrixStack::getInstance();
    ms->push(eng::MatrixMode::ModelView);

    float clipScale = getRootUI(this, nullptr);
    eng::Point world = convertToWorldSpace(getAnchorPointInPoints());
    eng::Rect full(world.x * sx, world.y * sy, m_nWidth * sx * clipScale, m_nHeight * sy * clipScale);
    // The space comes off after scaling and so counts in screen pixels: a box 240 wide with space
    // 3 becomes 234 wide and starts 3 further in.
    eng::Rect inset(static_cast<float>(trunc(full.origin.x + space)),
                    static_cast<float>(trunc(full.origin.y + space)),
                    static_cast<float>(trunc(full.size.width - 2 * space)),
                    static_cast<float>(trunc(full.size.height - 2 * space)));
    // Inside a clipped panel: the panel's box and offset come back when the view ends.
    UIManager* manager = UIManager::Instance();
    const bool outerClipped = eng::GLStateCache::isScissorTestEnabled();
    const eng::Rect outerClip = manager->m_ClipRect;
    const eng::Point outerOffset = manager->m_ClipOffset;
    eng::GLStateCache::pushScissor(static_cast<GLint>(inset.origin.x), static_cast<GLint>(inset.origin.y),
                                   static_cast<GLsizei>(inset.size.width),
                                   static_cast<GLsizei>(inset.size.height));
    manager->m_ClipRect = inset;
    m_lastClip = inset;

    transform();
    if (!m_children.empty()) {
        // The loops below need this order: children with a negative z come first and are drawn
        // behind the view, without the scroll offset. The index i then carries on with the rest,
        // which move.
        sortAllChildren();
        size_t i = 0;
        for (; i < m_children.size(); ++i) {
            eng::Node* child = m_children[i];
            if (!child) break;
            if (child->getZOrder() >= 0) break;
            // The reference keeps the child alive if its own visit removes it from the list; the
            // size is read again on each pass for the same reason.
            child->retain();
            child->visit();
            child->release();
        }
        // The view's own background is clipped to its rectangle, not to the inset one.
        setScissor(eng::Rect(
            static_cast<float>(trunc(full.origin.x)), static_cast<float>(trunc(full.origin.y)),
            static_cast<float>(trunc(full.size.width)), static_cast<float>(trunc(full.size.height))));
        draw();
        // Translated only after draw, so the view's own background stays in place while the
        // remaining children move.
        ms->translate(startPos.x, startPos.y, 0.f);
        manager->m_ClipOffset = startPos;
        setScissor(inset);
        for (; i < m_children.size(); ++i) {
            eng::Node* child = m_children[i];
            if (!child) continue;
            child->retain();
            child->visit();
            child->release();
        }
    } else {
        draw();
    }

    // The view's queued quads must be drawn while its scissor box is still set.
    batch->flushQuads();
    manager->m_ClipOffset = outerOffset;
    if (outerClipped) manager->m_ClipRect = outerClip;
    eng::GLStateCache::popScissor();
    ms->pop(eng::MatrixMode::ModelView);
}
