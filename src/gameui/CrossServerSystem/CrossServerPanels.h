#pragma once
// The cross-server battlefield's small panels: the ranking list (dan-grade or top form), the
// in-map score and teammates, the kill-streak banner and the result screen. Each is built on
// first access and rebuilt after unInit (the in-game teardown).
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
class UIDataGroup;
class UIScrollView;

namespace pk {
struct crossPlayerInfo;
struct GS2U_Cross10SanRank;
struct GS2U_CrossWarPointInfo;
struct GS2U_CrossTeamMemberInfo;
struct GS2U_CrossCoutiKill;
struct GS2U_CrossWarInfo;
}  // namespace pk

// "Icon/PlayerIcon/ph%d.png" with camp x 2 + sex + 1.
std::string crossHeadPicture(int camp, int sex);

class CCrossServerRankItem {
public:
    // Builds the row from the layout read once by the list.
    bool init(UIDataGroup& layout);
    void setData(int index, const pk::crossPlayerInfo* info);
    UI* getRoot() const { return m_root; }
    int height() const { return m_height; }

private:
    UI* m_root = nullptr;
    UI* m_name = nullptr;
    UI* m_level = nullptr;
    UI* m_server = nullptr;
    UI* m_points = nullptr;
    UI* m_rank = nullptr;
    int m_height = 0;
};

class CCrossServerRankUI : public panelroot::Life<CCrossServerRankUI> {
public:
    ~CCrossServerRankUI();
    // kind 0: the top ranking, otherwise the dan-grade ranking.
    void show(bool visible, int kind);
    bool isShow() const;
    void updateRankInfo(pk::GS2U_Cross10SanRank* msg);
    void unInit();
    UI* getRoot() const { return m_root; }
    size_t rowCount() const { return m_shown; }
    const std::vector<CCrossServerRankItem*>& rows() const { return m_rows; }

private:
    CCrossServerRankUI() = default;
    friend struct panelroot::LifeAccess;
    void init();
    UI* m_root = nullptr;
    UIScrollView* m_list = nullptr;
    UIDataGroup* m_rowLayout = nullptr;
    // Rows are kept and refilled; only the shown ones are in the list view.
    std::vector<CCrossServerRankItem*> m_rows;
    size_t m_shown = 0;
};

class CCrossServerScore : public panelroot::Life<CCrossServerScore> {
public:
    void show(bool show);
    void updateScore(pk::GS2U_CrossWarPointInfo* msg);
    void update(float dt);
    float timeLeft() const { return m_time; }
    void unInit();
    UI* getRoot() const { return m_root; }

private:
    CCrossServerScore() = default;
    friend struct panelroot::LifeAccess;
    void init();
    UI* m_root = nullptr;
    UI* m_timeText = nullptr;
    float m_time = 0.f;
    int m_shownSeconds = -1;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CCrossServerScore::update>;
};

class CCrossServerTeam : public panelroot::Life<CCrossServerTeam> {
public:
    void show(bool show);
    void updateTeamInfo(pk::GS2U_CrossTeamMemberInfo* msg);
    void unInit();
    UI* getRoot() const { return m_root; }

private:
    CCrossServerTeam() = default;
    friend struct panelroot::LifeAccess;
    void init();
    UI* m_root = nullptr;
};

class CCrossServerKill : public panelroot::Life<CCrossServerKill> {
public:
    static constexpr float kBannerSeconds = 3.f;
    void show(bool show);
    void updateKill(pk::GS2U_CrossCoutiKill* msg);
    void update(float dt);
    float timeLeft() const { return m_time; }
    void unInit();
    UI* getRoot() const { return m_root; }

private:
    CCrossServerKill() = default;
    friend struct panelroot::LifeAccess;
    void init();
    UI* m_root = nullptr;
    float m_time = 0.f;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CCrossServerKill::update>;
};

class CCrossServerResult : public panelroot::Life<CCrossServerResult> {
public:
    static constexpr float kLeaveSeconds = 10.f;
    void show(bool show);
    void updateResult(pk::GS2U_CrossWarInfo* msg);
    void update(float dt);
    float countdown() const { return m_time; }
    void unInit();
    UI* getRoot() const { return m_root; }

private:
    CCrossServerResult() = default;
    friend struct panelroot::LifeAccess;
    void init();
    UI* m_root = nullptr;
    float m_time = 0.f;
    int m_shownSeconds = -1;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CCrossServerResult::update>;
};

// The click callbacks, also reached by tests through the widgets.
void onCloseCrossServerRank(UI* widget, void* data);
void onExitCrossServer(UI* widget, void* data);
