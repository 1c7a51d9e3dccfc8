// The right-side short buttons (one row inside "Main_Map.ui"), the collapsible part of the map
// corner and the social buttons that fold out beside the social menu entry.
#include <cstdint>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/Session/Session.h"
#include "common/Variant.h"
#include "game/Actor/Hero.h"
#include "gameui/BinFengHuoDongUI/BinFengHuoDongUI.h"
#include "gameui/CommentUI.h"
#include "gameui/EverydayRecharge/EverydayRecharge.h"
#include "gameui/FirstRechargeGiftUI/FirstRechargeGiftUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/GiftShortUI/GiftShortUI.h"
#include "gameui/Mail/MailUI.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/RechargeUI/CardWindow.h"
#include "gameui/Shop/Shop.h"
#include "gameui/WingTrial/WingTrial.h"
#include "gameui/ZORUI/ZORUI.h"
#include "graphics/Animation.h"
#include "protocol/player.h"

namespace {

// Pairs a widget name with its full image path. The table below is indexed by button type, so its
// rows must stay in the order of the eMainShortBtn values; a swapped row would give one button the
// picture of another while its tap still runs the old action.
struct ShortBtnType {
    const char* widget;
    const char* image;
};

constexpr ShortBtnType kShortBtn[CGameMainUI::eMainShortBtn_Max] = {
    {"Hdbf", "UI/LRes/Hdbf.png"},       {"MailMarkIcon", "UI/LRes/MailMark.png"},
    {"FristCharge", "UI/LRes/SC.png"},  {"ZOR_Comment", "UI/LRes/pingjia.png"},
    {"ZOR_Wing", "UI/LRes/cp.png"},     {"ZOR_ZORShop", "UI/LRes/lrxj.png"},
    {"ZOR_Yueka", "UI/LRes/yueka.png"}, {"ZOR_Shop", "UI/HRes/Shop.png"},
};
// Order in which the buttons are created and added to the corner; type 4 comes after 5 and 6. Each
// type has to occur once here, since a type left out would keep an empty record. Places in the row
// do not depend on this order.
constexpr int kBuildOrder[CGameMainUI::eMainShortBtn_Max] = {0, 1, 2, 3, 5, 6, 4, 7};
// The index of a name here is also its index in m_ShortBtn1, where its widget and remembered
// visibility are kept.
constexpr const char* kCorner[CGameMainUI::kCornerWidgets] = {"MapP1", "hd1", "shenmitianlao", "BtnDaily",
                                                              "lrzp1"};
// The row of short buttons: the k-th visible one from the right (highest type first) stands at
// x kShortBtnFirstX + kShortBtnPlaceX - kShortBtnStep * k, its bottom kShortBtnY under the
// corner's top edge (the content check reads these to keep the corner's widgets off the row).
constexpr int kShortBtnStep = 65;
// With these values the first visible button stands at x -15 - 55 = -70, the second at -135 and
// the third at -200.
constexpr int kShortBtnFirstX = -15;
constexpr int kShortBtnPlaceX = -55;
constexpr int kShortBtnY = -140;
constexpr int kSocialStep = 80;
constexpr int kFoldReference = 50;

bool worldFlag(int index, int bit) {
    return Variant::instance()->getWorldVariantFlag(index, bit) != 0;
}

// The visibility a type gets when built.
bool shownAtBuild(int type) {
    // The world flags work as hide flags: a set flag means the button starts hidden. The hero's
    // level is not looked at here; showMainShortBtn adds that test for Hdbf.
    switch (type) {
        case CGameMainUI::eMainShortBtn_Hdbf:
            return !worldFlag(1, 19) && !worldFlag(11, 3);
        case CGameMainUI::eMainShortBtn_FirstCharge:
            return !worldFlag(11, 6);
        case CGameMainUI::eMainShortBtn_Yueka:
            return !worldFlag(11, 0);
        // These three are built hidden and take no place in the row until something makes them
        // visible.
        case CGameMainUI::eMainShortBtn_Comment:
        case CGameMainUI::eMainShortBtn_Wing:
        case CGameMainUI::eMainShortBtn_ZORShop:
            return false;
        default:
            return true;
    }
}

UI* mapCorner() {
    return UIManager::Instance()->findUI("Main_Map.ui");
}

// The request is keyed by the hero's actor id, so without a hero nothing is sent.
void requestMailList() {
    CHero* hero = currentHero();
    if (!hero) return;
    pk::RequestMailList req{};
    req.playerId = hero->getActorID();
    req.Send();
}

}  // namespace

// Builds the row in steps that depend on each other: create the buttons and set their visibility,
// start the glows, compute the places, set the glow states, then record the collapsible corner
// widgets. It needs "Main_Map.ui" to be loaded and does nothing without it.
void CGameMainUI::initMainShortBtn() {
    UI* root = mapCorner();
    if (!root) return;
    UI* hide = root->findUI("buttonHide");
    if (hide) hide->setEvent(TEventType_TouchEnded, &OnChangeMainShortBtnShowStateUP, nullptr);
    for (int type : kBuildOrder) {
        MainShortBtn& rec = m_ShortBtn[type];
        UIData record;
        record.type = UIType_Button;
        record.name = kShortBtn[type].widget;
        record.align = 4;
        UI* button = record.createUI();
        // A type whose widget cannot be created keeps a null record, which the later loops and the
        // show methods skip.
        if (!button) continue;
        button->setImageByFullPath(kShortBtn[type].image, true);
        UIData glowRecord;
        glowRecord.type = UIType_Animation;
        glowRecord.align = 4;
        rec.highlight = glowRecord.createUI();
        // The glow is a child of its button, so its position is relative to the button and it
        // needs no placing when the row moves.
        if (rec.highlight) button->addChild(rec.highlight);
        root->addChild(button);
        rec.widget = button;
        // The type travels in the handler's data pointer as a plain number, and OnMainShortBtnUP
        // casts it back the same way. It is never used as an address.
        button->setEvent(TEventType_TouchEnded, &OnMainShortBtnUP,
                         reinterpret_cast<void*>(static_cast<intptr_t>(type)));
        // Has to be set before updateShortBtnPos() below, which gives places only to visible
        // buttons.
        button->setVisible(shownAtBuild(type));
        if (type == eMainShortBtn_Wing) {
            UIData timeRecord;
            timeRecord.name = "time";
            timeRecord.width = 100;
            if (UI* time = timeRecord.createUI()) button->addChild(time);
        }
    }
    for (MainShortBtn& rec : m_ShortBtn) {
        auto* glow = dynamic_cast<UIAnimation*>(rec.highlight);
        // The cast gives null both for a missing highlight and for a widget that is no
        // UIAnimation; either way the button simply has no running glow.
        if (!glow || !rec.widget) continue;
        glow->setAnimationInfo(4, static_cast<ACTORTYPE>(22), 8, 1.0f, -1, 0, 1);
        if (glow->getAnimation()) glow->setPosition(rec.widget->getWidth() / 2, rec.widget->getHeight() / 2);
    }
    // The flag and the toggle's picture must agree: "jian.png" belongs to the expanded state here
    // and in toggleCorner.
    m_bShortBtnExpanded = true;
    if (hide) {
        hide->Top();
        hide->setImage("jian.png", false);
    }
    updateShortBtnPos();
    showMainShortBtnAnimation(eMainShortBtn_Shop, false);
    showMainShortBtnAnimation(eMainShortBtn_Comment, true);
    showMainShortBtnAnimation(eMainShortBtn_ZORShop, false);
    showMainShortBtnAnimation(eMainShortBtn_Wing, false);
    showMainShortBtnAnimation(eMainShortBtn_FirstCharge, true);
    // The glow is on when player variant 58 is 1 or the hero has no month card. Without a hero it
    // keeps the state it was created with.
    if (CHero* hero = currentHero()) {
        const bool on = Variant::instance()->getPlayerVariant(58) == 1 || !hero->getBuyMonthCard();
        showMainShortBtnAnimation(eMainShortBtn_Yueka, on);
    }
    showMainShortBtnAnimation(eMainShortBtn_Hdbf, false);
    updateRechargeGift();
    // Must come before initMainShortBtn_1, which records the current visibility of "lrzp1" as the
    // one to restore when the corner unfolds.
    if (UI* lrzp = root->findUI("lrzp1")) lrzp->setVisible(!worldFlag(11, 4));
    initMainShortBtn_1();
}

// Forgets the widgets and returns both fold flags to their starting values. It removes nothing
// from the UI tree, so the pointers are dropped here but the widgets are left to their parents.
void CGameMainUI::resetShortButtons() {
    m_bShortBtnExpanded = true;
    m_bSheJiaoFoldedIn = true;
    for (MainShortBtn& r : m_ShortBtn) r = MainShortBtn{};
    for (MainShortBtn_1& r : m_ShortBtn1) r = MainShortBtn_1{};
    m_SheJiao.clear();
}

void CGameMainUI::upateLevelGiftBtnAnimation() {
    const CHero* hero = currentHero();
    if (!hero) return;
    // Gift stages are five levels apart: stage 0 needs level 5, stage 2 needs (2 + 1) * 5 = 15.
    // The highlight is on from exactly that level, and the strip and the guild of main entries get
    // the same answer.
    const int needed = (hero->getLevelGiftStage() + 1) * 5;
    CGiftShortUI* strip = CGiftShortUI::instance();
    strip->SetShortNeedLevel(0, 3, needed);
    const bool on = hero->getLevel() >= needed;
    strip->SetShortShowAnimation(0, 3, on);
    mainPlayGuild::instance()->setShowAnim(10, on);
}

// A request to hide is always followed, while a request to show can be overruled by the world
// flags. Types outside the table are ignored.
void CGameMainUI::showMainShortBtn(int type, bool show) {
    if (type < 0 || type >= eMainShortBtn_Max) return;
    if (type == eMainShortBtn_Yueka && worldFlag(11, 0)) show = false;
    if (type == eMainShortBtn_Hdbf) {
        CHero* hero = currentHero();
        // Hdbf needs level 30 or more, but a missing hero counts as passing the level test.
        show = show && !worldFlag(1, 19) && (!hero || hero->getLevel() > 29) && !worldFlag(11, 3);
    }
    if (type == eMainShortBtn_FirstCharge && worldFlag(11, 6)) show = false;
    if (UI* b = m_ShortBtn[type].widget) b->setVisible(show);
    // A changed visibility opens or closes a gap, so the targets of the whole row are computed
    // again.
    updateShortBtnPos();
}

void CGameMainUI::showMainShortBtnAnimation(int type, bool show) {
    if (type < 0 || type >= eMainShortBtn_Max) return;
    if (UI* glow = m_ShortBtn[type].highlight) glow->setVisible(show);
}

// Computes targets only; the overload with a float moves the widgets. With types 7, 6 and 1
// visible, the targets are -15, -80 and -145. A hidden button takes no place and keeps its old
// target.
void CGameMainUI::updateShortBtnPos() {
    for (MainShortBtn& r : m_ShortBtn) r.arrived = false;
    int k = 0;
    for (int type = eMainShortBtn_Max - 1; type >= 0; --type) {
        MainShortBtn& r = m_ShortBtn[type];
        if (!r.widget || !r.widget->isVisible()) continue;
        r.targetX = kShortBtnFirstX - kShortBtnStep * k;
        r.foldRef = kFoldReference;
        ++k;
    }
}

// Every second call applies the fold state to the corner widgets again, so a visibility set
// elsewhere on one of them does not last unless initMainShortBtn_1 has recorded it. The row is
// then placed straight at its targets, whatever the fold state.
void CGameMainUI::updateShortBtnPos(float) {
    m_bShortBtnParity = !m_bShortBtnParity;
    if (!m_bShortBtnParity) isShowMainShortBtn_1(m_bShortBtnExpanded);
    for (MainShortBtn& r : m_ShortBtn) {
        if (!r.widget) continue;
        r.widget->setPosition(r.targetX + kShortBtnPlaceX, kShortBtnY);
        r.widget->setIgnoreTouch(false);
        r.arrived = true;
    }
}

void CGameMainUI::initMainShortBtn_1() {
    UI* root = mapCorner();
    if (!root) return;
    for (int i = 0; i < kCornerWidgets; ++i) {
        UI* w = root->findUI(kCorner[i]);
        if (!w) continue;
        m_ShortBtn1[i].widget = w;
        // The visibility found now becomes the remembered one. A widget that is not found leaves
        // its record as it was.
        m_ShortBtn1[i].visible = w->isVisible();
    }
    if (UI* w = root->findUI("hlqt1")) w->setVisible(false);
}

void CGameMainUI::isShowMainShortBtn_1(bool show) {
    for (const MainShortBtn_1& r : m_ShortBtn1) {
        // Both conditions are needed: unfolding the corner must not reveal a widget that was
        // hidden for its own reasons.
        if (r.widget) r.widget->setVisible(show && r.visible);
    }
}

void CGameMainUI::isShowLRZP(bool show) {
    UI* root = mapCorner();
    panelroot::setShown(root, "lrzp1", show);
    // Records the new state of "lrzp1"; otherwise the next isShowMainShortBtn_1 would put the old
    // one back.
    initMainShortBtn_1();
}

// Changes only the flag. The corner widgets follow when updateShortBtnPos(float) next applies it,
// and the toggle's picture is left to toggleCorner.
void CGameMainUI::ChangeMainShortBtnShowState() {
    m_bShortBtnExpanded = !m_bShortBtnExpanded;
    for (MainShortBtn& r : m_ShortBtn) r.arrived = false;
}

void CGameMainUI::initSheJiaoBtn() {
    m_SheJiao.clear();
    // Tag 17 is the social menu entry, and the menu rows whose parent is 17 become its fold-out
    // buttons. The entry may be missing, in which case this is null.
    UI* social = m_pGongNengLeftNode ? dynamic_cast<UI*>(m_pGongNengLeftNode->getChildByTag(17)) : nullptr;
    for (const MenuData& m : m_ActivatedMenu) {
        if (m.parent != 17) continue;
        UIData record;
        record.type = UIType_Button;
        record.name = m.name;
        record.width = record.height = 84;
        record.align = 4;
        record.x = 84;
        record.y = 80;
        UI* button = record.createUI();
        if (!button) continue;
        // The buttons share one handler and pass it no data, so the tag carries the menu's
        // buttonID.
        button->setTag(m.buttonID);
        button->setSubImage(1, "UI/Menu/" + m.iconPath);
        button->setVisible(true);
        MainShortBtn rec;
        rec.widget = button;
        m_SheJiao.push_back(rec);
        if (social) social->addChild(button);
        button->setEvent(TEventType_TouchEnded, &OnBtnMainUIMenuButton, nullptr);
    }
    // The fold-out starts closed; the call after it computes the open places and marks the buttons
    // as still to be moved.
    m_bSheJiaoFoldedIn = true;
    updateSheJiaoPos();
}

void CGameMainUI::updateSheJiaoPos() {
    int k = 0;
    // Runs backwards, so the last button added stands nearest: targets are 105, 185, 265 and so
    // on. Hidden buttons leave no gap.
    for (auto it = m_SheJiao.rbegin(); it != m_SheJiao.rend(); ++it) {
        it->arrived = false;
        if (!it->widget || !it->widget->isVisible()) continue;
        it->targetX = 105 + kSocialStep * k;
        it->foldRef = kFoldReference;
        ++k;
    }
}

void CGameMainUI::updateSheJiaoPos(float) {
    for (MainShortBtn& r : m_SheJiao) {
        if (!r.widget || r.arrived) continue;
        // Folded in, a button with the usual reference goes to 50 - 150 = -100. Folded out, the
        // nearest goes to 105 - 20 = 85 and the next to 165.
        const int x = m_bSheJiaoFoldedIn ? r.foldRef - 150 : r.targetX - 20;
        r.widget->setPosition(x, 0);
        r.widget->setIgnoreTouch(false);
        r.arrived = true;
    }
}

// Clearing the arrived marks is what makes the flip visible, because updateSheJiaoPos(float) skips
// buttons that have already arrived.
void CGameMainUI::disapperSheJiao() {
    for (MainShortBtn& r : m_SheJiao) r.arrived = false;
    m_bSheJiaoFoldedIn = !m_bSheJiaoFoldedIn;
}

// Null until the row is built, after resetShortButtons, or if the button could not be created.
UI* CGameMainUI::wingShortButton() const {
    return m_ShortBtn[eMainShortBtn_Wing].widget;
}

void CGameMainUI::OnMainShortBtnUP(UI*, void* type) {
    switch (static_cast<int>(reinterpret_cast<intptr_t>(type))) {
        case eMainShortBtn_Mail:
            // With the mail list at hand the mail window opens instead.
            if (CHero* hero = currentHero(); hero && hero->getMailListFlag())
                CMailUI::instance()->Show(true, 0);
            else
                requestMailList();
            break;
        case eMainShortBtn_Comment:
            CCommentUI::instance()->show(true);
            break;
        case eMainShortBtn_Wing:
            CWingTrial::instance()->show(true);
            break;
        case eMainShortBtn_ZORShop:
            ZORUI::instance()->open();
            ZORUI::instance()->switchPage(ZOR_PAGE_SHOP);
            break;
        case eMainShortBtn_Hdbf:
            CBinFengHuoDongUI::instance()->ShowUI(true);
            break;
        case eMainShortBtn_Yueka:
            CYueKaZhiZunKaBack::instance()->ShowUI(true);
            break;
        case eMainShortBtn_FirstCharge: {
            // Once the first recharge is made the recharge icons rebind the button to the daily
            // recharge (showFristChargeBtnToChargeBtn).
            CFirstRechargeGiftUI* gifts = &CFirstRechargeGiftUI::object();
            gifts->init();
            gifts->open();
            break;
        }
        case eMainShortBtn_Shop:
            CShop::instance()->ShowShopUI(true);
            break;
        default:
            break;
    }
}

namespace {
// Flips the corner and gives its toggle the matching picture.
void toggleCorner(UI* toggle) {
    // The state flips first and is then read back, so the picture shows the new state. Without a
    // toggle widget the state still changes.
    gMainUI.ChangeMainShortBtnShowState();
    if (toggle) toggle->setImage(gMainUI.getMainShortBtnShowState() ? "jian.png" : "jia.png", false);
}

// The corner to `expanded`; no change when it already is.
void setCornerExpanded(bool expanded) {
    // toggleCorner can only flip, so this test is what lets the show and hide calls be repeated
    // without undoing each other.
    if (gMainUI.getMainShortBtnShowState() == expanded) return;
    UI* root = mapCorner();
    toggleCorner(panelroot::child(root, "buttonHide"));
}
}  // namespace

// A tap does nothing during a wedding. funShowStateUp and funHideStateUp do not make this test.
void CGameMainUI::OnChangeMainShortBtnShowStateUP(UI* button, void*) {
    if (Session::get().inWedding()) return;
    toggleCorner(button);
}

void CGameMainUI::OnMainChargeShortBtnUP(UI*, void*) {
    CEverydayRecharge::instance()->showEverydayRechargeUI(true);
}

void CGameMainUI::funShowStateUp() {
    setCornerExpanded(true);
}

void CGameMainUI::funHideStateUp() {
    setCornerExpanded(false);
}
