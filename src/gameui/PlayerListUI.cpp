/*
 * Lists the actors around the hero on three pages: players, then plants, flags, collectables and
 * monsters, then NPCs. Switching to a page gathers its actors into m_entries, and buildRows turns
 * those into row widgets and records which actor id each row number stands for. A touch carries
 * only the row number back, which is resolved to an id and then to a live actor before a
 * navigation task is queued. init must have loaded the panel and row layout before rows can be
 * built. Two buttons also switch the shield settings on and off.
 */
#include "gameui/PlayerListUI.h"

#include <cstdio>
#include <utility>

#include "BaseModule/Navigation/AutoDialogTask.h"
#include "BaseModule/Navigation/FixCollectTask.h"
#include "BaseModule/Navigation/FixFightTask.h"
#include "BaseModule/Navigation/FixPlantTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/MapCfg.h"
#include "common/MonsterCfg.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Npc.h"
#include "game/Actor/Plant.h"
#include "game/Actor/Player.h"
#include "game/Actor/WorldObject.h"
#include "game/Friend/Friend.h"
#include "gameui/GameHangUp.h"
#include "gameui/Marriage/WedingSystem.h"
#include "gameui/SystemSetUI.h"
#include "gameui/Target.h"

namespace {

const char* const kLists[CPlayerListUI::kPages] = {"PanelBase21", "PanelBase22", "PanelBase23"};
const char* const kTabs[CPlayerListUI::kPages] = {"PageButton1", "PageButton2", "PageButton3"};

// Row and tab numbers travel inside the callback's data pointer itself, so nothing is allocated or
// freed; fromData reverses the cast.
void* asData(int v) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(v));
}
int fromData(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

// A line in the row's style around markup: the game's own texts, table names and a crop's name,
// which the crop builds itself with its owner's name escaped in it.
std::string markupLine(int style, const std::string& markup) {
    // The text is inserted as markup and is not escaped here, so player-typed text must go through
    // styled instead.
    return SafeFormat("<O=%d>%s</O>", style, markup);
}
// Names and guild names typed by other players go into the markup escaped.
std::string styled(int style, const std::string& text) {
    return markupLine(style, StringUtil::escapeRichText(text));
}
std::string levelLine(int style, int level) {
    return SafeFormat("<O=%d>%d%s</O>", style, level, CText::GetText(247));
}

// `nameLine` is the row's finished name line.
ActorInfo entry(const Actor* a, int kind, int style, int level, std::string nameLine) {
    // The guild field is left empty; flags and monsters fill it in afterwards, while the other
    // kinds that use this helper keep it blank.
    ActorInfo info;
    info.id = a->getActorID();
    info.kind = kind;
    info.level = levelLine(style, level);
    info.name = std::move(nameLine);
    return info;
}

std::vector<Actor*> actorsOf(int type) {
    // Without an actor manager the result is an empty vector, so callers loop over nothing and
    // build an empty page.
    std::vector<Actor*> out;
    if (ActorManager* actors = ActorManager::current()) actors->getActors(type, out);
    return out;
}

// Style 4 and label 1722 for players on the friend list.
bool isFriend(const CPlayer* p) {
    return p && CFriend::Instance()->GetFriendInfo(p->getActorID(), EFriend_Friend);
}

}  // namespace

CPlayerItem::CPlayerItem(UIDataGroup& layout) {
    // Each row is built from the shared layout, and the root may come back null, which buildRows
    // checks before using the row.
    m_pRoot = layout.buildByHand();
    if (m_pRoot) m_pSelect = m_pRoot->findUI("ItemSelect01");
    if (m_pSelect) m_pSelect->setVisible(false);
    // The root takes the size of its touch area because buildRows spaces the rows by the root's
    // height.
    if (UI* area = panelroot::child(m_pRoot, "PanelBase31"))
        m_pRoot->setSize(area->getWidth(), area->getHeight());
}

void CPlayerItem::setData(int row, const ActorInfo* info) {
    if (!info || !m_pRoot) return;
    m_pRoot->SetSubValue("playername", info->name);
    m_pRoot->SetSubValue("banghui", info->guild);
    m_pRoot->SetSubValue("level", info->level);
    // The row number bound here is what OnSelectActor receives, so it must equal the key that
    // buildRows stores in m_rowIds.
    panelroot::bindTouch(m_pRoot, "PanelBase31", &CPlayerListUI::OnSelectActor, asData(row));
}

void showNearbyActorList() {
    // Nothing during the hero's wedding walk.
    if (WedingSystem::isInWedding()) return;
    CPlayerListUI::Instace()->Show();
}

CPlayerListUI::CPlayerListUI() = default;

void CPlayerListUI::init() {
    // The row layout is loaded once and survives unInit, so a later init reuses it.
    if (!m_rowLayout) {
        m_rowLayout = std::make_unique<UIDataGroup>();
        m_rowLayout->Load("lingdizhengduo_playerList.ui");
    }
    m_pPanel = UIManager::Instance()->loadUI("lingdizhengduo_player.ui", true, 0);
    // Cleared before the lookups, so a panel that fails to load leaves nulls here and not widgets
    // of an earlier panel.
    for (UIScrollView*& l : m_lists) l = nullptr;
    for (UI*& t : m_tabs) t = nullptr;
    m_pShieldOn = m_pShieldOff = nullptr;
    if (m_pPanel) {
        m_pPanel->Top();
        m_pPanel->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_pPanel, 2, false);
        panelroot::bindTouch(m_pPanel, "CloseButton1", &OnClosePlayerList);
        for (int i = 0; i < kPages; ++i) {
            if ((m_tabs[i] = m_pPanel->findUI(kTabs[i])))
                m_tabs[i]->setEvent(TEventType_TouchEnded, &OnSwitchTab, asData(i));
            // A widget of another type casts to null, and buildRows then skips that page.
            if ((m_lists[i] = dynamic_cast<UIScrollView*>(m_pPanel->findUI(kLists[i]))))
                m_lists[i]->SetScrollType(ScrollViewType_Vertical);
        }
        if ((m_pShieldOn = m_pPanel->findUI("button33"))) {
            // The tag tells the shared handler which button was pressed: 0 turns shielding on, 1
            // turns it off. Only one of the pair is visible at a time, starting with this one.
            m_pShieldOn->setTag(0);
            m_pShieldOn->setVisible(true);
            m_pShieldOn->setEvent(TEventType_TouchEnded, &gKuaiSuPingBi, nullptr);
        }
        if ((m_pShieldOff = m_pPanel->findUI("button32"))) {
            m_pShieldOff->setTag(1);
            m_pShieldOff->setVisible(false);
            m_pShieldOff->setEvent(TEventType_TouchEnded, &gKuaiSuPingBi, nullptr);
        }
    }
    m_initialised = true;
    switchPage(0);
}

// Rows and their ids are dropped together, so an old row number cannot resolve to an actor from
// the previous build.
void CPlayerListUI::clearRows(int page) {
    for (CPlayerItem* row : m_rows[page]) delete row;
    m_rows[page].clear();
    m_rowIds[page].clear();
}

void CPlayerListUI::unInit() {
    for (int p = 0; p < kPages; ++p) {
        clearRows(p);
        m_entries[p].clear();
    }
    m_pPanel = nullptr;
    m_initialised = false;
}

// Works as a toggle, which is why the close button calls it too. The current page is rebuilt in
// either direction, so the list reflects the actors present at that moment.
void CPlayerListUI::Show() {
    if (m_pPanel) {
        if (m_pPanel->isVisible()) {
            CMainUIOpenCloseHandle::instance()->CloseUI(m_pPanel);
        } else {
            CMainUIOpenCloseHandle::instance()->OpenUI(m_pPanel);
        }
    }
    switchPage(m_page);
}

void CPlayerListUI::switchPage(int page) {
    // Stored before the range check, so the selection methods test m_page again before indexing
    // with it.
    m_page = page;
    if (page < 0 || page >= kPages) return;
    // Only the chosen page is gathered and rebuilt; the other two keep their last contents until
    // they are opened.
    if (page == 0) updatePlayer();
    if (page == 1) updateOther();
    if (page == 2) updateNpc();
    for (int i = 0; i < kPages; ++i) {
        if (m_lists[i]) m_lists[i]->setVisible(i == page);
        if (m_tabs[i]) m_tabs[i]->setDown(i == page);
    }
}

void CPlayerListUI::updatePlayer() {
    std::vector<ActorInfo>& out = m_entries[0];
    out.clear();
    CHero* hero = currentHero();
    // 0 stands for no guild, and it is also used when there is no hero.
    const long long mine = hero ? hero->getGuildID() : 0;
    const long long ally = hero ? hero->getParnterID() : 0;
    // Category order: key carrier, friend, own guild, allied guild, other guild, anyone else.
    std::vector<ActorInfo> groups[6];
    static constexpr int kLabels[6] = {2284, 1722, 1723, 2193, 1724, 1725};
    for (Actor* a : actorsOf(ACTORTYPE_PLAYER)) {
        auto* p = dynamic_cast<CPlayer*>(a);
        if (!p) continue;
        const long long guild = p->getGuildID();
        const bool isFriendOf = isFriend(p);
        // The guild > 0 test keeps a guildless player from matching a guildless hero, since 0 == 0
        // would otherwise count as the same guild.
        const bool own = guild > 0 && guild == mine;
        const bool allied = guild > 0 && guild == ally;
        const int style = isFriendOf ? 4 : own || allied ? 6 : guild > 0 ? 1 : 3;
        // The first match wins, separately from the style above. A friend who carries a key is
        // listed in group 0 with label 2284 but keeps the friend style 4.
        const int group = p->getIsHaveKey() ? 0 : isFriendOf ? 1 : own ? 2 : allied ? 3 : guild > 0 ? 4 : 5;
        ActorInfo info;
        info.id = p->getActorID();
        info.kind = 1;
        info.level = levelLine(style, p->getLevel());
        info.guild = guild > 0 ? styled(style, p->getguildName()) : markupLine(style, CText::GetText(1721));
        // Only the player's name is escaped; the label and the surrounding tag have to stay
        // markup.
        info.name = SafeFormat("<O=%d>[%s]%s</O>", style, CText::GetText(kLabels[group]),
                               StringUtil::escapeRichText(p->GetName()));
        groups[group].push_back(std::move(info));
    }
    // Joining the groups in index order gives the sorting, and players within one group keep the
    // order in which the manager returned them. The entries are moved, so the groups are spent
    // afterwards.
    for (auto& g : groups)
        for (ActorInfo& info : g) out.push_back(std::move(info));
    buildRows(0);
}

void CPlayerListUI::updateOther() {
    std::vector<ActorInfo>& out = m_entries[1];
    out.clear();
    for (Actor* a : actorsOf(ACTORTYPE_PLANT))
        if (dynamic_cast<CPlant*>(a)) out.push_back(entry(a, 32, 4, 1, markupLine(4, a->GetName())));
    for (Actor* a : actorsOf(ACTORTYPE_WAR_FLAG)) {
        auto* flag = dynamic_cast<CObject*>(a);
        if (!flag) continue;
        ActorInfo info = entry(a, 17, 4, 1, markupLine(4, a->GetName()));
        // When the shown name is the same as the plain name, the flag gets the same text 1721 as a
        // guildless player. Otherwise the owner's name is shown, escaped.
        info.guild = a->GetShowName() == a->GetName() ? markupLine(4, CText::GetText(1721))
                                                      : styled(4, flag->getBelongName());
        out.push_back(std::move(info));
    }
    for (Actor* a : actorsOf(ACTORTYPE_COLLECTION))
        if (dynamic_cast<CObject*>(a)) out.push_back(entry(a, 9, 4, 1, markupLine(4, a->GetName())));
    const std::vector<Actor*> monsters = actorsOf(ACTORTYPE_MONSTER);
    // Two passes over the same monsters put those of type 2 and above first. A monster of type 3
    // is added in the first pass and one of type 1 in the second; types below 1 and monsters
    // without a config row are left out of both.
    for (const bool strong : {true, false}) {
        for (Actor* a : monsters) {
            auto* m = dynamic_cast<Charactor*>(a);
            const MonsterData* row = m ? MonsterCfg::instance()->getMonsterCfgData(a->getDataID()) : nullptr;
            if (!row || row->monstertype < 1 || (row->monstertype >= 2) != strong) continue;
            ActorInfo info = entry(a, 3, 1, m->getLevel(), markupLine(1, row->name));
            info.guild = markupLine(1, CText::GetText(strong ? 1726 : 1727));
            out.push_back(std::move(info));
        }
    }
    buildRows(1);
}

void CPlayerListUI::updateNpc() {
    std::vector<ActorInfo>& out = m_entries[2];
    out.clear();
    for (Actor* a : actorsOf(ACTORTYPE_NPC))
        if (auto* npc = dynamic_cast<CNpc*>(a))
            out.push_back(entry(a, 1, 4, npc->getLevel(), markupLine(4, a->GetName())));
    buildRows(2);
}

// Replaces everything in the page's scroll view with one row per entry. The old rows are cleared
// even when the view is missing, so no stale ids remain.
void CPlayerListUI::buildRows(int page) {
    clearRows(page);
    UIScrollView* view = m_lists[page];
    if (!view || !m_rowLayout) return;
    view->removeAllChildrenWithCleanup(true);
    // The scroll start is reset along with the contents, before the new rows are placed.
    view->resetStartPos();
    const int height = view->getHeight();
    for (size_t i = 0; i < m_entries[page].size(); ++i) {
        auto* row = new CPlayerItem(*m_rowLayout);
        if (!row->root()) {
            delete row;
            continue;
        }
        const int idx = static_cast<int>(i);
        row->setData(idx, &m_entries[page][i]);
        // The id is stored instead of the actor pointer, because the actor may be gone by the time
        // the row is touched.
        m_rowIds[page][idx] = m_entries[page][i].id;
        const int h = row->root()->getHeight();
        // Positions are counted down from the view's top edge. With a view 400 high and rows of
        // 60, row 0 sits at 400 - 0 - 60 - 8 = 332 and row 1 at 270, leaving a gap of 2 between
        // them.
        row->root()->setPosition(2, height - (h + 2) * idx - h - 8);
        view->addChild(row->root());
        m_rows[page].push_back(row);
    }
}

// Returns 0 for an unknown row or page, and OnSelectActor passes that on to FindActor.
int64_t CPlayerListUI::getSelectID(int row) const {
    if (m_page < 0 || m_page >= kPages) return 0;
    auto it = m_rowIds[m_page].find(row);
    return it == m_rowIds[m_page].end() ? 0 : it->second;
}

// Sets every row's highlight on each call, so choosing a new row also clears the previous one.
void CPlayerListUI::setSelectState(int row) {
    if (m_page < 0 || m_page >= kPages) return;
    const std::vector<CPlayerItem*>& rows = m_rows[m_page];
    for (size_t i = 0; i < rows.size(); ++i)
        if (UI* h = rows[i]->highlight()) h->setVisible(static_cast<int>(i) == row);
}

void CPlayerListUI::OnClosePlayerList(UI*, void*) {
    Instace()->Show();
}

void CPlayerListUI::OnSwitchTab(UI*, void* data) {
    Instace()->switchPage(fromData(data));
}

void CPlayerListUI::OnSelectActor(UI*, void* data) {
    CPlayerListUI* list = Instace();
    const int row = fromData(data);
    const int64_t id = list->getSelectID(row);
    // The highlight moves before the actor is checked, so a row whose actor has left still reacts
    // to the touch without starting any navigation.
    list->setSelectState(row);
    ActorManager* actors = ActorManager::current();
    Actor* a = actors ? actors->FindActor(id) : nullptr;
    NavigationModule* nav = NavigationModule::current();
    if (!a || !nav) return;
    const int type = a->getActorType();
    if (type == ACTORTYPE_COLLECTION || type == ACTORTYPE_WAR_FLAG) {
        // The running navigation is cancelled before the new task is added; cancelling afterwards
        // would hit the new task as well.
        nav->CancelNavigation();
        auto* task = new FixCollectTask(nav);
        task->SetTargetID(id);
        nav->AddTask(task);
    } else if (type == ACTORTYPE_MONSTER || type == ACTORTYPE_PLANT) {
        Target* target = Target::instance();
        // The old target is cleared before the touched actor becomes the current one, and this
        // happens before the fight or plant task is created for the same id.
        target->clearTarget();
        target->SetCurTargetID(id);
        target->addTarget(id);
        target->update();
        nav->CancelNavigation();
        CGameHangUp::GetInstance()->setPrepareSkill(0);
        NavigationActorTask* task = nullptr;
        if (type == ACTORTYPE_MONSTER) {
            task = new FixFightTask(nav);
        } else {
            task = new FixPlantTask(nav);
        }
        task->SetTargetID(id);
        nav->AddTask(task);
    } else if (type == ACTORTYPE_NPC) {
        // An NPC is reached by its configured map and position, looked up by data id, so the task
        // is given these and not the actor id. Without a configured position nothing is queued.
        ObjectPos* pos = MapCfg::instance()->getNpcPosByID(a->getDataID());
        if (!pos) return;
        auto* task = new AutoDialogTask(nav);
        task->SetFirstMapID(pos->mapId);
        task->SetFirstTaskPosition(eng::Point(static_cast<float>(pos->x), static_cast<float>(pos->y)));
        task->SetActorType(ACTORTYPE_NPC);
        task->SetDataID(a->getDataID());
        nav->AddTask(task);
    }
}

// Handles both shield buttons, telling them apart by tag, and swaps which of them is visible.
void CPlayerListUI::gKuaiSuPingBi(UI* widget, void*) {
    if (!widget) return;
    const int tag = widget->getTag();
    GameSettings* settings = GameSettings::instance();
    // All seven values are written before the settings are sent, so one message covers the whole
    // change.
    for (int i = 0; i < 7; ++i) settings->setShieldValueByIndex(i, tag == 0 ? 1 : 0);
    CSystemSetUI::instance()->setCurPanelType(2);
    settings->sendSetting();
    CSystemSetUI::instance()->updateShieldUI();
    if (UI* panel = UIManager::Instance()->findUI("lingdizhengduo_player.ui")) {
        // After a press on the tag 0 button, button32 appears here and the pressed button33 is
        // hidden by the last line; a press on button32 does the reverse.
        if (UI* b = panel->findUI("button32")) b->setVisible(tag == 0);
        if (UI* b = panel->findUI("button33")) b->setVisible(tag == 1);
    }
    widget->setVisible(false);
}
