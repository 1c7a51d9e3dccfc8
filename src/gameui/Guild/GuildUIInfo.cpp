// The guild information page: the guild's figures, its notice and shout text, and the
// buttons to contribute, change the notice, rename, dissolve and switch the shout (the shout
// itself is `CGuildWorld`'s).
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIText.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/GuildCfg.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "gameui/Guild/Guild.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/Guild/GuildUIPages.h"
#include "gameui/Guild/GuildWorld.h"
#include "protocol/guild.h"

namespace {

// Loads and fills the guild information page and answers its buttons. bindInfoPage attaches the
// callbacks and gives the shout widgets to CGuildWorld; updateGuildInfo later makes the page the
// visible one and copies the figures from the Guild model into it. The buttons open dialogs
// through the window, except for dissolving, which asks in a message box and sends its request
// from dissolveSend.
void tip(int n) {
    MessageTips::instance()->showMessageTips(CText::GetText(n));
}

void dissolveSend(enMSG answer, void*, void*) {
    // Any answer other than Yes ends here, with no request and no waiting window.
    if (answer != enMSG_Yes) return;
    pk::U2GS_RequestDissolveGuild req;
    // The guild id is read when the player answers, not when the box was opened.
    req.guildId = Guild::object().getGuildID();
    req.Send();
    CWaitingUI::instance()->Open();
}

void align(UI* w, int code) {
    // A missing widget and a widget without a text part both end up as null here and are skipped.
    if (UIText* t = w ? w->getUIText() : nullptr) t->setTextAlignType(code);
}

}  // namespace

// With whole set, as load calls it, the shout widgets are bound too. Without it the method stops
// after the four buttons and leaves the shout pointers and the countdown alone. If the layout does
// not load, m_infoPage keeps its value, and updateBasePanel tries again while that is null.
void CGuildUI::bindInfoPage(UI* box, bool whole) {
    UI* page = box->loadChild("Guild_Info.ui");
    if (!page) return;
    m_infoPage = page;
    guildui::centreIn(page, box);
    // Hidden until updateGuildInfo shows it, so the layout's placeholder texts do not appear over
    // another page.
    page->setVisible(false);
    UI* contribute = page->findUI("GuildContribute");
    UI* notice = page->findUI("GuildNoticeModify");
    UI* rename = page->findUI("ChangeName1");
    UI* dissolve = page->findUI("GuildDissolution");
    // The four buttons are bound as a group: if one is missing from the layout, none of them
    // reacts.
    if (contribute && notice && rename && dissolve) {
        contribute->setEvent(TEventType_TouchEnded, &onBtnGuildContribute, nullptr);
        notice->setEvent(TEventType_TouchEnded, &onBtnGuildNoticeModify, nullptr);
        rename->setEvent(TEventType_TouchEnded, &onBtnGuildChangeName, nullptr);
        dissolve->setEvent(TEventType_TouchBegan, &onBtnDissolve, nullptr);
    }
    if (!whole) return;
    m_shoutStart = page->findUI("star1");
    m_shoutStop = page->findUI("stop1");
    m_shoutText = page->findUI("null222222");
    if (m_shoutStart) {
        // Both switches share one callback, and the tag tells them apart: 1 for start, 0 for stop.
        m_shoutStart->setTag(1);
        m_shoutStart->setEvent(TEventType_TouchBegan, &gGuildWorldBtn, nullptr);
    }
    if (m_shoutStop) {
        m_shoutStop->setTag(0);
        m_shoutStop->setEvent(TEventType_TouchBegan, &gGuildWorldBtn, nullptr);
    }
    guildui::bind(m_shoutText, TEventType_TouchBegan, &OnBtnOpenWorld);
    CGuildWorld* world = CGuildWorld::instance();
    // Has to follow the lookups above, since it hands over the pointers they found, null for a
    // widget the layout lacks.
    world->bindShoutWidgets(m_shoutStart, m_shoutStop, m_shoutText);
    world->resetCountdown();
}

void CGuildUI::updateGuildInfo() {
    CHero* h = guildui::hero();
    // Without a guild nothing changes, and the page shown before stays.
    if (!h || h->getGuildID() <= 0) return;
    if (m_listPage) m_listPage->setVisible(false);
    CloseSelect();
    if (m_infoPage) m_infoPage->setVisible(true);
    if (m_memberPage) m_memberPage->setVisible(false);
    if (m_salaryPage) m_salaryPage->setVisible(false);
    // The page is already visible at this point. While the model holds no guild, its texts stay as
    // they were until a later call finds the data.
    if (!m_infoPage || Guild::object().getGuildID() == 0) return;
    const GuildBaseInfo base = Guild::object().getGuildBaseInfo();
    // The shout switches are for the leader, so the hero's actor id is compared with the leader's
    // id and other members do not see them.
    const bool chairman = h->getActorID() == base.leaderId;
    if (m_shoutStart) m_shoutStart->setVisible(chairman);
    if (m_shoutStop) m_shoutStop->setVisible(chairman);
    // Shout, names and notice are typed by players, so they are escaped to be shown as plain text
    // instead of being read as markup.
    if (m_shoutText) m_shoutText->setText(StringUtil::escapeRichText(base.worldShout));
    UI* name = m_infoPage->findUI("GuildName");
    UI* leader = m_infoPage->findUI("GuildChairman");
    UI* camp = m_infoPage->findUI("GuildCamp");
    UI* level = m_infoPage->findUI("GuildLevel");
    UI* members = m_infoPage->findUI("GuildMember");
    UI* exp = m_infoPage->findUI("GuildExp");
    // These six fields are filled together or not at all; the notice below is handled separately.
    if (name && leader && camp && level && members && exp) {
        align(name, 34);
        for (UI* t : {leader, camp, level, members, exp}) align(t, 33);
        name->setText(StringUtil::escapeRichText(base.guildName));
        leader->setText(StringUtil::escapeRichText(base.leaderName));
        // Camp names are consecutive texts counted from 235, so camp 2 shows text 237.
        camp->setText(CText::GetText(235 + base.camp));
        level->setText(std::to_string(base.level));
        const GuildLevelData* cfg = GuildLevelCfg::instance()->getGuildLevelData(base.level);
        // Both limits come from the level's configuration. With 12 members and a limit of 50 the
        // text is "12/50"; without a usable record, both fields keep their previous text.
        if (cfg && cfg->maxMember > 0) {
            members->setText(std::to_string(base.memberCount) + "/" + std::to_string(cfg->maxMember));
            exp->setText(std::to_string(base.exp) + "/" + std::to_string(cfg->exp));
        }
    }
    if (UI* notice = m_infoPage->findUI("GuildNotice")) {
        align(notice, 17);
        notice->setText(StringUtil::escapeRichText(base.notice));
    }
}

void CGuildUI::onBtnGuildContribute(UI*, void*) {
    instance()->resContributeUI();
}

void CGuildUI::onBtnGuildNoticeModify(UI*, void*) {
    CHero* h = guildui::hero();
    const GuildMemberData* self = h ? Guild::object().isHaveMemberByPlayerID(h->getActorID()) : nullptr;
    // Without a member record the rank is unknown, so the press is ignored without a tip.
    if (!self) return;
    // An ordinary member gets a tip; any other rank opens the notice dialog.
    if (self->rank == GuildRank_Normal) {
        tip(620);
        return;
    }
    instance()->noticeChangeUI();
}

void CGuildUI::onBtnGuildChangeName(UI*, void*) {
    instance()->updateGuildName();
}

void CGuildUI::onBtnDissolve(UI*, void*) {
    // Nothing is sent here. The box calls dissolveSend with the player's answer, and the request
    // leaves from there after a Yes.
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(1761), MessageBoxUI::kYesNo, &dissolveSend,
                               nullptr, nullptr, 34);
}
