#pragma once
// The wedding-ring window ("jiehun_jz.ui"): which of the three ring levels the hero wears, the
// ring's bless value out of 500 with its bar, the ring material in the bag, the spouse's card and
// the couple's figures; for an unmarried hero a cover whose button walks to the wedding NPC.
// Main thread only.

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
class UIAnimation;

// Built again once the UI manager holds another root under its file.
class CRingSyestemUI : public panelroot::Life<CRingSyestemUI, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    static constexpr int kRingItems[3] = {5132, 5133, 5134};
    static constexpr int kMaterialItem = 5129;
    static constexpr int kBlessMax = 500;
    static constexpr int kWeddingNpc = 59;
    static constexpr int kCoverWidgets = 7;

    // Builds the window whenever it is not built; a built one binds the crystal's cell if the
    // item table came after it.
    static CRingSyestemUI* Instance() {
        CRingSyestemUI* ui = instance();
        ui->bindMaterialCell();
        return ui;
    }
    // Forgets the widgets: the next Instance() builds the window again.
    static void UnInit() { object().unInit(); }

    void Init();
    void ShowRingUI(bool show);
    void SetRingInfo();
    void SetBlessValue(int value);
    void SetCompanionInfo(const pk::GS2U_CompanionInfo* info);
    void ClearUIInfo();
    void OnCreateAnim();

    bool isLoaded() const { return m_initialised; }
    UI* getRoot() const { return ringUI; }
    UI* getMaterialIcon() const { return materialIcon; }

private:
    CRingSyestemUI() = default;
    void bindMaterialCell();
    static constexpr auto kBuildStep = &CRingSyestemUI::Init;
    bool rootGone() const;
    void unInit();
    void forget();

    UI* ringUI = nullptr;
    UI* advanceButton = nullptr;
    UI* coupleMapButton = nullptr;
    UI* levelMarks[3] = {};
    UI* levelMarksOff[3] = {};
    UI* ringGrids[3] = {};
    UI* materialIcon = nullptr;
    UI* coverWidgets[kCoverWidgets] = {};
    UIAnimation* husbandAnim = nullptr;
    UIAnimation* wifeAnim = nullptr;
};

void OnBtnToSendAdvanceRing(UI* widget, void* data);
void OnBtnToSendEnterCoupleMap(UI* widget, void* data);
void OnBtnToOpenRingHelp(UI* widget, void* data);
void OnBtnToCloseHelpUI(UI* widget, void* data);
void OnBtnToWedingNPC(UI* widget, void* data);
