// The cross-server guild war window: its four pages, the war teams grouped by number, today's
// matches, the reward tiers and the champion the server announced.
#include <algorithm>
#include <cstdint>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/ActiVariant.h"
#include "common/CText.h"
#include "common/CrossServerCfg.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/CrossServer/CrossServerState.h"
#include "gameui/CrossGuild/CrossGuildPanels.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/Item/ItemCell.h"

namespace {

constexpr const char* kRootFile = "guild_kfmian.ui";
constexpr const char* kPageFiles[CCrossGuildUI::kPages] = {"guild_kfguize.ui", "guild_kfdw1.ui",
                                                           "guild_kfsaicheng.ui", "guild_kfpmjl1.ui"};
// The highest team number that setData turns into a text id.
constexpr int kMaxTeamText = 1000;

using panelroot::bindTouch;

using panelroot::dataInt;
using panelroot::intData;

// Accepts a null list, so a row constructor ends up with a null widget when either the list or the
// layout is absent.
UI* rowOf(UI* list, const char* file) {
    return list ? list->loadChild(file) : nullptr;
}

// Gives 0 when the child is not found.
int heightOf(UI* row, const char* child) {
    UI* c = panelroot::child(row, child);
    return c ? c->getHeight() : 0;
}

// Row n of a list placed top-down, rows 2 pixels apart.
float rowY(UI* list, UI* row, int n) {
    // The list must not be null; a null row counts as height 0. With a list 400 high and rows 50
    // high, row 2 sits at 395 - 104 - 50 = 241.
    const int h = row ? row->getHeight() : 0;
    return static_cast<float>((list->getHeight() - 5) - (h + 2) * n - h);
}

void resetList(UI* list) {
    // The cast gives null for a null list or one that does not scroll, and nothing happens then.
    if (auto* scroll = dynamic_cast<UIScrollView*>(list)) scroll->resetStartPos();
}

using panelroot::setShown;

// Frees the row objects and empties the vector, so a second call is harmless. The widgets belong
// to the list and must be removed from it separately.
template <typename T>
void deleteRows(std::vector<T*>& rows) {
    for (T* r : rows) delete r;
    rows.clear();
}

}  // namespace

CGuildTeamItem::CGuildTeamItem(UI* list) {
    init(list);
}

void CGuildTeamItem::init(UI* list) {
    if (!(m_widget = rowOf(list, "guild_kfdw.ui"))) return;
    if (UI* panel = m_widget->findUI("panel_21")) m_widget->setSize(panel->getWidth(), panel->getHeight());
}

void CGuildTeamItem::setData(std::vector<pk::guildCrossRecord>& records) {
    if (records.empty() || !m_widget) return;
    // Records arrive already grouped, so the first one speaks for the row. updateTeamPage later
    // finds the row's new records by this number.
    m_team = records.front().group;
    // War-team names are texts 3420 onwards; a number far outside them names nothing.
    if (m_team > 0 && m_team <= kMaxTeamText)
        m_widget->SetSubValue("NameGrid11", CText::GetText(3419 + m_team));
    // The row has places for four guilds, so a fifth record is not shown. Widget names count from
    // 1: record 0 fills "name1", "jifen1" and "null1".
    for (size_t i = 0; i < 4 && i < records.size(); ++i) {
        const pk::guildCrossRecord& r = records[i];
        // A highlighted record is written in style 25 and the others in style 3, for the three
        // texts on its line alike.
        const int style = r.highlight > 0 ? 25 : 3;
        const std::string n = std::to_string(i + 1);
        m_widget->SetSubValue("name" + n,
                              SafeFormat("<O=%d>%s</O>", style, StringUtil::escapeRichText(r.guildName)));
        m_widget->SetSubValue("jifen" + n, SafeFormat("<O=%d>%d</O>", style, r.points));
        m_widget->SetSubValue("null" + n, SafeFormat("<O=%d>%s</O>", style, CText::GetText(879)));
    }
}

CGuildAgendaItem::CGuildAgendaItem(UI* list) {
    init(list);
}

void CGuildAgendaItem::init(UI* list) {
    if (!(m_widget = rowOf(list, "guild_kfsaicheng1.ui"))) return;
    // The row takes its height from the inner box, since rowY spaces the rows by that height.
    m_widget->setSize(m_widget->getWidth(), heightOf(m_widget, "InputBox1"));
    // Both winner marks start hidden, and setData shows one once a winner is known.
    setShown(m_widget, "Kfzc_Jssl1", false);
    setShown(m_widget, "Kfzc_Jssl2", false);
}

void CGuildAgendaItem::setData(int index, pk::guildCrossMatchInfo* match) {
    // Stored before the widget check, so the index is right even for a row whose layout did not
    // load.
    m_index = index;
    if (!m_widget || !match) return;
    m_widget->SetSubValue("guild1", StringUtil::escapeRichText(match->firstGuildName));
    m_widget->SetSubValue("guild2", StringUtil::escapeRichText(match->secondGuildName));
    m_widget->SetSubValue("time", CText::GetText(3450));
    // Winner 1 marks the first guild and 2 the second. Another value, such as 0, leaves both marks
    // hidden.
    setShown(m_widget, "Kfzc_Jssl1", match->winner == 1);
    setShown(m_widget, "Kfzc_Jssl2", match->winner == 2);
}

CGuildAwardItem::CGuildAwardItem(UI* list) {
    init(list);
}

void CGuildAwardItem::init(UI* list) {
    if (!(m_widget = rowOf(list, "guild_kfpmjl.ui"))) return;
    m_widget->setSize(m_widget->getWidth(), heightOf(m_widget, "panel_21"));
}

void CGuildAwardItem::setData(int id) {
    const GuildkuafuData* row = CGuildkuafuCfg::instance()->getGuildkuafuData(id);
    if (!row || !m_widget) return;
    m_widget->SetSubValue("null1", row->rank);
    // Three reward slots: item[0] goes to "GridBase1" and item[2] to "GridBase3". A slot absent
    // from the layout is skipped.
    for (int k = 0; k < 3; ++k)
        if (UI* cell = m_widget->findUI("GridBase" + std::to_string(k + 1)))
            setBonusItem(cell, row->item[k], row->num[k], false);
}

UI* CCrossGuildUI::getRoot() {
    // Pages and lists are children of the root, so their pointers are cleared as soon as the root
    // is found to be gone. Code that uses them has to call getRoot first.
    if (m_root && !panelroot::held(m_root, kRootFile)) {
        m_teamList = m_agendaList = m_awardList = nullptr;
        for (UI*& p : m_pages) p = nullptr;
    }
    return m_root;
}

UI* CCrossGuildUI::getPage(int page) {
    // The range is checked before the array is read, and getRoot runs before it too, so a page of
    // a lost root comes back as null.
    return page >= 0 && page < kPages && getRoot() ? m_pages[page] : nullptr;
}

void CCrossGuildUI::init() {
    m_root = UIManager::Instance()->loadUIOrNull(kRootFile, true, 0);
    // Building the window forgets the champion, so championLabel is empty until the next
    // announcement. unInit does not touch this field.
    m_champion = pk::GS2U_CrossGuildChampion{};
    // Set before the root is checked, so the window counts as initialised even when its layout
    // fails to load.
    m_initialised = true;
    if (!m_root) return;
    bindTouch(m_root, "CloseButton1", &onCloseRank);
    m_root->setVisible(false);
    // The tab buttons are named "PageButton11" to "PageButton14". Each carries its page index, 0
    // to 3, as touch data, which onCrossGuildPage reads back.
    for (int i = 0; i < kPages; ++i)
        bindTouch(m_root, ("PageButton1" + std::to_string(i + 1)).c_str(), &onCrossGuildPage, intData(i));
    // The order of kPageFiles fixes what an index means: 0 rules, 1 teams, 2 today's matches, 3
    // rewards. The bindings below and the switch in updatePage rely on it.
    for (int i = 0; i < kPages; ++i) m_pages[i] = m_root->loadChild(kPageFiles[i]);
    bindTouch(m_pages[0], "button_31", &onCrossGuildApply);
    bindTouch(m_pages[0], "button_32", &onCrossGuildEnter);
    m_teamList = panelroot::child(m_pages[1], "null1");
    m_agendaList = panelroot::child(m_pages[2], "saicheng");
    bindTouch(m_pages[3], "button_31", &onCrossGuildAward);
    m_awardList = panelroot::child(m_pages[3], "null1");
    for (UI* list : {m_teamList, m_agendaList, m_awardList})
        if (auto* scroll = dynamic_cast<UIScrollView*>(list)) scroll->SetScrollType(ScrollViewType_Vertical);
    // Comes last because it shows and hides the pages loaded above. Page 0 sends no request to the
    // server.
    selectPage(0);
}

CCrossGuildUI::~CCrossGuildUI() {
    clearRows();
}

void CCrossGuildUI::clearRows() {
    deleteRows(m_awardItems);
    deleteRows(m_agendaItems);
    deleteRows(m_teamItems);
}

// Frees the rows and forgets the teams and matches. The UI pointers are dropped, not destroyed
// here. The selected page is left as it is, since init selects page 0 again.
void CCrossGuildUI::unInit() {
    clearRows();
    m_teams.clear();
    m_matches.matches.clear();
    m_matches.stage = 0;
    m_root = m_teamList = m_agendaList = m_awardList = nullptr;
    for (UI*& p : m_pages) p = nullptr;
    m_initialised = false;
}

void CCrossGuildUI::show(bool show) {
    if (UI* root = getRoot()) root->setVisible(show);
}

void CCrossGuildUI::selectPage(int page) {
    if (UI* root = getRoot()) {
        for (int i = 0; i < kPages; ++i) {
            // One pass sets both the tab and its page, so exactly one pair is on for a page from 0
            // to 3. An index outside that range turns them all off.
            if (UI* tab = root->findUI("PageButton1" + std::to_string(i + 1))) tab->setDown(i == page);
            if (m_pages[i]) m_pages[i]->setVisible(i == page);
        }
    }
    // Stored even without a root, and before updatePage, which reads it to choose what to refresh.
    m_page = page;
    updatePage();
}

void CCrossGuildUI::updatePage() {
    // Pages 1 and 2 just send a request; updateTeamInfo and updateTodayMatchInfo fill them when
    // the data comes. Page 3 is filled at once from local data.
    switch (m_page) {
        case 0:
            updateRulePage();
            break;
        case 1: {
            pk::U2GS_CrossGuildTeam ask;
            ask.Send();
            break;
        }
        case 2: {
            pk::U2GS_getTodayMatch ask;
            ask.Send();
            break;
        }
        case 3:
            updateAwardPage();
            break;
        default:
            break;
    }
}

// Replaces the stored teams as a whole, so a null message leaves none. The map sorts by key, so
// new rows are built in order of team number.
void CCrossGuildUI::updateTeamInfo(pk::GS2U_CrossGuildTeam* msg) {
    m_teams.clear();
    if (msg)
        for (const pk::guildCrossRecord& r : msg->guilds) {
            // Group 0 is left out, so it gets no row.
            if (r.group == 0) continue;
            m_teams[r.group].push_back(r);
        }
    updateTeamPage();
}

void CCrossGuildUI::updateTeamPage() {
    if (!getRoot() || !m_teamList) return;
    // With no teams the row objects go first and then their widgets, and the scroll position
    // returns to the start.
    if (m_teams.empty()) {
        deleteRows(m_teamItems);
        m_teamList->removeAllChildrenWithCleanup(true);
        resetList(m_teamList);
        return;
    }
    // Rows are built while there are none. After that they stay in place, and their texts are
    // refilled by team number.
    if (m_teamItems.empty()) {
        m_teamList->removeAllChildrenWithCleanup(true);
        int n = 0;
        for (auto& [team, records] : m_teams) {
            auto* item = new CGuildTeamItem(m_teamList);
            item->setData(records);
            if (UI* w = item->getWidget())
                w->setPosition(static_cast<float>((n % 2) * w->getWidth() + 2), rowY(m_teamList, w, n / 2),
                               false);
            m_teamItems.push_back(item);
            ++n;
        }
    } else {
        for (CGuildTeamItem* item : m_teamItems) {
            // A row whose widget failed to load still has team 0, a key updateTeamInfo does not
            // store, so it finds no records here.
            auto it = m_teams.find(item->getTeam());
            if (it != m_teams.end()) item->setData(it->second);
        }
    }
    resetList(m_teamList);
}

void CCrossGuildUI::updateTodayMatchInfo(pk::GS2U_sendTodayMatch* msg) {
    m_matches.matches.clear();
    // A null message empties the matches but keeps the old stage. That stage is not shown, because
    // an empty list selects its own text first.
    if (msg) {
        m_matches.matches = msg->matches;
        m_matches.stage = msg->stage;
    }
    updateAgendaPage();
}

void CCrossGuildUI::updateAgendaPage() {
    if (!getRoot()) return;
    static constexpr int kStageTexts[5] = {3411, 3410, 3409, 3408, 3407};
    UI* page = m_pages[2];
    if (!page) return;
    // No matches gives text 3406 whatever the stage. Otherwise stages 1 to 5 pick from the table,
    // so stage 2 gives 3410, and a stage outside that range leaves the line unchanged.
    if (m_matches.matches.empty())
        page->SetSubValue("null1", CText::GetText(3406));
    else if (m_matches.stage >= 1 && m_matches.stage <= 5)
        page->SetSubValue("null1", CText::GetText(kStageTexts[m_matches.stage - 1]));
    if (!m_agendaList) return;
    // With an unchanged number of matches the rows are rewritten in place by index. A different
    // number rebuilds the list, as rows are placed when they are created.
    if (m_agendaItems.size() == m_matches.matches.size()) {
        for (CGuildAgendaItem* item : m_agendaItems) {
            const int j = item->getIndex();
            if (j >= 0 && static_cast<size_t>(j) < m_matches.matches.size())
                item->setData(j, &m_matches.matches[j]);
        }
    } else {
        deleteRows(m_agendaItems);
        // Run after the row objects are deleted and before new ones load their widgets into the
        // same list, or the new widgets would be removed too.
        m_agendaList->removeAllChildrenWithCleanup(true);
        for (size_t j = 0; j < m_matches.matches.size(); ++j) {
            auto* item = new CGuildAgendaItem(m_agendaList);
            item->setData(static_cast<int>(j), &m_matches.matches[j]);
            if (UI* w = item->getWidget())
                w->setPosition(2.f, rowY(m_agendaList, w, static_cast<int>(j)), false);
            m_agendaItems.push_back(item);
        }
    }
    resetList(m_agendaList);
}

void CCrossGuildUI::updateAwardPage() {
    if (!getRoot()) return;
    // The tiers come from a configuration table, so the rows are built once and kept until
    // clearRows frees them.
    if (m_awardList && m_awardItems.empty()) {
        m_awardList->removeAllChildrenWithCleanup(true);
        int c = 0;
        for (const auto& [id, row] : CGuildkuafuCfg::instance()->getMap()) {
            auto* item = new CGuildAwardItem(m_awardList);
            item->setData(id);
            if (UI* w = item->getWidget()) w->setPosition(2.f, rowY(m_awardList, w, c), false);
            m_awardItems.push_back(item);
            ++c;
        }
    }
    resetList(m_awardList);
    // Read on each refresh of the page. A non-zero flag hides "button_31", which sends the claim,
    // and shows "button_311" in its place.
    const bool claimed = CActiVariant::instance().getActVariantFlag(19, 16) != 0;
    setShown(m_pages[3], "button_31", !claimed);
    setShown(m_pages[3], "button_311", claimed);
}

void CCrossGuildUI::updateGuildChampion(pk::GS2U_CrossGuildChampion* msg) {
    if (!msg) return;
    // The whole message is copied, since championLabel reads it later. The name and server id also
    // go to CrossServerState. A null message keeps the previous champion.
    m_champion = *msg;
    CrossServerState::get().setGuildChampion(msg->guildName, msg->serverId);
}

std::string CCrossGuildUI::championLabel() const {
    // An empty guild name stands for no champion. Otherwise the label has two lines, with the
    // server's name above the guild's.
    if (m_champion.guildName.empty()) return std::string();
    return CCrossServerSystem::Instace()->getServerName(m_champion.serverId) + "\n" + m_champion.guildName;
}

void onCloseRank(UI*, void*) {
    // Hides the window and keeps its rows and data, so it can be shown again without rebuilding.
    CCrossGuildUI::instance()->show(false);
}

void onCrossGuildPage(UI*, void* data) {
    CCrossGuildUI::instance()->selectPage(dataInt(data));
}

void onCrossGuildApply(UI*, void*) {
    pk::U2GS_JoinCrossGuildWar ask;
    ask.Send();
}

void onCrossGuildEnter(UI*, void*) {
    pk::U2GS_enterCrossGuild ask;
    ask.Send();
}

void onCrossGuildAward(UI*, void*) {
    // Sends the claim and changes nothing in the window. The buttons switch when updateAwardPage
    // next runs and finds the flag set.
    pk::U2GS_CrossMatchAward ask;
    ask.Send();
}
