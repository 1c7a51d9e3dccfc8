#pragma once
// The growth guide: the targets of six big tabs with the growth points they give, a seventh tab
// where growth points buy items, and the banner shown when a growth way is completed. Handlers
// of the growth-path replies (1124, 1126, 1415, 1416).

#include <deque>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
struct GrowUpItem;
struct GrowUpItemGroup;
struct GrowUpCovertItem;

using RewardResult = int8_t;

// One growth row ("chengjiu1.ui"); keeps its root alive until it is deleted.
class CGrowUpListUI {
public:
    CGrowUpListUI();
    ~CGrowUpListUI();
    CGrowUpListUI(const CGrowUpListUI&) = delete;
    CGrowUpListUI& operator=(const CGrowUpListUI&) = delete;
    void initUI();
    void setData(const GrowUpItem* target);
    UI* getRoot() const { return m_root; }

private:
    UI* m_root = nullptr;
    UI* m_name = nullptr;
    UI* m_description = nullptr;
    UI* m_points = nullptr;
};

// One exchange row ("chengjiu2.ui").
class CGrowUpConvertItem {
public:
    CGrowUpConvertItem();
    ~CGrowUpConvertItem();
    CGrowUpConvertItem(const CGrowUpConvertItem&) = delete;
    CGrowUpConvertItem& operator=(const CGrowUpConvertItem&) = delete;
    void InitUI();
    void setData(const GrowUpCovertItem* entry);
    UI* getRoot() const { return m_root; }

private:
    UI* m_root = nullptr;
    UI* m_claim = nullptr;
    UI* m_name = nullptr;
    UI* m_cost = nullptr;
};

class CGrowUpUI : public panelroot::Life<CGrowUpUI> {
    friend struct panelroot::LifeAccess;

public:
    virtual const std::string& getbackImage() const { return m_backImage; }
    virtual void setbackImage(const std::string& image) { m_backImage = image; }
    virtual bool getshowAnimTag() const { return m_showAnimTag; }
    virtual void setshowAnimTag(bool on) { m_showAnimTag = on; }
    virtual bool getIsAward() const { return m_isAward; }
    // Opens it on its exchange tab: the next exchange list selects that tab.
    virtual void setIsAward(bool award) { m_isAward = award; }
    virtual bool getisFirstTag() const { return m_isFirstTag; }
    virtual void setisFirstTag(bool on) { m_isFirstTag = on; }
    virtual ~CGrowUpUI();

    void init();
    // Asks the server for the growth-path states; the replies open and fill the window.
    void Open();
    void Close();
    void SpecifyBigTag(int tag);
    void ReceivedStateData(pk::GS2U_ReturnGrowUpWayData* msg);
    void ReceivedRewardData(int id, RewardResult result);
    void setShowGrowUpData(pk::GS2U_FinshGrowUpWay* msg);
    void setShowGrowUpUI();
    void UpdateAnim(float dt);
    void unInit();

    UI* getRoot() const { return m_root; }
    UI* getBanner() const { return m_banner; }
    int getCurrentTag() const { return m_currentTag; }
    int getBannerState() const { return m_bannerState; }
    bool isInitialised() const { return m_initialised; }
    const std::vector<CGrowUpListUI*>& rows() const { return m_rows; }
    const std::vector<CGrowUpConvertItem*>& exchangeRows() const { return m_exchangeRows; }
    size_t queuedBanners() const { return m_finishedQueue.size(); }

private:
    void UpdateActiveList(GrowUpItemGroup* group);
    void UpdateCovertItemList();
    void clearRows();
    void clearExchangeRows();
    UI* list();

    std::string m_backImage;
    bool m_showAnimTag = false;
    bool m_isAward = false;
    bool m_isFirstTag = false;
    int m_currentTag = 0;
    UI* m_root = nullptr;
    UI* m_tabMarks[7] = {};
    std::vector<CGrowUpListUI*> m_rows;
    std::vector<CGrowUpConvertItem*> m_exchangeRows;
    UI* m_banner = nullptr;
    float m_bannerTime = 0.f;
    int m_bannerState = 4;
    std::deque<int> m_finishedQueue;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CGrowUpUI::UpdateAnim>;
    using LeaveStep = panelroot::Step<&CGrowUpUI::unInit>;
};

namespace pk {
void OnGS2U_ReturnGrowPointAward(GS2U_ReturnGrowPointAward* msg);
void OnGS2U_ReturnGrowUpWayData(GS2U_ReturnGrowUpWayData* msg);
void OnU2GS_RequestGUWAwardResult(U2GS_RequestGUWAwardResult* msg);
void OnGS2U_FinshGrowUpWay(GS2U_FinshGrowUpWay* msg);
}  // namespace pk
