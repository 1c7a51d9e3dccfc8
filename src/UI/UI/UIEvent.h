#pragma once
// Widget event kinds and the records of the manager's event queues.

class UI;

enum TEventType {
    TEventType_TouchBegan = 0,
    TEventType_TouchEnded = 1,  // the click of nearly every button
    TEventType_TouchMoved = 2,  // moved 5 pixels or more on either axis
    TEventType_DragEnded = 3,   // ended after a move
    TEventType_Max = 4,
};

typedef void (*UIEventFun)(UI* widget, void* userData);

// One entry of a widget's event table.
struct EventFunData {
    UIEventFun fun = nullptr;
    void* data = nullptr;
};

// One queued callback; a null widget marks a cancelled record.
struct UIEvent {
    UI* ui = nullptr;
    UIEventFun fun = nullptr;
    void* data = nullptr;
};
