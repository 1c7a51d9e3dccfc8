#pragma once
// One skill group on the hero's skill page: its icon, level, lock and the markers saying that
// it can be raised or broken through next. Shows the group's first row until the hero knows
// the group, then the hero's row of it.

#include <string>

class UI;
struct SkillInfo;
namespace eng {
class Texture2D;
}

// A skill icon drawn through the icon mask, from a loaded pack frame of that name or else the
// file; one reference for the caller, null when a picture is missing.
eng::Texture2D* gMaskedSkillIcon(const std::string& path);

// How a skill row is drawn on the skill page (for a group: its first row decides).
enum class SkillKind { None, Combo, Active, Passive };
SkillKind skillKindOf(const SkillInfo* row);

class CPlayerSkillSlot {
public:
    // Null for a null row; index is the slot's number in its chain, from 1.
    static CPlayerSkillSlot* create(const SkillInfo* row, int index);
    ~CPlayerSkillSlot() = default;

    void Init();
    void UpdataInfo();
    bool isCanTuPo() const;
    bool isCanShengji() const;
    const SkillInfo* GetSkillInfo() const { return m_pRow; }
    bool GetIsLearn() const { return m_bLearned; }
    UI* GetBtn() const { return m_pButton; }
    UI* GetIcon() const { return m_pIcon; }
    SkillKind GetKind() const { return m_eKind; }
    void SetIcon(const char* path);
    void ShowActiveAnim(bool show);
    void ShowTips();

    static void PlayerSkillSlotShowBtn(UI* button, void* data);
    // Hides the widgets of a place of the layout that no skill takes; false when the layout has
    // no such place.
    static bool HidePlace(UI* page, SkillKind kind, int index);

private:
    CPlayerSkillSlot(const SkillInfo* row, int index);
    void showLock();

    UI* m_pIcon = nullptr;
    UI* m_pTuPo = nullptr;
    UI* m_pShengJi = nullptr;
    UI* m_pLevel = nullptr;
    UI* m_pLevelFrame = nullptr;
    UI* m_pButton = nullptr;
    const SkillInfo* m_pRow = nullptr;
    bool m_bLearned = false;
    int m_iIndex = 0;
    SkillKind m_eKind = SkillKind::None;
};
