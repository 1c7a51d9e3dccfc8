/*
 * Runs the tower panel: it asks the server for the tower's state, shows floor, rewards and
 * experience, and sends enter, leave and reset requests after a confirmation. The data handler
 * stores flags as user data on the enter and leave buttons, and their callbacks later read them to
 * pick the question or skip it. A passed floor first plays a timed effect, whose countdown runs on
 * a HUD widget and ends by opening the panel or entering again. The countdown is shared by the
 * whole file and holds back new data requests while it runs. init must load the layout first,
 * since the other methods find widgets by name.
 */
#include "gameui/ZhuXianTaUI/ZhuXianTaUI.h"

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/GrowUpCfg.h"
#include "common/ItemCfg.h"
#include "common/ZXTCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "game/Actor/Hero.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/TopUi/TopUi.h"
#include "graphics/ActorType.h"
#include "graphics/AnimSFX.h"
#include "graphics/Animation.h"
#include "graphics/SceneInstance.h"
#include "protocol/player.h"

namespace {
constexpr const char* kLayout = "KillGodT.ui";
constexpr const char* kAwardLayout = "KillGodT_info.ui";
constexpr const char* kPacks[] = {"Origin/Skip.png", "Origin/wen/zhuxianta.wen"};
// The HUD widget whose frame update carries the pass effect's countdown.
constexpr const char* kCountdownLayout = "Main_Exp.ui";
constexpr const char* kCountdownWidget = "ctr10";
constexpr int kSlots = 6;

// Seconds left of the pass effect; 0 when none runs.
float g_passEffectLeft = 0.f;

void loadPacks() {
    for (const char* pack : kPacks) ImageCenter::instance()->LoadResource(pack);
}
void releasePacks() {
    for (const char* pack : kPacks) ImageCenter::instance()->UnLoadResource(pack);
}
// The award cells of ranks 1, 2 and 3, left to right.
constexpr int kAwardCells[3][4] = {{3, 1, 2, 10}, {5, 4, 7, 11}, {6, 8, 9, 12}};

constexpr auto tip = &showTextTip;

using panelroot::child;

UI* findRoot(const char* file) {
    return UIManager::Instance()->findUI(file);
}

// The callbacks given here act only on enMSG_Yes, so any other answer sends nothing.
void ask(int text, MSGFun answer) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(text), MessageBoxUI::kYesNo, answer,
                               nullptr, nullptr, 34);
}

void sendEnter() {
    pk::U2GS_EnterZXT req;
    req.reserved = 0;
    req.Send();
}

// Closes the panel as soon as the request is sent, without waiting for a reply.
void leave() {
    pk::U2GS_LeaveCopyMap req;
    req.reserved = 0;
    req.Send();
    CZhuXianTaUI::instance()->show(false);
}

void ZXTEnterAsk(enMSG a, void*, void*) {
    if (a == enMSG_Yes) sendEnter();
}
void ZXTResetAsk(enMSG a, void*, void*) {
    if (a != enMSG_Yes) return;
    pk::U2GS_RequestResetZXT req;
    req.reserved = 0;
    req.Send();
}
void ZXTLeaveAsk(enMSG a, void*, void*) {
    if (a == enMSG_Yes) leave();
}

void OnZXTEnterBtnUP(UI* b, void*) {
    // The user data is the passed flag of the last data result, so the question differs once the
    // floor has been passed.
    ask(b && b->getUserData() ? 1013 : 1012, &ZXTEnterAsk);
}
void OnZXTResetBtnUP(UI*, void*) {
    ask(1011, &ZXTResetAsk);
}
void OnZXTLeaveBtnUP(UI* b, void*) {
    // The finished flag of the last data result is kept here; when it is set the hero leaves
    // without being asked.
    if (b && b->getUserData())
        leave();
    else
        ask(1028, &ZXTLeaveAsk);
}
void OnZXTClostBtnUP(UI*, void*) {
    CZhuXianTaUI::instance()->show(false);
}
void OnZXTAwardAboutBtnUP(UI*, void*) {
    CZhuXianTaUI::instance()->showAwardUI(true);
}
void OnZXTAwardUIClostBtnUP(UI*, void*) {
    CZhuXianTaUI::instance()->showAwardUI(false);
}
void OnShowZXTRankBtnUP(UI*, void*) {
    CTopUi::instance()->show(true);
    // The ranking window is opened first, then its button handler is called directly with 3 as its
    // data and no button.
    BtnOnEnterZXTTop(nullptr, panelroot::intData(3));
}
void OnChangeAutoNextSelect(UI*, void*) {
    CZhuXianTaUI::instance()->changeAutoNextState();
}

// An item-icon child of a reward slot, ignoring touches, hidden until filled.
void addIconChild(UI* slot, int x, int y) {
    UI* icon = UI::node();
    icon->setSize(57, 57);
    icon->setIgnoreTouch(true);
    icon->setVisible(false);
    icon->setPosition(x, y);
    slot->addChild(icon, 1, 1);
}

// Gives null for a null slot, for a slot without a child tagged 1, and for such a child that is
// not a UI.
UI* iconOf(UI* slot) {
    return slot ? dynamic_cast<UI*>(slot->getChildByTag(1)) : nullptr;
}

void fillIcon(UI* slot, const ItemData& item) {
    UI* icon = iconOf(slot);
    if (!icon) return;
    icon->setVisible(true);
    icon->setImageByFullPath("Icon/ItemIcon/" + item.iconFile, false);
    icon->setSubImage(
        1, item.quality != 0 ? SafeFormat("UI/LRes/ItemLevel%d.png", item.quality) : std::string());
    // The id goes on the slot and not on the icon, because the slot takes the touch and
    // OnZXTItemChick reads the id from it.
    slot->setUserData(panelroot::intData(item.id));
}
}  // namespace

UI* CZhuXianTaUI::getRoot() const {
    return findRoot(kLayout);
}

UI* CZhuXianTaUI::getAwardRoot() const {
    return findRoot(kAwardLayout);
}

// Hours are not wrapped at 24. 3725 seconds give 1 hour, 2 minutes and 5 seconds, shown as
// "01:02:05"; negative times show as zero.
std::string CZhuXianTaUI::clockText(int s) {
    if (s < 0) s = 0;
    return SafeFormat("%0.2d:%0.2d:%0.2d", s / 3600, s % 3600 / 60, s % 60);
}

// Reuses layouts that are already loaded and adds icons only where none exist, so running it again
// does not pile up children. If the main layout cannot be loaded, the images are released and
// m_initialised stays as it was.
void CZhuXianTaUI::init() {
    loadPacks();
    UI* root = getRoot();
    if (!root) root = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!root) {
        releasePacks();
        return;
    }
    root->setVisible(false);
    root->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, false);
    panelroot::bindTouch(root, "Button11", &OnZXTEnterBtnUP);
    if (UI* b = child(root, "Skip1")) {
        b->setEvent(TEventType_TouchEnded, &OnZXTResetBtnUP, nullptr);
        b->setUIEffectType(UIMusicEffect_Close);
    }
    panelroot::bindTouch(root, "Close", &OnZXTClostBtnUP);
    panelroot::bindTouch(root, "Button13", &OnZXTAwardAboutBtnUP);
    panelroot::bindTouch(root, "Button14", &OnShowZXTRankBtnUP);
    // No floor mark shows until a data result names the tower.
    for (int i = 1; i <= ZXTCfg::kFloors; ++i) panelroot::setShown(root, SafeFormat("zhuxiango%d", i), false);
    for (int i = 1; i <= kSlots; ++i) {
        UI* slot = child(root, SafeFormat("ItemIocn%d", i));
        if (!slot) continue;
        if (!iconOf(slot)) addIconChild(slot, 5, 5);
        slot->setEvent(TEventType_TouchEnded, &OnZXTItemChick, nullptr);
    }
    UI* award = getAwardRoot();
    if (!award) award = UIManager::Instance()->loadUIOrNull(kAwardLayout, true, 0);
    if (award) {
        award->setVisible(false);
        award->setMonopolizeTouch(true);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(award, 2, false);
        panelroot::bindTouch(award, "CloseButton1", &OnZXTAwardUIClostBtnUP);
        for (int rank = 1; rank <= 3; ++rank) {
            UI* cells[4] = {};
            for (int c = 0; c < 4; ++c) {
                // The table turns a rank and a column into a widget number: rank 2, column 0 is
                // "PetHead5".
                cells[c] = child(award, SafeFormat("PetHead%d", kAwardCells[rank - 1][c]));
                if (!cells[c]) continue;
                if (!iconOf(cells[c])) addIconChild(cells[c], 5, 6);
                cells[c]->setEvent(TEventType_TouchEnded, &OnZXTItemChick, nullptr);
            }
            const ZXTAwardData* row = ZXTAwardCfg::instance()->getZXTAwardData(rank);
            if (!row) continue;
            int used = 0;
            // A row has up to five items for four cells. Empty items are skipped without using up
            // a cell, so if only items 1 and 3 are valid they land in cells 0 and 1.
            for (int k = 0; k < 5 && used < 4; ++k) {
                const ItemData* item = ItemCfg::instance()->findItemDataByID(row->item[k]);
                if (!item || row->itemCount[k] == 0) continue;
                if (UI* cell = cells[used]) {
                    fillIcon(cell, *item);
                    // The icon can be used directly because the loop above added one to each cell
                    // it found.
                    iconOf(cell)->setText(SafeFormat("<C=255,255,0>%d</C>", row->itemCount[k]), 0, 68);
                }
                // Counted even when the cell's widget is absent, so later rewards keep their
                // places.
                ++used;
            }
        }
    }
    panelroot::bindTouch(root, "nextpassselect", &OnChangeAutoNextSelect);
    m_autoNext = false;
    panelroot::setShown(root, "ChooseUI11", false);
    m_initialised = true;
    // The images were needed only while building; show(true) loads them again.
    releasePacks();
}

void CZhuXianTaUI::unInit() {
    m_initialised = false;
    m_autoNext = false;
    releasePacks();
}

void CZhuXianTaUI::sendRequestMessage() {
    // A reply arriving during the countdown could start the effect afresh, so nothing is asked
    // until it has ended.
    if (g_passEffectLeft > 0.f) return;
    pk::U2GS_RequestZXTData req;
    req.reserved = 0;
    req.Send();
}

// Closing also closes the award window and clears the item tip, both through showAwardUI(false).
void CZhuXianTaUI::show(bool open) {
    UI* root = getRoot();
    if (!root) return;
    if (open) {
        loadPacks();
        CMainUIOpenCloseHandle::instance()->OpenUI(root);
    } else {
        releasePacks();
        CMainUIOpenCloseHandle::instance()->CloseUI(root);
        showAwardUI(false);
    }
}

void CZhuXianTaUI::showAwardUI(bool open) {
    UI* award = getAwardRoot();
    if (!award) return;
    if (open) {
        CMainUIOpenCloseHandle::instance()->OpenUI(award);
    } else {
        // show(false) calls this whether or not the window is open, so a hidden one is not closed
        // again. The tip selection is cleared in both cases.
        if (award->isVisible()) CMainUIOpenCloseHandle::instance()->CloseUI(award);
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    }
}

void CZhuXianTaUI::OnGS2U_RequestZXTDataResult(const pk::GS2U_RequestZXTDataResult* msg) {
    UI* root = getRoot();
    if (!msg || !root) return;
    // Slots are emptied before any early return, so rewards of an earlier floor never linger. Tag
    // 2 is the number handed to SetQualityAnim when a slot is filled.
    for (int i = 1; i <= kSlots; ++i) {
        UI* slot = child(root, SafeFormat("ItemIocn%d", i));
        if (!slot) continue;
        if (UI* icon = iconOf(slot)) icon->setVisible(false);
        slot->setUserData(nullptr);
        slot->removeChildByTag(2, true);
    }
    // With automatic advance on, a passed floor that is not the end skips the panel: the effect
    // plays and 0 makes its end send the enter request.
    if (m_autoNext && msg->passed != 0 && msg->finished == 0) {
        ShowFinishPassEffect(0);
        return;
    }
    const ZXTCfg* cfg = ZXTCfg::instance();
    const ZXTData* row = cfg->getZXTData(msg->tower, msg->storey);
    CHero* hero = currentHero();
    if (!row || !hero) return;
    const ZXTData* best = cfg->getZXTData(msg->weekBestTower, msg->weekBestStorey);
    root->SetSubValue("weekmax", best ? best->name : CText::GetText(1014));
    root->SetSubValue("noncestorey", row->name);
    root->SetSubValue("NumGridBase1", clockText(msg->timeSeconds));
    const CPartyExp* exp = CPartExpManager::instance()->get_item(hero->getLevel());
    // The ratio is in ten-thousandths: a base of 2000 with 15000 gives 2000 * 1.5 = 3000. The
    // fraction is cut off, and a level without a row shows 0.
    const int gain = exp ? static_cast<int>(exp->zhuxianta_exp * (row->expRadio / 10000.0f)) : 0;
    root->SetSubValue("nonceexp", SafeFormat("%d", gain));
    // Shows what is left of two resets: one used leaves 1.
    root->SetSubValue("NumGridBase2", SafeFormat("%d", 2 - msg->resetCount));
    root->SetSubValue("NumGridBase3", SafeFormat("%d", msg->shownNumber < 0 ? 0 : msg->shownNumber));
    // Slots are counted apart from rewards, so a skipped reward leaves no gap in the row.
    int slotNo = 1;
    for (const ZXTData::Reward& r : row->rewards) {
        if (slotNo > kSlots) break;
        const ItemData* item = ItemCfg::instance()->findItemDataByID(r.item);
        if (!item || r.count == 0) continue;
        if (UI* slot = child(root, SafeFormat("ItemIocn%d", slotNo))) {
            fillIcon(slot, *item);
            SetQualityAnim(slot, nullptr, item, 2, 1.f, 1.f);
        }
        ++slotNo;
    }
    UI* enter = child(root, "Button11");
    UI* leaveBtn = child(root, "Button12");
    // OnZXTEnterBtnUP and OnZXTLeaveBtnUP read these flags, so they must be renewed with each
    // result.
    if (enter) enter->setUserData(panelroot::intData(msg->passed));
    if (leaveBtn) {
        leaveBtn->setUserData(panelroot::intData(msg->finished));
        // The leave button shows only while the hero stands on a tower map; elsewhere it is
        // hidden.
        const bool onTower = cfg->isZXTCopyMap(hero->getCurMap());
        if (onTower) leaveBtn->setEvent(TEventType_TouchEnded, &OnZXTLeaveBtnUP, nullptr);
        leaveBtn->setVisible(onTower);
    }
    if (enter) {
        enter->setText(CText::GetText(msg->passed != 0 ? 1010 : 1009));
        enter->setVisible(msg->finished == 0);
    }
    for (int i = 1; i <= ZXTCfg::kFloors; ++i)
        panelroot::setShown(root, SafeFormat("zhuxiango%d", i), i == msg->tower);
    Log::GetInstance()->info_out("tower: floor %d of tower %d passed %d", msg->storey, msg->tower,
                                 msg->passed);
    // After a pass the panel waits for the effect, and 1 tells the countdown to open it at the
    // end. Otherwise it opens at once.
    if (msg->passed != 0)
        ShowFinishPassEffect(1);
    else
        show(true);
}

// Starts the picture and the countdown together. The argument says what follows: 0 enters again,
// anything else opens the panel.
void CZhuXianTaUI::ShowFinishPassEffect(int then) {
    if (SFXModule* effects = SceneInstance::instance()->getSFXModule()) {
        auto* fx = new AnimSFX();
        fx->Initialize();
        fx->GetAnimation()->LoadASprite(0, ACTORTYPE_OTHER_SFX, 0, 1, false, nullptr, -1);
        fx->setScale(2.f);
        fx->SetSFXLocation(SFXLocation_UIFront);
        fx->SetLifeStyle(LifeStyle_Timed);
        // A timed effect without a life would end on its first frame: it lasts the countdown.
        fx->SetLifeTime(kPassEffectSeconds);
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        // Centred across the window and 150 short of its full height: a 960 by 640 window gives
        // (480, 490).
        fx->SetOriginPosition(win.width / 2.f, win.height - 150.f);
        effects->AddSFX(fx);
    }
    UI* exp = findRoot(kCountdownLayout);
    UI* carrier = exp ? child(exp, kCountdownWidget) : nullptr;
    if (carrier) {
        // The follow-up choice travels on the widget, where OnEffectUpdate reads it when time runs
        // out.
        carrier->setUserData(panelroot::intData(then));
        carrier->setUpdateFunc(&OnEffectUpdate);
    }
    g_passEffectLeft = kPassEffectSeconds;
}

float CZhuXianTaUI::passEffectLeft() {
    return g_passEffectLeft;
}

// Counts down by the frame time and acts once, on the frame that reaches zero. With 0.02 left and
// a frame of 0.03 the value falls to -0.01 and is set back to 0, which lets sendRequestMessage
// work again.
bool OnEffectUpdate(UI* carrier, float dt) {
    g_passEffectLeft -= dt;
    if (g_passEffectLeft > 0.f) return false;
    g_passEffectLeft = 0.f;
    // The update is removed before the follow-up runs, so the action cannot repeat on the next
    // frame.
    if (carrier) carrier->setUpdateFunc(nullptr);
    if (carrier && carrier->getUserData()) {
        CZhuXianTaUI::instance()->show(true);
    } else {
        sendEnter();
        Log::GetInstance()->info_out("tower: next floor");
    }
    return false;
}

void CZhuXianTaUI::OnGS2U_EnterZXTResult(const pk::GS2U_EnterZXTResult* msg) {
    if (!msg) return;
    static constexpr int kTexts[] = {1000, 1001, 1002, 1003, 1004};
    if (msg->result == 1) {
        show(false);
    } else if (msg->result <= -1 && msg->result >= -5) {
        // Codes -1 to -5 become indexes 0 to 4: -1 shows text 1000 and -5 shows 1004. Codes other
        // than these and 1 are ignored.
        tip(kTexts[-msg->result - 1]);
    }
}

void CZhuXianTaUI::OnGS2U_RequestResetZXTResult(const pk::GS2U_RequestResetZXTResult* msg) {
    if (!msg) return;
    static constexpr int kTexts[] = {1005, 1006, 1007, 1008};
    if (msg->result == 1)
        tip(kTexts[0]);
    else if (msg->result <= -1 && msg->result >= -3)
        tip(kTexts[-msg->result]);
}

// The choice is kept on the client and nothing is sent; the next data result acts on it. init and
// unInit both set it back to off.
void CZhuXianTaUI::changeAutoNextState() {
    m_autoNext = !m_autoNext;
    panelroot::setShown(getRoot(), "ChooseUI11", m_autoNext);
}

void OnZXTItemChick(UI* cell, void*) {
    if (!cell) return;
    const int id = panelroot::dataInt(cell->getUserData());
    // An empty slot has no id, so touching it clears the selected cell instead of showing a tip.
    if (id == 0) {
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
        return;
    }
    const eng::Point p = cell->getRealPos();
    // The cell's real position and size go along with the id as a rectangle.
    ItemTipsUI::instance()->setSelectedCell(
        id, eng::Rect(p.x, p.y, static_cast<float>(cell->getWidth()), static_cast<float>(cell->getHeight())),
        0);
}

// The protocol's free handlers only pass the message on; the null checks are in the members.
void pk::OnGS2U_RequestZXTDataResult(pk::GS2U_RequestZXTDataResult* msg) {
    CZhuXianTaUI::instance()->OnGS2U_RequestZXTDataResult(msg);
}
void pk::OnGS2U_EnterZXTResult(pk::GS2U_EnterZXTResult* msg) {
    CZhuXianTaUI::instance()->OnGS2U_EnterZXTResult(msg);
}
void pk::OnGS2U_RequestResetZXTResult(pk::GS2U_RequestResetZXTResult* msg) {
    CZhuXianTaUI::instance()->OnGS2U_RequestResetZXTResult(msg);
}
