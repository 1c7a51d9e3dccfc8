/*
 * Shows guide bubbles, either as children of a given widget or as free-standing layouts at a
 * position, and keeps one record per id in m_list. Update moves the bubbles, then removes those
 * that were stopped or have outlived their time. Stopping only sets a flag, so the widget goes at
 * the next Update.
 */
#include "gameui/GuideSelfSetting.h"

#include <algorithm>

#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"

void GuideShow::Update(float dt) {
    if (!widget) return;
    bounce -= dt;
    elapsed += dt;
    // The age in elapsed grows on each call, but the bubble moves only once the bounce countdown
    // has run out.
    if (bounce > 0.f) return;
    if (mode == GuideShowMode_Right || mode == GuideShowMode_Left) {
        const float x = widget->getPositionX();
        // Swings between two places: with base.x 142 and a positive kStep, a bubble at 142 moves
        // to 142 + kStep, and the next time back to 142.
        widget->setPositionX(base.x < x ? base.x : base.x + kStep, false);
    }
    bounce = kBounce;
}

void GuideShow::UnInit() {
    if (widget) {
        // A bubble made with a parent is removed from it; a free-standing one has none and is
        // removed through the UI manager.
        if (parent)
            parent->removeChild(widget, true);
        else
            UIManager::Instance()->removeUI(widget);
    }
    widget = nullptr;
    parent = nullptr;
    mode = GuideShowMode_Removed;
}

const char* CGuideSelfSetting::layoutFile(int mode) {
    switch (mode) {
        case GuideShowMode_Right:
            return "yindao3.ui";
        case GuideShowMode_Left:
            return "yindao2.ui";
        case GuideShowMode_Up:
            return "yindao5.ui";
        case GuideShowMode_Down:
            return "yindao4.ui";
        default:
            return nullptr;
    }
}

void CGuideSelfSetting::Init() {
    m_initialised = true;
    m_list.clear();
}

void CGuideSelfSetting::UnInit() {
    m_list.clear();
}

void CGuideSelfSetting::Show(int id, UI* parent, GuideShowMode mode, int textId, bool onRight, bool hasLife,
                             float life) {
    const char* file = layoutFile(mode);
    if (!file) {
        MessageTips::instance()->showMessageTips("Show");
        return;
    }
    // An id already on show keeps its present bubble; the new call is ignored.
    if (isRepeat(id) || !parent) return;
    UI* widget = parent->loadChild(file);
    if (!widget) return;
    widget->setPosition(onRight ? 142 : -142, 36);
    GuideShow bubble;
    bubble.widget = widget;
    bubble.parent = parent;
    bubble.id = id;
    bubble.mode = mode;
    if (mode == GuideShowMode_Right) bubble.base = eng::Point(142.f, -86.f);
    if (mode == GuideShowMode_Left) bubble.base = eng::Point(-142.f, -86.f);
    // Runs last and so overrides the mode: a Left bubble with onRight set swings around 142, where
    // it was placed. Update uses only the x of base.
    if (onRight) bubble.base = eng::Point(142.f, -86.f);
    bubble.hasLife = hasLife;
    bubble.life = life;
    if (UI* text = widget->findUI("null11")) text->setText(CText::GetText(textId));
    bubble.Init();
    m_list.push_back(bubble);
}

void CGuideSelfSetting::Show(int id, const eng::Point& position, GuideShowMode mode, int textId) {
    const char* file = layoutFile(mode);
    if (!file) {
        MessageTips::instance()->showMessageTips("Show");
        return;
    }
    if (isRepeat(id)) return;
    UIManager* manager = UIManager::Instance();
    UI* widget = manager->findUI(file);
    // Loads the layout only when the manager does not already have it.
    if (!widget) widget = manager->loadUI(file, true, 0);
    if (!widget) return;
    widget->setPosition(position);
    GuideShow bubble;
    bubble.widget = widget;
    bubble.id = id;
    bubble.mode = mode;
    bubble.base = position;
    if (UI* text = widget->findUI("null11")) text->setText(CText::GetText(textId));
    bubble.Init();
    m_list.push_back(bubble);
}

bool CGuideSelfSetting::isRepeat(int id) const {
    return std::any_of(m_list.begin(), m_list.end(), [id](const GuideShow& g) { return g.id == id; });
}

void CGuideSelfSetting::StopShow(int id) {
    // The record stays in the list until Update collects it.
    for (GuideShow& g : m_list)
        if (g.id == id) g.stop = true;
}

void CGuideSelfSetting::Update(float dt) {
    for (GuideShow& g : m_list) g.Update(dt);
    // The ids are gathered first because DeleteData erases from m_list, which would invalidate the
    // loop's iterators.
    std::vector<int> gone;
    // A life counts only with hasLife set: with life 3, the bubble goes in the first Update where
    // elapsed reaches 3.
    for (const GuideShow& g : m_list)
        if (g.stop || (g.hasLife && g.elapsed >= g.life)) gone.push_back(g.id);
    for (int id : gone) DeleteData(id);
}

void CGuideSelfSetting::DeleteData(int id) {
    auto it = std::find_if(m_list.begin(), m_list.end(), [id](const GuideShow& g) { return g.id == id; });
    if (it == m_list.end()) return;
    // Must precede the erase, since the record holds the pointers needed to remove the widget.
    it->UnInit();
    m_list.erase(it);
}
