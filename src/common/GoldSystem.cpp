/*
 * One shared object sends the treasure bowl's two requests; neither message has a field set first.
 */
#include "common/GoldSystem.h"

#include "protocol/player.h"

GoldSystem* GoldSystem::Instance() {
    static GoldSystem system;
    return &system;
}

void GoldSystem::questGiveGoldCheck() {
    pk::U2GS_QequestGiveGoldCheck ask;
    ask.Send();
}

void GoldSystem::startGiveGold() {
    pk::U2GS_StartGiveGold ask;
    ask.Send();
}
