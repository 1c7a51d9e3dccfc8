#pragma once
// The guild's approval settings ("Guild_ApplyList1.ui"): no automatic approval, or automatic
// approval of applicants from level 20, 30, 40, 50 or 200. Loaded hidden when the game starts
// (on, from level 20), replaced by the server's record, and sent whenever it closes.

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;

class GuildSettingUI : public panelroot::Life<GuildSettingUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "Guild_ApplyList1.ui";
    static constexpr int kLevelKind = 1;
    static constexpr int kLevels[5] = {20, 30, 40, 50, 200};

    // Loads the window whenever it is not loaded.
    static GuildSettingUI* intstance() { return instance(); }
    GuildSettingUI() = default;
    ~GuildSettingUI();

    void Init();
    void UnInit();
    void ShowGuildSettingUI(bool show);
    void SendToSaveData();
    void SetData(const pk::GS2U_GuildApproveInfo* info);
    // Draws the marks from the settings.
    void UpdateInfo();
    // A choice: kind 1 a level button (value = its level), kind 0 the "off" button.
    void UpdateInfo(int kind, int value);

    bool isLoaded() const { return m_initialised; }
    UI* getRoot() const { return m_root; }
    const pk::U2GS_RequestChangeGuildApproveInfo& settings() const { return m_settings; }

    static void GuildSettingUIBtnFun(UI* widget, void* data);

private:
    static constexpr auto kBuildStep = &GuildSettingUI::Init;
    static constexpr auto kReleaseStep = &GuildSettingUI::UnInit;
    UI* m_root = nullptr;
    UI* m_offMark = nullptr;
    UI* m_levelMarks[5] = {};
    pk::U2GS_RequestChangeGuildApproveInfo m_settings;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&GuildSettingUI::UnInit, panelroot::When::BuildFirst>;
};
