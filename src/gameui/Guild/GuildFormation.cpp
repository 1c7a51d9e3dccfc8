// The guild formation page.
#include "gameui/Guild/GuildFormation.h"

#include <cstdint>
#include <string>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "common/GuildCfg.h"
#include "game/Actor/Hero.h"
#include "gameui/HelpDesc.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/LRCharacter/LRCharacter.h"
#include "protocol/guild.h"

namespace {

// Built at the first call and kept until the program exits, so the pointer from intstance() stays
// valid while the UI page inside it comes and goes.
CGuildBuff& page() {
    static CGuildBuff buff;
    return buff;
}

}  // namespace

CGuildBuff* CGuildBuff::intstance() {
    CGuildBuff& buff = page();
    // init() gives up while no page is set and leaves m_loaded false, so each later call tries
    // again until setUI() has supplied one.
    if (!buff.m_loaded) buff.init();
    return &buff;
}

void CGuildBuff::forgetPage() {
    page().unInit();
}

void CGuildBuff::init() {
    if (!m_ui) return;
    // The event data is the line number itself, 1 or 2, packed into a pointer. onGuildBuffUp casts
    // it back, and it must never be dereferenced.
    panelroot::bindTouch(m_ui, "button1", &onGuildBuffUp, reinterpret_cast<void*>(intptr_t{1}));
    panelroot::bindTouch(m_ui, "button2", &onGuildBuffUp, reinterpret_cast<void*>(intptr_t{2}));
    if (UI* help = m_ui->findUI("help1")) {
        help->setEvent(TEventType_TouchBegan, &SetHelpDesc, nullptr);
        help->setTag(3540);
    }
    // A newly bound page starts from zero on all four lines until updateBuffInfo() brings the
    // server's levels.
    m_memberLevel1 = m_memberLevel2 = m_guildLevel1 = m_guildLevel2 = 0;
    m_loaded = true;
}

void CGuildBuff::unInit() {
    // The levels are left alone here; the next init() zeroes them.
    m_ui = nullptr;
    m_loaded = false;
}

void CGuildBuff::show(bool show) {
    if (!m_ui) return;
    // Hiding sends nothing. The page appears without waiting for the answer, so it shows its
    // former figures until updateBuffInfo() redraws it.
    if (show) pk::U2GS_RequestGuildZFaInfo{}.Send();
    m_ui->setVisible(show);
}

void CGuildBuff::onGuildBuffUp(UI*, void* line) {
    CHero* hero = currentHero();
    // A missing hero is treated like one of too low a level. Level 82 itself passes.
    if (!hero || hero->getLevel() < kMinTrainLevel) {
        MessageTips::instance()->showMessageTips(CText::GetText(3546));
        return;
    }
    intstance()->guildBuffUp(static_cast<int>(reinterpret_cast<intptr_t>(line)));
}

// Changes no level locally; the page follows only what updateBuffInfo() receives.
void CGuildBuff::guildBuffUp(int line) {
    pk::U2GS_TrainZfa req;
    req.formation = static_cast<int8_t>(line);
    req.Send();
}

void CGuildBuff::updateBuffInfo(const pk::GS2U_ResponesZFa* msg) {
    if (!msg) return;
    m_guildLevel2 = msg->guildFormationB;
    m_guildLevel1 = msg->guildFormationA;
    // The cast to 16 unsigned bits keeps the member levels from being negative: -1 would be stored
    // as 65535.
    m_memberLevel2 = static_cast<uint16_t>(msg->memberFormation2);
    m_memberLevel1 = static_cast<uint16_t>(msg->memberFormation1);
    updateUI();
}

void CGuildBuff::updateUI() {
    if (!m_ui) return;
    auto number = [&](const char* name, int v) { m_ui->SetSubValue(name, std::to_string(v)); };
    const CGuild_BuffPlayerCfg* players = CGuild_BuffPlayerCfg::instance();
    const CGuild_BuffGuildCfg* guilds = CGuild_BuffGuildCfg::instance();

    // Each level is written even when the tables have no row for it; the fields that need a row
    // then keep what they showed before.
    number("null13", m_memberLevel1);
    if (const Guild_BuffPlayerData* p1 = players->getGuildBuffPlayer(m_memberLevel1, 1)) {
        number("null14", p1->atk);
        if (UI* cell = m_ui->findUI("GridBase1")) setBonusItem(cell, p1->needitem, p1->num, true);
    }
    number("null23", m_memberLevel2);
    if (const Guild_BuffPlayerData* p2 = players->getGuildBuffPlayer(m_memberLevel2, 2)) {
        number("null24", p2->matk);
        if (UI* cell = m_ui->findUI("GridBase2")) setBonusItem(cell, p2->needitem, p2->num, true);
    }
    number("null11", m_guildLevel1);
    if (const Guild_BuffGuildData* g1 = guilds->getGuildBuffGuild(m_guildLevel1)) {
        number("null12", g1->nextlevel);
        setBuffIcon(m_ui->findUI("skill11"), g1->buff1);
        const Guild_BuffGuildData* next = guilds->getGuildBuffGuild(g1->nextlevel);
        // Past the last level there is no next row, so the second icon repeats the current level's
        // buff.
        setBuffIcon(m_ui->findUI("shill12"), (next ? next : g1)->buff1);
    }
    number("null21", m_guildLevel2);
    if (const Guild_BuffGuildData* g2 = guilds->getGuildBuffGuild(m_guildLevel2)) {
        number("null22", g2->nextlevel);
        setBuffIcon(m_ui->findUI("skill21"), g2->buff2);
        const Guild_BuffGuildData* next = guilds->getGuildBuffGuild(g2->nextlevel);
        setBuffIcon(m_ui->findUI("skill22"), (next ? next : g2)->buff2);
    }
}

void CGuildBuff::setBuffIcon(UI* cell, int buffId) {
    if (!cell) return;
    const BuffData* buff = BuffCfg::instance()->getBuffCfgData(buffId);
    if (!buff) {
        // An unknown buff clears the cell, so the icon of an earlier level does not stay behind.
        cell->rermoveImag(1);
        return;
    }
    UI* icon = cell->setSubImage(1, "Icon/SkillIcon/s" + std::to_string(buff->BUFF_ICON) + ".png");
    if (!icon) return;
    icon->setIgnoreTouch(false);
    icon->setPosition(0, 0);
    // The event takes an untyped pointer, hence the const_cast. The icon keeps this pointer to the
    // table's row, so the row must outlive it.
    icon->setEvent(TEventType_TouchEnded, &gShowLRBuffTip, const_cast<BuffData*>(buff));
}
