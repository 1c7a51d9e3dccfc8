/*
 * Measures the vertical extent of a layout's direct child widgets, shifts them so the lowest sits
 * at the layout's origin, then resizes and places the layout before the scroll view's start
 * position and limit are asked for again.
 */
#include "UI/UI/ScrollContent.h"

#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"

namespace scrollcontent {

bool alignTop(UIScrollView* view, UI* content, int gap) {
    if (!view || !content) return false;
    bool any = false;
    float low = 0.f, high = 0.f;
    for (eng::Node* child : content->getChildren()) {
        UI* w = UI::asUI(child);
        if (!w) continue;
        const float y = w->getPositionY(), top = y + static_cast<float>(w->getHeight());
        if (!any || y < low) low = y;
        if (!any || top > high) high = top;
        any = true;
    }
    if (!any) return false;
    // The limit counts a child by its origin: the lowest widget becomes the layout's origin.
    for (eng::Node* child : content->getChildren())
        if (UI* w = UI::asUI(child)) w->setPositionY(w->getPositionY() - low, false);
    const float height = high - low;
    content->setSize(content->getWidth(), static_cast<int>(height));
    // With a view 300 high, a gap of 4 and widgets spanning 120, the layout goes to y 176 and its
    // top edge to 296.
    content->setPosition(content->getPositionX(), static_cast<float>(view->getHeight() - gap) - height,
                         false);
    view->resetStartPos();
    view->GetScrollMax();
    return true;
}

}  // namespace scrollcontent
