#pragma once
// The appointment dialog ("Guild_GiveJob.ui"): the places of each rank taken against the
// limits of the guild's level, one button per rank, and a confirmation before the rank
// change goes to the server (which decides whether the hero may appoint). Main thread only.

#include <cstdint>
#include <string>

#include "UI/UI/PanelLife.h"

class UI;
enum enMSG : int;

class CGuildAppointUI : public panelroot::Life<CGuildAppointUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "Guild_GiveJob.ui";
    static constexpr int kChairmanMinLevel = 20;

    // Opens the dialog for a member (the member page checks that one is selected and that it
    // is not the hero).
    void open(int64_t memberId);
    // Builds the dialog on first use (or opens it) and refreshes the rank places.
    void giveJobUI();
    void show(bool open);
    void updateGiveJobUI();
    int64_t getSelectedMemberID() const { return m_member; }
    void setSelectedMemberID(int64_t id) { m_member = id; }
    int getClickedRank() const { return m_rank; }
    void setClickedRank(int rank) { m_rank = rank; }
    // The name of a rank in the confirmation: text 254 + rank, 2981 for rank 4.
    static std::string rankName(int rank);
    static UI* root();

    static void onBtnGiveJob(UI* widget, void* data);
    static void giveJobUIClose(UI* widget, void* data);
    static void confirmJobGive(enMSG answer, void* data1, void* data2);

private:
    int64_t m_member = 0;
    int m_rank = 0;
};
