#pragma once
// The ladder fight history: the server's record of the player's ladder events as numbered
// lines of text.
#include <string>

#include "UI/UI/PanelLife.h"
#include "protocol/toplist.h"

class UI;
class UIScrollView;

class RankHistoryUI : public panelroot::Life<RankHistoryUI> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void ShowRankHistoryUI(bool show, const pk::GS2U_LaddersHistoryResult* msg);
    void UpdateUI(const pk::GS2U_LaddersHistoryResult* msg);
    void UnInit();
    // One record's line, n counting from 1.
    static std::string lineOf(const pk::LaddersHistory& record, int n);
    UI* root() const { return m_root; }
    UIScrollView* list() const { return m_list; }
    const std::string& text() const { return m_text; }

private:
    RankHistoryUI() = default;
    UI* m_root = nullptr;
    UIScrollView* m_list = nullptr;
    std::string m_text;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&RankHistoryUI::UnInit>;
};
