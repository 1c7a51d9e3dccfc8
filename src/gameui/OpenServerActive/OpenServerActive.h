#pragma once
// The open-server events window (COpenServerActive): group buttons, a tree of small tabs per
// group and a list area with the rows of the selected small tab (rewards, purchases,
// exchanges, the level rush) or the recharge ranking page. The rows are read from
// COpenServerActiveCfg; opening asks the server for the rows' state and the reply shows it.

#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "common/OpenServerActiveCfg.h"
#include "protocol/player_fwd.h"

class UI;
class UITree;
class UIScrollView;
class CActiveItem;
class CExhangeItem;
class CBuyItem;
class CLevelItem;
class CRechargeItem;

// One small tab as the tree shows it.
struct smallTableInfo {
    int smallLabel = 0;
    std::string name;
    int pageKind = 0;
    std::string backImage;
    std::string themeImage;
};

class COpenServerActive : public panelroot::Life<COpenServerActive> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "KFHD_Main.ui";
    static constexpr const char* kTabLayout = "ListPanel.ui";
    static constexpr int kGroupButtons = 6;
    static constexpr int kRankingTab = 3;

    virtual ~COpenServerActive();

    void init();
    void uninit();

    void isShowMainUI(bool show);
    void openUI();
    void updatePanleByType(int group);
    void updateActiveList(int smallTab, int pageKind);
    void ActiveFileter(std::map<int, smallTableInfo>& tabs, const OpenServerActiveData* row);
    void setSelectTagUI(int itemId);
    void setTopThreeVec(const pk::GS2U_ReturnChongBangData* msg);
    void UpdateRechargeRank();
    void update(float dt);
    void realeseBackImage();
    void realeseMainImage();

    void AwardedActsListRelease();
    void ExchangeActsListRelease();
    void BuyActsListRelease();
    void LevelActsListRelease();
    void RechargeRankListRelease();

    virtual int getCurrectPanel() { return m_group; }
    virtual void setCurrectPanel(int v) { m_group = v; }
    virtual int getCurrectSmallPanel() { return m_smallTab; }
    virtual void setCurrectSmallPanel(int v) { m_smallTab = v; }
    virtual int getNowType() { return m_pageKind; }
    virtual void setNowType(int v) { m_pageKind = v; }
    virtual bool getselectTag() { return m_selectTag; }
    virtual void setselectTag(bool v) { m_selectTag = v; }
    virtual std::string getbackImage() { return m_backImage; }
    virtual void setbackImage(const std::string& v) { m_backImage = v; }
    virtual std::string getmainImage() { return m_mainImage; }
    virtual void setmainImage(const std::string& v) { m_mainImage = v; }
    virtual bool getisBeginUpdate() { return m_beginUpdate; }
    virtual void setisBeginUpdate(bool v) { m_beginUpdate = v; }
    virtual bool getisOnShow() { return m_onShow; }
    virtual void setisOnShow(bool v) { m_onShow = v; }

    bool isInitialised() const { return m_initialised; }
    UI* getRoot() const { return m_root; }
    UITree* getTree() const { return m_tree; }
    const OpenServerActiveData* currentFirstRow() const { return m_firstRow; }
    const std::vector<pk::ChongBangData>& topThree() const { return m_topThree; }
    size_t rowCount() const {
        return m_awarded.size() + m_exchanges.size() + m_buys.size() + m_levels.size() + m_ranking.size();
    }
    // The count-down label's text for a row's remaining seconds (empty below 1).
    static std::string remainingText(int seconds);

private:
    COpenServerActive();

    int m_group = 1;
    int m_smallTab = 1;
    int m_pageKind = 0;
    bool m_selectTag = false;
    std::string m_backImage;
    std::string m_mainImage;
    bool m_beginUpdate = false;
    bool m_onShow = false;
    UI* m_root = nullptr;
    UI* m_groupButtons[kGroupButtons] = {};
    UIScrollView* m_treeScroll = nullptr;
    UITree* m_tree = nullptr;
    std::vector<CActiveItem*> m_awarded;
    std::vector<CExhangeItem*> m_exchanges;
    std::vector<CBuyItem*> m_buys;
    std::vector<CLevelItem*> m_levels;
    std::vector<CRechargeItem*> m_ranking;
    std::vector<pk::ChongBangData> m_topThree;
    const OpenServerActiveData* m_firstRow = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&COpenServerActive::update>;
    using LeaveStep = panelroot::Step<&COpenServerActive::uninit>;
};

void OnBtnSwitchTable(UI* button, void* data);
void OnBtnSmallTagClick1(UI* tab, void* data);
void OnBtnCloseServerActiveUI(UI* button, void* data);

namespace pk {
void OnGS2U_OpenServiceActivites(GS2U_OpenServiceActivites* msg);
void OnGS2U_RechargeRankResult(GS2U_RechargeRankResult* msg);
void OnGS2U_ReturnKaiFuHuoDongData(GS2U_ReturnKaiFuHuoDongData* msg);
void OnGS2U_ReturnKFHDAward(GS2U_ReturnKFHDAward* msg);
void OnGS2U_ReturnChongBangData(GS2U_ReturnChongBangData* msg);
void OnGS2U_getRechargeRankAwardResult(GS2U_getRechargeRankAwardResult* msg);
}  // namespace pk
