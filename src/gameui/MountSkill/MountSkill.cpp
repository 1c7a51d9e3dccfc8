#include "gameui/MountSkill/MountSkill.h"

// Stand-in bodies; the mount skill page replaces them.
CMountSkill* CMountSkill::instance() {
    static CMountSkill s;
    return &s;
}
void CMountSkill::init() {}
void CMountSkill::unInit() {}
void CMountSkill::Show(bool) {}
int CMountSkill::setSkillData(int) {
    return 0;
}
int CMountSkill::getSkillIDByGroup(int group) const {
    auto it = m_learned.find(group);
    return it == m_learned.end() ? 0 : it->second;
}
