#pragma once
// The become-stronger panel ("bianqiang.ui" with its overview page "bianqiang2.ui"): the hero's
// growth rows rated against the recommendation of its level, with jump buttons to the panels
// that raise them, the fight points by source, and six pages of growth guide rows. It also keeps
// the weak rows (below 100 %, weakest first) that the death dialog suggests.
#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
class UIScrollView;
class CGrowGuideItem;
namespace pk {
struct GS2U_PlayerDetailedPonit;
struct GS2U_UpdateOnePonit;
}  // namespace pk

// A growth row number: the jump button's tag, the weak-row type and the death dialog's picture.
enum GrowthRow {
    GrowthRow_Enhance = 0,
    GrowthRow_Quality = 1,
    GrowthRow_Mount = 2,
    GrowthRow_Skill = 3,
    GrowthRow_Companion = 4,  // 4 to 6
    GrowthRow_Meridian = 7,
    GrowthRow_VIP = 8,
    GrowthRow_Wing = 9,
};

struct DetailType {
    int type = 0;
    float value = 0.f;
    ~DetailType() {}
};

class StrengthGrowUp
    : public panelroot::Life<StrengthGrowUp, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kJumpButtons = 10;
    static constexpr int kTabs = 7;
    static constexpr int kValueTexts = 16;
    static constexpr int kDetailTypes = 19;

    void init();
    // The in-game state ends: the model, jump buttons, fight points and guide rows go. Builds
    // nothing itself.
    static void UnInit();
    void IsShowMainUI(bool show);
    // Recomputes the growth rows, the overall score and the weak rows; nothing without a hero
    // or without a recommendation for its level.
    void UpdateInfo();
    std::vector<DetailType> getDetalInfoVec() const { return m_detail; }
    void SetInfoDetail(float value, std::string barFormat, std::string textName);
    void SortDetaliData();
    void OnCreateHero();
    void SetFightCapacity();
    void selectPage(int page);

    // --- Fight points by source (StrengthGrowUpFight.cpp) ---
    void updateFightPointMap(const pk::GS2U_PlayerDetailedPonit* msg);
    void updateDetailFightPoint(const pk::GS2U_UpdateOnePonit* msg);
    void CaCulatePlayerFightPonit();
    void updatePlayerFightPointShow();
    void setTotalFightPointText();
    // The stored value of a detail type (a type never stored reads, and is stored as, 0).
    int fightPoint(int type) { return m_fightPoints[type]; }
    bool hasFightPoint(int type) const { return m_fightPoints.count(type) != 0; }
    // Fight points: end.

    bool isInit() const { return m_initialised; }
    UI* getRoot() const { return m_pRoot; }
    UI* getPage() const { return m_pPage; }
    UI* getJumpButton(int tag) const { return tag >= 0 && tag < kJumpButtons ? m_jump[tag] : nullptr; }
    UI* getHeroModel() const { return m_pModel; }
    UIScrollView* getGuideList() const { return m_pList; }
    int getCurPage() const { return m_curPage; }
    const std::vector<CGrowGuideItem*>& getGuideRows() const { return m_rows; }

private:
    StrengthGrowUp() = default;
    void clearGuideRows();
    // Finds the portrait's fight score and binds its area, once the portrait is loaded.
    void bindHead();
    void buildGuideRows(int label);

    UI* m_pRoot = nullptr;
    UI* m_pPage = nullptr;
    UI* m_jump[kJumpButtons] = {};
    UI* m_pModel = nullptr;
    UI* m_tabs[kTabs] = {};
    UIScrollView* m_pList = nullptr;
    int m_curPage = 0;
    std::vector<CGrowGuideItem*> m_rows;
    UI* m_values[kValueTexts + 1] = {};  // the overview's texts, then the portrait's "Battle_score"
    std::map<int, int> m_fightPoints;
    std::vector<DetailType> m_detail;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&StrengthGrowUp::UnInit>;
};

// Touch-began callbacks. The jump buttons (and the death dialog's suggestions) carry their row
// in the tag; the tabs their page in the user data.
void OnBtnOpenBattleUI(UI* widget, void* data);
void OnSelectBtnToStrength(UI* widget, void* data);
void OnCloseStrengthUI(UI* widget, void* data);
void onGrowUpTab(UI* widget, void* data);
