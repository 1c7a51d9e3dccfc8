#pragma once
// The pick-up choices of automatic play ("shiqu.ui"): five kinds of loot as toggles and the
// lowest equipment level and quality as two rows of four. It edits the settings record held by
// CGameHangUp, which sends it.

#include "UI/UI/PanelLife.h"

class UI;

class CGameHangUpPickUp : public panelroot::Life<CGameHangUpPickUp> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kFile = "shiqu.ui";
    // Kind bits in the order of the buttons "doy10", "doy11", "doy12", "doy20", "doy21".
    static constexpr int kKindBits[5] = {1, 2, 4, 8, 16};

    void ShowHangUpPickUp(bool show);
    void ShowHangUpPickUpInfo() { UpdatePanel(); }
    void UpdatePanel();
    void SetMedicine() { toggleKind(0); }
    void SetSkillBook() { toggleKind(1); }
    void SetItem() { toggleKind(2); }
    void SetOther() { toggleKind(3); }
    void SetEquip() { toggleKind(4); }
    void SetEquipLevel(int n);
    void SetEquipPinZhi(int n);
    void UnInit();
    UI* panel() const { return m_panel; }

private:
    CGameHangUpPickUp() = default;
    void Init();
    static constexpr auto kBuildStep = &CGameHangUpPickUp::Init;
    static constexpr auto kReleaseStep = &CGameHangUpPickUp::UnInit;
    void toggleKind(int kind);
    // Hides the row's four marks and shows mark n; false when mark n is missing.
    bool chooseInRow(char row, int n);
    UI* find(const char* name) const;

    UI* m_panel = nullptr;
};
