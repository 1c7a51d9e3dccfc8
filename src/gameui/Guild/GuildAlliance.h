#pragma once
// The alliance dialog ("jiemengTips.ui") opened from the guild list for the selected guild:
// to propose an alliance or to dissolve one. Only the guild's chairman may; the dialog is
// shared with the answer to another guild's proposal, and the pending kind tells its buttons
// which action they confirm. Main thread only.

#include <cstdint>

class UI;

enum EParnterContrlType : int {
    ParnterContrl_Add = 0,
    ParnterContrl_Del = 1,
    ParnterContrl_Notify = 2,
};

class CGuildAllianceUI {
public:
    static constexpr const char* kLayout = "jiemengTips.ui";

    static CGuildAllianceUI* instance();
    // The propose (kind 0) and dissolve (kind 1) buttons of the guild list, for the guild
    // selected there (0: none).
    void onDealParnter(EParnterContrlType kind, int64_t selectedGuild);
    EParnterContrlType getCurrentParnterContrlType() const { return m_kind; }
    void setCurrentParnterContrlType(EParnterContrlType kind) { m_kind = kind; }
    int64_t getSelectedGuild() const { return m_guild; }
    void hide();

    // Confirm: sends the pending proposal or dissolution for the selected guild.
    static void onBtnParnterOK(UI* widget, void* data);
    static void onBtnParnterNO(UI* widget, void* data);

private:
    EParnterContrlType m_kind = ParnterContrl_Add;
    int64_t m_guild = 0;
};
