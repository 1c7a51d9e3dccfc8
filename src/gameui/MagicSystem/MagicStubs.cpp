/*
 * Supplies empty bodies for the config, window, tips and base-info classes, so that code using
 * them links and runs without tables or widgets. Lookups answer null, message handlers drop their
 * input, and the singletons still hand out valid objects. MagicConfig.cpp and MagicSystemUI.cpp
 * define many of the same functions, so a program can link either those or these, not both.
 */
#include "gameui/MagicSystem/MagicBaseInfoUI.h"
#include "gameui/MagicSystem/MagicConfig.h"
#include "gameui/MagicSystem/MagicSystemUI.h"
#include "gameui/MagicSystem/MagicTipsUI.h"
#include "protocol/player.h"

// Stand-in bodies; the magic-weapon window and its pages replace them.
CMagicWeaponConfig::CMagicWeaponConfig() = default;
CMagicWeaponConfig::~CMagicWeaponConfig() {
    for (CMagicWeaponData* r : m_rows) delete r;
}
CMagicWeaponConfig* CMagicWeaponConfig::instance() {
    static CMagicWeaponConfig s;
    return &s;
}
// Loads nothing, so getDatas stays empty and getMaxLevel stays 0.
void CMagicWeaponConfig::init() {}
CMagicWeaponData* CMagicWeaponConfig::getDataByLevel(int) const {
    return nullptr;
}
CMagicWeaponData* CMagicWeaponConfig::getDataByID(int) const {
    return nullptr;
}

// The settings object is created here because init is empty in this file; getRecastConfig thus
// gives zeros and not null.
CMagicCardConfig::CMagicCardConfig() : m_recast(new SRecastConfig) {}
CMagicCardConfig::~CMagicCardConfig() {
    for (CMagicCardData* r : m_rows) delete r;
    delete m_recast;
}
CMagicCardConfig* CMagicCardConfig::instance() {
    static CMagicCardConfig s;
    return &s;
}
void CMagicCardConfig::init() {}
CMagicCardData* CMagicCardConfig::getDataByID(int) const {
    return nullptr;
}
// Unlike the lookups, this does real work: it gives the same ascending order by position as the
// loaded config.
bool compare_position(CMagicCardData* a, CMagicCardData* b) {
    return a && b && a->position < b->position;
}
bool compare_position_page(CMagicCardData*, CMagicCardData*) {
    return false;
}

CMagicSystemUI::CMagicSystemUI() = default;
CMagicSystemUI::~CMagicSystemUI() = default;
CMagicSystemUI* CMagicSystemUI::instance() {
    static CMagicSystemUI s;
    return &s;
}
void CMagicSystemUI::init() {}
void CMagicSystemUI::unInit() {}
void CMagicSystemUI::open(int) {}
void CMagicSystemUI::close() {}
void CMagicSystemUI::setPage(int) {}
// The message is ignored, so no card is ever entered in m_cards from here.
void CMagicSystemUI::onRecv_MagicInfo(pk::GS2U_TrumpDetail*) {}
void CMagicSystemUI::onRecv_TrumpNewExp(pk::GS2U_TrumpNewExp*) {}
void CMagicSystemUI::playerVariant_Trump_Exp_MaxChanged() {}
// With m_cards empty, every card counts as inactive and getProgress answers 0.
bool CMagicSystemUI::isActive(int cardId) const {
    auto it = m_cards.find(cardId);
    return it != m_cards.end() && it->second.active;
}
int CMagicSystemUI::getProgress(int cardId) const {
    auto it = m_cards.find(cardId);
    return it == m_cards.end() ? 0 : it->second.progress;
}
// Callers get null here for any name and must cope without a widget.
UI* getUIByName(const char*) {
    return nullptr;
}

CMagicTipsUI* CMagicTipsUI::instance() {
    static CMagicTipsUI s;
    return &s;
}
void CMagicTipsUI::init() {}
void CMagicTipsUI::unInit() {}
void CMagicTipsUI::open(SkillInfo*, SkillInfo*) {}
void CMagicTipsUI::open(CMagicCardData*, bool) {}
void CMagicTipsUI::close() {}

CMagicBaseInfoUI* CMagicBaseInfoUI::instance() {
    static CMagicBaseInfoUI s;
    return &s;
}
// Null means that there is no page widget to attach.
UI* CMagicBaseInfoUI::getUI() {
    return nullptr;
}
void CMagicBaseInfoUI::updateUI(float) {}
void CMagicBaseInfoUI::onClose() {}
void CMagicBaseInfoUI::uninit() {}
