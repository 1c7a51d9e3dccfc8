#pragma once
// The ladder's top-ten window: the best of the ladder with rank, name, level and title; a tap
// on another player's row opens the chat's player menu for him.
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/toplist.h"

class UI;
class UIScrollView;
class UIAnimation;

class CPlayerRankUI : public panelroot::Life<CPlayerRankUI> {
    friend struct panelroot::LifeAccess;

public:
    class PlayerRankInfo {
    public:
        PlayerRankInfo(const pk::LaddersTopTen* record, UI* list);
        void Init(const pk::LaddersTopTen* record, UI* list);
        void SetPosition(float x, float y);
        void UnInit();
        long long playerId() const { return m_playerId; }
        UI* root() const { return m_root; }
        UI* lock() const { return m_lock; }

    private:
        friend class CPlayerRankUI;
        UI* m_lock = nullptr;
        long long m_playerId = 0;
        std::string m_name;
        signed char m_sex = 0, m_camp = 0, m_level = 0;
        UI* m_labels[4] = {};
        UI* m_root = nullptr;
        UIAnimation* m_title = nullptr;
    };

    // The rows go with the window at exit; their widgets stay with the UI tree.
    ~CPlayerRankUI();
    void init();
    void ShowPlayerRankUI(bool show);
    void ClosePlayerRankUI();
    void SendToFreShPanel();
    void LoadData(const pk::GS2U_LaddersTopTen* msg);
    void ShowData();
    void setSelcetState(long long playerId);
    void UnInit();
    UI* root() const { return m_root; }
    const std::vector<PlayerRankInfo*>& rows() const { return m_rows; }

private:
    CPlayerRankUI() = default;
    void clearRows();
    UI* m_root = nullptr;
    UIScrollView* m_list = nullptr;
    UI* m_close = nullptr;
    std::vector<PlayerRankInfo*> m_rows;
    std::vector<pk::LaddersTopTen> m_records;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CPlayerRankUI::UnInit>;
};

void gClosePlayerRankPanel(UI* widget, void* data);
void onSelectItem(UI* widget, void* record);
