/*
 * Reports that the hero is not escorting and ignores changes to that.
 */
#include "gameui/ConvoySystem/ConvoySystem.h"

ConvoySystem gConvoySystem;
ConvoySystem* ConvoySystem::Instance() {
    return &gConvoySystem;
}
bool ConvoySystem::getConvoyFlag() const {
    return false;
}
void ConvoySystem::setConvoyFlag(bool) {}
