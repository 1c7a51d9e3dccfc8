// The welfare centre's frame: the tabs, the lazy pages, the notice page with its web view and
// count-down, and the 91 platform's buttons.
#include "gameui/WelfareUI/WelfareUI.h"

#include <algorithm>
#include <cstdint>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "MoneyManager/android/MoneyManager.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/JavaCalls.h"
#include "common/RechargeGiftCfg.h"
#include "common/Session/Session.h"
#include "common/base/PlatformIds.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "gameui/FirstRechargeGiftUI/FirstRechargeGiftUI.h"
#include "gameui/FirstRechargeGiftUI/RechargeGiftPerUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/TodayPanicBuying/TodayPanicBuying.h"
#include "gameui/WelfareUI/DailySignUI.h"
#include "gameui/WelfareUI/Exppool.h"
#include "gameui/WelfareUI/RechargeGiftUI.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

// Runs a tabbed window whose pages are built when first picked. open may hand a request over to a
// separate gift window; otherwise it loads the root, shows it and calls setPage. That moves the
// tab highlight, hides the old page and shows the new one or has initPage build it. The notice
// page also opens a web view placed from its frame, which page changes and closing must shut, and
// update closes the window when the notice time runs out. unInit drops the widgets and resets the
// page objects.
constexpr const char* kRootFile = "Welfare.ui";
constexpr const char* kNoticeFile = "notice.ui";
constexpr const char* kPerGiftPack = "Origin/Loli1.png";
constexpr int kNoticeTip = 575;
constexpr int kPlatform91 = 4;

// Ties a button's layout name to its tag and page. Tags must stay within the 101 to 107 that
// onClick lets through, and pages from 0 up index m_pTabs.
struct Tab {
    const char* name;
    int tag;
    int page;  // -1: the close button
};
constexpr Tab kTabs[] = {{"btnQuit", 106, -1},  {"NoticeBtn", 101, 0},  {"RewardtBtn", 102, 1},
                         {"ReportBtn", 103, 2}, {"GiftBagBtn", 104, 3}, {"Btn", 105, 4},
                         {"ReportBtn1", 107, 5}};

int pageOfTag(int tag) {
    for (const Tab& t : kTabs)
        if (t.tag == tag) return t.page;
    // Differs from the close button's -1, though validPage turns both away.
    return -2;
}

// Guards the page and tab arrays: a page number is checked here before setPage uses it as an
// index.
bool validPage(int page) {
    return page >= 0 && page < CWelfareUI::kPageCount;
}

// Roots known to the open/close handler are shown and hidden through it; others just have their
// visibility switched.
bool registered(UI* root) {
    return root && CMainUIOpenCloseHandle::instance()->getUIHandleData(root);
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

void closeWebView() {
    CMoneyManager::GetInstance()->CloseWebView();
}

}  // namespace

void CWelfareUI::build() {
    // The first call clears all state through unInit. Later calls go straight to init, which
    // returns at once while a root exists.
    if (!m_bConstructed) {
        m_bConstructed = true;
        unInit();
    }
    init();
}

void CWelfareUI::init() {
    if (m_pRoot) return;
    m_bOpen = false;
    m_pRoot = UIManager::Instance()->loadUI(kRootFile, true, 0);
    if (!m_pRoot) {
        // The root stays null, so the next open tries to load it again.
        m_failed = true;
        return;
    }
    m_initialised = true;
    // The back key on the centre closes it with its web view.
    UIManager::Instance()->setBackKeyStep(kRootFile, [] { CWelfareUI::instance()->close(); });
    m_pRoot->setVisible(false);
    m_pRoot->setMonopolizeTouch(true);
    for (const Tab& t : kTabs) {
        UI* w = m_pRoot->findUI(t.name);
        if (!w) continue;
        w->setEvent(TEventType_TouchEnded, &CWelfareUI::onClick, nullptr);
        w->setTag(t.tag);
        if (t.page < 0) w->setUIEffectType(static_cast<UIMusicEffect_Type>(1));
        // These two tabs are hidden but keep their events and slots, and their pages can still be
        // requested through open.
        if (t.page == 1 || t.page == 3) w->setVisible(false);
        if (t.page >= 0) m_pTabs[t.page] = w;
    }
    // m_bOpen is still false here, so preparing the notice page does not open its web view. open
    // calls setPage again once the root is shown.
    setPage(m_nRequestPage);
    closeWebView();
}

void CWelfareUI::unInit() {
    // Unloading depends on the held flag so that each load of the pack is matched by one unload.
    if (m_bLoliHeld) ImageCenter::instance()->UnLoadResource(kPerGiftPack);
    m_bLoliHeld = false;
    // The root was loaded through UIManager and not retained here, so the pointer is dropped
    // without a release.
    m_pRoot = nullptr;
    m_initialised = m_failed = false;
    m_bOpen = false;
    m_nCurPage = 0;
    std::fill(std::begin(m_pPages), std::end(m_pPages), nullptr);
    std::fill(std::begin(m_pTabs), std::end(m_pTabs), nullptr);
    CRechargeGiftUI::object().uninit();
    CDailySignUI::instance()->uninit();
    CRechargeGiftPerUI::object().uninit();
    CFirstRechargeGiftUI::object().uninit();
}

void CWelfareUI::showRoot() {
    if (registered(m_pRoot))
        CMainUIOpenCloseHandle::instance()->OpenUI(m_pRoot);
    else if (m_pRoot)
        m_pRoot->setVisible(true);
    m_bOpen = true;
}

void CWelfareUI::open(int page) {
    // Until the first recharge is reached, its own window opens instead. Returning here leaves the
    // centre and its requested page untouched.
    if (page == WelfarePage_RechargeGift &&
        !CRechargeGift::instance()->isRechargeReached(TGiftType_FirstRecharge1)) {
        CFirstRechargeGiftUI::object().open();
        return;
    }
    if (page == WelfarePage_RechargeGiftPer) {
        CRechargeGiftPerUI::object().open();
        return;
    }
    // Must be set before init, which selects this page while loading.
    m_nRequestPage = page;
    if (!m_pRoot) init();
    // The back key hides the root without telling the centre: a hidden root is not open.
    if (m_bOpen && m_pRoot && !m_pRoot->isVisible()) m_bOpen = false;
    // While the centre is open, a further call does not switch the page.
    if (m_bOpen) return;
    // Comes before setPage because the web view is opened there only when m_bOpen is already true.
    showRoot();
    setPage(page);
}

void CWelfareUI::close() {
    ItemTipsUI::instance()->show(false);
    if (m_bOpen) {
        if (registered(m_pRoot))
            CMainUIOpenCloseHandle::instance()->CloseUI(m_pRoot);
        else if (m_pRoot)
            m_pRoot->setVisible(false);
        m_bOpen = false;
    }
    // Runs even if the centre was not marked open, since the web view is not part of the widget
    // tree and hiding the root would not remove it.
    closeWebView();
    // Catches a root that is still visible, whether or not m_bOpen was set.
    if (m_pRoot && m_pRoot->isVisible()) m_pRoot->setVisible(false);
}

void CWelfareUI::setPage(int page) {
    if (!validPage(page) || !validPage(m_nCurPage)) return;
    // The notice page lifts the whole centre above its sibling widgets; other pages put it back to
    // 0.
    if (m_pRoot) m_pRoot->setZOrder(page == WelfarePage_Notice ? 9999999 : 0);
    // Refilled each time the notice page is selected, so the count-down starts afresh.
    if (page == WelfarePage_Notice) m_fNoticeTime = kNoticeSeconds;
    // Has to run before m_nCurPage changes, because it uses the old value to find the tab to
    // raise.
    updateTabStatus(page);
    // The image pack is held just while its page is current: let go on leaving, loaded on
    // entering, before the page is built.
    if (m_nCurPage == WelfarePage_RechargeGiftPer && m_bLoliHeld) {
        ImageCenter::instance()->UnLoadResource(kPerGiftPack);
        m_bLoliHeld = false;
    }
    if (page == WelfarePage_RechargeGiftPer && !m_bLoliHeld) {
        ImageCenter::instance()->LoadResource(kPerGiftPack);
        m_bLoliHeld = true;
    }
    if (m_pPages[m_nCurPage]) m_pPages[m_nCurPage]->setVisible(false);
    m_nCurPage = page;
    closeWebView();
    if (!m_pPages[page]) {
        initPage(page);
    } else if (page == WelfarePage_ExpPool) {
        CExppool::object().SendToOpenUI();
    } else {
        m_pPages[page]->setVisible(true);
    }
    // Comes last because the rectangle is worked out when initPage builds the notice page.
    if (page == WelfarePage_Notice && m_bOpen)
        CMoneyManager::GetInstance()->OpenWebView(noticeAddress().c_str(), m_webX, m_webY, m_webW, m_webH);
}

void CWelfareUI::initPage(int page) {
    if (!m_pRoot) return;
    // Moves a page owned by another object under this root. It is detached without cleanup because
    // it is still in use. A null child leaves the slot empty, so the next selection calls initPage
    // again.
    auto adopt = [&](UI* child) {
        if (!child) return;
        if (child->getParent() != m_pRoot) {
            if (child->getParent()) child->removeFromParentAndCleanup(false);
            m_pRoot->addChild(child);
        }
        m_pPages[page] = child;
    };
    switch (page) {
        case WelfarePage_Notice: {
            m_pPages[page] = m_pRoot->loadChild(kNoticeFile);
            if (!m_pPages[page]) return;
            if (UI* service = m_pPages[page]->findUI("CustomerServiceCenter")) {
                service->setVisible(false);
                service->setEvent(TEventType_TouchBegan, &gKeFuZhongXinAdvice, nullptr);
            }
            refreshGameNotice();
            break;
        }
        case WelfarePage_Sign:
            adopt(CDailySignUI::instance()->getUI());
            if (m_pPages[page]) m_pPages[page]->setVisible(true);
            CDailySignUI::instance()->getSignInfo();
            break;
        case WelfarePage_RechargeGift:
            adopt(CRechargeGiftUI::object().getUI());
            if (m_pPages[page]) m_pPages[page]->setVisible(true);
            break;
        case WelfarePage_RechargeGiftPer:
            adopt(CRechargeGiftPerUI::object().getUI());
            if (m_pPages[page]) m_pPages[page]->setVisible(true);
            break;
        case WelfarePage_ExpPool:
            adopt(CExppool::object().getUI());
            CExppool::object().SendToOpenUI();
            break;
        default:
            break;
    }
}

void CWelfareUI::updateTabStatus(int page) {
    if (!validPage(page)) return;
    // The old tab is raised before the new one is pressed, so selecting the current page again
    // still ends with its tab down.
    if (validPage(m_nCurPage) && m_pTabs[m_nCurPage]) m_pTabs[m_nCurPage]->setDown(false);
    if (m_pTabs[page]) m_pTabs[page]->setDown(true);
}

void CWelfareUI::refreshGameNotice() {
    UI* page = m_pPages[WelfarePage_Notice];
    if (!page) return;
    if (UI* frame = page->findUI("FrameType12")) {
        float scale = 1.f;
        // Turns layout units into screen units with the larger axis scale. At scale 1.5, a frame
        // at (50, 80) sized 400 by 300 gives x = 75, y = (80 + 100) * 1.5 = 270, width 600 and
        // height 450. Without a view the scale stays 1.
        if (eng::GLView* view = eng::Director::getInstance()->getOpenGLView())
            scale = std::max(view->getScaleX(), view->getScaleY());
        const eng::Point p = frame->getRealPos();
        m_webX = static_cast<int>(p.x * scale);
        m_webY = static_cast<int>((p.y + 100.f) * scale);
        m_webW = static_cast<int>(static_cast<float>(frame->getWidth()) * scale);
        m_webH = static_cast<int>(static_cast<float>(frame->getHeight()) * scale);
    }
    const bool on91 = Session::get().platformId() == kPlatform91;
    struct Button91 {
        const char* name;
        UIEventFun fn;
    };
    const Button91 buttons[] = {{"Button13", &onBtn_91BBS_Click},
                                {"Button12", &onBtn_91Center_Click},
                                {"Button11", &onBtn_91UserFeedBack_Click}};
    for (const Button91& b : buttons) {
        UI* w = page->findUI(b.name);
        if (!w) continue;
        w->setVisible(false);
        w->setVisible(on91);
        w->setEvent(TEventType_TouchEnded, b.fn, nullptr);
    }
    panelroot::bindTouch(page, "CustomerServiceCenter", &onBtn_CustomerServiceCenter_Click);
}

std::string CWelfareUI::noticeAddress() const {
    std::string base = GlobalSetup::instance()->GetNoticeBaseURL();
    // A configured base wins; the platform decides only when none is set. Operation platform 3 and
    // server 12 give a page named 3_12.html under that base.
    if (base.empty()) {
        const int platform = Session::get().platformId();
        const bool taiwan = platform == PLATFORM_HARL_TW || platform == PLATFORM_HARL_TW2;
        base = taiwan ? kNoticeBaseTaiwan : kNoticeBaseDefault;
    }
    return SafeFormat("%s/%d_%d.html", base, Session::get().operationPlatformId(),
                      int{Session::get().gameServerId()});
}

void CWelfareUI::update(float dt) {
    // The time runs only while the notice page is current and the root visible, so a hidden centre
    // does not use it up.
    if (m_nCurPage != WelfarePage_Notice || !m_pRoot || !m_pRoot->isVisible()) return;
    if (m_fNoticeTime > 0.f) m_fNoticeTime -= dt;
    // A frame may overshoot: 0.02 left and a step of 0.03 give -0.01, which is reset to 0 before
    // closing.
    if (m_fNoticeTime <= 0.f) {
        m_fNoticeTime = 0.f;
        close();
    }
}

void CWelfareUI::onClick(UI* widget, void* data) {
    if (!widget) return;
    const int tag = widget->getTag();
    if (tag < 101 || tag > 107) return;
    if (tag == 106)
        onBtnCloseClick(widget, data);
    else
        onBtnTabClick(widget, data);
}

void CWelfareUI::onBtnCloseClick(UI*, void*) {
    CTodayPanicBuying::instance()->RandomOpenUI(4);
    instance()->close();
}

void CWelfareUI::onBtnTabClick(UI* widget, void*) {
    if (!widget) return;
    const int page = pageOfTag(widget->getTag());
    CWelfareUI* ui = instance();
    // Tapping the current tab does nothing; otherwise it would refill the notice time and reopen
    // the web view.
    if (!validPage(page) || page == ui->m_nCurPage) return;
    ui->setPage(page);
    if (!ui->m_bOpen) ui->showRoot();
}

void Interface91SDK_EnterPlatform(int kind) {
    // Kinds other than 7 and 0 leave the method null and make no Java call. The signature "()V"
    // means no arguments and no result.
    const char* method = kind == 7 ? "showBBS" : kind == 0 ? "showSocial" : nullptr;
    if (method) javacall::callVoid(JAVA_SITE, javacall::kThirdPart91Class, method, "()V");
}

void Interface91SDK_userFeedback() {
    javacall::callVoid(JAVA_SITE, javacall::kThirdPart91Class, "feedback", "()V");
}

void onBtn_91BBS_Click(UI*, void*) {
    Interface91SDK_EnterPlatform(7);
}

// Shows the notice tip and does not enter the platform, unlike the BBS and feedback buttons, which
// call into Java.
void onBtn_91Center_Click(UI*, void*) {
    tip(kNoticeTip);
}

void onBtn_91UserFeedBack_Click(UI*, void*) {
    Interface91SDK_userFeedback();
}

void onBtn_CustomerServiceCenter_Click(UI*, void*) {
    tip(kNoticeTip);
}

void gKeFuZhongXinAdvice(UI*, void*) {
    tip(kNoticeTip);
}
