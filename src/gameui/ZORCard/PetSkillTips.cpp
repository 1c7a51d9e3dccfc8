#include "gameui/ZORCard/PetSkillTips.h"

// Stubs until the module is built.
CPetSkillTips* CPetSkillTips::instance() {
    static CPetSkillTips s;
    return &s;
}
void CPetSkillTips::UnInit() {}
void CPetSkillTips::Show(bool) {}
void CPetSkillTips::Show(UI*, long long, int) {}
void CPetSkillTips::UpdateSkillInfo(int) {}
void ZORCardLevelData::ZORCardLevelDataSelect(UI*, void*) {}
