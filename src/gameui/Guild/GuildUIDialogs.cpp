// The guild window's entries into its dialogs. Each dialog keeps its own object and state;
// the window only forwards.
#include "UI/UI/UI.h"
#include "gameui/Guild/GuildAlliance.h"
#include "gameui/Guild/GuildApplicant.h"
#include "gameui/Guild/GuildAppoint.h"
#include "gameui/Guild/GuildContribute.h"
#include "gameui/Guild/GuildCreate.h"
#include "gameui/Guild/GuildInvite.h"
#include "gameui/Guild/GuildNotice.h"
#include "gameui/Guild/GuildRename.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/Guild/GuildWorld.h"

// Passes calls on the guild window to the objects that own each dialog, the pending invitation and
// the recruiting shout. Message handlers and widget callbacks can thus talk to CGuildUI alone. The
// window adds little of its own: the selected member or guild where a dialog needs one, the
// pending alliance kind, and the page switch for the salary display. State kept in the other
// objects is not cleared by the window's unInit.
void CGuildUI::buildUI() {
    CGuildCreateUI::object().open();
}

void CGuildUI::buildUIShow(bool open) {
    CGuildCreateUI::object().show(open);
}

void CGuildUI::applyUI() {
    CGuildApplicantUI::object().open();
}

// show(false) on the window calls this with false even if the dialog was not opened, as it does
// for the creation, notice, contribution and appointment dialogs.
void CGuildUI::applyUIShow(bool open) {
    CGuildApplicantUI::object().show(open);
}

void CGuildUI::updateApplyUI() {
    CGuildApplicantUI::object().update();
}

void CGuildUI::noticeChangeUI() {
    CGuildNoticeUI::object().open();
}

void CGuildUI::noticeChangeUIShow(bool open) {
    CGuildNoticeUI::object().show(open);
}

void CGuildUI::resContributeUI() {
    CGuildContributeUI::object().open();
}

void CGuildUI::resContributeUIShow(bool open) {
    CGuildContributeUI::object().show(open);
}

void CGuildUI::updateGuildName() {
    CGuildRenameUI::object().updateGuildName();
}

void CGuildUI::giveJobUI() {
    // The member id is handed over at opening, so the selection has to be made before this call.
    CGuildAppointUI::object().open(m_selectedMember);
}

void CGuildUI::giveJobUIShow(bool open) {
    CGuildAppointUI::object().show(open);
}

void CGuildUI::onDealParnter(EParnterContrlType type) {
    // The pending kind changes only when the dialog opened: a refusal leaves the last one.
    if (CGuildAllianceUI::object().onDealParnter(type, m_selectedGuild))
        m_parnterType = type == ParnterContrl_Add ? ParnterContrl_Add : ParnterContrl_Del;
}

// The window has no copy of the invitation, so setter and getter have to go to the same object.
void CGuildUI::setGuid(int64_t guildId) {
    CGuildInvite::instance()->setGuid(guildId);
}

int64_t CGuildUI::getGuid() const {
    return CGuildInvite::instance()->getGuid();
}

void CGuildUI::SetInvitePlayer(int64_t playerId) {
    CGuildInvite::instance()->SetInvitePlayer(playerId);
}

int64_t CGuildUI::getInvitePlayer() const {
    return CGuildInvite::instance()->getInvitePlayer();
}

void CGuildUI::SetStart(bool on, bool announce) {
    CGuildWorld::instance()->SetStart(on, announce);
}

void CGuildUI::SetWorldText(std::string text, bool fromServer) {
    CGuildWorld::instance()->SetWorldText(text, fromServer);
}

std::string CGuildUI::getGuildWorld() const {
    return CGuildWorld::object().getGuildWorld();
}

bool CGuildUI::isShoutOn() const {
    return CGuildWorld::object().isShoutOn();
}

void CGuildUI::Update(float dt) {
    // Per frame: must not try to load the editor again and again when its layout is missing.
    if (CGuildWorld* world = &CGuildWorld::object()) world->Update(dt);
}

// Makes the salary page the visible one and draws it. updateBasePanel loads the page and sends the
// request but leaves the showing to this method.
void CGuildUI::updateGuildGongZi() {
    if (m_infoPage) m_infoPage->setVisible(false);
    if (m_memberPage) m_memberPage->setVisible(false);
    if (m_listPage) m_listPage->setVisible(false);
    // Leaving the list drops its selected guild, as the other page switches do.
    CloseSelect();
    if (m_salaryPage) m_salaryPage->setVisible(true);
    // The page pointer is passed as it stands, and it is null until the salary tab has loaded the
    // page.
    CGuildWorld::drawSalary(m_salaryPage);
}

void CGuildUI::SendToRandom() {
    CGuildWorld::SendToRandom();
}

void CGuildUI::OnBtnOpenWorld(UI* widget, void* data) {
    CGuildWorld::OnBtnOpenWorld(widget, data);
}

// The widget has to be passed on, because its tag tells start from stop: bindInfoPage sets 1 on
// the start button and 0 on the stop button.
void CGuildUI::gGuildWorldBtn(UI* widget, void* data) {
    CGuildWorld::gGuildWorldBtn(widget, data);
}
