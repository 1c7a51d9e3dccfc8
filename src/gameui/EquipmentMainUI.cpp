/*
 * Drives a five-tab window whose current page is kept in m_page. Load finds or loads the layout
 * and gives each tab its page number as tag; a tap carries that tag to switchPage, which clears
 * leftover page data and lets showOnly set the visibility of all five pages. Opening starts on the
 * resolve page and closing goes back to it. Update times the success animation against m_animTime
 * and hides the centre widget when it has run.
 */
#include "gameui/EquipmentMainUI.h"

#include <cstdint>
#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/EquipmentZORCfg.h"
#include "common/ItemCfg.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipChoseBag.h"
#include "gameui/EquipQualityUpUIZOR.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/ResolveEquipment.h"
#include "gameui/UnbindEquipUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "graphics/Animation.h"

namespace {

constexpr const char* kLayout = "player_base.ui";
// The index is the EquipPage value, which Load stores as the tab's tag; with the names in another
// order the tabs would open the wrong pages.
constexpr const char* kTabNames[EquipmentMainUI::kTabs] = {"PageButton11", "PageButton12", "PageButton13",
                                                           "PageButton14", "PageButton15"};
// The animation drawn under every success animation, of the effects sprite.
constexpr int kSuccessBackAnim = 29;
constexpr int kEffectsSprite = 1;
constexpr int kEffectsKind = 22;  // ACTORTYPE_OTHER_SFX1
// Child tags that tell the two animation layers apart: Update finds the layers by them, and a
// restart removes the old ones by them.
constexpr int kTagTop = 1;
constexpr int kTagBack = 2;

UIAnimation* animationChild(UI* parent, int tag) {
    if (!parent) return nullptr;
    return dynamic_cast<UIAnimation*>(parent->getChildByTag(tag));
}

// Drops every animation child with the tag (earlier success animations).
void removeAnimationChildren(UI* parent, int tag) {
    while (eng::Node* old = parent->getChildByTag(tag)) parent->removeChild(old, true);
}

UIAnimation* newAnimationWidget() {
    UIData data;
    data.name = "item11";
    data.type = UIType_Animation;
    data.width = 234;
    data.height = 183;
    data.anchor = 4;
    data.image = "Null.png";
    auto* widget = dynamic_cast<UIAnimation*>(data.createUI());
    if (widget) widget->setIgnoreTouch(true);
    return widget;
}

void playOn(UIAnimation* widget, int anim) {
    widget->setAnimationInfo(kEffectsSprite, static_cast<ACTORTYPE>(kEffectsKind), anim, 1.0f, -1, 0, 1);
}

void addSideAnimation(UI* side) {
    if (!side) return;
    removeAnimationChildren(side, kTagTop);
    if (UIAnimation* a = newAnimationWidget()) {
        a->setVisible(false);
        side->addChild(a, 0, kTagTop);
    }
    side->setVisible(false);
    side->Top();
    UI* parent = UI::asUI(side->getParent());
    // The order grows with the parent's level: level 0 gives (0 + 1) * 1000 + 1 = 1001, level 2
    // gives 3001. A negative level leaves the order alone.
    if (parent && parent->getLevel() >= 0) parent->reorderChild(side, (parent->getLevel() + 1) * 1000 + 1);
}

}  // namespace

int EquipmentMainUI::Load() {
    UIManager* manager = UIManager::Instance();
    UI* root = manager->findUI(kLayout);
    // Remembers whether the root was already in the manager, so that the one-time setup below,
    // including the registration with the open/close handler, is not repeated on it.
    const bool found = root != nullptr;
    if (!root) root = manager->loadUI(kLayout, true, 0);
    if (!root) return 0;
    m_root = root;
    m_initialised = true;
    if (!found) {
        m_root->setMonopolizeTouch(true);
        m_root->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, true);
    }
    // A root left in the manager by an earlier in-game state is picked up with its widgets, so
    // the tabs work again after a tear-down.
    for (int i = 0; i < kTabs; ++i) {
        m_tabs[i] = m_root->findUI(kTabNames[i]);
        if (!m_tabs[i]) continue;
        m_tabs[i]->setTag(i);
        m_tabs[i]->setEvent(TEventType_TouchEnded, &OnBtnShowPlayerEquipZOR, nullptr);
        m_tabs[i]->setDown(false);
    }
    if (UI* close = m_root->findUI("CloseButton1")) {
        close->setUIEffectType(UIMusicEffect_Close);
        close->setEvent(TEventType_TouchEnded, &OnCloseEquipMainUINotice, nullptr);
    }
    m_animCentre = m_root->findUI("UIAnimation");
    m_animLeft = m_root->findUI("UIAnimation1");
    m_animRight = m_root->findUI("UIAnimation2");
    // The effects lie over the pages: they must never take a touch meant for a page's button.
    for (UI* effect : {m_animCentre, m_animLeft, m_animRight})
        if (effect) effect->setIgnoreTouch(true);
    return 1;
}

void EquipmentMainUI::Update(float dt) {
    // The unbind page has a root of its own: when the open/close manager has closed the window
    // for another exclusive panel, the page goes with it.
    CUnbindEquipUI* unbind = &CUnbindEquipUI::object();
    if (m_root && !m_root->isVisible() && unbind->getRoot() && unbind->getRoot()->isVisible())
        unbind->setvisible(false);
    // m_animTime is zero while nothing plays. It is set from outside through the reference that
    // GetAnimationTime hands out.
    if (m_animTime <= 0.f) return;
    m_animElapsed += dt;
    UIAnimation* top = animationChild(m_animCentre, kTagTop);
    UIAnimation* back = animationChild(m_animCentre, kTagBack);
    if (top && back) {
        if (Animation* a = top->getAnimation()) a->update(dt);
        if (Animation* a = back->getAnimation()) a->update(dt);
    }
    // With a length of 1.5 and a dt of 0.5 the elapsed time reaches 0.5, 1.0 and 1.5, so the third
    // call hides the widget. Both counters go back to zero together, so the next animation is
    // timed from its start.
    if (m_animElapsed >= m_animTime && m_animCentre && m_animCentre->isVisible()) {
        m_animTime = 0.f;
        m_animElapsed = 0.f;
        m_animCentre->setVisible(false);
    }
}

// Forgets the widgets without destroying them; a later Load searches for them by name again. Until
// then isShown is false and showEquipMainUI returns at once.
void EquipmentMainUI::UnInit() {
    m_initialised = false;
    m_root = nullptr;
    for (UI*& tab : m_tabs) tab = nullptr;
    m_animCentre = m_animLeft = m_animRight = nullptr;
    m_animTime = 0.f;
    m_animElapsed = 0.f;
    m_page = EquipPage_Resolve;
    // Not instance(): that would build the page, and the window under it, during the teardown,
    // leaving this window loaded on a root that the teardown then destroys.
    EquipStrengthUIZOR::object().Uninit();
    EquipChangeUIZOR::object().Uninit();
    EquipQualityUpUIZOR::object().Uninit();
    CResolveEquipment::object().Uninit();
}

bool EquipmentMainUI::isShown() const {
    return m_root && m_root->isVisible();
}

void EquipmentMainUI::clearTabs() {
    for (UI* tab : m_tabs)
        if (tab) tab->setDown(false);
}

void EquipmentMainUI::pressTab(int page) {
    if (page >= 0 && page < kTabs && m_tabs[page]) m_tabs[page]->setDown(true);
}

// Each page is told to show or to hide by comparing its own constant with the argument, so one
// page is shown for 0 to 4 and none for other values. Quality up and refine are also put back on
// their inner page 0 when shown.
void EquipmentMainUI::showOnly(int page) {
    EquipStrengthUIZOR::instance()->IsShowStrengthUI(page == EquipPage_Strength);
    EquipQualityUpUIZOR::object().IsShowEquipQualityMainUI(page == EquipPage_QualityUp);
    if (page == EquipPage_QualityUp) EquipQualityUpUIZOR::object().SwicthPageShow(0, false);
    EquipChangeUIZOR* refine = &EquipChangeUIZOR::object();
    refine->IsShowEquipChangeMainUI(page == EquipPage_Refine);
    if (page == EquipPage_Refine) {
        refine->SwicthPageShow(0);
        refine->ShowReineMessage();
    }
    CResolveEquipment::object().IsShowResolveUI(page == EquipPage_Resolve);
    CUnbindEquipUI::object().setvisible(page == EquipPage_Unbind);
}

void EquipmentMainUI::switchPage(int page) {
    EquipChangeUIZOR* refine = &EquipChangeUIZOR::object();
    // A refine result still on its way: the page must stay until it has been shown.
    if (refine->isInUpdate()) return;
    if (page < EquipPage_Strength || page > EquipPage_Unbind) return;
    clearTabs();
    // A tap on the current tab only presses it again, since clearTabs has just released it; the
    // page keeps its data and is not shown anew. This exit relies on m_page matching what is on
    // screen.
    if (page == m_page) {
        pressTab(page);
        return;
    }
    m_page = page;
    EquipQualityUpUIZOR* quality = &EquipQualityUpUIZOR::object();
    CResolveEquipment* resolve = &CResolveEquipment::object();
    // What is dropped depends on the target. Going to refine or unbind stops the refine page's
    // target machine and clears its picker's selection, while the other three targets call
    // ClearAllUIData on the refine page instead.
    switch (page) {
        case EquipPage_Strength:
            refine->ClearAllUIData();
            quality->ClearAllUIData();
            resolve->ClearAllUIData();
            break;
        case EquipPage_Refine:
        case EquipPage_Unbind:
            refine->stopTargetMachine();
            EquipmentBagForRefine::object().ClearSelectItem();
            quality->ClearAllUIData();
            resolve->ClearAllUIData();
            break;
        case EquipPage_QualityUp:
            EquipmentBagForQualityUp::object().ClearSelectItem();
            refine->ClearAllUIData();
            resolve->ClearAllUIData();
            break;
        case EquipPage_Resolve:
            refine->ClearAllUIData();
            quality->ClearAllUIData();
            break;
        default:
            break;
    }
    pressTab(page);
    showOnly(page);
}

// Sets the pages directly instead of calling switchPage: after closeWindow m_page is already
// EquipPage_Resolve, so switchPage would take its same-page exit and leave the page hidden.
void EquipmentMainUI::showEquipMainUI() {
    if (!m_root) return;
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    clearTabs();
    pressTab(EquipPage_Resolve);
    EquipStrengthUIZOR::instance()->IsShowStrengthUI(false);
    EquipQualityUpUIZOR::object().IsShowEquipQualityMainUI(false);
    EquipChangeUIZOR::object().IsShowEquipChangeMainUI(false);
    CResolveEquipment::object().IsShowResolveUI(true);
    CUnbindEquipUI::object().setvisible(false);
    m_page = EquipPage_Resolve;
}

void EquipmentMainUI::closeWindow() {
    if (m_root) CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    EquipQualityUpUIZOR::object().ClearAllUIData();
    EquipChangeUIZOR* refine = &EquipChangeUIZOR::object();
    refine->ClearAllUIData();
    // With the flag left set, switchPage would keep returning early after the window is opened
    // again.
    refine->setIsInUpdate(false);
    EquipmentBagForRefine* picker = &EquipmentBagForRefine::object();
    picker->ClearSelectItem();
    picker->CleanUpCellData();
    CResolveEquipment::object().ClearAllUIData();
    clearTabs();
    EquipStrengthUIZOR::instance()->IsShowStrengthUI(false);
    EquipQualityUpUIZOR::object().IsShowEquipQualityMainUI(false);
    refine->IsShowEquipChangeMainUI(false);
    CResolveEquipment::object().IsShowResolveUI(false);
    CUnbindEquipUI::object().setvisible(false);
    m_page = EquipPage_Resolve;
    EquipmentTipsShowZOR* tips = EquipmentTipsShowZOR::Instance();
    tips->ShowEquipmentItem(nullptr, nullptr, static_cast<TipsType>(0));
    tips->ShowEquipmentItem(nullptr, nullptr, static_cast<TipsType>(1));
    ItemTipsUI::instance()->showItemTips(nullptr, nullptr);
}

// Goes through slot types 0 to 9 and closes at once on the first that has no record or is at level
// 11 or lower. Past the loop, last is the record of type 9 and maxLuck the greatest luck found in
// the ten slots.
void EquipmentMainUI::closeWithNotice() {
    // Luck gathered past level 11 is worth a warning; a slot at 11 or below (or one the server
    // has not reported yet) means there is nothing to warn about.
    EquipStrengthUIZOR* strength = EquipStrengthUIZOR::instance();
    int maxLuck = 0;
    const pk::PlayerEquipEnhanceInfo* last = nullptr;
    for (int type = 0; type <= 9; ++type) {
        const pk::PlayerEquipEnhanceInfo* info = strength->GetEquipEnhanceInfoByType(type);
        if (!info || info->level <= kLuckWarnLevel) {
            closeWindow();
            return;
        }
        // The record's fourth field is the luck gathered toward the next level.
        if (info->extra1 > maxLuck) maxLuck = info->extra1;
        if (type == 9) last = info;
    }
    // The row is looked up one level on, because luck counts toward the next level: type 9 at
    // level 12 asks for the row of level 13. With a greatest luck of 30 and a luckly_max of 120 in
    // that row, the ratio below is 0.25.
    const SEquipmentEnhanceZOR* row =
        maxLuck > 0 && last ? CEquipmentZORCfg::GetInstance()->GetByLevel(last->level + 1, 9) : nullptr;
    // At the top level there is no next row, and a row without a luck maximum has no ratio.
    if (!row || row->luckly_max <= 0) {
        closeWindow();
        return;
    }
    const float ratio = static_cast<float>(maxLuck) / static_cast<float>(row->luckly_max);
    MessageBoxUI::UIMessageBoxForBlessValue(CText::GetText(1224), ratio, MessageBoxUI::kYesNo,
                                            &OnBtnSelectCloseUI, nullptr, nullptr);
}

void SetAnimationForPet_Player_Mount(UI* centre, UI* left, UI* right, float& centreTime, float& sideTime,
                                     int anim) {
    if (centre) {
        removeAnimationChildren(centre, kTagTop);
        removeAnimationChildren(centre, kTagBack);
        if (UIAnimation* back = newAnimationWidget()) {
            // Both layers are added with order 0, so the back one has to be added first to lie
            // under the other.
            centre->addChild(back, 0, kTagBack);
            playOn(back, kSuccessBackAnim);
        }
        centre->setVisible(true);
        if (UIAnimation* top = newAnimationWidget()) {
            centre->addChild(top, 0, kTagTop);
            playOn(top, anim);
            Animation* a = top->getAnimation();
            // A widget without an Animation gives length 0, which the check at the end turns into
            // a hidden centre widget.
            centreTime = a ? a->getAnimTime(anim) : 0.f;
        }
        centre->Top();
        if (eng::Node* parent = centre->getParent()) {
            // Detaching gives up the parent's reference, which may be the last one; the extra
            // retain keeps the widget alive until it has been added again with its new level.
            centre->retain();
            parent->removeChild(centre, false);
            centre->setLevel(1);
            parent->addChild(centre);
            centre->release();
        }
    }
    if (left && right) {
        addSideAnimation(left);
        addSideAnimation(right);
    }
    sideTime = 0.f;
    // An animation without length (its sprite missing) would leave the widget shown for good.
    if (centre && centreTime <= 0.f) centre->setVisible(false);
}

void OnShowMaterialTips(UI* widget, void*) {
    if (!widget) return;
    // The user data is the id itself stored in the pointer value, not an address to read from. An
    // id without an item row shows no tip.
    const int id = static_cast<int>(reinterpret_cast<intptr_t>(widget->getUserData()));
    if (!ItemCfg::instance()->findItemDataByID(id)) return;
    const eng::Point p = widget->getRealPos();
    ItemTipsUI::instance()->setSelectedCell(
        id,
        eng::Rect(p.x, p.y, static_cast<float>(widget->getWidth()), static_cast<float>(widget->getHeight())),
        0);
}

void OnBtnShowPlayerEquipZOR(UI* button, void*) {
    if (button) EquipmentMainUI::instance()->switchPage(button->getTag());
}

void OnCloseEquipMainUINotice(UI*, void*) {
    EquipmentMainUI::instance()->closeWithNotice();
}

void OnBtnSelectCloseUI(enMSG answer, void*, void*) {
    if (answer == enMSG_No) OnCloseEquipMainUI();
}

void OnCloseEquipMainUI() {
    EquipmentMainUI::instance()->closeWindow();
}

// Both menu ids open the same window. The lambdas ask for the instance when a button is used, so
// registering them does not build the window.
void EquipmentMainUI::addMenuButtons() {
    worldlife::addMenuButton(6, "EquipmentMainUI", [] { EquipmentMainUI::instance()->showEquipMainUI(); });
    worldlife::addMenuButton(21, "EquipmentMainUI", [] { EquipmentMainUI::instance()->showEquipMainUI(); });
}
