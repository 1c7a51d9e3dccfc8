#pragma once
// The tooltip of one skill row ("Tips_skill.ui"), beside the widget that was tapped: name,
// icon, level, kind, required level, combat values, the level note, up to three feature rows
// of the skill's group (locked ones greyed with their unlock level) and the study button,
// which asks to learn or raise the shown skill. Built on first use and again after UnInit.

#include <string>

#include "UI/UI/PanelLife.h"
#include "common/PromptCfg.h"

class UI;
struct BuffData;
struct SkillInfo;

// A label's text with its rich-text alignment (a plain widget only takes the text).
void gSetAlignedText(UI* label, const std::string& text, int align);
// The text scale of a rich-text label (1.2 times the factor); other widgets are left alone.
void gScaleText(UI* label, float factor);
// The combat values of a row, one rich-text line each (each after a line feed), coloured green
// when learned.
std::string gSkillValueLines(const SkillInfo* row, bool learned);
// The study or upgrade request for a skill of the hero or of a companion.
void gSendSkillStudy(int id);

class CPlayerSkillTip
    : public panelroot::Life<CPlayerSkillTip, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    // Forgets the layout; builds nothing.
    static void UnInit();
    // Hides the tip if it was ever built; builds nothing.
    static void Close();
    void ShowSkillTips(UI* anchor, const SkillInfo* row);
    void ShowSkillTips(UI* anchor, int id);
    void ShowTips(bool show);
    void HideBtn(bool show);
    // Only an open tip is redrawn.
    void UpdateInfo(const SkillInfo* row);
    void UpdateDescribe(const SkillInfo* row);
    void SendToStudy(int id) { gSendSkillStudy(id); }
    void OpenPlayerShortcuts(int id);

    // The displayed row for entry `number` (1 to 3) of a group's feature list. Its level is -2
    // or -1 when the row is not shown, 0 when it is shown locked.
    static SkillTipsData GetSkillTipData(SkillTipsData entry, int group, int number);
    static float GetBuffData(const BuffData* buff, int type);

    static void PlayerSkillTipBtnFun(UI* button, void* data);

    bool isInit() const { return m_initialised; }
    UI* getRoot() const { return m_pRoot; }

private:
    CPlayerSkillTip() = default;
    void updateFeatures(const SkillInfo* row);
    void placeBeside(UI* anchor, bool widerLeft);

    struct FeatureRow {
        UI* title = nullptr;
        UI* description = nullptr;
        UI* icon = nullptr;
    };

    UI* m_pRoot = nullptr;
    FeatureRow m_rows[3];
    UI* m_pBack = nullptr;       // "panel_equiptips1"
    UI* m_pLevel = nullptr;      // "null3"
    UI* m_pNeedLevel = nullptr;  // "null16"
    UI* m_pKind = nullptr;       // "null15"
    UI* m_pIcon = nullptr;       // "null1"
    UI* m_pNote = nullptr;       // "null14"
    UI* m_pValues = nullptr;     // "null10"
public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CPlayerSkillTip::UnInit>;
};
