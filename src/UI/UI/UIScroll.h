#pragma once
// The quantity picker of the buy and exchange dialogs: a value from 0 to a maximum, changed by
// +1 / +10 / -1 / -10 buttons (tap, or hold to repeat) and by dragging a bar between them.
// Its parts are built by init, which the layout factory runs for type code 6.

#include "UI/UI/UI.h"

enum SCROLL_TYPE { SCROLL_TYPE_Horizontal = 0, SCROLL_TYPE_Vertical = 1 };

class UIScroll : public UI {
public:
    UIScroll();
    ~UIScroll() override = default;
    static UIScroll* node();

    // Steps the held buttons, places the bar, then draws as a widget does.
    void draw() override;
    // Builds the missing parts; harmless to run again.
    bool init() override;

    virtual SCROLL_TYPE getScrollType() { return scrollType; }
    virtual void setScrollType(SCROLL_TYPE type) { scrollType = type; }
    virtual int getMaxNum() { return maxNum; }
    virtual void setMaxNum(int n) { maxNum = n; }
    virtual int getCurrentNum() { return currentNum; }
    virtual void setCurrentNum(int n) { currentNum = n; }

    void Add();
    void AddTen();
    void Reduce();
    void ReduceTen();
    void setShowAddAndReduce(bool on);
    bool isShowAddAndReduce() const { return showAddAndReduce; }
    bool isDragging() const { return isBarDragging; }

    // The repeat steps of held buttons (run from draw).
    void stepHeldButtons();
    // The bar follows the value (run from draw while the bar is not dragged).
    void placeBar();
    // One drag step of the bar by the finger's horizontal (or vertical) movement.
    void dragBar(float delta);

    UI* getBar() const { return bar; }
    UI* getAddBtn() const { return addBtn; }
    UI* getAddTenBtn() const { return addTenBtn; }
    UI* getReduceBtn() const { return reduceBtn; }
    UI* getReduceTenBtn() const { return reduceTenBtn; }

private:
    static void onBarBegan(UI* ui, void* data);
    static void onBarEnded(UI* ui, void* data);
    static void onBarMoved(UI* ui, void* data);
    UI* makeButton(const char* name, const char* image);

    SCROLL_TYPE scrollType = SCROLL_TYPE_Horizontal;
    int maxNum = 20;
    int currentNum = 0;
    bool isBarDragging = false;
    UI* bar = nullptr;
    UI* addBtn = nullptr;
    UI* addTenBtn = nullptr;
    UI* reduceBtn = nullptr;
    UI* reduceTenBtn = nullptr;
    float addHoldTime = 0.f;
    float addTenHoldTime = 0.f;
    float reduceHoldTime = 0.f;
    float reduceTenHoldTime = 0.f;
    bool showAddAndReduce = false;
};
