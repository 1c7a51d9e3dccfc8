#include "gameui/CompoundUI.h"

CompoundUI* CompoundUI::Instance() {
    static CompoundUI window;
    return &window;
}

void CompoundUI::initCompoundUI() {}
void CompoundUI::Open(bool) {}
void CompoundUI::updateItemByLockStatus(int) {}
void CompoundUI::updateCompoundLevelAndExpInfo() {}
void CompoundUI::playEffect() {}
void CompoundUI::release() {}
