/*
 * Keeps the root widgets in a map by name and routes touches and frame updates to them. Touch sets
 * pass the hub delegates first; what they leave goes to the single touch handlers, which fill, use
 * and empty the list of pressed widgets. Queued callbacks run at the end of update, after the
 * sweep of a root marked for removal. A separate stack orders the roots that can be on top. Panel
 * code called on the way may destroy widgets or load roots, so the update and press walks go over
 * copies and check that an entry still counts before using it.
 */
#include "UI/UI/UIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIEvents.h"
#include "common/Session/Session.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Touch.h"

// False while the current touch merely closed the keyboard, which makes its moves and its end do
// nothing for widgets.
bool g_DoTouch = true;
// Cleared when a touch begins too soon after the last accepted one; widgets then hear no moves or
// ends until a later beginning is accepted.
bool gTouchesAccepted = true;
uint32_t gLastTouchesBeganTime = 0;
bool gCanTouchForZoom = true;
// The zoom that easeZoom moves gCurZoomScale towards. A pinch or spring back that the world
// accepted sets it as well, so the two values agree again.
float gAntoScale = 1.0f;
float gCurZoomScale = 1.0f;
// Zero means that no pinch is being measured.
float gPinchStartDistance = 0.0f;
bool gZoomSpringBack = false;

namespace {

// The name bag with index 3 becomes bag_3, the key under which a numbered root is held.
std::string indexedKey(const std::string& name, int index) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "_%d", index);
    return name + buf;
}

UIManagerHooks& hookTable() {
    static UIManagerHooks hooks;
    return hooks;
}

struct HubEntry {
    UITouchHubDelegate* delegate;
    int gameState;
};

std::vector<HubEntry>& hubEntries() {
    static std::vector<HubEntry> entries;
    return entries;
}

// Compares addresses without following the pointer, so it can also be asked about a delegate that
// has been removed since the list was collected.
bool isHubDelegate(const UITouchHubDelegate* delegate) {
    for (const HubEntry& e : hubEntries())
        if (e.delegate == delegate) return true;
    return false;
}

// Offers a touch to the delegates in order; the first one that takes it ends the offer.
bool offerToHub(const std::vector<UITouchHubDelegate*>& delegates,
                bool (UITouchHubDelegate::*hear)(eng::Touch*), eng::Touch* touch) {
    for (UITouchHubDelegate* d : delegates) {
        // One that went away while an earlier one heard the touch hears nothing more.
        if (isHubDelegate(d) && (d->*hear)(touch)) return true;
    }
    return false;
}

void tellGuide(int phase, eng::Touch* touch) {
    uiEvents().touch.emit(phase, touch->getLocation());
}

// The UI layer's children front-most first are the last ones after a sort.
eng::Node* sortedLayer() {
    eng::Node* layer = UIManager::uiLayer();
    if (layer) layer->sortAllChildren();
    return layer;
}

// The child of a tip root whose box keeps the tip open.
constexpr const char* kTipBox = "111111111";

// The points start at (0,0) and are filled per touch, so zero stands for a finger that is not
// there. A set with one touch leaves the second point at zero and cannot start a pinch.
bool bothSet(const eng::Point& a, const eng::Point& b) {
    return !(a.x == 0.f && a.y == 0.f) && !(b.x == 0.f && b.y == 0.f);
}

float distance(const eng::Point& a, const eng::Point& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// The lambda ties the registration with the touch dispatcher to the one creation, so later calls
// do not add the manager as a delegate again.
UIManager* UIManager::Instance() {
    // Never destroyed: widgets reach it from their destructors until the very end of the run.
    static UIManager* instance = [] {
        UIManager* m = new UIManager();
        if (eng::TouchDispatcher* d = eng::Director::getInstance()->getTouchDispatcher())
            d->addStandardDelegate(m, 0);
        return m;
    }();
    return instance;
}

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::setHooks(const UIManagerHooks& hooks) {
    hookTable() = hooks;
}

const UIManagerHooks& UIManager::hooks() {
    return hookTable();
}

eng::Node* UIManager::uiLayer() {
    return Session::get().uiLayer();
}

void UIManager::addTouchHubDelegate(UITouchHubDelegate* delegate, int gameState) {
    if (!delegate) return;
    // A delegate has one entry. Adding it again changes its game state but keeps its place, and
    // that place decides who is offered a touch first.
    for (HubEntry& e : hubEntries()) {
        if (e.delegate == delegate) {
            e.gameState = gameState;
            return;
        }
    }
    hubEntries().push_back(HubEntry{delegate, gameState});
}

void UIManager::removeTouchHubDelegate(UITouchHubDelegate* delegate) {
    std::vector<HubEntry>& entries = hubEntries();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [delegate](const HubEntry& e) { return e.delegate == delegate; }),
                  entries.end());
}

void UIManager::currentHubDelegates(std::vector<UITouchHubDelegate*>& out) const {
    out.clear();
    const int state = Session::get().gameState();
    // State 0 has no hub delegates, whatever state they were added with.
    if (state == 0) return;
    for (const HubEntry& e : hubEntries())
        if (e.gameState == state) out.push_back(e.delegate);
}

void UIManager::hideTipsOutside(const eng::Point& where) {
    // Collected first: hiding a root moves the top stack, which may run panel code.
    std::vector<UI*> tips;
    for (const auto& entry : m_UIMap) {
        UI* root = entry.second;
        if (root && root->isHideOnTouchOutside() && root->isVisible()) tips.push_back(root);
    }
    for (UI* root : tips) {
        // Hiding an earlier tip may have removed or hidden this one, so both are checked again
        // before the widget is used. A root without the box child is left open.
        if (!isRegistered(root) || !root->isVisible()) continue;
        UI* box = root->findUI(kTipBox);
        if (box && !box->getGlobalRect().containsPoint(where)) root->setVisible(false);
    }
}

// ---- roots ----

UI* UIManager::placeNewRoot(UI* root, int flags, const std::string& key, bool top) {
    // The root starts at the window's centre and the flags then move it, later tests overriding
    // earlier ones. In a 960 x 640 window Right with Top gives (960, 640), while Left together
    // with Right ends at 960.
    eng::Size win = eng::Director::getInstance()->getWinSize();
    int w = static_cast<int>(win.width), h = static_cast<int>(win.height);
    int x = static_cast<int>(win.width / 2.f), y = static_cast<int>(win.height / 2.f);
    if (flags & UIGroup_Left) x = 0;
    if (flags & UIGroup_HCenter) x = static_cast<int>(win.width / 2.f);
    if (flags & UIGroup_Right) x = w;
    if (flags & UIGroup_Top) y = h;
    if (flags & UIGroup_VCenter) y = static_cast<int>(win.height / 2.f);
    if (flags & UIGroup_Bottom) y = 0;
    root->setPosition(eng::Point(static_cast<float>(x), static_cast<float>(y)), false);
    // Registration comes before the root is raised, because topUI ignores a widget that the map
    // does not hold.
    registerRoot(key, root);
    if (top) {
        root->setTopOrder(true);
        root->Top();
    }
    return root;
}

UI* UIManager::loadUI(const std::string& name, bool top, int z) {
    // A root already held under this name is returned as it is; top and z matter for a new one.
    auto it = m_UIMap.find(name);
    if (it != m_UIMap.end() && it->second) return it->second;
    UIDataGroup group;
    group.Load(name);
    UI* root = group.createUI(z);
    return placeNewRoot(root, group.getFlags(), name, top);
}

UI* UIManager::loadUIOrNull(const std::string& name, bool top, int z) {
    UI* root = loadUI(name, top, z);
    // A root without children counts as a load that failed. removeUI has to come first, since
    // dropRemovedRoot acts just on a root already marked as removed.
    if (root && root->getChildrenCount() == 0) {
        removeUI(root);
        // Gone now, not at the next frame's sweep: a lookup meanwhile would find the dead root.
        dropRemovedRoot(name);
        return nullptr;
    }
    return root;
}

UI* UIManager::findOrLoadUI(const std::string& name, bool& fresh) {
    fresh = false;
    if (UI* held = findUI(name)) return held;
    UI* root = loadUIOrNull(name, true, 0);
    // fresh tells the caller that this call built the root, so setup meant for a new panel can be
    // skipped for one that was found.
    fresh = root != nullptr;
    return root;
}

UI* UIManager::loadUIWithIndex(const std::string& name, int index, bool top, int z) {
    // The layout is loaded by its plain name but held under the numbered key, so several roots of
    // one layout can exist side by side.
    std::string key = indexedKey(name, index);
    auto it = m_UIMap.find(key);
    if (it != m_UIMap.end() && it->second) return it->second;
    UIDataGroup group;
    group.Load(name);
    UI* root = group.createUI(z);
    return placeNewRoot(root, group.getFlags(), key, top);
}

UI* UIManager::loadUIWithIndex(UIDataGroup& group, int index, bool top, int z) {
    std::string key = indexedKey(group.getName(), index);
    auto it = m_UIMap.find(key);
    if (it != m_UIMap.end() && it->second) return it->second;
    // Built from a copy: the group is read once for every numbered root.
    UI* root = group.buildCopy();
    if (eng::Node* layer = uiLayer()) layer->addChild(root, z);
    return placeNewRoot(root, group.getFlags(), key, top);
}

void UIManager::addUI(UI* ui, bool top) {
    // The widget's own name becomes its key, so it must be set before the call. If a live root
    // holds that name, nothing is added.
    if (!ui || nameHeld(ui)) return;
    if (eng::Node* layer = uiLayer()) layer->addChild(ui, 10000);
    registerRoot(ui->getName(), ui);
    if (top) {
        ui->setTopOrder(true);
        ui->Top();
    }
}

void UIManager::addUI(UI* ui, int z, bool top) {
    if (!ui || nameHeld(ui)) return;
    if (eng::Node* layer = uiLayer()) layer->addChild(ui, 0);
    registerRoot(ui->getName(), ui);
    if (top) {
        ui->setTopOrder(true);
        ui->Top();
    }
}

bool UIManager::nameHeld(UI* ui) {
    auto it = m_UIMap.find(ui->getName());
    if (it == m_UIMap.end() || !it->second) return false;
    // The widget itself being registered also counts as held, which keeps it from being added to
    // the layer a second time.
    if (it->second == ui || !it->second->isRemove()) return true;
    // A root of this name removed this frame goes now: the new one takes its name at once
    // instead of being turned away until the sweep.
    dropRemovedRoot(ui->getName());
    return false;
}

void UIManager::registerRoot(const std::string& key, UI* root) {
    m_UIMap[key] = root;
    root->setRegistered(true);
}

bool UIManager::isRegistered(const UI* ui) const {
    for (const auto& entry : m_UIMap)
        if (entry.second == ui) return true;
    return false;
}

void UIManager::forgetRoot(UI* ui) {
    // The search goes by pointer, since a numbered root's key differs from its layout name. erase
    // returns the next iterator, so the walk goes on after a hit.
    for (auto it = m_UIMap.begin(); it != m_UIMap.end();) {
        if (it->second == ui)
            it = m_UIMap.erase(it);
        else
            ++it;
    }
    m_TopUIs.remove(ui);
    // A destroyed root keeps no animation record either.
    CMainUIOpenCloseHandle::instance()->DelHandleUI(ui);
    // update compares this counter to notice that pointers it copied earlier may no longer be
    // valid.
    ++m_nForgotten;
}

UI* UIManager::findUI(const std::string& name) {
    auto it = m_UIMap.find(name);
    return it == m_UIMap.end() ? nullptr : it->second;
}

UI* UIManager::findUI(const std::string& name, int index) {
    return findUI(indexedKey(name, index));
}

UI* UIManager::findUIByName(const std::string& name) {
    if (UI* ui = findUI(name)) return ui;
    return findUIInChildMap(name);
}

std::string UIManager::findTopRootName(const std::string& name) {
    if (m_UIMap.count(name)) return name;
    auto it = m_ChildMap.find(name);
    if (it != m_ChildMap.end() && !it->second.names.empty()) return it->second.names.front();
    return std::string();
}

UI* UIManager::findUsingUI(const std::string& parent, const std::string& child) {
    // The named root is tried first if it is visible, with an empty parent name because it is the
    // parent itself. After that the other places are searched with the parent name passed along.
    UI* root = findUI(parent);
    if (root && root->isVisible()) {
        if (UI* hit = root->findUsingUI(std::string(), child)) return hit;
    }
    for (auto& entry : m_UIMap) {
        if (!entry.second) continue;
        if (UI* hit = entry.second->findUsingUI(parent, child)) return hit;
    }
    return nullptr;
}

UI* UIManager::getTouchUI(eng::Touch* touch) {
    eng::Node* layer = sortedLayer();
    if (!layer || !touch) return nullptr;
    const std::vector<eng::Node*>& roots = layer->getChildren();
    // The last child is in front, so the walk runs backwards and the first hit wins. Nothing is
    // pressed here, and roots that monopolize touch get no special treatment, unlike in scanRoots.
    for (size_t i = roots.size(); i-- > 0;) {
        if (!roots[i]) break;
        UI* root = UI::asUI(roots[i]);
        if (!root || !root->isVisible() || root->isIgnoreTouch()) continue;
        if (root->isInClipRect(touch)) {
            if (UI* hit = root->getTouchUI(touch)) return hit;
        }
    }
    return nullptr;
}

// ---- child map ----

void UIManager::addItemToChildMap(const std::string& key, UI* ui) {
    if (!ui) return;
    eng::Node* layer = uiLayer();
    ChildUiLocateItem item;
    // Names are collected from the widget up to its root and then reversed. They are kept instead
    // of pointers, so an entry still works after the panel was destroyed and loaded again under
    // the same name.
    for (eng::Node* n = ui; n && n != layer; n = n->getParent()) {
        UI* w = UI::asUI(n);
        if (!w) break;
        item.names.push_back(w->getName());
    }
    std::reverse(item.names.begin(), item.names.end());
    m_ChildMap[key] = std::move(item);
}

UI* UIManager::findUIInChildMap(const std::string& key) {
    auto it = m_ChildMap.find(key);
    if (it == m_ChildMap.end()) return nullptr;
    const std::vector<std::string>& names = it->second.names;
    // The stored path leads to a container and the key is looked up inside it. With the path shop,
    // row and the key buy, the root shop is found first, then row in it, then buy in row. A
    // missing or unnamed step gives null.
    if (names.empty() || names.front().empty()) return nullptr;
    UI* ui = findUI(names.front());
    for (size_t i = 1; ui && i < names.size(); ++i) {
        if (names[i].empty()) return nullptr;
        ui = ui->findUI(names[i]);
    }
    return ui ? ui->findUI(key) : nullptr;
}

void UIManager::removeItemFromChildMap(const std::string& key) {
    m_ChildMap.erase(key);
}

// ---- removal and top order ----

void UIManager::removeUI(const std::string& name) {
    auto it = m_UIMap.find(name);
    if (it == m_UIMap.end() || !it->second) return;
    // The root is marked here and leaves the map at a later sweep, but the next root in the stack
    // gets the top at once.
    it->second->remove();
    onLoseTop(it->second);
}

void UIManager::dropRemovedRoot(const std::string& key) {
    auto it = m_UIMap.find(key);
    if (it == m_UIMap.end() || !it->second || !it->second->isRemove()) return;
    UI* root = it->second;
    // The animation record, the map entry and the stack entry go before removeChild, because that
    // call may destroy the root. Its pointer was copied out, as the erased iterator can no longer
    // be read.
    CMainUIOpenCloseHandle::instance()->DelHandleUI(root);
    m_UIMap.erase(it);
    m_TopUIs.remove(root);
    if (eng::Node* parent = root->getParent()) parent->removeChild(root, true);
}

void UIManager::removeUI(const std::string& name, int index) {
    removeUI(indexedKey(name, index));
}

void UIManager::removeUI(UI* ui) {
    if (!ui) return;
    // Copy the roots: removing from a subtree may destroy widgets whose teardown reaches back here.
    std::vector<UI*> roots;
    roots.reserve(m_UIMap.size());
    for (auto& entry : m_UIMap) roots.push_back(entry.second);
    for (UI* root : roots) {
        if (!root) continue;
        // A registered root is marked and swept later; for any other widget the roots are asked to
        // remove it from among their children.
        if (root == ui) {
            root->remove();
            onLoseTop(root);
        } else {
            root->removeChildren(ui);
        }
    }
}

void UIManager::topUI(UI* ui) {
    if (!ui || !ui->isTopOrder()) return;
    bool registered = false;
    for (auto& entry : m_UIMap) {
        if (entry.second == ui) {
            registered = true;
            break;
        }
    }
    if (!registered) return;
    // Taking the widget out before pushing it keeps it in the stack once. With A, B, C in the
    // stack, raising A tells C that it lost the top, leaves B, C, A and then tells A.
    m_TopUIs.remove(ui);
    if (!m_TopUIs.empty() && m_TopUIs.back() != ui) m_TopUIs.back()->onLoseTop();
    m_TopUIs.push_back(ui);
    ui->onGetTop();
}

void UIManager::onGetTop(UI* ui) {
    if (!ui) return;
    if (eng::Node* parent = ui->getParent()) {
        // Adding the widget again puts it behind its siblings in the child list, which means in
        // front on screen. While it has no parent, the extra reference keeps it alive.
        ui->retain();
        parent->removeChild(ui, false);
        parent->addChild(ui);
        ui->release();
    }
    topUI(ui);
}

void UIManager::onLoseTop(UI* ui) {
    if (!ui || !ui->isTopOrder()) return;
    // The widget hears of the loss while it is still the last entry. Whichever root is last after
    // the removal is then told that it has the top.
    if (!m_TopUIs.empty() && m_TopUIs.back() == ui) ui->onLoseTop();
    auto it = std::find(m_TopUIs.begin(), m_TopUIs.end(), ui);
    if (it != m_TopUIs.end()) m_TopUIs.erase(it);
    if (!m_TopUIs.empty()) m_TopUIs.back()->onGetTop();
}

bool UIManager::hideTopUI() {
    for (auto it = m_TopUIs.rbegin(); it != m_TopUIs.rend(); ++it) {
        UI* ui = *it;
        // Roots can stay in the stack while hidden, so the first visible one from the end is
        // taken. One call hides one root; false means that there was nothing to hide.
        if (!ui->isVisible()) continue;
        // Hiding may change the stack, so the iterator is not used again after this and the loop
        // is left by the return.
        ui->setVisible(false);
        const std::string& name = ui->getName();
        for (const auto& [root, step] : m_backKeySteps) {
            if (root == name) {
                if (step) step();
                break;
            }
        }
        return true;
    }
    return false;
}

void UIManager::setBackKeyStep(const std::string& rootName, void (*step)()) {
    for (auto& entry : m_backKeySteps) {
        // A null step for a known name stays as an entry that does nothing; for an unknown name it
        // is not stored.
        if (entry.first == rootName) {
            entry.second = step;
            return;
        }
    }
    if (step) m_backKeySteps.emplace_back(rootName, step);
}

void UIManager::clear() {
    // Just the manager's own records are emptied here. The widgets are neither marked as removed
    // nor taken from their parents, and no root is told that it lost the top.
    m_ChildMap.clear();
    m_UIMap.clear();
    m_pOnlyMessage = nullptr;
    m_pIMEEdit = nullptr;
    m_TouchUIs.clear();
    m_pCurTouch = nullptr;
    m_TopUIs.clear();
}

void UIManager::dropInvisibleModal() {
    // A message that was hidden without being cleared here would go on taking every touch, so the
    // handlers and update call this before they look at it.
    if (m_pOnlyMessage && !m_pOnlyMessage->isVisible()) m_pOnlyMessage = nullptr;
}

// ---- per frame ----

void UIManager::update(float dt) {
    // A negative value means that no hold is being timed. A touch that begins sets 0, each frame
    // adds its time and a move sets -1.
    if (m_fHoldTime >= 0.f) m_fHoldTime += dt;
    dropInvisibleModal();

    // Copy: a root's update may load other roots or destroy one.
    m_RootScratch.clear();
    for (auto& entry : m_UIMap) m_RootScratch.push_back(entry.second);
    // As long as the counter is unchanged no root was forgotten, and the scan of the map for each
    // copied pointer can be skipped.
    unsigned forgotten = m_nForgotten;
    for (size_t i = 0; i < m_RootScratch.size(); ++i) {
        UI* root = m_RootScratch[i];
        // Once a root has gone during this walk, only those still registered run.
        if (forgotten != m_nForgotten && !isRegistered(root)) continue;
        if (!root || root->isRemove() || !root->isVisible()) continue;
        root->update(dt);
    }

    for (auto it = m_UIMap.begin(); it != m_UIMap.end(); ++it) {
        UI* root = it->second;
        if (!root || !root->isRemove()) continue;
        CMainUIOpenCloseHandle::instance()->DelHandleUI(root);
        // At most one root is swept per frame. The erase ends the iterator's use, and destroying
        // the root may change the map, so the loop is left and further marked roots wait for the
        // next frames.
        m_UIMap.erase(it);
        // The top stack forgets it too, so no dangling entry outlives the root.
        m_TopUIs.remove(root);
        if (eng::Node* parent = root->getParent()) parent->removeChild(root, true);
        break;
    }

    easeZoom(dt);

    runQueue(m_EventList);
    runQueue(m_OtherEventList);
}

void UIManager::runQueue(std::vector<UIEvent>& queue) {
    // Index walk: callbacks may append records, which run in the same walk.
    for (size_t i = 0; i < queue.size(); ++i) {
        // The record is copied because a callback that appends can make the vector move its
        // storage, which would leave a reference dangling.
        UIEvent e = queue[i];
        if (e.ui && e.fun) e.fun(e.ui, e.data);
    }
    queue.clear();
}

void UIManager::easeZoom(float dt) {
    const UIManagerHooks& h = hookTable();
    // Outside the range, with a map camera, the spring back drags the target along; inside it
    // the target stays, so a settings preset chosen after a pinch is still eased to.
    if (gZoomSpringBack && (gCurZoomScale > 1.7f || gCurZoomScale < 0.8f)) {
        // max and min stop exactly at the limit: at 1.72 with dt 0.1 the step would reach 1.67,
        // but the result is 1.7.
        if (gCurZoomScale > 1.7f)
            gCurZoomScale = std::max(1.7f, gCurZoomScale - dt * 0.5f);
        else
            gCurZoomScale = std::min(0.8f, gCurZoomScale + dt * 0.5f);
        if (h.setWorldZoom && h.setWorldZoom(gCurZoomScale)) gAntoScale = gCurZoomScale;
    }
    // Eases by 0.5 per unit of dt and lands exactly on the target, so this comparison turns false
    // and the world is no longer called.
    if (gCurZoomScale != gAntoScale) {
        if (gCurZoomScale < gAntoScale)
            gCurZoomScale = std::min(gAntoScale, gCurZoomScale + dt * 0.5f);
        else
            gCurZoomScale = std::max(gAntoScale, gCurZoomScale - dt * 0.5f);
        if (h.setWorldZoom) h.setWorldZoom(gCurZoomScale);
    }
}

// ---- event queues ----

void UIManager::PushEvent(UI* ui, const EventFunData& data) {
    // Nothing is called here; the record waits for the end of update. The function and its data
    // are taken now, so a later change to the widget's event table does not affect it.
    Instance()->m_EventList.push_back(UIEvent{ui, data.fun, data.data});
}

void UIManager::PushOtherEvent(UI* ui, const EventFunData& data) {
    Instance()->m_OtherEventList.push_back(UIEvent{ui, data.fun, data.data});
}

void UIManager::RemoveEvent(UI* ui) {
    UIManager* m = Instance();
    // Records are cancelled by nulling the widget instead of being erased, because runQueue may be
    // walking this very vector by index. Leaving the touch list also makes isTouchUI false, which
    // is how the press walks learn that a widget has gone.
    for (UIEvent& e : m->m_EventList)
        if (e.ui == ui) e.ui = nullptr;
    m->m_TouchUIs.remove(ui);
    // No pointer to a destroyed widget may stay behind.
    if (m->m_pIMEEdit == ui) m->m_pIMEEdit = nullptr;
    m->m_TopUIs.remove(ui);
}

void UIManager::RemoveOtherEvent(UI* ui) {
    UIManager* m = Instance();
    for (UIEvent& e : m->m_OtherEventList)
        if (e.ui == ui) e.ui = nullptr;
    m->m_TouchUIs.remove(ui);
}

bool UIManager::isTouchUI(const UI* ui) const {
    // Compares addresses alone, so a copied pointer can be tested after its widget was destroyed.
    return std::find(m_TouchUIs.begin(), m_TouchUIs.end(), ui) != m_TouchUIs.end();
}

// ---- touch sets ----

namespace {
// `step` for each extra touch delegate still registered when its turn comes: one may remove
// itself or another, so the walk goes over a copy.
template <class Step>
void eachTouchDelegate(const std::set<eng::TouchDelegate*>& delegates, Step step) {
    std::vector<eng::TouchDelegate*> extra(delegates.begin(), delegates.end());
    for (eng::TouchDelegate* d : extra)
        if (delegates.count(d)) step(d);
}

// The first two touches of a set, each offered to the hub delegates first (`hear`), else told
// to the tutorial (`phase`) and given to `step(i, touch)`; their places in view go to `where`
// when given. True when a hub delegate took any.
template <class Step>
bool eachTouch(const eng::TouchSet& touches, const std::vector<UITouchHubDelegate*>& hub,
               bool (UITouchHubDelegate::*hear)(eng::Touch*), int phase, eng::Point* where, Step step) {
    bool hubTook = false;
    for (size_t i = 0; i < touches.size() && i < 2; ++i) {
        eng::Touch* touch = touches[i];
        if (!touch) continue;
        // The place is noted before the hub delegates are asked, by position in the set. A null
        // touch leaves its slot at zero.
        if (where) where[i] = touch->getLocationInView();
        if (offerToHub(hub, hear, touch)) {
            hubTook = true;
            continue;
        }
        tellGuide(phase, touch);
        step(i, touch);
    }
    return hubTook;
}
}  // namespace

void UIManager::ccTouchesBegan(const eng::TouchSet& touches, eng::Event* event) {
    uint32_t now = static_cast<uint32_t>(eng::Clock::wallTimeMilliseconds());
    // A refused beginning does not move the stored time: after one accepted at 1000, 1200 is
    // refused and 1300 accepted. The unsigned difference also holds when the 32-bit clock wraps,
    // so 10 after 4294967290 counts as 16.
    if (now - gLastTouchesBeganTime <= 299u) {
        gTouchesAccepted = false;
        return;
    }
    gLastTouchesBeganTime = now;
    gTouchesAccepted = true;

    eng::Point p[2];
    // The hub delegates of the state (the direction pad in the game, the job-card carousel in
    // character creation) are offered each touch first, then the tutorial listens.
    currentHubDelegates(m_HubScratch);
    const bool padTook = eachTouch(
        touches, m_HubScratch, &UITouchHubDelegate::hubTouchBegan, 0, p, [&](size_t i, eng::Touch* touch) {
            // Widgets and extra delegates hear a touch when it is alone in its set; two touches
            // arriving together are left for the pinch.
            if (i == 0 && touches.size() == 1) {
                ccTouchBegan(touch, event);
                eachTouchDelegate(m_TouchDelegates,
                                  [&](eng::TouchDelegate* d) { d->ccTouchBegan(touch, event); });
            }
            hideTipsOutside(touch->getLocation());
        });
    if (!padTook && bothSet(p[0], p[1]) && gCanTouchForZoom) {
        gZoomSpringBack = false;
        gPinchStartDistance = distance(p[0], p[1]);
    }
}

void UIManager::ccTouchesMoved(const eng::TouchSet& touches, eng::Event* event) {
    eng::Point p[2];
    currentHubDelegates(m_HubScratch);
    const bool padTook = eachTouch(
        touches, m_HubScratch, &UITouchHubDelegate::hubTouchMoved, 1, p, [&](size_t i, eng::Touch* touch) {
            if (i != 0 || touches.size() != 1 || !gTouchesAccepted) return;
            ccTouchMoved(touch, event);
            eachTouchDelegate(m_TouchDelegates,
                              [&](eng::TouchDelegate* d) { d->ccTouchMoved(touch, event); });
        });
    if (padTook || !bothSet(p[0], p[1]) || !gCanTouchForZoom) return;
    // When the fingers came down in separate sets, the beginning saw one point at a time and set
    // no distance. The first move with both fingers then sets it and changes no zoom.
    if (gPinchStartDistance == 0.f) gPinchStartDistance = distance(p[0], p[1]);
    // An open text input or a pressed widget blocks the zoom.
    if (m_pIMEEdit || !m_TouchUIs.empty()) return;
    gZoomSpringBack = false;
    // The start distance stays fixed during the pinch, so each move event adds the present stretch
    // over 3000: from 200 to 260 it is 0.02 per event. The clamp to 0.7 and 1.8 is a little wider
    // than the range of 0.8 to 1.7 that the spring back returns to.
    float delta = distance(p[0], p[1]) - gPinchStartDistance;
    gCurZoomScale = std::clamp(gCurZoomScale + delta / 3000.f, 0.7f, 1.8f);
    // The pinch becomes the target too, so the easing does not pull it back.
    const UIManagerHooks& h = hookTable();
    if (delta != 0.f && h.setWorldZoom && h.setWorldZoom(gCurZoomScale)) gAntoScale = gCurZoomScale;
}

void UIManager::ccTouchesEnded(const eng::TouchSet& touches, eng::Event* event) {
    // The first touch that ends also ends the pinch and lets easeZoom pull a zoom outside its
    // range back.
    if (gPinchStartDistance != 0.f) {
        gPinchStartDistance = 0.f;
        gZoomSpringBack = true;
    }
    currentHubDelegates(m_HubScratch);
    eachTouch(touches, m_HubScratch, &UITouchHubDelegate::hubTouchEnded, 2, nullptr,
              [&](size_t, eng::Touch* touch) {
                  if (!gTouchesAccepted) return;
                  ccTouchEnded(touch, event);
                  eachTouchDelegate(m_TouchDelegates,
                                    [&](eng::TouchDelegate* d) { d->ccTouchEnded(touch, event); });
              });
    if (const UIManagerHooks& h = hookTable(); h.resetWorldHold) h.resetWorldHold();
}

// ---- single touch ----

bool UIManager::scanRoots(eng::Touch* touch, bool press) {
    eng::Node* layer = sortedLayer();
    bool exclusiveSeen = false;
    if (!layer) return false;
    // Copy: pressing a text input or a radio button never changes the layer, but stay safe.
    std::vector<eng::Node*> roots = layer->getChildren();
    for (size_t i = roots.size(); i-- > 0;) {
        if (!roots[i]) break;
        UI* root = UI::asUI(roots[i]);
        if (!root || !root->isVisible() || root->isIgnoreTouch()) continue;
        // From this root on, roots that do not monopolize touch are passed over. The flag is set
        // before the clip test, so such a root shuts out those behind it and the world even when
        // the touch lies outside its box.
        if (root->isMonopolizeTouch()) exclusiveSeen = true;
        if (exclusiveSeen && !root->isMonopolizeTouch()) continue;
        if (!root->isInClipRect(touch)) continue;
        UI* hit = root->getTouchUI(touch);
        if (!hit) {
            if (exclusiveSeen) break;
            continue;
        }
        bool radio = hit->getRadioGroup() != 0;
        // A disabled widget is not pressed but still stops the scan, unless it lets touches
        // through. A radio button already pressed is not pressed again.
        bool pressed = hit->isEnable() && !(radio && hit->isPressed());
        if (press) {
            if (hit->getType() == UIType_EditNew) {
                // The soft keyboard moves to this input.
                if (auto* held = dynamic_cast<UIEditNew*>(m_pIMEEdit)) held->detachWithIME();
                m_pIMEEdit = hit;
                if (auto* edit = dynamic_cast<UIEditNew*>(hit)) edit->attachWithIME();
            }
            if (pressed) m_TouchUIs.push_back(hit);
            if (pressed && radio) {
                if (eng::Node* parent = hit->getParent()) {
                    // A radio group is limited to children of one parent; the same group number
                    // elsewhere is not affected.
                    for (eng::Node* sibling : parent->getChildren()) {
                        UI* w = UI::asUI(sibling);
                        if (w && w != hit && w->getRadioGroup() == hit->getRadioGroup()) w->setPressed(false);
                    }
                }
                // The chosen button stays pressed after the touch, because ccTouchEnded releases
                // just widgets whose radio group is 0.
                hit->setPressed(true);
                break;
            }
        } else if (pressed && radio) {
            break;
        }
        // A widget that lets touches through sends the scan on to the roots behind it, so one
        // touch can press several widgets.
        if (!hit->isPenetrateTouch()) break;
    }
    return exclusiveSeen;
}

bool UIManager::ccTouchBegan(eng::Touch* touch, eng::Event* event) {
    m_bWorldTouch = false;
    if (!touch) return false;
    if (m_pIMEEdit) {
        // This touch only closes the keyboard.
        if (auto* held = dynamic_cast<UIEditNew*>(m_pIMEEdit)) held->detachWithIME();
        m_pIMEEdit = nullptr;
        // The move and end handlers test this flag, so the rest of this touch reaches no widget
        // either.
        g_DoTouch = false;
        return true;
    }
    g_DoTouch = true;
    m_CurPos = touch->getLocationInView();
    m_fHoldTime = 0.f;
    m_pCurTouch = touch;
    dropInvisibleModal();

    bool exclusiveSeen = false;
    if (m_pOnlyMessage) {
        UI* hit = m_pOnlyMessage->getTouchUI(touch);
        // The modal message takes the touch wherever it lands: if none of its children is hit, the
        // message itself counts as pressed.
        m_TouchUIs.push_back(hit ? hit : m_pOnlyMessage);
    } else {
        if (!uiLayer()) return false;
        exclusiveSeen = scanRoots(touch, true);
    }

    if (!m_TouchUIs.empty()) {
        PlayClickUIDownEffect(touch);
        // Copy: a widget destroyed by OnEvent leaves the list.
        std::vector<UI*> pressed(m_TouchUIs.begin(), m_TouchUIs.end());
        for (UI* ui : pressed) {
            if (!isTouchUI(ui)) continue;
            ui->setPressed(true);
            ui->OnEvent(TEventType_TouchBegan, touch);
        }
        return true;
    }
    // Otherwise the world hears the touch through its extra delegate (the map's forwarder, added
    // at world entry), which asks worldTakesTouch.
    m_bWorldTouch = !exclusiveSeen;
    return true;
}

void UIManager::ccTouchMoved(eng::Touch* touch, eng::Event* event) {
    // This comes before the distance test, so even a tiny move stops the hold timer.
    m_fHoldTime = -1.f;
    if (!g_DoTouch || !touch) return;
    eng::Point loc = touch->getLocationInView();
    // The distance is measured from the last position that counted, so a slow drag still adds up:
    // from x 100, a move to 103 is ignored and one to 106 goes through.
    if (std::fabs(loc.x - m_CurPos.x) < 5.f && std::fabs(loc.y - m_CurPos.y) < 5.f) return;
    m_CurPos = loc;
    m_pCurTouch = touch;
    // Remembered until the touch ends, when it makes the pressed widgets receive DragEnded as
    // well.
    m_bMoved = true;
    dropInvisibleModal();

    if (m_pOnlyMessage) {
        // A modal move goes to whatever lies under the finger now, which need not be the widget
        // that was pressed.
        UI* hit = m_pOnlyMessage->getTouchUI(touch);
        (hit ? hit : m_pOnlyMessage)->OnEvent(TEventType_TouchMoved, touch);
        return;
    }
    bool exclusiveSeen = false;
    std::vector<UI*> pressed(m_TouchUIs.begin(), m_TouchUIs.end());
    for (UI* ui : pressed) {
        if (!isTouchUI(ui)) continue;
        if (!ui->isVisible() || ui->isIgnoreTouch()) continue;
        if (ui->isMonopolizeTouch()) exclusiveSeen = true;
        if (exclusiveSeen && !ui->isMonopolizeTouch()) continue;
        // A pressed widget hears no move while the finger is outside its clip rectangle.
        if (!ui->isInClipRect(touch)) continue;
        ui->OnEvent(TEventType_TouchMoved, touch);
    }
    // The world hears the move through its extra delegate, like the touch: only one it took.
}

void UIManager::ccTouchEnded(eng::Touch* touch, eng::Event* event) {
    if (!g_DoTouch || !touch) return;
    m_CurPos = touch->getLocationInView();
    m_pCurTouch = touch;
    dropInvisibleModal();

    if (m_pOnlyMessage) {
        UI* hit = m_pOnlyMessage->getTouchUI(touch);
        UI* target = hit ? hit : m_pOnlyMessage;
        target->setPressed(false);
        target->OnEvent(TEventType_TouchEnded, touch);
        // The finger may end on another child than the one it pressed, so the pressed widgets are
        // released as well.
        for (UI* ui : m_TouchUIs)
            if (ui->getRadioGroup() == 0) ui->setPressed(false);
        m_TouchUIs.clear();
        m_bMoved = false;
        return;
    }
    if (!uiLayer()) return;

    std::vector<UI*> pressed(m_TouchUIs.begin(), m_TouchUIs.end());
    // TouchEnded goes out while the widgets are still shown as pressed. The release and DragEnded
    // follow in a second pass over a fresh copy, since these handlers may destroy widgets.
    for (UI* ui : pressed)
        if (isTouchUI(ui)) ui->OnEvent(TEventType_TouchEnded, touch);
    if (!m_TouchUIs.empty()) {
        pressed.assign(m_TouchUIs.begin(), m_TouchUIs.end());
        for (UI* ui : pressed) {
            if (!isTouchUI(ui)) continue;
            if (ui->getRadioGroup() == 0) ui->setPressed(false);
            if (m_bMoved) ui->OnEvent(TEventType_DragEnded, touch);
        }
        m_TouchUIs.clear();
    }
    // The world hears the end through its extra delegate, like the touch.
    m_bMoved = false;
}

void UIManager::detachIME() {
    UI* held = m_pIMEEdit;
    // Cleared before the field detaches, so code that runs during the detach finds no held input.
    // With nothing held, the cast gives null and the call does nothing.
    m_pIMEEdit = nullptr;
    if (auto* edit = dynamic_cast<UIEditNew*>(held)) edit->detachWithIME();
}
