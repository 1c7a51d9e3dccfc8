#pragma once
// The mount skill page of the mount window (page 3): the four mount skill groups of the mount
// skill table as cells, the learned skill of each group, the requirements still unmet, the
// mount's model, and the study request for the selected group's next level. The page is also
// the record of the mount skills the hero has learned, filled whether it is drawn or not.
#include <map>

#include "UI/UI/PanelLife.h"

class Animation;
class UI;

// Plays mount model `modelId` in `a` as the mount pages show it: animation 1 looped, scaled 1.2
// and raised by 100.
void playMountSprite(Animation* a, int modelId);

class CMountSkill : public panelroot::Life<CMountSkill> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void unInit();
    void Show(bool show);
    // Records the skill under its group and redraws; 0 (nothing kept) for an id the skill
    // table lacks, else the id.
    int setSkillData(int skillId);
    int getSkillIDByGroup(int group) const;
    int getSelectGroup() const { return m_selectGroup; }
    void selectGroup(int group);
    void updateSkillInfo();
    void updateAnimation();
    bool isInit() const { return m_initialised; }
    UI* getRoot() const { return m_pRoot; }
    // Hides the skill tooltip this page opened (the window closes or leaves the page).
    void hideTips();
    bool tipsShown() const { return m_tipsShown; }

    static void onSkillUp(UI* button, void* data);
    static void onSelectMountSkill(UI* cell, void* group);

private:
    // The skill a group shows: its learned level, or its first level.
    int shownSkill(int group) const;
    bool requirementMet(int playerLevel, int mountLevel) const;

    std::map<int, int> m_learned;  // skill group -> learned skill id (0 none)
    int m_selectGroup = 0;
    bool m_tipsShown = false;
    UI* m_pRoot = nullptr;  // "ZOR_MountList5.ui" inside the mount window; not owned
public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CMountSkill::unInit, panelroot::When::Always>;
};
