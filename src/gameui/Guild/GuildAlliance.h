#pragma once
// The alliance dialog ("jiemengTips.ui") opened from the guild list for the selected guild:
// to propose an alliance or to dissolve one. Only the guild's chairman may; the dialog is
// shared with the answer to another guild's proposal, and the pending kind tells its buttons
// which action they confirm. Main thread only.

#include <cstdint>

#include "UI/UI/PanelLife.h"
#include "gameui/Guild/GuildUI.h"

class UI;

class CGuildAllianceUI : public panelroot::Life<CGuildAllianceUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "jiemengTips.ui";
    // The pending kind: propose, dissolve, or answer another guild's proposal.
    static constexpr int kAdd = ParnterContrl_Add;
    static constexpr int kDel = ParnterContrl_Del;
    static constexpr int kNotify = ParnterContrl_Notify;

    // The propose (kind 0) and dissolve (kind 1) buttons of the guild list, for the guild
    // selected there (0: none). False when refused (tip) or the dialog is missing.
    bool onDealParnter(int kind, int64_t selectedGuild);
    int getCurrentParnterContrlType() const { return m_kind; }
    void setCurrentParnterContrlType(int kind) { m_kind = kind; }
    int64_t getSelectedGuild() const { return m_guild; }
    void hide();

    // Confirm: sends the pending proposal or dissolution for the selected guild. Answers to
    // another guild's proposal are the guild window's (`CGuildUI::onBtnParnterOK`).
    static void onBtnParnterOK(UI* widget, void* data);
    static void onBtnParnterNO(UI* widget, void* data);

private:
    int m_kind = kAdd;
    int64_t m_guild = 0;
};
