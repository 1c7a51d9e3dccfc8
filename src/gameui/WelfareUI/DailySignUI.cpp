// The daily sign-in calendar: its rows, the state and result messages, the make-up dialog and
// the server's sign-in configuration.
#include "gameui/WelfareUI/DailySignUI.h"

#include <cstdint>
#include <vector>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ClientSetup.h"
#include "common/ItemCfg.h"
#include "common/SignCfg.h"
#include "common/TackEquipChangeCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/CheatsUI/GridIcon.h"
#include "gameui/GameMainUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/Shop/Shop.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "gameui/WelfareUI/WelfareUI.h"
#include "protocol/player.h"

namespace {

using panelroot::dataInt;
using panelroot::intData;

constexpr const char* kPageFile = "QianDao_Tw.ui";
constexpr const char* kRowFile = "QianDao_Twlist.ui";
constexpr const char* kMakeUpFile = "QD_BQList.ui";
// Days 1 to 30 map to the bits of the same number in the server's 32-bit flags, so bit 0 is not
// read for the calendar.
constexpr int kDays = 30;

// Day 2 tests the value 4: flags of 6 are true for days 1 and 2 and false for day 0. The range
// check keeps the shift defined, and the unsigned cast keeps the sign bit out of it.
bool bit(int32_t flags, int d) {
    return d >= 0 && d < 32 && ((static_cast<uint32_t>(flags) >> d) & 1u) != 0;
}

int heroVipLevel() {
    CHero* hero = currentHero();
    return hero ? hero->getVIPInfo()->level : 0;
}

// The day travels as one signed byte, which the calendar's 30 days fit easily.
void sendSign(int day, int kind) {
    pk::U2GS_Signin msg{};
    msg.day = static_cast<int8_t>(day);
    msg.signType = static_cast<int8_t>(kind);
    msg.Send();
}

}  // namespace

// ---- one row ----

CSignItem::~CSignItem() {
    // The row owns one reference, taken in initUI, so the root is still valid here even if the
    // list has already dropped it. It is detached first, then released.
    if (m_pRoot) {
        if (m_pRoot->getParent()) m_pRoot->removeFromParentAndCleanup(true);
        m_pRoot->release();
    }
}

void CSignItem::initUI() {
    m_pRoot = getUI(kRowFile);
    if (!m_pRoot) return;
    // Paired with the release in the destructor. Without it, clearing the list could free the root
    // while m_pRoot still points to it.
    m_pRoot->retain();
    m_pTens = m_pRoot->findUI("time");
    m_pUnits = m_pRoot->findUI("time1");
    if (UI* panel = m_pRoot->findUI("panel_21"))
        m_pRoot->setSize(panel->getWidth() + 50, panel->getHeight() + 5);
    for (int i = 0; i < 3; ++i) {
        UI* cell = m_pRoot->findUI(SafeFormat("GridBase71%d", i + 1));
        m_pCells[i] = cell;
        if (!cell) continue;
        CreateGirdIconChild(cell);
        cell->setEvent(TEventType_TouchEnded, &OnBtnSlelectItem, nullptr);
    }
}

// Needs initUI first, as it fills the widgets found there. Without a root only the row pointer is
// kept.
void CSignItem::setData(const SignData* row) {
    m_pData = row;
    if (!m_pRoot || !row) return;
    UI* sign = m_pRoot->findUI("button21");
    UI* makeUp = m_pRoot->findUI("button11");
    UI* award = m_pRoot->findUI("button31");
    if (sign && makeUp && award) {
        // The day goes along as user data and the kind of request as the button's tag;
        // BtnOnEnterDaySign reads both, which lets three buttons share it.
        void* day = intData(row->continuousDay);
        sign->setEvent(TEventType_TouchEnded, &CDailySignUI::BtnOnEnterDaySign, day);
        makeUp->setEvent(TEventType_TouchEnded, &CDailySignUI::BtnOnEnterDaySign, day);
        award->setEvent(TEventType_TouchEnded, &CDailySignUI::BtnOnEnterDaySign, day);
        sign->setTag(SignKind_Normal);
        makeUp->setTag(SignKind_MakeUp);
        award->setTag(SignKind_RechargeAward);
        panelroot::bindTouch(m_pRoot, "button41", &CDailySignUI::BazzarRechargeBtnUP1);
    }
    if (m_pTens && m_pUnits) {
        // Each digit is an image of its own: day 7 shows 0 and 7, day 23 shows 2 and 3.
        const std::string tens = SafeFormat("UI/LRes/vip_level%d", row->continuousDay / 10);
        const std::string units = SafeFormat("UI/LRes/vip_level%d", row->continuousDay % 10);
        m_pTens->setImage(tens, false);
        m_pTens->setImageName(tens);
        m_pUnits->setImage(units, false);
        m_pUnits->setImageName(units);
    }
    CHero* hero = currentHero();
    const int camp = hero ? hero->getCamp() : -1;
    // The last entry of the list is the day's recharge reward, shown by the server's own mark.
    const int shown = static_cast<int>(row->items.size()) - 1;
    // With four entries three cells are filled, with two only one. An empty list makes the count
    // -1 and the loop does not run; the cast before the subtraction keeps it from wrapping around.
    for (int i = 0; i < shown && i < 3; ++i) {
        UI* cell = m_pCells[i];
        const ItemData* item = ItemCfg::instance()->findItemDataByID(row->items[i].itemId);
        // The item may be swapped for the variant of the hero's camp, with -1 standing for no
        // hero. The check below covers a null from either lookup.
        if (item) item = TackEquipChangeCfg::Instance()->campVariant(*item, camp);
        if (!cell || !item) continue;
        if (UI* icon = cell->findUI("item")) {
            icon->setImageByFullPath(itemrow::iconPath(*item), false);
            SetQualityAnim(icon, nullptr, item, 1, 1.f, 1.f);
        }
        // Stores the variant's id, so the tooltip matches the icon shown.
        cell->setUserData(intData(item->id));
        cell->setText(SafeFormat("%d", row->items[i].count), 24, 68);
    }
}

void CSignItem::setButtonShow(SignDayState state, bool isSigned, bool makeUp, bool recharged,
                              bool awardClaimed) {
    if (!m_pRoot) return;
    UI* sign = m_pRoot->findUI("button21");
    UI* recharge = m_pRoot->findUI("button41");
    UI* mend = m_pRoot->findUI("button11");
    UI* award = m_pRoot->findUI("button31");
    // All four buttons must exist; otherwise the row, marks included, stays as it was.
    if (!sign || !recharge || !mend || !award) return;
    switch (state) {
        // The reward button here depends on awardClaimed alone, not on recharged, so the caller
        // has to pass true to hide it before a recharge.
        case SignDayState_Today:
            sign->setVisible(!isSigned);
            mend->setVisible(makeUp);
            recharge->setVisible(!recharged);
            award->setVisible(!awardClaimed);
            break;
        case SignDayState_Future:
            sign->setVisible(false);
            mend->setVisible(false);
            recharge->setVisible(false);
            award->setVisible(false);
            break;
        // A missed day can still be made up, but no longer recharged for; its reward shows only if
        // the recharge was made and the reward not yet taken.
        case SignDayState_Past:
            sign->setVisible(false);
            mend->setVisible(makeUp);
            recharge->setVisible(false);
            award->setVisible(recharged && !awardClaimed);
            break;
    }
    // The second mark uses the hero's present VIP level, not the level on the day of signing.
    const bool marks[3] = {isSigned, isSigned && heroVipLevel() >= 1, recharged && awardClaimed};
    const char* names[3] = {"title_ylq711", "title_ylq721", "title_ylq731"};
    for (int i = 0; i < 3; ++i) {
        if (UI* mark = m_pRoot->findUI(names[i])) {
            mark->setVisible(marks[i]);
            // Marks let touches pass, so they do not block what lies beneath them.
            mark->setIgnoreTouch(true);
        }
    }
}

// ---- the page ----

CDailySignUI::~CDailySignUI() {
    RelaseSignItem();
}

CSignItem* CDailySignUI::item(int day) const {
    auto it = m_items.find(day);
    return it == m_items.end() ? nullptr : it->second;
}

// Builds the page on first use; after a failed load the next call tries again.
UI* CDailySignUI::getUI() {
    if (!m_pRoot) init();
    return m_pRoot;
}

void CDailySignUI::init() {
    m_pRoot = ::getUI(kPageFile);
    if (!m_pRoot) return;
    auto* list = dynamic_cast<UIScrollView*>(m_pRoot->findUI("PanelType21"));
    if (list) {
        list->SetSpace(10);
        // The old rows must go before the map is refilled, or the assignments below would
        // overwrite their pointers and leak them.
        RelaseSignItem();
        list->removeAllChildrenWithCleanup(true);
        list->SetScrollType(4);
        list->resetStartPos();
        for (int d = 0; d <= kDays; ++d) {
            const SignData* row = CSignCfg::instance()->getSign(d);
            if (!row) continue;
            auto* entry = new CSignItem();
            entry->initUI();
            if (UI* r = entry->root()) {
                // Rows are placed by day number: in a list 400 high with rows 70 high, day 1 sits
                // at 320 and day 2 at 240. A day without configuration therefore leaves a gap.
                r->setPosition(5, list->getHeight() - (r->getHeight() + 10) * d);
                list->addChild(r);
            }
            entry->setData(row);
            m_items[d] = entry;
        }
    }
    if ((m_pVipBtn = m_pRoot->findUI("button_31")))
        m_pVipBtn->setEvent(TEventType_TouchEnded, &CDailySignUI::onBtnRechargeClick, nullptr);
}

// Asks only while no state has been received; uninit clears the flag, so a page built anew asks
// again.
void CDailySignUI::getSignInfo() {
    if (!m_bInfoReceived) pk::U2GS_GetSigninInfo().Send();
}

void CDailySignUI::uninit() {
    RelaseSignItem();
    m_pRoot = nullptr;
    m_pVipBtn = nullptr;
    m_bInfoReceived = false;
}

// Deleting an entry also takes its widget out of the list. The map is cleared right after, since
// its pointers are then dead.
void CDailySignUI::RelaseSignItem() {
    for (auto& [day, entry] : m_items) delete entry;
    m_items.clear();
}

void CDailySignUI::setButtonShow(int day, bool isSigned, bool makeUp, bool recharged, bool awardClaimed) {
    if (day < 1 || day > kDays) return;
    CSignItem* row = item(day);
    if (!row) return;
    // Measured against m_today, so settodayDay has to run before the rows are updated.
    const SignDayState state = day == m_today  ? SignDayState_Today
                               : day > m_today ? SignDayState_Future
                                               : SignDayState_Past;
    row->setButtonShow(state, isSigned, makeUp, recharged, awardClaimed);
}

void CDailySignUI::checkVIPBtnShow() {
    if (m_pRoot) {
        // Moves the list by 80 per day so that today comes into view: day 1 gives 0, day 11 gives
        // 800.
        if (auto* list = dynamic_cast<UIScrollView*>(m_pRoot->findUI("PanelType21")))
            list->setInitPos(eng::Point(0.f, 80.f * static_cast<float>(m_today - 1)));
    }
    // Shown only at VIP level 0, which also covers having no hero.
    if (m_pVipBtn) m_pVipBtn->setVisible(heroVipLevel() <= 0);
}

// Signing and the recharge reward are sent at once; a make-up first opens a dialog with its two
// amounts, and onMsgEnterDaySign sends it.
void CDailySignUI::BtnOnEnterDaySign(UI* button, void* data) {
    if (!button) return;
    const int day = dataInt(data);
    const int kind = button->getTag();
    if (kind == SignKind_Normal || kind == SignKind_RechargeAward) {
        sendSign(day, kind);
        return;
    }
    if (kind != SignKind_MakeUp) return;
    // The amounts are looked up by how many days back the missed day lies, not by its own number:
    // on day 10, making up day 7 reads row 3. Today and later days are turned away.
    const int back = instance()->gettodayDay() - day;
    if (back <= 0) return;
    const SignData* row = CSignCfg::instance()->getSign(back);
    if (!row) return;
    UIManager* ui = UIManager::Instance();
    UI* dialog = ui->findUI(kMakeUpFile);
    if (!dialog) dialog = ui->loadUI(kMakeUpFile, true, 0);
    if (!dialog) return;
    dialog->setVisible(true);
    if (UI* ok = dialog->findUI("button31")) {
        // The dialog is reused between openings, so the day is bound again each time; otherwise
        // the button would still send the previous one.
        ok->setEvent(TEventType_TouchEnded, &CDailySignUI::onMsgEnterDaySign, intData(day));
        ok->setTag(SignKind_MakeUp);
    }
    if (UI* gold = dialog->findUI("null1")) gold->setText(SafeFormat("%d", row->gold));
    if (UI* bound = dialog->findUI("null2")) bound->setText(SafeFormat("%d", row->bindedGold));
    panelroot::bindTouch(dialog, "CloseButton1", &CDailySignUI::OnBtnCloseSign);
}

void CDailySignUI::onMsgEnterDaySign(UI* button, void* data) {
    if (!button) return;
    sendSign(dataInt(data), button->getTag());
    OnBtnCloseSign(nullptr, nullptr);
}

void CDailySignUI::OnBtnCloseSign(UI*, void*) {
    if (UI* dialog = UIManager::Instance()->findUI(kMakeUpFile)) dialog->setVisible(false);
}

void CDailySignUI::BazzarRechargeBtnUP1(UI*, void*) {
    CShop::instance()->OnrRecharge();
    CWelfareUI::instance()->close();
}

void CDailySignUI::onBtnRechargeClick(UI*, void*) {
    VIPZORUI::instance()->IsShowUI(true, VIPPanel_Welfare);
    CWelfareUI::instance()->close();
}

// ---- messages ----

// A day's rewards on their own (945) are not used: the generated default drops them, and the
// whole list comes in GS2U_GetSigninConfig.
void pk::OnGS2U_GetSigninConfig(pk::GS2U_GetSigninConfig* msg) {
    if (!msg) return;
    CSignCfg::instance()->setSignConfig(msg);
    // The state is requested only after the configuration is stored, so its reply finds the new
    // rows' data in place.
    pk::U2GS_GetSigninInfo().Send();
}

void pk::OnGS2U_PlayerSigninInfo(pk::GS2U_PlayerSigninInfo* msg) {
    if (!msg || !currentHero()) return;
    CDailySignUI* page = CDailySignUI::instance();
    CWelfareUI* welfare = CWelfareUI::instance();
    const int today = msg->today;
    // Set before the loop, because setButtonShow sorts the days into past, today and future by it.
    page->settodayDay(today);
    welfare->open(WelfarePage_Sign);
    bool todaySigned = false;
    for (int d = 1; d <= kDays; ++d) {
        const bool s = bit(msg->signedDays, d);
        const bool r = bit(msg->bonusDays, d);
        const bool a = bit(msg->bonusClaimedDays, d);
        if (d < today) {
            // Each unsigned past day is offered for make-up, hence the negated flag.
            page->setButtonShow(d, s, !s, r, a);
        } else if (d == today) {
            // Today's reward button ignores the recharge, so the flag is turned round for it: with
            // no recharge and nothing claimed it passes true, which hides the button. After a
            // recharge the real flag passes, and the button shows until the reward is claimed.
            page->setButtonShow(d, s, false, r, r ? a : !a);
            todaySigned = s;
            if (s && r && a) welfare->close();
        } else {
            // Future days hide every button whatever the flags, and the false values keep the
            // three marks off as well.
            page->setButtonShow(d, false, false, false, true);
        }
    }
    ClientSetup& setup = ClientSetup::instance();
    std::string name;
    if (CHero* hero = currentHero()) name = hero->GetName();
    if (todaySigned) {
        welfare->close();
        // The notice opens once after signing: it is then marked 1, and the unsigned branch below
        // sets it back to 0 for the next time.
        if (setup.getNoticeInfo() == 0) {
            welfare->open(WelfarePage_Notice);
            setup.setNoticeInfo(1, name, ClientSetup::TYPE_SET_NOTICE);
        }
    } else {
        welfare->open(WelfarePage_Sign);
        setup.setNoticeInfo(0, name, ClientSetup::TYPE_SET_NOTICE);
        CGameMainUI::object().updateRechargeSign();
    }
    page->setInit(true);
    // Comes last because the scroll position is worked out from the day set above.
    page->checkVIPBtnShow();
}

void pk::OnGS2U_PlayerSignInResult(pk::GS2U_PlayerSignInResult* msg) {
    if (!msg) return;
    Log::GetInstance()->info_out("sign-in: result %d", msg->result);
    static const struct {
        int result;
        int text;
    } kTips[] = {{0, 727}, {1, 1620}, {2, 2603}, {3, 752}, {4, 2604}, {5, 2607}};
    // A result outside the table shows no tip. The state is requested again whatever the result,
    // so the rows follow the server and not a local guess.
    for (const auto& t : kTips)
        if (t.result == msg->result) MessageTips::instance()->showMessageTips(CText::GetText(t.text));
    pk::U2GS_GetSigninInfo().Send();
}
