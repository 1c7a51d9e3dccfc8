#pragma once
// The clipping list container: its children (rows, cells, tabs) sit at fixed positions and
// move together by a content offset that follows the finger, glides back inside its limits at
// 600 px/s after release (no inertia) and, with the paging bit, snaps to whole pages. The view
// is the touched widget itself: it forwards began and click events to the child under the
// finger and never passes moves on. Drawing clips the children to the view's rectangle.

#include "UI/UI/UI.h"

enum ScrollViewType {
    ScrollViewType_Horizontal = 2,
    ScrollViewType_Vertical = 4,
    ScrollViewType_Page = 8,
};

class UIScrollView : public UI {
public:
    UIScrollView();
    ~UIScrollView() override;
    // Autoreleased, type code 3.
    static UIScrollView* node();

    void update(float dt) override;
    // The first child makes the view's child list, which removing the children keeps.
    void addChild(eng::Node* child) override;
    void addChild(eng::Node* child, int zOrder) override;
    void addChild(eng::Node* child, int zOrder, int tag) override;
    bool hasChildList() const { return m_hasChildList; }
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void visit() override;
    void OnEvent(TEventType type, eng::Touch* touch) override;
    // Always null: the hit search never descends into a scroll view.
    using UI::getTouchUI;
    UI* getTouchUI(int x, int y, eng::Touch* touch) override;
    virtual int getSelectTag() { return selectTag; }
    virtual void setSelectTag(int tag) { selectTag = tag; }

    void SetScrollType(int type) { scrollType = type; }
    int GetScrollType() const { return scrollType; }
    void SetSpace(int pixels) { space = pixels; }
    void SetEndSpace(int pixels) { endSpace = pixels; }
    void setAllowMove(bool on) { allowMove = on; }
    bool isAllowMove() const { return allowMove; }
    bool isInMoving() const { return isMoving; }

    // The current content offset; x runs from scrollMax.x up to 0, y from 0 up to scrollMax.y.
    const eng::Point& getStartPos() const { return startPos; }
    const eng::Point& getEndPos() const { return endPos; }
    const eng::Point& getScrollMax() const { return scrollMax; }
    const eng::Point& getMoveStep() const { return moveStep; }
    void resetStartPos();
    // Scrolls to the end at once (chat-like lists).
    void resetEndPos();
    // Restores a saved offset at once, clamped into range.
    void setInitPos(const eng::Point& pos);
    void setNoncePosX(int x);
    int getPage();
    // Recomputes the scroll limit from the visible children.
    void GetScrollMax();
    // The target after a drag: where the finger left the content (or the next page), clamped.
    void GetEndPos();
    // The clip rectangle of the last draw, in screen pixels, inset by the space.
    const eng::Rect& getLastClip() const { return m_lastClip; }

private:
    void forgetTouchChild();
    void clampEnd();

    int selectTag = -1;
    eng::Point startPos;
    eng::Point endPos;
    eng::Point moveStep;
    eng::Point scrollMax;
    int scrollType = ScrollViewType_Horizontal;
    bool isMoving = false;
    bool m_hasChildList = false;
    bool allowMove = true;
    int endSpace = 10;
    int space = 3;
    UI* touchChild = nullptr;  // retained while held
    eng::Rect m_lastClip;
};

// Moves `current` toward `target` by at most dt x 600; within 0.1 nothing moves.
void updatePos(float& target, float& current, const float& dt);
// The scale of the first node from `ui` upwards whose scale is below 1 (1 if none); also
// stored in *scale when given.
float getRootUI(UI* ui, float* scale);
