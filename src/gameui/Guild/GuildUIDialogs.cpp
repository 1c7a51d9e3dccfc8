// The guild window's entries into its dialogs. Each dialog keeps its own object; until it is
// built in, the entry does only what the window itself needs.
#include "game/Actor/Hero.h"
#include "gameui/Guild/Guild.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/Guild/GuildUIPages.h"
#include "protocol/guild.h"

void CGuildUI::buildUI() {
    // CGuildCreateUI::instance()->open().
    // owner: src/gameui/Guild/GuildCreate
}

void CGuildUI::buildUIShow(bool) {
    // CGuildCreateUI::instance()->show(open).
    // owner: src/gameui/Guild/GuildCreate
}

void CGuildUI::applyUI() {
    // CGuildApplicantUI::instance()->open().
    // owner: src/gameui/Guild/GuildApplicant
}

void CGuildUI::applyUIShow(bool) {
    // CGuildApplicantUI::instance()->show(open).
    // owner: src/gameui/Guild/GuildApplicant
}

void CGuildUI::updateApplyUI() {
    // CGuildApplicantUI::instance()->update().
    // owner: src/gameui/Guild/GuildApplicant
}

void CGuildUI::noticeChangeUI() {
    // CGuildNoticeUI::instance()->open().
    // owner: src/gameui/Guild/GuildNotice
}

void CGuildUI::noticeChangeUIShow(bool) {
    // CGuildNoticeUI::instance()->show(open).
    // owner: src/gameui/Guild/GuildNotice
}

void CGuildUI::resContributeUI() {
    // CGuildContributeUI::instance()->open().
    // owner: src/gameui/Guild/GuildContribute
}

void CGuildUI::resContributeUIShow(bool) {
    // CGuildContributeUI::instance()->show(open).
    // owner: src/gameui/Guild/GuildContribute
}

void CGuildUI::updateGuildName() {
    // CGuildRenameUI::instance()->updateGuildName().
    // owner: src/gameui/Guild/GuildRename
}

void CGuildUI::giveJobUI() {
    // CGuildAppointUI::instance()->open(m_selectedMember).
    // owner: src/gameui/Guild/GuildAppoint
}

void CGuildUI::giveJobUIShow(bool) {
    // CGuildAppointUI::instance()->show(open).
    // owner: src/gameui/Guild/GuildAppoint
}

void CGuildUI::onDealParnter(EParnterContrlType type) {
    m_parnterType = type;
    // CGuildAllianceUI::instance()->onDealParnter(type, m_selectedGuild).
    // owner: src/gameui/Guild/GuildAlliance
}

void CGuildUI::SetStart(bool on, bool) {
    // CGuildWorld::instance()->SetStart(on, announce) takes the switch's images and the tip.
    // owner: src/gameui/Guild/GuildWorld
    m_shoutOn = on;
    pk::U2GS_WorldChatInfo req;
    req.shoutOn = static_cast<int8_t>(on ? 1 : 0);
    req.shoutText = getGuildWorld();
    req.Send();
}

void CGuildUI::SetWorldText(std::string text, bool) {
    // CGuildWorld::instance()->SetWorldText(text, fromServer).
    // owner: src/gameui/Guild/GuildWorld
    Guild::instance().SetWorldHH(std::move(text));
}

void CGuildUI::updateGuildGongZi() {
    if (m_infoPage) m_infoPage->setVisible(false);
    if (m_memberPage) m_memberPage->setVisible(false);
    if (m_listPage) m_listPage->setVisible(false);
    CloseSelect();
    if (m_salaryPage) m_salaryPage->setVisible(true);
    // CGuildWorld::drawSalary(m_salaryPage).
    // owner: src/gameui/Guild/GuildWorld
}

void CGuildUI::SendToRandom() {
    // CGuildWorld::SendToRandom().
    // owner: src/gameui/Guild/GuildWorld
}

void CGuildUI::OnBtnOpenWorld(UI*, void*) {
    // With the hero as leader: CGuildWorld::instance()->ShowWorldUI(true).
    // owner: src/gameui/Guild/GuildWorld
}
