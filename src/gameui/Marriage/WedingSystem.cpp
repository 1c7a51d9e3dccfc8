#include "gameui/Marriage/WedingSystem.h"

WedingSystem* WedingSystem::instance() {
    static WedingSystem s_system;
    return &s_system;
}

bool WedingSystem::isInWedding() {
    return false;
}
void WedingSystem::update(float) {}
void WedingSystem::UniInit() {}
