// The guild list page: one server page of guilds, selecting a row, paging, applying to join.
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/GuildCfg.h"
#include "common/base/Log.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "gameui/Guild/Guild.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/Guild/GuildUIPages.h"
#include "protocol/guild.h"

namespace {

constexpr const char* kRowFile = "Guild_SingleList.ui";
constexpr int kRowStep = 70;
constexpr int kRowTop = 75;

// Pages count from 0 here, while updateGuildList shows them from 1. The request holds the page in
// an int8_t, so callers must stay within 0 to 127; both paging handlers check their end of that
// range before calling.
void requestPage(int page) {
    pk::U2GS_RequestGuildList req;
    req.page = static_cast<int8_t>(page);
    req.Send();
}

// Runs when the player answers the box opened by onBtnApplyJoin. The guild id is read at this
// moment from the window's current selection, not carried over from when the box opened. Any
// answer but Yes sends nothing.
void onMsgApplyJoin(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_RequestJoinGuld req;
    req.guildId = CGuildUI::instance()->getSelectedGuild();
    req.Send();
    Log::GetInstance()->info_out("guild: asked to join guild %lld", static_cast<long long>(req.guildId));
}

// The result is null when the panel cannot be had as a scroll view, so callers test it before use.
UIScrollView* listView(UI* page) {
    return panelroot::childAs<UIScrollView>(page, "GuildListPanel");
}

}  // namespace

// Loads the list page into box and wires its buttons; updateGuildList later decides which of them
// show. With whole false, the random join and the two alliance buttons get neither a handler nor a
// visibility change here. If the layout fails to load, m_listPage and m_pageNumber keep their
// previous values.
void CGuildUI::bindListPage(UI* box, bool whole) {
    UI* page = box->loadChild("Guild_GuildList.ui");
    if (!page) return;
    m_listPage = page;
    guildui::centreIn(page, box);
    if (whole) {
        if (UI* random = page->findUI("button_31")) {
            random->setEvent(TEventType_TouchBegan, &onBtnRandowJion, nullptr);
            random->setVisible(false);
        }
    }
    UI* create = page->findUI("BtnCreateGuild");
    UI* apply = page->findUI("BtnApplyJoin");
    UI* propose = page->findUI("GuildLM");
    UI* dissolve = page->findUI("GuildJM");
    // All four buttons or none: a layout lacking one of them leaves the other three without
    // handlers. updateGuildList applies the same test before it changes their visibility.
    if (create && apply && propose && dissolve) {
        create->setEvent(TEventType_TouchEnded, &onBtnCreateGuild, nullptr);
        apply->setEvent(TEventType_TouchEnded, &onBtnApplyJoin, nullptr);
        if (whole) {
            propose->setEvent(TEventType_TouchBegan, &onBtnShowParnterAdd, nullptr);
            dissolve->setEvent(TEventType_TouchBegan, &onBtnShowParnterDel, nullptr);
            propose->setVisible(false);
            dissolve->setVisible(false);
        }
    }
    guildui::bind(page->findUI("Button1"), TEventType_TouchEnded, &onGuildListFrontBtnUP);
    guildui::bind(page->findUI("Button2"), TEventType_TouchEnded, &onGuildListNextBtnUP);
    m_pageNumber = page->findUI("InputBox1");
    // A placeholder until updateGuildList writes the real page number, which starts at 1.
    if (m_pageNumber) m_pageNumber->setText("0");
}

// The list's tag drives the row mark and m_selectedGuild drives the buttons and the join request,
// so both are cleared together. Tag 0 can stand for no selection because rows are tagged from 1.
// Nothing is redrawn here: the marks follow at the next updateGuildList.
void CGuildUI::CloseSelect() {
    if (UIScrollView* list = listView(m_listPage)) list->setSelectTag(0);
    m_selectedGuild = 0;
}

// Redraws the whole page from Guild's current data: buttons first, then the page number, then the
// rows. It also hides the other three pages, so calling it switches the window to the list.
// selectGuild calls it after each selection.
void CGuildUI::updateGuildList() {
    CHero* h = guildui::hero();
    // Without a hero the guild id is 0, so the page looks as it does to a player who has no guild.
    const int64_t heroGuild = h ? h->getGuildID() : 0;
    if (m_listPage) {
        m_listPage->setVisible(true);
        UI* create = m_listPage->findUI("BtnCreateGuild");
        UI* apply = m_listPage->findUI("BtnApplyJoin");
        UI* propose = m_listPage->findUI("GuildLM");
        UI* dissolve = m_listPage->findUI("GuildJM");
        UI* random = m_listPage->findUI("button_31");
        if (create && apply && propose && dissolve) {
            // Everything but the create button starts hidden, and the branches below show at most
            // one button again. Without a guild, that is random join while no row is selected and
            // apply once one is. In a guild, a member who is not the leader sees apply, and the
            // leader sees none of the five.
            apply->setVisible(false);
            if (random) random->setVisible(false);
            propose->setVisible(false);
            dissolve->setVisible(false);
            create->setVisible(heroGuild <= 0);
            // Leadership is judged by comparing the hero's actor id with the leader id in the
            // guild's base info, not by a rank.
            const bool chairman =
                h && heroGuild > 0 && h->getActorID() == Guild::object().getGuildBaseInfo().leaderId;
            if (heroGuild <= 0) {
                if (m_selectedGuild == 0) {
                    if (random) random->setVisible(true);
                } else {
                    apply->setVisible(true);
                }
            } else if (!chairman) {
                apply->setVisible(true);
            }
        }
    }
    if (m_infoPage) m_infoPage->setVisible(false);
    if (m_memberPage) m_memberPage->setVisible(false);
    if (m_salaryPage) m_salaryPage->setVisible(false);
    if (!m_pageNumber) return;
    // The stored page counts from 0, so page 0 is shown as "1".
    m_pageNumber->setText(std::to_string(Guild::object().getCurGuildListPage() + 1));
    UIScrollView* list = listView(m_listPage);
    if (!list) return;
    list->SetScrollType(ScrollViewType_Vertical);
    const int64_t ally = h ? h->getParnterID() : 0;
    const std::list<GuildShortData>& guilds = Guild::object().getGuildShortInfo();
    auto it = guilds.begin();
    for (int i = 0; i < kGuildRows; ++i) {
        // A reference into m_guildRows, so a row loaded below is kept and reused by later calls.
        // Rows are loaded even when there are fewer guilds than slots; the spare ones are just
        // hidden.
        UI*& row = m_guildRows[i];
        if (!row) {
            row = list->loadChild(kRowFile);
            if (row) {
                // Set once, as a slot never moves. In a list 400 high, slot 0 sits at 400 - 75 =
                // 325 and slot 1 at 255.
                row->setPosition(5, (list->getHeight() - kRowTop) - kRowStep * i);
                guildui::addSelectMark(row->findUI("BtnGuildBase"));
            }
        }
        // The iterator has not moved yet, so a guild whose row fails to load is tried in the next
        // slot instead of being dropped.
        if (!row) continue;
        if (it == guilds.end()) {
            row->setVisible(false);
            continue;
        }
        const GuildShortData& g = *it++;
        row->setVisible(true);
        row->setTag(i + 1);
        UI* rank = row->findUI("Guildpaiming");
        UI* name = row->findUI("GuildName");
        UI* leader = row->findUI("GuildChairmanName");
        UI* level = row->findUI("GuildLevel");
        UI* members = row->findUI("GuildMemberCount");
        UI* allied = row->findUI("jiemeng1");
        if (rank && name && leader && level && members && allied) {
            // The labels ignore touches, which leaves a tap on the row to its button.
            for (UI* t : {rank, name, leader, level, members}) t->setIgnoreTouch(true);
            // The rank is the position on this page: the first row reads 1 on every page.
            rank->setText(std::to_string(i + 1));
            // Guild and leader names are the players' own: never read as markup.
            name->setText(StringUtil::escapeRichText(g.guildName));
            leader->setText(StringUtil::escapeRichText(g.leaderName));
            level->setText(std::to_string(g.level));
            // A level the table leaves out reads as all zeros: the old text stays.
            const GuildLevelData* cfg = GuildLevelCfg::instance()->getGuildLevelData(g.level);
            if (cfg && cfg->maxMember > 0)
                members->setText(std::to_string(g.memberCount) + "/" + std::to_string(cfg->maxMember));
            // An ally id of 0 means no alliance, so it is ruled out before the ids are compared.
            allied->setVisible(ally != 0 && g.guildId == ally);
        }
        if (UI* button = row->findUI("BtnGuildBase")) {
            button->setEvent(TEventType_TouchEnded, &selectGuild, nullptr);
            button->setPlayEffect(true);
            button->setUIEffectType(UIMusicEffect_Select);
            // The guild id needs 64 bits and travels in the param; the tag carries only the row
            // number from 1. selectGuild reads both back.
            button->setParam64(g.guildId);
            button->setTag(i + 1);
            // Set on every filled row, so the mark also goes away from the row selected before.
            guildui::setShown(button, "select", list->getSelectTag() == i + 1);
        }
    }
}

// Stores the row number in the list and the guild id in the window, then redraws. The redraw has
// to come last, since it reads both to place the mark and to swap random join for apply. If
// neither ancestor is a scroll view, the selection stays as it was.
void CGuildUI::selectGuild(UI* widget, void*) {
    if (!widget) return;
    CGuildUI* ui = instance();
    // The button's parent is its row; the row's parent the list.
    eng::Node* up = widget->getParent() ? widget->getParent()->getParent() : nullptr;
    if (auto* list = dynamic_cast<UIScrollView*>(UI::asUI(up))) {
        list->setSelectTag(widget->getTag());
        ui->m_selectedGuild = widget->getParam64();
    } else if (auto* direct = dynamic_cast<UIScrollView*>(UI::asUI(widget->getParent()))) {
        direct->setSelectTag(widget->getTag());
        ui->m_selectedGuild = widget->getParam64();
    }
    ui->updateGuildList();
}

void CGuildUI::onBtnCreateGuild(UI*, void*) {
    instance()->buildUI();
}

// Only asks for confirmation; onMsgApplyJoin sends the request. Nothing happens without a hero or
// when Guild does not know the selected id, as with 0 when no row is selected.
void CGuildUI::onBtnApplyJoin(UI*, void*) {
    CGuildUI* ui = instance();
    if (!guildui::hero() || !Guild::object().isHaveGuildByID(ui->m_selectedGuild)) return;
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3349), MessageBoxUI::kYesNo,
                               &onMsgApplyJoin, nullptr, nullptr, 34);
}

void CGuildUI::onGuildListFrontBtnUP(UI*, void*) {
    const int page = Guild::object().getCurGuildListPage();
    // On page 0 there is no earlier page, so nothing is sent. The shown number changes only when
    // updateGuildList runs again.
    if (page > 0) requestPage(page - 1);
}

void CGuildUI::onGuildListNextBtnUP(UI*, void*) {
    // The page travels as one signed byte: past 127 it would turn back to a negative page.
    const int page = Guild::object().getCurGuildListPage();
    // Page 126 can still ask for 127; from 127 on, nothing is sent.
    if (page < 127) requestPage(page + 1);
}

void CGuildUI::onBtnShowParnterAdd(UI*, void*) {
    instance()->onDealParnter(ParnterContrl_Add);
}

void CGuildUI::onBtnShowParnterDel(UI*, void*) {
    instance()->onDealParnter(ParnterContrl_Del);
}

void CGuildUI::onBtnRandowJion(UI*, void*) {
    instance()->SendToRandom();
}
