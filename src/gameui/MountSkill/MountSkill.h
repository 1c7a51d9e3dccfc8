#pragma once
// The mount skill page of the mount window (page 3): the mount skills learned per group.
#include <map>

class CMountSkill {
public:
    static CMountSkill* instance();
    void init();
    void unInit();
    void Show(bool show);
    int setSkillData(int skillId);
    int getSkillIDByGroup(int group) const;
    int getSelectGroup() const { return m_selectGroup; }

private:
    std::map<int, int> m_learned;  // skill group -> learned skill id (0 none)
    int m_selectGroup = 0;
    bool m_inited = false;
};
