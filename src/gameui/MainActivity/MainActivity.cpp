/*
 * Shows a hub of shortcut buttons, each of which opens another window. init() loads the layout,
 * binds the buttons, hides the event buttons the hero has no running event for and records five of
 * them in m_nodes. The root is looked up by name each time, and show() does nothing until init()
 * has loaded it.
 */
#include "gameui/MainActivity/MainActivity.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/base/Log.h"
#include "game/Actor/Hero.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/OpenServerActive/OpenServerActive.h"
#include "gameui/RechargeUI/CardWindow.h"
#include "gameui/SevenDaysGift/SevenDaysGift.h"
#include "gameui/Shop/Shop.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "gameui/WelfareUI/WelfareUI.h"
#include "protocol/player.h"

namespace {
constexpr const char* kLayout = "Main_hd.ui";
}  // namespace

UI* mainActivity::root() const {
    return UIManager::Instance()->findUI(kLayout);
}

void mainActivity::init() {
    UI* r = root();
    if (!r) {
        r = UIManager::Instance()->loadUIOrNull(kLayout, false, 0);
        if (r) {
            r->setVisible(false);
            CMainUIOpenCloseHandle::instance()->AddHandleUI(r, 2, false);
        }
    }
    // Old button pointers are dropped even if the layout can't be loaded, so nodes() never hands
    // out widgets of an earlier root.
    m_nodes = {};
    if (r) {
        CHero* hero = currentHero();
        // Without a hero both values are 0, which hides both event buttons below.
        const int openActive = hero ? hero->getshowOpenActive() : 0;
        const int qiTianLe = hero ? hero->getshowQiTianLe() : 0;
        auto bind = [&](const char* name, TEventType ev, UIEventFun fn, void* data) {
            return panelroot::bindEvent(r, name, ev, fn, data);
        };
        UI* kfhd = bind("KFHD1", TEventType_TouchEnded, &onClickKFHD, nullptr);
        UI* qt = bind("hlqt1", TEventType_TouchEnded, &onClickQT, nullptr);
        UI* vip = bind("vipx1", TEventType_TouchEnded, &onClickVip, panelroot::intData(0));
        bind("lanzuan1", TEventType_TouchEnded, &onClickVip, panelroot::intData(2));
        bind("yueka1", TEventType_TouchBegan, &onClickYueKa, nullptr);
        UI* fanli = bind("skillchoose1", TEventType_TouchEnded, &onClickFanLi, nullptr);
        UI* jhm = bind("skillchoose2", TEventType_TouchEnded, &onClickJHM, nullptr);
        bind("CloseButton1", TEventType_TouchBegan, &onClickClose, nullptr);
        if (kfhd && openActive == 0) kfhd->setVisible(false);
        if (qt && qiTianLe == 0) qt->setVisible(false);
        // When only the first event button is hidden, the second moves into its place so that no
        // gap stays.
        if (qt && kfhd && qiTianLe != 0 && openActive == 0) qt->setPosition(kfhd->getPosition());
        UI* buttons[5] = {kfhd, qt, vip, fanli, jhm};
        for (int i = 0; i < 5; ++i) {
            // The index doubles as the mainActivityType, so the order of `buttons` must follow the
            // enum. The sixth node keeps MAIN_ACTIVITY_NONE.
            m_nodes[i] = {buttons[i], static_cast<mainActivityType>(i)};
            // makeHintAnimation() returns null for a missing button and otherwise a hidden hint,
            // hence the explicit show.
            if (UI* hint = makeHintAnimation(buttons[i])) hint->setVisible(true);
        }
    }
    // Set even when loading failed; rootGone() then still reports true.
    m_initialised = true;
}

bool mainActivity::isShown() const {
    UI* r = root();
    return r && r->isVisible();
}

void mainActivity::show(bool open) {
    UI* r = root();
    if (!r) return;
    if (open) {
        CMainUIOpenCloseHandle::instance()->OpenUI(r);
        Log::GetInstance()->info_out("activity hub shown");
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(r);
    }
    pk::U2GS_RequestQiTianLeData ask;
    ask.Send();
}

// Changes visibility only; the button's place was settled in init().
void mainActivity::setQTJShow(bool show) {
    if (UI* r = root())
        if (UI* qt = r->findUI("hlqt1")) qt->setVisible(show);
}

void onClickKFHD(UI*, void*) {
    COpenServerActive::instance()->isShowMainUI(true);
}
void onClickQT(UI*, void*) {
    CSevenDaysGift::instance()->IsShowMainUI(true);
}
void onClickFanLi(UI*, void*) {
    CWelfareUI::instance()->open(4);
}
// The panel number travels in the event data: 0 from "vipx1", 2 from "lanzuan1".
void onClickVip(UI*, void* panel) {
    VIPZORUI::instance()->IsShowUI(true, panelroot::dataInt(panel));
}
void onClickYueKa(UI*, void*) {
    CYueKaZhiZunKaBack::instance()->ShowUI(true);
}
void onClickJHM(UI*, void*) {
    CShop::instance()->ShowActiveCodeUI(true);
}
void onClickClose(UI*, void*) {
    mainActivity::instance()->show(false);
}
