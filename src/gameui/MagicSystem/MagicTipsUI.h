#pragma once
// The tips panel of a magic-weapon passive skill or of a magic card ("Artifact_Tips.ui").

#include "UI/UI/PanelLife.h"

struct SkillInfo;
struct CMagicCardData;
class UI;

class CMagicTipsUI : public panelroot::Life<CMagicTipsUI> {
    friend struct panelroot::LifeAccess;

public:
    enum Mode { Mode_Closed = 0, Mode_Skill = 1, Mode_Card = 2 };

    void init();
    void unInit();
    // Skill tips for a skill row and its next-level row (null without a next level).
    void open(const SkillInfo* skill, const SkillInfo* next);
    void open(SkillInfo* skill, SkillInfo* next) {
        open(static_cast<const SkillInfo*>(skill), static_cast<const SkillInfo*>(next));
    }
    // Card tips; `golden` shows the golden form whatever the card's progress.
    void open(CMagicCardData* card, bool golden);
    void close();
    static void onClick_close(UI* widget, void* data);
    void onBtnCloseClick(UI* widget, void* data);

    UI* getRoot() const { return m_root; }
    int getMode() const { return m_mode; }
    bool isOpen() const { return m_open; }

private:
    CMagicTipsUI() = default;
    // The common start of both forms.
    void begin(Mode mode);
    UI* m_root = nullptr;
    CMagicCardData* m_card = nullptr;
    const SkillInfo* m_skill = nullptr;
    const SkillInfo* m_next = nullptr;
    int m_mode = Mode_Closed;
    bool m_open = false;
};
