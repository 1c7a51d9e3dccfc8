#pragma once
// Small widget helpers shared by the mount window's pages.
#include <cstdint>
#include <string>

#include "UI/UI/UI.h"

struct MountData;

namespace horsegrow {

inline UI* child(UI* parent, const char* name) {
    return parent ? parent->findUI(name) : nullptr;
}
inline void setShown(UI* w, bool shown) {
    if (w) w->setVisible(shown);
}
inline void setShown(UI* parent, const char* name, bool shown) {
    setShown(child(parent, name), shown);
}
inline void setText(UI* parent, const char* name, const std::string& text) {
    if (UI* w = child(parent, name)) w->setText(text);
}
inline void bind(UI* w, TEventType type, UIEventFun fn, void* data) {
    if (w) w->setEvent(type, fn, data);
}
inline void* intData(int v) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(v));
}
inline int dataInt(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}
// The count of an item on the main bag page, expired stacks left out; 0 before the bag exists.
int bagPageCount(int itemId);
// The floating tip of a numbered text.
void tip(int text);
// A widget built from a layout record of that type (0 plain, 7 animation), sized w by h.
UI* plainWidget(const std::string& name, int w, int h, int type);
// The mount model of a table row in a cell: child "mountAnimation" at half the cell's width,
// animation 1 looped, scaled 1.2, raised by 100. Removes an earlier model first.
void showMountModel(UI* cell, const MountData* row);
// Loads the row's mount sprite into the animation of an animation widget.
void playMountModel(UI* animationWidget, const MountData* row);

}  // namespace horsegrow
