#pragma once
// The first page of the skill window: the hero's skills of its camp as three chains of slots
// (the basic-attack combo, the active skills, the passive skills), the selection frame, the
// cost of raising the selected skill and the one-key study. Also holds the handlers of the
// server's study results. Built on first use and again after UnInit.

#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
class CPlayerSkillSlot;
struct SkillInfo;

// The page's order of rows: true when a needs a lower hero level than b.
bool gSortSkillList(const SkillInfo* a, const SkillInfo* b);

class CPlayerSkill
    : public panelroot::Life<CPlayerSkill, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    // One node of a chain; deleting it deletes its slot.
    struct PlayerSkill {
        CPlayerSkillSlot* slot = nullptr;
        PlayerSkill* next = nullptr;
        UI* arrow = nullptr;  // not owned; null for a chain's first node and passive nodes
        ~PlayerSkill();
    };

    // The page widget inside the skill window, found through the UI manager (null when missing).
    static UI* findPage();

    bool IsOpen() const;
    void Init();
    void UnInit();
    void ShowPlayerMain(bool show);
    void UpdateSkill();
    void SelectSkillByGroupId(int group);
    void SelectSkillBySkillId(int id);
    void UpdateSoloSkill(int id);
    void UpdateSoloSkill(const SkillInfo* row);
    void UpdateConsume(const SkillInfo* row);
    void ClearText();
    void GetSkillList(std::vector<const SkillInfo*>& out) const;
    void UpdateAnimation();
    void SendToOneKeyStudy();
    // Called by the level prompt; the page has nothing to do there.
    void ActivePlayerSkill(int, bool) {}

    static void PlayerSkillBtnFun(UI* button, void* data);

    bool isInit() const { return m_initialised; }
    int getSelectedId() const { return m_iSelectedId; }
    UI* getPage() const { return m_pPage; }
    UI* getChoice() const { return m_pChoice; }
    const PlayerSkill* getComboChain() const { return m_pCombo; }
    const PlayerSkill* getActiveChain() const { return m_pActive; }
    const PlayerSkill* getPassiveChain() const { return m_pPassive; }

private:
    // instance() runs Init on every call while the page is not built, but not inside one under
    // way: the skill window builds this page from its own Init, and a nested access must not
    // build a second page.
    void build();
    static constexpr auto kBuildStep = &CPlayerSkill::build;

    CPlayerSkill() = default;

    void UpdatePlayerSkillList(const PlayerSkill* chain);
    void UpdateSoloSkillList(const PlayerSkill* chain, const SkillInfo* row);
    void DeletePlayerSkillList(const PlayerSkill* chain);
    // Walks a chain and returns the node it stopped on (the last one when none matched).
    PlayerSkill* SelectSkillByGroupId(PlayerSkill* chain, int group);
    PlayerSkill* SelectSkillBySkillId(PlayerSkill* chain, int id);
    PlayerSkill* chainOf(const SkillInfo* row) const;
    void placeChoice(UI* button, bool combo, bool integerHalves);
    void append(PlayerSkill*& head, const SkillInfo* row, const char* arrowFormat);

    PlayerSkill* m_pCombo = nullptr;
    PlayerSkill* m_pActive = nullptr;
    PlayerSkill* m_pPassive = nullptr;
    UI* m_pPage = nullptr;
    UI* m_pNextLevel = nullptr;  // "Need0"
    UI* m_pExpCost = nullptr;    // "Need10"
    UI* m_pMoneyCost = nullptr;  // "Need2"
    UI* m_pItemIcon = nullptr;   // "Need3"
    UI* m_pItemCount = nullptr;  // "null1"
    UI* m_pChoice = nullptr;     // "skillchoice1"
    int m_iSelectedId = 0;
};
