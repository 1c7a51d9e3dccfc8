#pragma once
// The character panel's title tip ("Chehao.ui"): the name of a master title and the bonuses it
// gives, shown beside the badge that was touched. Built on first use and again after UnInit.

#include <string>
#include <utility>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
struct TitleData;

class CMasterTilTleTip
    : public panelroot::Life<CMasterTilTleTip, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    // Forgets everything, the initialised flag included (the in-game state's teardown). Loads
    // nothing itself.
    static void UnInit();
    // Shows the tip of a title beside the anchor (the window's centre without one), or hides it.
    void Show(UI* anchor, bool show, int titleId);

    // The name and bonus lines of the title shown.
    void UpdateMasterUI();
    void LoadTiTleTipsLsit();
    void LoadTiTleTipsSoloList(UI* list, const std::string& label, const std::string& value);
    void ClearTiTleTipsList();

    // The bonus lines of a title row: (label, value) in table order, zero values left out.
    static std::vector<std::pair<std::string, std::string>> bonusLines(const TitleData& row);

    bool isInit() const { return m_initialised; }
    int getTitleId() const { return m_iTitleId; }

private:
    CMasterTilTleTip() = default;

    UI* m_pRoot = nullptr;
    UI* m_pName = nullptr;  // "null1"
    UI* m_pList = nullptr;  // "null2"
    int m_iTitleId = 0;
    int m_lines = 0;  // bonus lines shown
public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CMasterTilTleTip::UnInit>;
};

// The tip's close button.
void gCloseMasterTiTleUI(UI* button, void* data);
