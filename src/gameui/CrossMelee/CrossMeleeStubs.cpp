/*
 * Gives each of the five panel classes a single shared object, built on the first call of its
 * accessor and kept until the program ends. The show, update and unInit bodies are empty, so
 * calling them changes nothing, whatever the order or the arguments.
 */
#include "gameui/CrossMelee/CrossMeleePanels.h"

CCrossMeleeScore* CCrossMeleeScore::Instace() {
    static CCrossMeleeScore panel;
    return &panel;
}
void CCrossMeleeScore::show(bool) {}
void CCrossMeleeScore::update(float) {}
void CCrossMeleeScore::unInit() {}

CCrossMeleeRank* CCrossMeleeRank::Instace() {
    static CCrossMeleeRank panel;
    return &panel;
}
void CCrossMeleeRank::show(bool) {}
void CCrossMeleeRank::unInit() {}

CCrossMeleeAward* CCrossMeleeAward::Instace() {
    static CCrossMeleeAward panel;
    return &panel;
}
void CCrossMeleeAward::show(bool) {}
void CCrossMeleeAward::unInit() {}

CMeleeAwardResult* CMeleeAwardResult::Instace() {
    static CMeleeAwardResult panel;
    return &panel;
}
void CMeleeAwardResult::show(bool) {}
void CMeleeAwardResult::update(float) {}
void CMeleeAwardResult::unInit() {}

CCrossBossTime* CCrossBossTime::instance() {
    static CCrossBossTime banner;
    return &banner;
}
void CCrossBossTime::show(bool) {}
void CCrossBossTime::update(float) {}
void CCrossBossTime::unInit() {}
