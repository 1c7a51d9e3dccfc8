#pragma once
// What panels share about their layout roots: a kept root that still counts, a root loaded
// hidden, a panel registered with the main screen's open/close handle, a named button's touch,
// and the base of a panel that builds itself again once its root has gone.

#include <cstdint>
#include <string>

#include "UI/UI/PanelLife.h"
#include "UI/UI/UIEvent.h"

class UI;

namespace panelroot {

// `kept` while the UI manager still holds it under `file` and has not marked it for removal;
// else null, and `kept` is cleared.
UI* held(UI*& kept, const char* file);
// Whether the layout `file` is among the resources ("UI/<file>"), before loading it makes an
// empty root for a missing one.
bool layoutExists(const std::string& file);
// The root of `file`, hidden: the one held under it, else a new one (never one removed and not
// yet swept); null for a missing or empty layout.
UI* loadHidden(const char* file, bool top);
// The root held under `file`, else one loaded on top; null when the layout gives no widgets
// (an empty root held under it is removed).
UI* heldOrLoaded(const char* file);
// `file` loaded as a child of `parent`; null, and nothing left under the parent, when the layout
// gives no widgets.
UI* loadChildOrNull(UI* parent, const char* file);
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
// The sub-image child of `tag` (as `UI::setSubImage` makes it) named `name`, shown, centred and
// letting touches through; made blank (one pixel, no picture) when `parent` has none. For the
// children a picture is set on later: a name that is no picture is never looked up as one.
UI* namedSubImage(UI* parent, int tag, const std::string& name);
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

// The base of a panel built again once its root has gone, with its root's visibility. The
// panel defines `init()`, `unInit()` and `getRoot()` and names its Life a friend.
template <class Panel>
class MapPanel : public Life<Panel, Rebuild::WhenRootGone> {
public:
    void show(bool show) { setShown(static_cast<Panel*>(this)->getRoot(), show); }

protected:
    UI* m_root = nullptr;
};

}  // namespace panelroot
