/*
 * Gathers the lookups, loads and event bindings that panels repeat on their layouts. Loading
 * helpers go through the UI manager, which holds roots by file name, and turn a layout without
 * widgets into null. Most of the small helpers go through child, which accepts a null root, so a
 * panel can bind or fill an optional widget without testing for it first.
 */
#include "UI/UI/PanelRoot.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "engine/FileUtils.h"

namespace panelroot {

UI* held(UI*& kept, const char* file) {
    // The order matters: the manager's answer is compared by address first, and kept is
    // dereferenced only when it is still the held root. A pointer to a root already destroyed is
    // therefore not touched.
    if (kept && (UIManager::Instance()->findUI(file) != kept || kept->isRemove())) kept = nullptr;
    return kept;
}

bool layoutExists(const std::string& file) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    return files->isFileExist(files->fullPathForFilename("UI/" + file));
}

UI* loadHidden(const char* file, bool top) {
    UIManager* manager = UIManager::Instance();
    // A root removed this frame stays under its name until the sweep; loading would give it back.
    manager->dropRemovedRoot(file);
    UI* root = manager->loadUIOrNull(file, top, 0);
    if (root) root->setVisible(false);
    return root;
}

UI* heldOrLoaded(const char* file) {
    UIManager* manager = UIManager::Instance();
    UI* root = manager->findUI(file);
    if (!root) root = manager->loadUIOrNull(file, true, 0);
    // A root without children counts as a missing layout. The check covers a root already held as
    // well as one just loaded, so an empty one left by an earlier load is cleared too.
    if (root && root->getChildrenCount() == 0) {
        manager->removeUI(root);
        // Gone now: a lookup before the frame's sweep would find the dead root.
        manager->dropRemovedRoot(file);
        return nullptr;
    }
    return root;
}

UI* loadChildOrNull(UI* parent, const char* file) {
    UI* root = parent->loadChild(file);
    if (root && root->getChildrenCount() == 0) {
        parent->removeChild(root, true);
        return nullptr;
    }
    return root;
}

UI* handledPanel(const char* file, bool exclusive, bool monopolize) {
    UIManager* manager = UIManager::Instance();
    UI* root = manager->findUI(file);
    if (!root) root = manager->loadUI(file, true, 0);
    if (!root) return nullptr;
    // Applies to a root already held as well as a new one, so a repeated call hides an open panel
    // and registers it again. Passing false for monopolize does not undo an earlier true.
    root->setVisible(false);
    if (monopolize) root->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, exclusive);
    return root;
}

std::string minutesText(int textId, int seconds) {
    // 125 seconds fill the text's two numbers with 2 and 5.
    return SafeFormat(CText::GetText(textId).c_str(), seconds / 60, seconds % 60);
}

void setShown(UI* root, bool show) {
    if (root) root->setVisible(show);
}

UI* child(UI* root, const std::string& name) {
    return root ? root->findUI(name) : nullptr;
}

UI* child(UI* root, const char* format, int n) {
    return root ? root->findUI(SafeFormat(format, n)) : nullptr;
}

UI* plainWidget(const std::string& name, int w, int h, int type, const std::string& image) {
    UIData rec;
    rec.type = static_cast<int16_t>(type);
    rec.name = name;
    rec.image = image;
    rec.width = w;
    rec.height = h;
    UI* ui = rec.createUI();
    if (ui) ui->setSize(w, h);
    return ui;
}

UI* namedSubImage(UI* parent, int tag, const std::string& name) {
    if (!parent) return nullptr;
    UI* child = UI::asUI(parent->getChildByTag(tag));
    if (!child) {
        // Tells a free tag from one taken by a node that is not a UI. In the second case nothing
        // is added, because two children under one tag would make later lookups by tag ambiguous.
        if (parent->getChildByTag(tag)) return nullptr;
        child = plainWidget(name, 1, 1, 0);
        if (!child) return nullptr;
        parent->addChild(child, 0, tag);
    }
    child->setVisible(true);
    // Centred again on each call, so a change of either size is followed. The division is on
    // integers to keep whole coordinates: a width of 101 around a child of 20 gives 40, not 40.5.
    child->setPosition(eng::Point(static_cast<float>((parent->getWidth() - child->getWidth()) / 2),
                                  static_cast<float>((parent->getHeight() - child->getHeight()) / 2)),
                       false);
    child->setIgnoreTouch(true);
    return child;
}

UI* quietChild(UI* root, const std::string& name) {
    UI* w = child(root, name);
    if (w) w->setIgnoreTouch(true);
    return w;
}

UI* bindTouch(UI* root, const std::string& name, UIEventFun fn, void* data) {
    return bindEvent(root, name, TEventType_TouchEnded, fn, data);
}

UI* bindEvent(UI* root, const std::string& name, TEventType type, UIEventFun fn, void* data) {
    UI* w = child(root, name);
    if (w) w->setEvent(type, fn, data);
    return w;
}

UI* bindTagged(UI* root, const std::string& name, UIEventFun fn, int tag, TEventType type) {
    UI* w = child(root, name);
    if (!w) return nullptr;
    // The handler gets null as its data, so the tag on the widget is what tells it which button of
    // the row was touched.
    w->setTag(tag);
    w->setEvent(type, fn, nullptr);
    return w;
}

void setShown(UI* root, const std::string& name, bool show) {
    setShown(child(root, name), show);
}

void setText(UI* root, const std::string& name, const std::string& text) {
    if (UI* w = child(root, name)) w->setText(text);
}

}  // namespace panelroot
