#pragma once
// What panels share about their layout roots: a kept root that still counts, a root loaded
// hidden, a panel registered with the main screen's open/close handle, a named button's touch,
// and the one instance of a panel that builds itself again once its root has gone.

#include <cstdint>
#include <string>

#include "UI/UI/UIEvent.h"

class UI;

namespace panelroot {

// `kept` while the UI manager still holds it under `file` and has not marked it for removal;
// else null, and `kept` is cleared.
UI* held(UI*& kept, const char* file);
// Whether the layout `file` is among the resources ("UI/<file>"), before loading it makes an
// empty root for a missing one.
bool layoutExists(const std::string& file);
// A new root of `file`, hidden; null for a missing or empty layout.
UI* loadHidden(const char* file, bool top);
// The root held under `file`, else one loaded on top; null when the layout gives no widgets
// (an empty root held under it is removed).
UI* heldOrLoaded(const char* file);
// The root held under `file`, else one loaded on top: hidden, registered with the main screen's
// open/close handle (`exclusive` closes the other panels when it opens), taking every touch
// while shown when `monopolize`. Null when the layout gives no root.
UI* handledPanel(const char* file, bool exclusive, bool monopolize);
// `root`'s child `name`; null when either is missing.
UI* child(UI* root, const std::string& name);
// The child named by a format with one number ("hp%d").
UI* child(UI* root, const char* format, int n);
// The child as `child` finds it when it is a `Widget`, else null.
template <class Widget>
Widget* childAs(UI* root, const std::string& name) {
    return dynamic_cast<Widget*>(child(root, name));
}
// A widget of the layout type `type` (UIType_*), named and sized w by h, showing `image` when
// one is given; not yet added to any parent.
UI* plainWidget(const std::string& name, int w, int h, int type, const std::string& image = std::string());
// The child as `child` finds it, set to let touches through to what lies under it.
UI* quietChild(UI* root, const std::string& name);
// The touch-ended event of `root`'s child `name`, when both exist; the child, else null.
UI* bindTouch(UI* root, const std::string& name, UIEventFun fn, void* data = nullptr);
// The event `type` of `root`'s child `name`, when both exist; the child, else null.
UI* bindEvent(UI* root, const std::string& name, TEventType type, UIEventFun fn, void* data = nullptr);
// As bindEvent, the child also tagged `tag`: the buttons of a row that share one handler.
UI* bindTagged(UI* root, const std::string& name, UIEventFun fn, int tag,
               TEventType type = TEventType_TouchEnded);
// The text of `root`'s child `name`, when both exist.
void setText(UI* root, const std::string& name, const std::string& text);

// A small number carried as a widget's callback data, and back.
inline void* intData(int v) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(v));
}
inline int dataInt(void* p) {
    return static_cast<int>(reinterpret_cast<intptr_t>(p));
}

// The one instance of a panel. The panel names this struct a friend and has `m_initialised`,
// `init()` and `unInit()` (and `getRoot()` for `built`: a built panel whose root the UI manager
// no longer holds is built again on its next access).
struct PanelStore {
    template <class Panel>
    static Panel& one() {
        static Panel panel;
        return panel;
    }
    // The panel once built, else null; never builds it.
    template <class Panel>
    static Panel* existing() {
        Panel& panel = one<Panel>();
        return panel.m_initialised ? &panel : nullptr;
    }
    template <class Panel>
    static Panel* built() {
        Panel& panel = one<Panel>();
        if (panel.m_initialised && !panel.getRoot()) panel.unInit();
        if (!panel.m_initialised) panel.init();
        return &panel;
    }
    // Built once and kept until unInit, whatever became of its root.
    template <class Panel>
    static Panel* once() {
        Panel& panel = one<Panel>();
        if (!panel.m_initialised) panel.init();
        return &panel;
    }
    // unInit when built; nothing otherwise (the in-game teardown).
    template <class Panel>
    static void releaseIfBuilt() {
        Panel& panel = one<Panel>();
        if (panel.m_initialised) panel.unInit();
    }
};

// PanelStore's `one`, `once`, `existing` and `releaseIfBuilt` for a panel built by `Init()` and
// torn down by `UnInit()`; the panel names this struct a friend.
struct InitStore {
    template <class Panel>
    static Panel& one() {
        static Panel panel;
        return panel;
    }
    template <class Panel>
    static Panel* once() {
        Panel& panel = one<Panel>();
        if (!panel.m_initialised) panel.Init();
        return &panel;
    }
    template <class Panel>
    static Panel* existing() {
        Panel& panel = one<Panel>();
        return panel.m_initialised ? &panel : nullptr;
    }
    template <class Panel>
    static void releaseIfBuilt() {
        Panel& panel = one<Panel>();
        if (panel.m_initialised) panel.UnInit();
    }
};

// The base of a panel kept in InitStore: `instance` builds it on first access and it is kept
// until UnInit. The panel defines `Init()` and `UnInit()` and names InitStore a friend.
template <class Panel>
class InitPanel {
public:
    static Panel* instance() { return InitStore::once<Panel>(); }
    // The panel once built, else null; never builds it.
    static Panel* existing() { return InitStore::existing<Panel>(); }
    // Torn down when built; nothing otherwise.
    static void releaseIfBuilt() { InitStore::releaseIfBuilt<Panel>(); }

protected:
    bool m_initialised = false;
};

// The whole second a countdown last wrote to a root: written again only when the second changes
// or the root is new, not every frame.
struct ShownSecond {
    UI* root = nullptr;  // identity only
    int seconds = -1;
    // Whether `to` must show `s` now (never for null); remembered when so.
    bool due(UI* to, int s) {
        if (!to || (to == root && s == seconds)) return false;
        root = to;
        seconds = s;
        return true;
    }
};
// Minutes and seconds in the numbered text `textId` (its two numbers).
std::string minutesText(int textId, int seconds);

// The root's visibility, when there is a root.
void setShown(UI* root, bool show);
// The visibility of `root`'s child `name`, when both exist.
void setShown(UI* root, const std::string& name, bool show);

// The base of a panel kept in PanelStore and built again once its root has gone: its one
// instance and its root's visibility. The panel defines `init()`, `unInit()` and `getRoot()`
// and names PanelStore a friend.
template <class Panel>
class MapPanel {
public:
    static Panel* Instace() { return PanelStore::built<Panel>(); }
    // The panel once built, else null; never builds it.
    static Panel* existing() { return PanelStore::existing<Panel>(); }
    void show(bool show) { setShown(static_cast<Panel*>(this)->getRoot(), show); }

protected:
    bool m_initialised = false;
    UI* m_root = nullptr;
};

}  // namespace panelroot
