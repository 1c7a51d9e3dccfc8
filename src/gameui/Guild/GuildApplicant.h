#pragma once
// The applicant dialog ("Guild_ApplyList.ui"): up to 100 players who applied to the hero's
// guild, one "Guild_SingleApply.ui" row each (name, level, fight power, class), in the order
// the server sent them. An officer accepts or refuses the selected applicant or all of them,
// and opens the approval settings. The rows are made on first use and kept; the selection is
// the applicant's full 64-bit player id. Main thread only.

#include <cstdint>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
class UIScrollView;

class CGuildApplicantUI : public panelroot::Life<CGuildApplicantUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "Guild_ApplyList.ui";
    static constexpr const char* kRowLayout = "Guild_SingleApply.ui";
    static constexpr int kMaxRows = 100;
    static constexpr int kRowStep = 70;

    // The member page's applicant button and the applicant reminder: builds the dialog,
    // asks for the applicants and opens it.
    void open();
    // Builds the dialog on first use (or opens it) and draws the applicants already known.
    void build();
    // Opening asks for the guild data and clears the selection; closing redraws the window.
    void show(bool open);
    // Draws the rows from the guild model (the applicant handlers call this too).
    void update();

    int64_t getSelectedApplyID() const { return m_selected; }
    void setSelectedApplyID(int64_t id) { m_selected = id; }
    // The loaded dialog, or null.
    static UI* root();
    // The rows made so far (index = row), for the list's owner and tests.
    const std::vector<UI*>& rows() const { return m_rows; }
    // Forgets the rows (the UI layer goes with the in-game state).
    void unInit();

    static void selectApplyMember(UI* widget, void* data);
    static void onBtnAgree(UI* widget, void* data);
    static void onBtnDeny(UI* widget, void* data);
    static void onBtnAgreeAll(UI* widget, void* data);
    static void onBtnDenyAll(UI* widget, void* data);
    static void applyListUIClose(UI* widget, void* data);
    static void onBtnOpenSetUI(UI* widget, void* data);

private:
    UIScrollView* list() const;
    std::vector<UI*> m_rows;
    UIScrollView* m_rowsOwner = nullptr;
    int64_t m_selected = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CGuildApplicantUI::unInit, panelroot::When::Always>;
};
