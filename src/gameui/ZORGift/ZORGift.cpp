// The lucky wheel: build, buttons, counters, history and the server's replies.
#include "gameui/ZORGift/ZORGift.h"

#include <algorithm>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "game/Actor/Hero.h"
#include "game/Item/BagState.h"
#include "gameui/BazzarItem.h"
#include "gameui/HelpDesc.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "gameui/Shop/Shop.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "gameui/ZORGiftPack/ZORGiftPack.h"

namespace {

// Runs the lucky wheel panel from its hidden build to the landing of a prize. Server replies fill
// m_wheel and the counters, and the redraw methods copy these into widgets found by name in the
// layouts. A spin passes through three states: Start raises m_requestPending, OnU2GS_wheelResult
// hands the drawn cell to spinTo, which raises m_spinning, and the stopping light raises m_flying
// until endFly records the win and redraws. While one of the three is set, isBusy holds back the
// buttons and the redraw of a new wheel list. init has to run first, since the rest works on the
// widget pointers it collects, and Update must keep being called for the light and the prize to
// move.
constexpr const char* kRootLayout = "ZOR_ZPBack.ui";
constexpr const char* kPageLayout = "ZOR_ZP.ui";
constexpr const char* kFlyLayout = "FlyToZORGift.ui";
constexpr const char* kImagePack = "Origin/zor_jy.png";
constexpr const char* kBuildIcon = "Icon/ItemIcon/i235.png";
constexpr const char* kStepSound = "Music/zp_zou.spd";
constexpr const char* kStopSound = "Music/zp_zong.spd";
constexpr int kIconTag = 2;
constexpr int kWonTag = 1;
// The quality frame keeps tag 20; the count takes its own tag so that neither replaces the other.
constexpr int kQualityTag = 20;
constexpr int kCountTag = 21;
constexpr int kHelpText = 2207;

void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

void errorTip(int code) {
    tip(SafeFormat("Error:%d", code));
}

// Halves the size difference, so a 75 pixel light in a 95 pixel cell sits at 10. The result is a
// position relative to the parent, so the child has to be a direct child of it.
void centreIn(UI* child, UI* parent) {
    if (!child || !parent) return;
    child->setPosition((parent->getWidth() - child->getWidth()) / 2.f,
                       (parent->getHeight() - child->getHeight()) / 2.f);
}

eng::Point screenPos(UI* w) {
    if (!w) return eng::Point(0, 0);
    const eng::Rect r = w->getGlobalRect();
    return eng::Point(r.origin.x, r.origin.y);
}

// The prize count in the icon's sub-image 20, as wide as the icon.
UI* putCount(UI* icon, int count) {
    if (!icon) return nullptr;
    // The previous number is taken off first, so repeated redraws of the same icon leave a single
    // count on it.
    icon->rermoveImag(kCountTag);
    UIText* text = UIText::initUITextWithString(
        SafeFormat("%d", count), 18.f, eng::Size(static_cast<float>(icon->getWidth()), 0.f), 36, false);
    if (!text) return nullptr;
    text->setIgnoreTouch(true);
    text->setTag(kCountTag);
    icon->addChild(text);
    return text;
}

// A touch-ignoring child showing a pack or single image by its name.
UI* imageChild(UI* parent, int tag, const char* image, int w, int h) {
    UIData record;
    record.name = image;
    record.width = w;
    record.height = h;
    record.image = image;
    record.keepSize = w > 0 ? 1 : 0;  // no size: the image's own
    UI* child = record.createUI();
    if (!child) return nullptr;
    child->setIgnoreTouch(true);
    parent->addChild(child, 0, tag);
    return child;
}

// A named child of one pixel with no picture yet: the widget a picture is later set on. A name that
// is no picture must not be looked up as one.
UI* namedChild(UI* parent, int tag, const char* name) {
    // A child already held under the tag is reused, so calling this twice adds nothing. The result
    // is null if that child is not a UI. The parent itself is not checked and must not be null.
    if (eng::Node* held = parent->getChildByTag(tag)) return dynamic_cast<UI*>(held);
    UI* child = panelroot::plainWidget(name, 1, 1, 0);
    if (!child) return nullptr;
    child->setIgnoreTouch(true);
    parent->addChild(child, 0, tag);
    return child;
}

// The touch event carries the raw item pointer, so the item has to outlive the icon. The callers
// pass records found in ItemCfg, not locals. Touch is switched back on here because namedChild
// creates its widgets ignoring it.
void showItem(UI* icon, const ItemData& item) {
    icon->setEvent(TEventType_TouchBegan, &gShowShenMiTips, const_cast<ItemData*>(&item));
    icon->setIgnoreTouch(false);
    SetQualityAnim(icon, nullptr, &item, kQualityTag, 1.f, 1.f);
}

// The tag is what ZORGiftBtnFun switches on, so it must be a ZORGiftBtn value. It is the only
// thing that tells the buttons apart in the shared handler.
void bindButton(UI* root, const char* name, int tag) {
    panelroot::bindTagged(root, name, &CZORGift::ZORGiftBtnFun, tag, TEventType_TouchBegan);
}

using panelroot::setText;

void onResetAnswer(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CZORGift::object().Reset();
}

void onVipAnswer(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) VIPZORUI::instance()->IsShowUI(true, 0);
}

}  // namespace

void OnBtnLuckyWheel(UI*, void*) {
    CZORGift::instance()->ShowZORGiftUI(true);
}

// Equal order numbers compare false both ways, as a sort predicate must, and the stable sort then
// leaves such wins in the order of the wheel list.
bool gSortHistoyItem(pk::wheel a, pk::wheel b) {
    return a.extra3 < b.extra3;
}

// Collects the widgets in stages. Without the root nothing is set up and ShowZORGiftUI does
// nothing; without the page the method stops before the lamps and buttons, and m_initialised stays
// false.
void CZORGift::init() {
    m_root = panelroot::handledPanel(kRootLayout, false, false);
    if (!m_root) return;
    m_orderBase = 0;
    UIManager* manager = UIManager::Instance();
    m_holder = m_root->findUI("panel_11");
    m_page = m_holder ? m_holder->loadChild(kPageLayout) : nullptr;
    // A fly layout that the manager already holds is reused, and only otherwise loaded. It is a
    // root of its own, not a child of the wheel, which is why it is positioned from global
    // coordinates later on.
    m_flyRoot = manager->findUI(kFlyLayout);
    if (!m_flyRoot) m_flyRoot = manager->loadUI(kFlyLayout, true, 0);
    if (m_flyRoot) {
        m_flyRoot->setMonopolizeTouch(true);
        m_flyRoot->setVisible(false);
    }
    if (!m_holder || !m_page) {
        Log::GetInstance()->error_out("lucky wheel: page %s could not be built", kPageLayout);
        return;
    }
    // Lamp indexes start at 0 and layout names at 1: lamp 0 is GridBase1 and lamp 17 is
    // GridBase18. A cell missing from the layout leaves its lamp with null widgets, so later code
    // tests each pointer before use.
    for (int i = 0; i < kLamps; ++i) {
        Lamp& lamp = m_lamps[i];
        lamp = Lamp{};
        lamp.cell = m_page->findUI(SafeFormat("GridBase%d", i + 1));
        if (!lamp.cell) continue;
        lamp.icon = namedChild(lamp.cell, kIconTag, "item");
        if (lamp.icon) {
            // A stand-by picture until UpdateItem sets the real one. The path is stored beside it
            // because the flying prize and the history cell are drawn from iconPath, not from the
            // widget.
            lamp.icon->setImageByFullPath(kBuildIcon, true);
            lamp.icon->setIgnoreTouch(false);
            lamp.icon->setPosition(0.f, 0.f);
            lamp.iconPath = kBuildIcon;
        }
        lamp.wonMark = namedChild(lamp.cell, kWonTag, "lingqu");
        if (lamp.wonMark) {
            lamp.wonMark->setImage("NoPointLive.png", true);
            centreIn(lamp.wonMark, lamp.cell);
            lamp.wonMark->setVisible(false);
        }
        lamp.light = imageChild(lamp.cell, 0, "ItemSelect0.png", 75, 75);
        if (lamp.light) {
            centreIn(lamp.light, lamp.cell);
            lamp.light->setVisible(false);
        }
    }
    bindButton(m_page, "buttond1", ZORGiftBtn_Start);
    bindButton(m_root, "button_15", ZORGiftBtn_Reset);
    bindButton(m_root, "button_12", ZORGiftBtn_Free);
    bindButton(m_root, "button_11", ZORGiftBtn_Vip);
    bindButton(m_root, "button_14", ZORGiftBtn_Buy);
    bindButton(m_root, "button_31", ZORGiftBtn_ShowPack);
    // The history cells continue the lamps' numbering, from GridBase19 to GridBase26. The 19 is
    // kLamps + 1 and has to follow if the number of lamps changes.
    for (int i = 0; i < kHistoryCells; ++i) m_history[i] = m_page->findUI(SafeFormat("GridBase%d", 19 + i));
    bindButton(m_root, "CloseButton1", ZORGiftBtn_Close);
    panelroot::bindTagged(m_root, "help1", &SetHelpDesc, kHelpText, TEventType_TouchBegan);
    m_initialised = true;
    m_historyCount = 0;
    m_spinning = false;
}

// Drops the pointers without destroying the widgets, and clears the flags so that a spin cut short
// by leaving does not go on or block the buttons after the next init. The wheel list and the
// server's counters are kept.
void CZORGift::UnInit() {
    m_initialised = m_spinning = m_requestPending = m_flying = m_redrawPending = false;
    m_lampPos = 0;
    m_root = m_holder = m_page = m_flyRoot = nullptr;
    for (Lamp& l : m_lamps) l = Lamp{};
    for (UI*& h : m_history) h = nullptr;
}

void CZORGift::ShowZORGiftUI(bool show) {
    if (!m_root) return;
    if (show) {
        // The image pack is loaded before the panel opens and unloaded after it has closed, so the
        // pictures are there for as long as the panel shows them.
        ImageCenter::instance()->LoadResource(kImagePack);
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
        UpdateInfo();
        Log::GetInstance()->info_out("lucky wheel: opened");
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
        ImageCenter::instance()->UnLoadResource(kImagePack);
    }
}

void CZORGift::UpdateInfo() {
    m_redrawPending = false;
    UpdateCount();
    UpdateItem();
    UpdateShouPaCount();
    UpdateHistoyItem();
    UpdateGetHanKy();
    UpdateZhuanPanShenYuCiShu();
}

void CZORGift::UpdateCount() {
    // The 5 is kResets written out, so the two have to change together.
    if (m_page) setText(m_root, "null15", SafeFormat("%d/5", m_resetCount));
}

void CZORGift::UpdateItem() {
    if (!m_page) return;
    for (const pk::wheel& w : m_wheel) {
        // The position comes from the server and indexes m_lamps, so it is checked first. An entry
        // with a bad position or an unknown item is passed over, and its lamp keeps the picture it
        // had.
        if (w.position < 0 || w.position >= kLamps) continue;
        const ItemData* item = ItemCfg::instance()->findItemDataByID(w.itemDataId);
        if (!item) continue;
        Lamp& lamp = m_lamps[w.position];
        if (!lamp.icon) continue;
        lamp.iconPath = itemrow::iconPathByFile(*item);
        lamp.icon->setImageByFullPath(lamp.iconPath, true);
        centreIn(lamp.icon, lamp.cell);
        // Only an extra2 of exactly 1 shows the mark. The mark is more than decoration: lampWon
        // reads its visibility to decide which lamps the running light passes over.
        if (lamp.wonMark) lamp.wonMark->setVisible(w.extra2 == 1);
        showItem(lamp.icon, *item);
        if (UI* count = putCount(lamp.icon, w.count))
            count->setPosition(static_cast<float>(lamp.icon->getWidth() - count->getWidth()), 0.f);
    }
}

void CZORGift::UpdateShouPaCount() {
    if (!m_page) return;
    setText(m_root, "null12", SafeFormat("%d", BagState::getItemCountInBag(kSpinItem)));
}

// The price shown rises by one with each spin: with no resets, 0 spins used gives 0 and 3 used
// gives 4. After a reset the free spin is gone, so 0 used gives 1.
void CZORGift::UpdateXiaoHaoShouPaCount() {
    if (!m_page) return;
    // The first spin is free.
    const int cost = (m_spinsUsed != 0 || m_resetCount != 0) ? m_spinsUsed + 1 : 0;
    setText(m_page, "null4", SafeFormat("%d", cost));
}

// Rebuilds the whole row from the wheel list and recounts m_historyCount, which also serves as the
// index of the cell the next prize flies to. With three wins drawn the count is 3, and the next
// prize goes to m_history[3].
void CZORGift::UpdateHistoyItem() {
    std::vector<pk::wheel> won;
    for (const pk::wheel& w : m_wheel)
        if (w.extra2 != 0) won.push_back(w);
    std::stable_sort(won.begin(), won.end(), gSortHistoyItem);
    m_historyCount = 0;
    size_t next = 0;
    for (UI* cell : m_history) {
        if (!cell) continue;
        cell->removeAllChildrenWithCleanup(true);
        if (UI* blank = namedChild(cell, 1, "aaa")) blank->setPosition(0.f, 0.f);
        const ItemData* item = nullptr;
        const pk::wheel* record = nullptr;
        // A win whose item is unknown is skipped without using up a cell, so the row has no gaps.
        // Once the wins run out, the remaining cells are only emptied. The record pointer stays
        // valid because won no longer changes.
        while (next < won.size() && !item) {
            record = &won[next++];
            item = ItemCfg::instance()->findItemDataByID(record->itemDataId);
        }
        if (!item) continue;
        UI* image = cell->setSubImage(1, itemrow::iconPathByFile(*item));
        if (!image) continue;
        image->setPosition(0.f, 0.f);
        showItem(image, *item);
        centreIn(image, cell);
        if (UI* count = putCount(image, record->count)) centreIn(count, image);
        ++m_historyCount;
    }
}

void CZORGift::UpdateGetHanKy() {
    setText(m_root, "null8", CText::GetText(m_claimB ? 2132 : 2131));
    setText(m_root, "null7", CText::GetText(m_claimA ? 2132 : 2131));
}

// A free spin is left only before the first spin and the first reset. With 3 spins used the free
// count is 0 and the remaining count 8 - 3 = 5. The name null8 is looked up from the page here,
// but from the root in UpdateGetHanKy.
void CZORGift::UpdateZhuanPanShenYuCiShu() {
    if (!m_page) return;
    const int free = m_resetCount != 0 ? 0 : std::max(0, 1 - m_spinsUsed);
    setText(m_page, "null8", SafeFormat("%d", free));
    setText(m_page, "null2", SafeFormat("%d", kSpins - m_spinsUsed));
}

void CZORGift::ZORGiftBtnFun(UI* widget, void*) {
    if (!widget) return;
    CZORGift* p = &object();
    // One test guards every button bound to this handler, closing included, so the player cannot
    // hide the panel between a start request and the landing of the prize. The help button has its
    // own handler and still answers.
    if (p->isBusy()) return showTextTip(2136);
    switch (widget->getTag()) {
        case ZORGiftBtn_Start:
            p->Start();
            break;
        case ZORGiftBtn_Reset:
            if (p->m_resetCount < kResets) {
                // The price grows with the resets already made: 50 for the first, 100 for the
                // second and 250 for the fifth. The format takes the amount twice.
                const int cost = 50 * (p->m_resetCount + 1);
                MessageBoxUI::UIMessageBox(CText::GetText(36),
                                           SafeFormat(CText::GetText(2427).c_str(), cost, cost),
                                           MessageBoxUI::kYesNo, &onResetAnswer, nullptr, nullptr, 34);
            } else {
                showTextTip(2123);
            }
            break;
        case ZORGiftBtn_Free:
            p->Free();
            break;
        case ZORGiftBtn_Vip:
            p->VipGet();
            break;
        case ZORGiftBtn_Buy:
            p->Buy();
            break;
        case ZORGiftBtn_ShowPack:
            p->SwichPage(ZORGiftBtn_ShowPack);
            break;
        case ZORGiftBtn_Close:
            p->ShowZORGiftUI(false);
            break;
        default:
            break;
    }
}

void CZORGift::Start() {
    if (!currentHero()) return;
    // Raised before sending, so the panel is already busy and awaitsResult already true when the
    // reply arrives. spinTo or failSpin lowers it again; without a hero nothing is sent and it
    // stays down.
    m_requestPending = true;
    pk::U2GS_wheelStart m;
    m.Send();
}

// The server defines no request for a reset, a free or a VIP spin: the buttons only answer.
void CZORGift::Reset() {}
void CZORGift::Free() {}
void CZORGift::VipGet() {}

void CZORGift::Buy() {
    CShop::instance()->ShowShopUI(true);
}

void CZORGift::SwichPage(ZORGiftBtn value) {
    if (!currentHero()) return;
    CZORGiftPack::instance()->Show(value == ZORGiftBtn_ShowPack);
    const bool wheel = value != ZORGiftBtn_ShowPack;
    // These widgets belong to the root, so hiding the page would not hide them. They go only for
    // the gift pack, whereas the page shows for ZORGiftBtn_ShowWheel alone.
    for (const char* name : {"AbiPanel1", "null11", "null12"}) panelroot::setShown(m_root, name, wheel);
    if (m_page) m_page->setVisible(value == ZORGiftBtn_ShowWheel);
}

// ---- replies ----

void CZORGift::OnGS2U_wheelInfo(pk::GS2U_wheelInfo* msg) {
    if (!msg) return;
    // The list is stored even during a spin: endFly then marks the win in the newest data, and its
    // UpdateInfo draws it. An empty list leaves the old order base in place.
    m_wheel = msg->wheelList;
    if (!m_wheel.empty()) m_orderBase = m_wheel.back().extra3;
    // Won marks drawn now would let the running light skip the lamp it is to stop on.
    if (isBusy()) {
        m_redrawPending = true;
        return;
    }
    UpdateInfo();
}

// Every refused or unusable result has to come through here. Otherwise m_requestPending would stay
// set and isBusy would keep the buttons blocked.
void CZORGift::failSpin() {
    m_requestPending = m_spinning = m_flying = false;
}

void CZORGift::spinTo(int cell) {
    int d = cell - m_lampPos;
    if (d < 0) d += kLamps;
    // Adds whole turns of 18 to the forward distance: three for up to 8 cells, two for more, which
    // keeps a run between 45 and 62 steps. From lamp 4 to cell 2 the distance is -2 + 18 = 16, so
    // 52 steps, and (4 + 52) % 18 = 2. Changing either number by anything but a multiple of kLamps
    // would stop the light on another cell.
    m_stepsLeft = d <= 8 ? d + 54 : d + 36;
    m_totalSteps = m_stepsLeft;
    m_stepTimer = kStepTime;
    m_spinning = true;
    m_requestPending = false;
    Log::GetInstance()->info_out("lucky wheel: spin to cell %d", cell);
}

void CZORGift::OnU2GS_wheelResult(pk::U2GS_wheelResult* msg) {
    if (!msg) return;
    switch (msg->result) {
        case 0:
            // The cell is used as an index into m_lamps without a further check, so a value
            // outside 0 to 17 ends the spin here.
            if (msg->slotIndex < 0 || msg->slotIndex >= kLamps) {
                Log::GetInstance()->error_out("lucky wheel: stop cell %d is not on the wheel",
                                              msg->slotIndex);
                failSpin();
                return;
            }
            spinTo(msg->slotIndex);
            return;
        case -6:
            failSpin();
            MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2471), MessageBoxUI::kYesNo,
                                       &onVipAnswer, nullptr, nullptr, 34);
            return;
        case -5:
            failSpin();
            CBazzarItem::instance()->Open(kSpinItem, 0);
            return showTextTip(2168);
        case -4:
            failSpin();
            return showTextTip(2167);
        case -3:
            failSpin();
            return showTextTip(2127);
        case -2:
            failSpin();
            return showTextTip(2126);
        case -1:
            failSpin();
            return showTextTip(2125);
        default:
            failSpin();
            return errorTip(msg->result);
    }
}

void CZORGift::OnActVariantData(pk::ActVariantData* msg) {
    if (!msg) return;
    // Each message carries one value chosen by its index; other indexes change nothing, though the
    // counters are still redrawn. For index 14 the two lowest bits are separate flags: a value of
    // 2 clears m_claimA and sets m_claimB.
    if (msg->index == 12) m_resetCount = msg->value;
    if (msg->index == 13) m_spinsUsed = msg->value;
    if (msg->index == 14) {
        m_claimA = (msg->value & 1) != 0;
        m_claimB = (msg->value & 2) != 0;
    }
    UpdateCount();
    UpdateXiaoHaoShouPaCount();
    UpdateShouPaCount();
    UpdateGetHanKy();
    UpdateZhuanPanShenYuCiShu();
}

void CZORGift::OnGS2U_GetHankyResult(pk::GS2U_GetHankyResult* msg) {
    if (!msg) return;
    switch (msg->result) {
        case 0:
            return showTextTip(2130);
        case -1:
            return showTextTip(2128);
        case -2:
            return showTextTip(2129);
        default:
            return errorTip(msg->result);
    }
}

// ---- per frame ----

void CZORGift::Update(float dt) {
    // The light goes before the prize, so in the call where the wheel stops the prize already
    // makes its first move.
    UpdateHorseAnmition(dt);
    UpdateGetFlyItem(dt);
}

bool CZORGift::lampWon(int i) const {
    const UI* mark = m_lamps[i].wonMark;
    return mark && mark->isVisible();
}

// Position and remaining steps change together here, and this keeps the target fixed: whichever
// lamps are passed over, the light stands on the drawn cell when m_stepsLeft reaches 0.
void CZORGift::advance(int& skipped) {
    m_lampPos = (m_lampPos + 1) % kLamps;
    --m_stepsLeft;
    ++skipped;
}

void CZORGift::UpdateHorseAnmition(float dt) {
    if (!m_spinning) return;
    // A call that finds time left only counts it down, and the step waits for a later call. With
    // 0.02 on the timer and frames of 0.016, two calls bring it below zero and the third one
    // steps.
    if (m_stepTimer > 0.f) {
        m_stepTimer -= dt;
        return;
    }
    int skipped = 0;
    advance(skipped);
    // Won lamps are passed over at a step each; one turn at most, should every lamp be won.
    while (lampWon(m_lampPos) && skipped < kLamps) advance(skipped);
    m_stepTimer = kStepTime;
    // The lamp lit before this step, found by going back over all the lamps just passed. From lamp
    // 16 with 17 and 0 already won, the light lands on 1 with skipped at 3: 1 - 3 = -2, and adding
    // 18 gives 16. The extra kLamps is needed because % keeps the negative sign in C++.
    m_previousLamp = ((m_lampPos - skipped) % kLamps + kLamps) % kLamps;
    Lamp& lamp = m_lamps[m_lampPos];
    if (lamp.light && m_stepsLeft > 0) {
        lamp.light->setVisible(true);
        eng::AudioEngine::getInstance()->playEffect(kStepSound);
    }
    // After a full turn both indexes name the same lamp, and hiding it would put out the light
    // just lit.
    if (UI* prev = m_lamps[m_previousLamp].light; prev && m_previousLamp != m_lampPos)
        prev->setVisible(false);
    // The last ten steps slow down: the wait is 0.03 seconds with 10 steps left and 0.3 with 1
    // left.
    if (m_stepsLeft > 0 && m_stepsLeft <= 10) m_stepTimer = (11 - m_stepsLeft) * kStepTime * 1.5f;
    if (m_stepsLeft < 1) {
        m_spinning = false;
        if (lamp.light) lamp.light->setVisible(true);
        eng::AudioEngine::getInstance()->playEffect(kStopSound);
        Log::GetInstance()->info_out("lucky wheel stopped on cell %d", m_lampPos);
        // The count is also the index of the first free cell, and getHistoryCell gives null once
        // it reaches 8.
        UI* target = getHistoryCell(m_historyCount);
        if (!lamp.icon || !m_flyRoot || !target) {
            // No history cell left to fly to (all eight are filled): the prize lands at once.
            endFly();
            return;
        }
        const eng::Point from = screenPos(lamp.icon);
        const eng::Point to = screenPos(target);
        m_flyStepX = (to.x - from.x) / kFlyFrames;
        m_flyStepY = (to.y - from.y) / kFlyFrames;
        m_flyFrames = 0;
        m_flyRoot->setPosition(from.x, from.y);
        m_flyRoot->setVisible(true);
        if (UI* image = m_flyRoot->findUI("null1")) image->setImageByFullPath(lamp.iconPath, true);
        m_flying = true;
        return;
    }
    // The counterpart at the start, where the light gathers speed: after the first step the wait
    // is 0.2 seconds, after the tenth 0.02. A run has at least 45 steps, so this range and the
    // slowing one do not meet.
    const int k = m_totalSteps - m_stepsLeft;
    if (k >= 0 && k <= 10) m_stepTimer = (11 - k) * kStepTime;
}

void CZORGift::UpdateGetFlyItem(float) {
    if (!m_flying) return;
    Lamp& lamp = m_lamps[m_lampPos];
    UI* target = getHistoryCell(m_historyCount);
    if (!lamp.icon || !m_flyRoot || !target) {
        m_flying = false;
        return;
    }
    // Moves by a fixed share per call, regardless of the frame time. From y 400 to a cell at 150
    // the step is -5: after 50 calls the prize is level with the cell, and the 51st takes it below
    // and lands it.
    const eng::Point p = m_flyRoot->getPosition();
    m_flyRoot->setPosition(p.x + m_flyStepX, p.y + m_flyStepY);
    ++m_flyFrames;
    // The prize lands once it falls below its history cell. A history row level with or above
    // the lamp is never fallen below: there the fifty steps that cover the distance end it.
    const bool landed =
        m_flyStepY < 0.f ? m_flyRoot->getPosition().y < screenPos(target).y : m_flyFrames >= kFlyFrames;
    if (!landed) return;
    if (UI* image = target->setSubImage(1, lamp.iconPath)) centreIn(image, target);
    endFly();
}

void CZORGift::endFly() {
    // The request flag is cleared too, so the buttons work again from here on.
    m_flying = m_requestPending = false;
    Lamp& lamp = m_lamps[m_lampPos];
    if (lamp.wonMark) lamp.wonMark->setVisible(true);
    // Records the win in the local list without waiting for the server. This must come before
    // UpdateInfo, which redraws marks and history from that list, and which recounts the
    // m_historyCount used in the order number.
    for (pk::wheel& w : m_wheel) {
        if (w.position != m_lampPos) continue;
        w.extra2 = 1;
        w.extra3 = m_orderBase + m_historyCount;
        break;
    }
    if (m_flyRoot) m_flyRoot->setVisible(false);
    UpdateInfo();
    Log::GetInstance()->info_out("lucky wheel: prize of cell %d in the history row", m_lampPos);
}
