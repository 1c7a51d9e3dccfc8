#pragma once
// The one owner of the on-screen panels: roots registered by key under the scene's UI layer,
// their placement, the top stack, late removal (one root a frame), the modal widget, the child
// map of trees loaded into other widgets, the touch hub and the per-frame event queues. Widget
// callbacks never run inside touch handling: they are queued and run at the next update.

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "UI/UI/UIEvent.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/TouchDispatcher.h"

class UI;
class UIDataGroup;
namespace eng {
class Node;
}

// What the UI framework asks of the scene above it. The scene's start-up installs it; a null
// entry answers "nothing" (no layer, no state, no effect list).
struct UIManagerHooks {
    // Sets the current map camera's screen scale; false (nothing set) without a map camera.
    std::function<bool(float scale)> setWorldZoom;  // owner: src/game/Map
    // Ends the current map's hold and repeat timers after a touch set ends.
    std::function<void()> resetWorldHold;  // owner: src/game/Map
};

// Hears each touch of a set before the widgets while the game state it was added for is the
// current one (the direction pad in the world, the job-card carousel in character creation).
// A delegate that takes a touch keeps it from the widgets and from the pinch zoom.
class UITouchHubDelegate {
public:
    virtual ~UITouchHubDelegate() = default;
    virtual bool hubTouchBegan(eng::Touch* touch) = 0;
    virtual bool hubTouchMoved(eng::Touch* touch) = 0;
    virtual bool hubTouchEnded(eng::Touch* touch) = 0;
};

// The names of the widgets from a registered root down to the widget that holds a loaded tree.
struct ChildUiLocateItem {
    std::vector<std::string> names;
};

class UIManager : public eng::Ref, public eng::TouchDelegate {
public:
    // Made on first use and registered with the director's touch dispatcher (priority 0).
    static UIManager* Instance();

    static void setHooks(const UIManagerHooks& hooks);
    static const UIManagerHooks& hooks();
    // The scene's UI layer through the hooks; null without one.
    static eng::Node* uiLayer();
    // Delegates hear touches in the order they were added; adding one again changes its state.
    static void addTouchHubDelegate(UITouchHubDelegate* delegate, int gameState);
    static void removeTouchHubDelegate(UITouchHubDelegate* delegate);

    // ---- roots ----
    UI* loadUI(const std::string& name, bool top, int z);
    // As loadUI, but a missing or empty layout leaves no root behind and gives null.
    UI* loadUIOrNull(const std::string& name, bool top, int z);
    // The root held under that name, else a freshly loaded one on top (null as loadUIOrNull);
    // `fresh` tells which.
    UI* findOrLoadUI(const std::string& name, bool& fresh);
    UI* loadUIWithIndex(const std::string& name, int index, bool top, int z);
    // The same from a layout already read, so several indexed roots of one file read it once.
    UI* loadUIWithIndex(UIDataGroup& group, int index, bool top, int z);
    void addUI(UI* ui, bool top);
    void addUI(UI* ui, int z, bool top);
    UI* findUI(const std::string& name);
    UI* findUI(const std::string& name, int index);
    UI* findUIByName(const std::string& name);
    std::string findTopRootName(const std::string& name);
    UI* findUsingUI(const std::string& parent, const std::string& child);
    std::map<std::string, UI*>& GetUIMap() { return m_UIMap; }
    UI* getTouchUI(eng::Touch* touch);
    // Whether the touch that began last is the world's: no widget pressed, no modal widget and
    // no exclusive root in the way.
    bool worldTakesTouch() const { return m_bWorldTouch; }

    // ---- child map ----
    void addItemToChildMap(const std::string& key, UI* ui);
    UI* findUIInChildMap(const std::string& key);
    void removeItemFromChildMap(const std::string& key);
    void clearChildMap() { m_ChildMap.clear(); }

    // ---- removal (late) and top order ----
    void removeUI(UI* ui);
    void removeUI(const std::string& name);
    // A root under this key that waits for removal goes at once, so that a screen loading the
    // layout again gets a fresh root instead of one about to disappear.
    void dropRemovedRoot(const std::string& key);
    void removeUI(const std::string& name, int index);
    void topUI(UI* ui);
    void onGetTop(UI* ui);
    void onLoseTop(UI* ui);
    bool hideTopUI();
    // What the back key does after it hid the root of that name, beside hiding it: set by the
    // panel that loads the root (the revive box revives in town, the full chat panel returns to
    // the middle one, the scripted scene ends, the welfare centre closes with its web view). A
    // second step for the same root replaces the first; the steps stay for the run.
    void setBackKeyStep(const std::string& rootName, void (*step)());
    const std::list<UI*>& getTopUIs() const { return m_TopUIs; }

    // The text input that holds the soft keyboard (null: the keyboard is down).
    UI* getIMEEdit() const { return m_pIMEEdit; }
    // Takes the keyboard away from its input.
    void detachIME();

    void setOnlyMessage(UI* ui) { m_pOnlyMessage = ui; }
    UI* getOnlyMessage() const { return m_pOnlyMessage; }
    eng::Touch* getCurTouch() const { return m_pCurTouch; }
    // Forgets every registration; removes no root.
    void clear();
    // The per-frame step: root updates, one late removal, zoom easing, the event queues.
    void update(float dt) override;

    // Called by a registered root's destructor: a root destroyed without removeUI or clear
    // (the UI layer emptied by its owner) leaves no registration behind.
    void forgetRoot(UI* ui);

    // ---- event queues ----
    static void PushEvent(UI* ui, const EventFunData& data);
    static void PushOtherEvent(UI* ui, const EventFunData& data);
    static void RemoveEvent(UI* ui);
    static void RemoveOtherEvent(UI* ui);
    void AddTouchDelegate(eng::TouchDelegate* delegate) { m_TouchDelegates.insert(delegate); }
    void RemoveTouchDelegate(eng::TouchDelegate* delegate) { m_TouchDelegates.erase(delegate); }

    // ---- touches ----
    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void ccTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void ccTouchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void ccTouchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void ccTouchesEnded(const eng::TouchSet& touches, eng::Event* event) override;

    // State read by widgets.
    float getHoldTime() const { return m_fHoldTime; }
    const eng::Point& getCurPos() const { return m_CurPos; }
    bool isTouchUI(const UI* ui) const;
    const std::list<UI*>& getTouchUIs() const { return m_TouchUIs; }
    bool isMoved() const { return m_bMoved; }
    eng::Rect m_ClipRect;
    eng::Point m_ClipOffset;

private:
    UIManager();
    ~UIManager() override;
    UI* placeNewRoot(UI* root, int flags, const std::string& key, bool top);
    // Whether a live root (or this one) holds ui's name, so that adding it does nothing.
    bool nameHeld(UI* ui);
    void registerRoot(const std::string& key, UI* root);
    bool isRegistered(const UI* ui) const;
    // Scans the roots front to back; returns whether an exclusive root was seen. With `press`
    // the hit widgets are pressed as a touch-began does.
    bool scanRoots(eng::Touch* touch, bool press);
    void runQueue(std::vector<UIEvent>& queue);
    // The hub delegates of the current state, in order (copied: a delegate may remove itself).
    void currentHubDelegates(std::vector<UITouchHubDelegate*>& out) const;
    // Hides every visible tip root a touch at `where` (GL coordinates) lands outside of.
    void hideTipsOutside(const eng::Point& where);
    void easeZoom(float dt);
    void dropInvisibleModal();

    std::map<std::string, ChildUiLocateItem> m_ChildMap;
    std::list<UI*> m_TouchUIs;
    UI* m_pIMEEdit = nullptr;
    float m_fHoldTime = 0.f;
    eng::Point m_CurPos;
    std::set<eng::TouchDelegate*> m_TouchDelegates;
    std::list<UI*> m_TopUIs;
    std::vector<std::pair<std::string, void (*)()>> m_backKeySteps;
    std::map<std::string, UI*> m_UIMap;
    std::vector<UIEvent> m_EventList;
    std::vector<UIEvent> m_OtherEventList;
    eng::Touch* m_pCurTouch = nullptr;
    UI* m_pOnlyMessage = nullptr;
    bool m_bMoved = false;
    bool m_bWorldTouch = false;
    std::vector<UI*> m_RootScratch;  // reused by update so a frame allocates nothing
    std::vector<UITouchHubDelegate*> m_HubScratch;
    unsigned m_nForgotten = 0;  // roots forgotten so far
};

#define gUIManager (*UIManager::Instance())

// Touch-hub state shared with the settings panel and the zoom.
extern bool g_DoTouch;
extern bool gTouchesAccepted;
extern uint32_t gLastTouchesBeganTime;
extern bool gCanTouchForZoom;
extern float gAntoScale;
extern float gCurZoomScale;
extern float gPinchStartDistance;
extern bool gZoomSpringBack;
