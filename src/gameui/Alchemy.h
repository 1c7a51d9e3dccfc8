#pragma once
// The alchemy panel: page 0 the hero's cauldron (level as grade and star, attributes, bless
// bar, level-up material), page 1 the medicines in effect with their limits and summed
// attributes. The server owns the cauldron and the medicines; the panel asks and redraws.

#include <cstdint>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
class UIText;
enum enMSG : int;

enum AlchemyPage {
    AlchemyPage_Ding = 0,
    AlchemyPage_Medicine = 1,
};

struct AlchemyDrug {
    int32_t medicineId = 0;
    int32_t usedCount = 0;
};

class CAlchemy : public panelroot::Life<CAlchemy> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kRows = 15;

    // Adds its main-menu buttons (the world's life table runs this once).

    static void addMenuButtons();
    virtual ~CAlchemy() = default;

    virtual int64_t getMedicineDingId() const { return m_dingId; }
    virtual void setMedicineDingId(int64_t id) { m_dingId = id; }
    virtual int getDingLevel() const { return m_level; }
    virtual void setDingLevel(int level) { m_level = level; }
    virtual int getBlessValue() const { return m_bless; }
    virtual void setBlessValue(int bless) { m_bless = bless; }
    virtual float getsetdt() const { return m_elapsed; }
    virtual void setsetdt(float t) { m_elapsed = t; }

    void init();
    void ShowMainUI(bool show);
    void SwitchshowMainUI(AlchemyPage page);
    void UpdateDingPicture(int level);
    void UpdateStarAndAbityInfo(int level);
    void UpdateBelssSlot(int level, float bless);
    void SetMedicineUseVec(const pk::GS2U_DrugOverInfo* msg);
    void UpdateMedicineUseState();
    void UpdateMedicineAbiUI();
    void UpdateOneMedicineUseInfo(const pk::DrugInfo* msg);
    void PlayAnim();
    void Update(float dt);
    void UnInit();

    bool isInitialised() const { return m_initialised; }
    UI* getRoot() const { return m_root; }
    UI* getDingPage() const { return m_dingPage; }
    UI* getMedicinePage() const { return m_medicinePage; }
    UI* getEffectNode() const { return m_effect; }
    float getEffectDuration() const { return m_effectDuration; }
    UI* getCountText(int row) const { return row >= 0 && row < kRows ? m_counts[row] : nullptr; }
    UI* getLimitText(int row) const { return row >= 0 && row < kRows ? m_limits[row] : nullptr; }
    UI* getTotalText(int row) const { return row >= 0 && row < kRows ? m_totals[row] : nullptr; }
    const std::vector<AlchemyDrug>& getMedicineUse() const { return m_uses; }

private:
    CAlchemy() = default;

    int64_t m_dingId = 0;
    int32_t m_level = 0;
    int32_t m_bless = 0;
    float m_elapsed = 0.f;

    UI* m_root = nullptr;
    UI* m_dingPage = nullptr;
    UI* m_current = nullptr;
    UI* m_next = nullptr;
    UI* m_material = nullptr;
    UI* m_btnGrow = nullptr;
    UI* m_btnGrowAuto = nullptr;
    UI* m_effect = nullptr;
    float m_effectDuration = 0.f;
    float m_secondTime = 0.f;
    UI* m_medicinePage = nullptr;
    UI* m_counts[kRows] = {};
    UI* m_limits[kRows] = {};
    UI* m_totals[kRows] = {};
    std::vector<AlchemyDrug> m_uses;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CAlchemy::Update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&CAlchemy::UnInit>;
};

void setAbiText(UI* ui, int value);
// Writes the number in effect and the limit of a medicine; 1 when both were written, else 0.
int setMedicineUseText(UIText* count, UIText* limit, int number, int medicineId, float factor);
// The standard 65 x 65 "item" child of an item cell (created once).
UI* CreateAlchemyIconChild(UI* cell);
// Tooltip of the item id held in the widget's user value.
void OnAlchemyItemTip(UI* ui, void* data);

void OnBtnToSwicth(UI* ui, void* data);
void OnBtnToLevelUpMedicineDing(UI* ui, void* data);
void OnBtnToCloseAlchemyUI(UI* ui, void* data);
void OnBtnToShowCreateMedicineUI(UI* ui, void* data);
void OnBtntoOpenAlchemyHelp(UI* ui, void* data);
void OnBtnToCloseAlchemyHelp(UI* ui, void* data);
void MsgLevelUpMedicineDing(enMSG answer, void* data1, void* data2);
