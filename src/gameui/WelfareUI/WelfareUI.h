#pragma once
// The welfare centre: one tabbed window hosting the notice, the sign-in calendar, the recharge
// gift pages and the experience recovery.

#include <functional>
#include <string>

#include "UI/UI/PanelLife.h"

class UI;

enum WelfarePage {
    WelfarePage_Notice = 0,
    WelfarePage_Sign = 2,
    WelfarePage_RechargeGift = 3,
    WelfarePage_RechargeGiftPer = 4,
    WelfarePage_ExpPool = 5,
};

// Built while its root is up. Made with `new` and never destroyed.
class CWelfareUI : public panelroot::Life<CWelfareUI, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kPageCount = 6;
    static constexpr float kNoticeSeconds = 60.f;
    // The edition defaults of the notice address when the global constants leave it empty.
    static constexpr const char* kNoticeBaseDefault = "http://notice.tolvane.example";
    static constexpr const char* kNoticeBaseTaiwan = "http://notice-tw.tolvane.example";

    void init();
    void unInit();
    void open(int page);
    void close();
    void setPage(int page);
    void initPage(int page);
    void updateTabStatus(int page);
    void refreshGameNotice();
    void update(float dt);

    bool isOpen() const { return m_bOpen; }
    int currentPage() const { return m_nCurPage; }
    UI* root() const { return m_pRoot; }
    UI* pageWidget(int page) const { return page >= 0 && page < kPageCount ? m_pPages[page] : nullptr; }
    float noticeCountDown() const { return m_fNoticeTime; }
    // The notice page's address for the current platform and server.
    std::string noticeAddress() const;
    void webRect(int& x, int& y, int& w, int& h) const { x = m_webX, y = m_webY, w = m_webW, h = m_webH; }

    static void onClick(UI* widget, void* data);
    static void onBtnCloseClick(UI* widget, void* data);
    static void onBtnTabClick(UI* widget, void* data);

private:
    CWelfareUI() = default;
    // The first build of the run starts from a cleared centre and pages; every build loads the
    // root when it is not up.
    void build();
    static constexpr auto kBuildStep = &CWelfareUI::build;
    void showRoot();

    bool m_bConstructed = false;
    // The root's layout could not be loaded: no new try until the release.
    bool m_failed = false;

    UI* m_pRoot = nullptr;
    UI* m_pPages[kPageCount] = {};
    UI* m_pTabs[kPageCount] = {};
    int m_nCurPage = 0;
    bool m_bOpen = false;
    float m_fNoticeTime = 0.f;
    int m_nRequestPage = 0;
    int m_webX = 0, m_webY = 0, m_webW = 0, m_webH = 0;
    bool m_bLoliHeld = false;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CWelfareUI::update>;
    using LeaveStep = panelroot::Step<&CWelfareUI::unInit, panelroot::When::Always>;
};

// The 91 platform's own screens (static Java methods without arguments): kind 7 the
// community, kind 0 the social screen, other kinds nothing.
void Interface91SDK_EnterPlatform(int kind);
void Interface91SDK_userFeedback();

void onBtn_91BBS_Click(UI* widget, void* data);
void onBtn_91Center_Click(UI* widget, void* data);
void onBtn_91UserFeedBack_Click(UI* widget, void* data);
void onBtn_CustomerServiceCenter_Click(UI* widget, void* data);
void gKeFuZhongXinAdvice(UI* widget, void* data);
