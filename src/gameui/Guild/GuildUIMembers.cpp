// The guild member page: up to 160 members with rank, level, class, contribution, online
// state and fight power; the applicant, appoint, kick and quit buttons by the hero's rank; and
// the answers of the alliance dialog.
#include <cstdlib>
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "game/Chat/Chat.h"
#include "gameui/Guild/Guild.h"
#include "gameui/Guild/GuildAlliance.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/Guild/GuildUIPages.h"
#include "protocol/guild.h"

namespace {

constexpr const char* kRowFile = "Guild_SingleMember.ui";
constexpr const char* kAllianceBox = "jiemengTips.ui";
constexpr const char* kAllianceHint = "jiemengTishi.ui";
constexpr int kRowStep = 70;
constexpr int kRowTop = 75;

void tip(int n) {
    MessageTips::instance()->showMessageTips(CText::GetText(n));
}

// Wraps text in an outline tag: style 14 and "Lv 5" give "<O=14>Lv 5</O>". The text goes in as it
// is, so a player's name must be escaped before it is passed.
std::string styled(int s, const std::string& text) {
    return "<O=" + std::to_string(s) + ">" + text + "</O>";
}

// The ranks from Normal to Chairman have consecutive texts, so their values must stay in step with
// the text numbers. YuZuo lies outside that run and has its own text. An unknown rank gives an
// empty string rather than some unrelated text.
std::string rankName(int rank) {
    if (rank >= GuildRank_Normal && rank <= GuildRank_Chairman) return CText::GetText(254 + rank);
    if (rank == GuildRank_YuZuo) return CText::GetText(2981);
    return std::string();
}

// Sends the member selected at the time of the answer, read from the window again; the box itself
// carries no id.
void onMsgBoxKick(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_RequestGuildKickOutMember req;
    req.playerId = CGuildUI::instance()->getSelectedMemberID();
    req.Send();
}

void onMsgBoxGuildQuit(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_RequestGuildQuit req;
    req.reserved = 0;
    req.Send();
}

void hideUI(const char* file) {
    if (UI* w = UIManager::Instance()->findUI(file)) w->setVisible(false);
}

// Answers a queued alliance request: onBtnParnterOK passes kind 2 and onBtnParnterRefuse kind 3.
// The two guild ids go in the order requester, then target.
void sendCoalitions(int kind, int64_t first, int64_t second) {
    pk::U2GS_sendBuildCoalitions req;
    req.operation = kind;
    req.requesterGuildId = first;
    req.targetGuildId = second;
    req.Send();
}

// The hero's own entry in the guild's member list, which is where onBtnGuildQuit takes the rank
// from. Null without a hero or when the list does not hold him, so callers must test it.
const GuildMemberData* heroMember() {
    CHero* h = guildui::hero();
    return h ? Guild::object().isHaveMemberByPlayerID(h->getActorID()) : nullptr;
}

}  // namespace

// The order of the tests decides when several apply. An offline chairman gets 21, not 14, and a
// hero who is an online chairman gets 14, not 10.
int guildMemberRowStyle(const GuildMemberData& m, int64_t heroId) {
    if (m.online <= 0) return 21;
    if (m.rank == GuildRank_Chairman) return 14;
    if (m.playerId == heroId) return 10;
    return 4;
}

std::string guildMemberOnlineText(int style, int online) {
    // A negative value carries a number in its size: -3 puts 3 into text 2191. The style goes in
    // as a format argument here, so the result is not passed through styled as well.
    if (online < 0) return SafeFormat(CText::GetText(2191).c_str(), style, std::abs(online));
    // Any positive value is online; the server sends more than 1 for some states.
    return styled(style, CText::GetText(online > 0 ? 252 : 253));
}

// Loads the page hidden; updateGuildMember shows it. The four buttons get their handlers together
// or not at all, and setMemberButtons later sets their visibility by rank. When the layout fails
// to load, m_memberPage is left unchanged.
void CGuildUI::loadMemberPage(UI* box) {
    UI* page = box->loadChild("Guild_MemberList.ui");
    if (!page) return;
    m_memberPage = page;
    guildui::centreIn(page, box);
    page->setVisible(false);
    UI* apply = page->findUI("BtnApplyList");
    UI* appoint = page->findUI("BtnAppointed");
    UI* kick = page->findUI("BtnKick");
    UI* quit = page->findUI("BtnGuildQuit");
    if (apply && appoint && kick && quit) {
        apply->setEvent(TEventType_TouchEnded, &onBtnApplyList, nullptr);
        appoint->setEvent(TEventType_TouchEnded, &onBtnAppointed, nullptr);
        kick->setEvent(TEventType_TouchEnded, &onBtnKick, nullptr);
        quit->setEvent(TEventType_TouchEnded, &onBtnGuildQuit, nullptr);
    }
}

// The two chairman ranks and YuZuo see all the buttons, an elder sees the applicants and quit, and
// everyone else sees only quit. If one of the first three buttons is missing, the method returns
// before it shows quit.
void CGuildUI::setMemberButtons(int heroRank) {
    if (!m_memberPage) return;
    UI* apply = m_memberPage->findUI("BtnApplyList");
    UI* appoint = m_memberPage->findUI("BtnAppointed");
    UI* kick = m_memberPage->findUI("BtnKick");
    if (!apply || !appoint || !kick) return;
    const bool manager =
        heroRank == GuildRank_ViceChairman || heroRank == GuildRank_Chairman || heroRank == GuildRank_YuZuo;
    apply->setVisible(manager || heroRank == GuildRank_Elder);
    appoint->setVisible(manager);
    kick->setVisible(manager);
    guildui::setShown(m_memberPage, "BtnGuildQuit", true);
}

// Switches the window to the member page and fills it from Guild's member list. A hero without a
// guild is turned away before any page changes, so the page that was open stays. selectMember
// calls it again to move the mark.
void CGuildUI::updateGuildMember() {
    CHero* h = guildui::hero();
    if (!h || h->getGuildID() <= 0) return;
    if (m_infoPage) m_infoPage->setVisible(false);
    if (m_listPage) m_listPage->setVisible(false);
    // Leaving the list page drops the guild selection, so no row is still selected there on
    // return. The member selection is kept.
    CloseSelect();
    if (m_memberPage) m_memberPage->setVisible(true);
    if (m_salaryPage) m_salaryPage->setVisible(false);
    if (!m_memberPage) return;
    int shown = 0;
    int online = 0;
    const int64_t heroId = h->getActorID();
    if (auto* list = dynamic_cast<UIScrollView*>(m_memberPage->findUI("MemberList"))) {
        list->SetScrollType(ScrollViewType_Vertical);
        const std::list<GuildMemberData>& members = Guild::object().getMemberList();
        auto it = members.begin();
        int placed = 0;
        // Fills at most kMemberRows rows. Members beyond that are neither drawn nor counted in the
        // online total below.
        for (int i = 0; i < kMemberRows; ++i) {
            UI*& row = m_memberRows[i];
            // Tested before a row is loaded, so rows are made only as members need them. Rows left
            // over from a longer list are hidden and kept for reuse.
            if (it == members.end()) {
                if (row) row->setVisible(false);
                continue;
            }
            if (!row) {
                row = list->loadChild(kRowFile);
                if (row) guildui::addSelectMark(row->findUI("GuildMemberBase"));
            }
            // Skips the slot without moving the iterator, so the same member is tried in the next
            // one.
            if (!row) continue;
            const GuildMemberData& m = *it++;
            row->setVisible(true);
            row->setTag(static_cast<int>(m.playerId));
            // Uses the count of rows placed, not the slot index, so a slot that failed to load
            // leaves no gap. In a list 400 high, the first two placed rows sit at 325 and 255,
            // even if a slot between them was skipped.
            row->setPosition(5, (list->getHeight() - kRowTop) - kRowStep * placed);
            ++placed;
            const int s = guildMemberRowStyle(m, heroId);
            UI* name = row->findUI("MemberName");
            UI* rank = row->findUI("GuildRand");
            UI* level = row->findUI("PlayerLevel");
            UI* job = row->findUI("PlayerJob");
            UI* contribution = row->findUI("PlayerContribution");
            UI* state = row->findUI("PlayerIsOnline");
            UI* power = row->findUI("Playerzhandouli");
            if (name && rank && level && job && contribution && state && power) {
                for (UI* t : {name, rank, level, job, contribution, state, power}) t->setIgnoreTouch(true);
                // Escaped first and styled second: the other way round would also escape the
                // outline tag that styled adds.
                name->setText(styled(s, StringUtil::escapeRichText(m.name)));
                rank->setText(styled(s, rankName(m.rank)));
                level->setText(styled(s, "Lv " + std::to_string(m.level)));
                // The class names are consecutive texts: job 0 reads text 1543 and job 2 reads
                // 1545.
                job->setText(styled(s, CText::GetText(1543 + m.job)));
                // Only the hero's own row shows two numbers, the value held by the hero object and
                // then the one in the member list, as in "50/200". Another member's row shows just
                // "200".
                if (m.playerId == heroId)
                    contribution->setText(styled(
                        s, std::to_string(h->getguildContribute()) + "/" + std::to_string(m.contribution)));
                else
                    contribution->setText(styled(s, std::to_string(m.contribution)));
                state->setText(guildMemberOnlineText(s, m.online));
                power->setText(styled(s, std::to_string(m.fightPower)));
                // Counts only rows whose seven labels were all found, so the total matches the
                // rows that were filled in.
                ++shown;
                if (m.online > 0) ++online;
            }
            if (UI* button = row->findUI("GuildMemberBase")) {
                button->setEvent(TEventType_TouchEnded, &selectMember, nullptr);
                button->setPlayEffect(true);
                button->setUIEffectType(UIMusicEffect_Select);
                // The full 64-bit player id, which selectMember compares and stores; the int tag
                // cannot hold every id.
                button->setParam64(m.playerId);
                button->setTag(static_cast<int>(m.playerId));
                // The mark follows the selected player's full id, not the tag's low bits.
                guildui::setShown(button, "select", m_selectedMember != 0 && m_selectedMember == m.playerId);
            }
        }
    }
    // Online members over listed ones, such as "2/5". Without the scroll view both counts stay 0
    // and the text is "0/0".
    if (UI* count = m_memberPage->findUI("GuildOnline"))
        count->setText(std::to_string(online) + "/" + std::to_string(shown));
}

// The first tap on a row selects it; a second tap on the same row opens the chat's name menu for
// that player. Either way the page is redrawn at the end.
void CGuildUI::selectMember(UI* widget, void*) {
    if (!widget) return;
    CGuildUI* ui = instance();
    eng::Node* up = widget->getParent() ? widget->getParent()->getParent() : nullptr;
    auto* list = dynamic_cast<UIScrollView*>(UI::asUI(up));
    if (list) {
        const int64_t id = widget->getParam64();
        // Must be compared before m_selectedMember is overwritten below, or the first tap would
        // already count as the second.
        if (ui->m_selectedMember != 0 && ui->m_selectedMember == id) {
            const GuildMemberData* m = Guild::object().getMenberInfo(id);
            CHero* h = guildui::hero();
            // The hero's own row opens no menu, nor does a member who can no longer be found.
            if (m && h && m->playerId != h->getActorID()) {
                CChat* chat = CChat::instance();
                if (UI* menu = chat->getNameMenu()) {
                    // The menu belongs to the chat, so it is given this player's id and name, and
                    // its parts are switched to the set wanted here before use.
                    menu->setParam64(m->playerId);
                    chat->setPlayerNameByNameMenu(m->name);
                    menu->setVisible(true);
                    for (const char* hidden : {"FrameList1", "PanelType21", "Button111", "Check1b2"})
                        guildui::setShown(menu, hidden, false);
                    guildui::setShown(menu, "FrameList2", true);
                    guildui::setShown(menu, "PanelType22", true);
                    menu->Top();
                }
            }
        }
        list->setSelectTag(widget->getTag());
        ui->m_selectedMember = id;
    }
    ui->updateGuildMember();
}

void CGuildUI::onBtnApplyList(UI*, void*) {
    instance()->applyUI();
}

// Checks the selection before opening the appointment window: no member selected gives tip 576,
// the hero himself tip 621. Only the id is tested, not whether the member is still in the list.
void CGuildUI::onBtnAppointed(UI*, void*) {
    CHero* h = guildui::hero();
    if (!h) return;
    CGuildUI* ui = instance();
    if (ui->m_selectedMember == 0) {
        tip(576);
        return;
    }
    if (ui->m_selectedMember == h->getActorID()) {
        tip(621);
        return;
    }
    ui->giveJobUI();
}

void CGuildUI::onBtnKick(UI*, void*) {
    CHero* h = guildui::hero();
    if (!h) return;
    CGuildUI* ui = instance();
    // Looked up in the member list, so a selected player who has since left the guild gets the
    // same tip as no selection.
    const GuildMemberData* m = Guild::object().isHaveMemberByPlayerID(ui->m_selectedMember);
    if (!m) {
        tip(576);
        return;
    }
    if (m->playerId == h->getActorID()) {
        tip(776);
        return;
    }
    MessageBoxUI::UIMessageBox(CText::GetText(36),
                               SafeFormat(CText::GetText(777).c_str(), StringUtil::escapeRichText(m->name)),
                               MessageBoxUI::kYesNo, &onMsgBoxKick, nullptr, nullptr, 34);
}

void CGuildUI::onBtnGuildQuit(UI*, void*) {
    const GuildMemberData* self = heroMember();
    if (!self) return;
    // The chairman cannot quit from here: he gets a tip and no box is opened.
    if (self->rank == GuildRank_Chairman) {
        tip(622);
        return;
    }
    const std::string guild = StringUtil::escapeRichText(Guild::object().getGuildBaseInfo().guildName);
    MessageBoxUI::UIMessageBox(CText::GetText(36), SafeFormat(CText::GetText(847).c_str(), guild),
                               MessageBoxUI::kYesNo, &onMsgBoxGuildQuit, nullptr, nullptr, 34);
}

// Confirms the alliance dialog according to m_parnterType. For adding or dissolving, the alliance
// window takes over and this method returns at once, hiding nothing itself. For a notification it
// accepts one queued request.
void CGuildUI::onBtnParnterOK(UI*, void*) {
    CGuildUI* ui = instance();
    switch (ui->m_parnterType) {
        case ParnterContrl_Add:
        case ParnterContrl_Del: {
            // Proposing and dissolving belong to the alliance dialog, which keeps the guild it
            // was opened for.
            CGuildAllianceUI* dialog = &CGuildAllianceUI::object();
            dialog->setCurrentParnterContrlType(ui->m_parnterType);
            CGuildAllianceUI::onBtnParnterOK(nullptr, nullptr);
            return;
        }
        case ParnterContrl_Notify: {
            parterRequestNode node;
            // Popping fills the node and removes the request, so it cannot be answered twice. With
            // an empty queue there is nobody to answer and only the box is closed.
            if (!Guild::object().popRequestNode(node)) {
                hideUI(kAllianceBox);
                return;
            }
            sendCoalitions(2, node.guildId, node.otherGuildId);
            break;
        }
    }
    hideUI(kAllianceBox);
    // The hint stays while other requests are waiting, so the player can still get to them.
    if (Guild::object().isRequestEmpty()) hideUI(kAllianceHint);
}

// Only closes the box. The request stays queued and the hint stays up, unlike onBtnParnterRefuse,
// which removes the request and answers it.
void CGuildUI::onBtnParnterNO(UI*, void*) {
    hideUI(kAllianceBox);
}

void CGuildUI::onBtnParnterRefuse(UI*, void*) {
    hideUI(kAllianceBox);
    parterRequestNode node;
    // Popped before the emptiness test, so that refusing the last request also hides the hint. The
    // flag keeps a node that was never filled from being sent.
    const bool had = Guild::object().popRequestNode(node);
    if (Guild::object().isRequestEmpty()) hideUI(kAllianceHint);
    if (had) sendCoalitions(3, node.guildId, node.otherGuildId);
}
