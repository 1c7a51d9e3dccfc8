#pragma once
// The VIP window: the hero's VIP level, stars, recharge progress and buff countdown above three
// panels (the per-level welfare gifts, the privileges, the blue-diamond page) and 15 level tabs.
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;

enum VIPPanel {
    VIPPanel_Welfare = 0,
    VIPPanel_Privilege = 1,
    VIPPanel_BlueDiamond = 2,
};

class VIPZORUI : public panelroot::Life<VIPZORUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kLevels = 15;
    static constexpr int kGifts = 6;
    // The VIP value that stands for no VIP: shown as level 0, never claims a gift.
    static constexpr int kNoVip = 99;

    virtual ~VIPZORUI() = default;

    void init();
    void unInit();
    // Opens (or closes) the window on a panel for the hero's VIP level.
    void IsShowUI(bool show, int panel);
    void IsLookWelfaresBtnSlectedEffectShow(int panel);
    void IsShowWelfaresUI(bool show);
    // Marks level tab `index` (0 to 14); any other index marks none.
    void SetLevelCkeckBtnsShowEffectByTag(int index);
    // The header: level image, stars, progress bar and the hint to the next level.
    void SetPlayerVIPInfoOnToPUI();
    // Starts the VIP buff countdown from `seconds` remaining.
    void setBuffTime(int seconds);
    // Per-frame step of the in-game state.
    static void update(float dt);

    // The welfare panel of a level: six gifts, three pictures, the title.
    void UpdateWelfaresUI(int level);
    // The claim widgets of a level from the hero's VIP level and claimed bits.
    void SetBtnForReviceWlefaresByLevel(int level);
    // The privileges of a level and of the next one.
    void UpdateAddDesc(int level);

    virtual int getcurrenctPanel() const { return m_currenctPanel; }
    virtual void setcurrenctPanel(int v) { m_currenctPanel = v; }
    virtual int getcurrenctSmallPanel() const { return m_currenctSmallPanel; }
    virtual void setcurrenctSmallPanel(int v) { m_currenctSmallPanel = v; }
    virtual int getvipTime() const { return m_vipTime; }
    virtual void setvipTime(int v) { m_vipTime = v; }
    virtual long getstartTime() const { return m_startTime; }
    virtual void setstartTime(long v) { m_startTime = v; }
    virtual bool getupdateTimeTag() const { return m_updateTimeTag; }
    virtual void setupdateTimeTag(bool v) { m_updateTimeTag = v; }

    int getNowLookingWelfaresLevle() const { return m_nowLooking; }
    void SetNowLookingWelfaresLevle(int n) { m_nowLooking = n >= 0 && n <= kLevels ? n : 0; }

    UI* getRoot() const { return m_root; }
    bool isShown() const;
    const std::vector<std::string>& loadedImages() const { return m_loadedImages; }
    // The wall clock the countdown reads (seconds); tests replace it.
    using Clock = long (*)();
    static void setClock(Clock clock);

private:
    VIPZORUI() = default;
    void unloadImages();
    void tickBuff();
    UI* widget(const char* name) const;

    int m_currenctPanel = 0;
    int m_currenctSmallPanel = 0;
    int m_vipTime = 0;
    long m_startTime = 0;
    bool m_updateTimeTag = false;
    UI* m_root = nullptr;
    UI* m_blueDiamondPage = nullptr;
    UI* m_pageButton1 = nullptr;
    UI* m_pageButton2 = nullptr;
    UI* m_blueDiamondTab = nullptr;
    UI* m_levelTabs[kLevels] = {};
    UI* m_giftFrames[kGifts] = {};
    UI* m_titleCurrent = nullptr;
    UI* m_titleNext = nullptr;
    UI* m_arrow = nullptr;
    UI* m_lock1 = nullptr;
    UI* m_lock2 = nullptr;
    UI* m_claimButton = nullptr;
    UI* m_claimDisabledButton = nullptr;
    UI* m_claimedMark = nullptr;
    UI* m_notReachedMark = nullptr;
    UI* m_buffText = nullptr;
    int m_nowLooking = 1;
    std::vector<std::string> m_loadedImages;
    std::vector<int> m_levelTitleTexts;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&VIPZORUI::update>;
    using LeaveStep = panelroot::Step<&VIPZORUI::unInit, panelroot::When::Always>;
};

// Item-cell click shared by other panels: the cell's user data is an item id; opens the item or
// equipment tooltip beside the cell.
void OnBtnSlelectItem(UI* widget, void* data);
void OnBtnLookVIPWelfsres(UI* widget, void* data);
void OnBtnSelcetTag(UI* widget, void* data);
void OnBtnSendReciveItems(UI* widget, void* data);
void OnBtnCloseVIPUI(UI* widget, void* data);
void onLanZhuanGift(UI* widget, void* data);
void onLanZhuanXuFei(UI* widget, void* data);
void onLanZhuanOpen(UI* widget, void* data);
// A description whose lines are split by the two characters backslash and n, as green rich text.
void subString(std::string& src, std::string& out);
