/*
 * Shows the tournament's top lists by school, with the leader as a dressed figure and up to eight
 * ranked players below, and a menu of actions on the selected one. Entry 0 of a school is the
 * leader and entries 1 to 8 are the rows. An arriving list is sorted into these entries, then
 * selectSchool draws the first school and the panel opens. A first tap on a player selects him and
 * a second opens the menu, which copies him as the target. The menu actions work from that copy,
 * and closing the menu clears its id and name.
 */
#include "gameui/GaoShouRankListUI/GaoShouTopUi.h"

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "game/Actor/PlayerLook.h"
#include "game/Chat/Chat.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/FlowersUI.h"
#include "gameui/Mail/MailWriteUI.h"
#include "gameui/PlayerTrade/PlayerTrade.h"
#include "graphics/Animation.h"

namespace {

using panelroot::child;

// Text ids of the school names, indexed by school like the figure tables below; a new school needs
// an entry in each of them.
constexpr int kSchoolText[4] = {169, 170, 171, 172};
// The leader figure's place in "Player_Image1" by school: x offset from the middle, y, scale.
constexpr float kFigureX[4] = {10.f, 0.f, 10.f, 0.f};
constexpr float kFigureY[4] = {45.f, 35.f, 30.f, -10.f};
constexpr float kFigureScale[4] = {2.f, 2.f, 2.f, 1.8f};

// The sprite part of an item's look; 1 for an item the table lacks.
int spritePart(int itemId) {
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    return item ? item->UseSpriteID : 1;
}

void BtnOnEnterCloseGaoShouTop(UI*, void*) {
    CGaoShouTopUi::instance()->show(false);
}

void BtnOnEnterSchool(UI*, void* data) {
    CGaoShouTopUi::instance()->selectSchool(panelroot::dataInt(data));
}

void BtnOnEnterShowGaoShouInfo(UI* widget, void* data) {
    // A widget tagged -1 does not react to taps. The row number itself comes from the callback
    // data, not from the tag.
    if (widget && widget->getTag() == -1) return;
    CGaoShouTopUi::instance()->tapRow(panelroot::dataInt(data));
}

void onRankMenuCheckGaoShouPlayer(UI*, void*) {
    CGaoShouTopUi::instance()->menuInspect();
}
void onRankMenuChatToGaoShouPlayer(UI*, void*) {
    CGaoShouTopUi::instance()->menuChat();
}
void onRankMenuTradeToGaoShouPlayer(UI*, void*) {
    CGaoShouTopUi::instance()->menuTrade();
}
void onRankMenuTeamToGaoShouPlayer(UI*, void*) {
    CGaoShouTopUi::instance()->menuTeam();
}
void onRankMenuMailToGaoShouPlayer(UI*, void*) {
    CGaoShouTopUi::instance()->menuMail();
}
void onRankMenuGiveFlowersGaoShou(UI*, void*) {
    CGaoShouTopUi::instance()->menuFlowers();
}

}  // namespace

// Clears pointers, selection and entries before loading, so a layout that is missing leaves nulls
// behind. -1 means nobody is selected, as 0 stands for the leader.
void CGaoShouTopUi::init() {
    m_initialised = true;
    m_loaded = false;
    m_root = m_page = m_list = m_highlight = m_menu = m_figure = nullptr;
    for (UI*& b : m_schoolBtns) b = nullptr;
    m_school = 0;
    m_selected = -1;
    gaoShouListInitValue();
    UIManager* ui = UIManager::Instance();
    m_root = ui->loadUIOrNull("GaoShouRanking.ui", true, 0);
    if (m_root) {
        m_root->setVisible(false);
        m_root->setMonopolizeTouch(true);
        if (UI* close = child(m_root, "CloseButton1")) {
            close->setUIEffectType(UIMusicEffect_Close);
            close->setEvent(TEventType_TouchEnded, &BtnOnEnterCloseGaoShouTop, nullptr);
        }
        for (int s = 0; s < kSchools; ++s) {
            m_schoolBtns[s] = child(m_root, SafeFormat("PageButton%d", s + 1).c_str());
            if (m_schoolBtns[s])
                m_schoolBtns[s]->setEvent(TEventType_TouchBegan, &BtnOnEnterSchool, panelroot::intData(s));
        }
        if (UI* mark = child(m_root, "TargetLock1")) {
            mark->setIgnoreTouch(true);
            mark->setVisible(false);
        }
        if (UI* leader = child(m_root, "btn1")) {
            leader->setTag(0);
            // The leader's button acts as row 0, so his taps take the same path through tapRow as
            // those on the list.
            leader->setEvent(TEventType_TouchBegan, &BtnOnEnterShowGaoShouInfo, panelroot::intData(0));
        }
        m_page = m_root->loadChild("Rank_GaoShou.ui");
        if (m_page) {
            m_page->setVisible(false);
            m_list = child(m_page, "List");
            if (auto* scroll = dynamic_cast<UIScrollView*>(m_list)) scroll->SetScrollType(4);
        }
    }
    // The menu is a layout of its own, not a child of the root, which is why show(false) has to
    // hide it separately.
    m_menu = ui->loadUIWithIndex("Rank_Menu.ui", 2, true, 0);
    if (m_menu) {
        m_menu->setVisible(false);
        const std::pair<const char*, UIEventFun> actions[] = {
            {"Button18", &onRankMenuCheckGaoShouPlayer},   {"Button11", &onRankMenuChatToGaoShouPlayer},
            {"Button12", &onRankMenuTradeToGaoShouPlayer}, {"Button13", &onRankMenuTeamToGaoShouPlayer},
            {"Button14", &onRankMenuMailToGaoShouPlayer},  {"Button15", &onRankMenuGiveFlowersGaoShou}};
        for (const auto& [name, fn] : actions)
            if (UI* b = child(m_menu, name)) b->setEvent(TEventType_TouchEnded, fn, nullptr);
    }
}

// Only lets go of the widgets. The entries are kept until init or the next list clears them.
void CGaoShouTopUi::uninit() {
    m_initialised = false;
    m_loaded = false;
    m_root = m_page = m_list = m_highlight = m_menu = m_figure = nullptr;
    for (UI*& b : m_schoolBtns) b = nullptr;
}

bool CGaoShouTopUi::isShow() const {
    return m_root && m_root->isVisible();
}

// Opening builds nothing: the list and figure come from updateSchool, which the list message runs
// before it calls show(true).
void CGaoShouTopUi::show(bool open) {
    if (!open) {
        removeFigure();
        if (m_menu) m_menu->setVisible(false);
    }
    if (m_root) m_root->setVisible(open);
}

// The leader in his equipment, walking in place (anim 21).
void CGaoShouTopUi::showFigure(int school, const pk::MasterInfo& leader) {
    // Expects m_figure to be empty, as it overwrites the pointer; updateSchool calls removeFigure
    // first. The school must already be checked, because it indexes the place tables.
    UI* holder = child(m_root, "Player_Image1");
    if (!holder) return;
    holder->setIgnoreTouch(true);
    UIData record;
    record.name = "PlayerEquipmentShow";
    record.type = UIType_Animation;
    auto* figure = dynamic_cast<UIAnimation*>(record.createUI());
    if (!figure) return;
    holder->addChild(figure);
    m_figure = figure;
    if (Animation* anim = figure->getAnimation()) {
        anim->LoadASprite(leader.camp, ACTORTYPE_PLAYER, leader.sex, spritePart(leader.coatId), true, nullptr,
                          -1);
        anim->LoadASprite(leader.camp, ACTORTYPE_WEAPON, leader.sex, spritePart(leader.weaponId), true,
                          nullptr, -1);
        anim->SetCampAndSex(leader.camp, leader.sex);
        anim->setAnim(21, 0, -1, 0);
    }
    figure->setScale(kFigureScale[school]);
    // For school 0 and a holder 200 wide the figure stands at x = 200 / 2 + 10 = 110, y = 45.
    figure->setPosition(holder->getWidth() / 2 + kFigureX[school], kFigureY[school]);
}

void CGaoShouTopUi::removeFigure() {
    if (m_figure) m_figure->removeFromParent();
    // Cleared so that a second call does nothing; both closing the panel and redrawing a school
    // call this.
    m_figure = nullptr;
}

// Only sends the request. The panel is filled and opened when the answer reaches
// OnGS2U_LoadTopGAOSHOUPlayer.
void CGaoShouTopUi::asktheRankList() {
    pk::U2GS_MasterTop ask;
    ask.Send();
}

// A blank entry is recognised by player id 0, which ends the list and leaves the leader's labels
// empty.
void CGaoShouTopUi::gaoShouListInitValue() {
    for (auto& school : m_entries)
        for (pk::MasterInfo& e : school) e = pk::MasterInfo{};
}

// A null or empty message still clears the lists and opens the panel, which then shows no players.
void CGaoShouTopUi::OnGS2U_LoadTopGAOSHOUPlayer(pk::GS2U_MasterTop* msg) {
    gaoShouListInitValue();
    // Next free row per school. It starts at 1 because entry 0 is the leader's; each school needs
    // its own 1 here, since a missing value would start at 0.
    int next[kSchools] = {1, 1, 1, 1};
    if (msg) {
        for (const pk::MasterInfo& e : msg->players) {
            if (e.camp < 0 || e.camp >= kSchools) continue;
            // State 2 marks the leader. Three records of one school with states 0, 2, 0 go to
            // entries 1, 0 and 2.
            const int slot = e.state == 2 ? 0 : next[e.camp];
            // Players beyond the last entry are dropped. sortRank and updateSchool reach entry 8,
            // so kSlots must be at least 9.
            if (slot >= kSlots) continue;
            if (slot != 0) ++next[e.camp];
            assign(m_entries[e.camp][slot], e);
        }
        if (!msg->players.empty()) {
            for (int s = 0; s < kSchools; ++s) sortRank(s);
            m_loaded = true;
        }
    }
    Log::GetInstance()->info_out("Master tournament top lists arrived entries=%d",
                                 msg ? static_cast<int>(msg->players.size()) : 0);
    selectSchool(0);
    show(true);
}

// Bubble sort of entries 1 to 8 by falling fight power; the leader in entry 0 stays out of it.
// Powers 300, 500, 400 become 500, 300, 400 and then 500, 400, 300 within the first pass. Equal
// powers keep their order, as only a strictly smaller one is swapped.
void CGaoShouTopUi::sortRank(int school) {
    if (school < 0 || school >= kSchools) return;
    pk::MasterInfo* e = m_entries[school];
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= 8 - i; ++j)
            if (e[j].fightPower < e[j + 1].fightPower) std::swap(e[j], e[j + 1]);
}

// Selection and menu target belong to the school shown before, so both are dropped before the new
// one is drawn.
void CGaoShouTopUi::selectSchool(int school) {
    if (school < 0 || school >= kSchools) return;
    m_school = school;
    m_selected = -1;
    showRankMenu(false);
    updateSchool(school, true);
}

void CGaoShouTopUi::updateSchool(int school, bool reset) {
    if (school < 0 || school >= kSchools || !m_root) return;
    if (m_list) {
        m_list->removeAllChildrenWithCleanup(true);
        if (reset)
            if (auto* scroll = dynamic_cast<UIScrollView*>(m_list)) scroll->resetStartPos();
    }
    // The highlight was a child of the list and went with the rows, so the old pointer must not be
    // used again.
    m_highlight = nullptr;
    const std::string schoolText = CText::GetText(kSchoolText[school]);
    if (UI* title = child(m_page, "JingYingBang"))
        title->setText(SafeFormat("<O=12>%s%s</O>", schoolText, CText::GetText(1299)));
    if (m_page) m_page->setVisible(true);
    panelroot::setShown(m_root, "TargetLock1", false);
    if (UI* t = child(m_root, "Text"))
        t->setText(SafeFormat("<O=1>%s%s</O>", schoolText, CText::GetText(1300)));
    removeFigure();
    const pk::MasterInfo& leader = m_entries[school][0];
    UI* name = child(m_root, "TextName");
    UI* level = child(m_root, "TextLevel");
    UI* power = child(m_root, "TextZl");
    if (name && level && power) {
        // Without a leader the labels are emptied, so that those of the previous school do not
        // stay. The old figure is already gone by then.
        if (leader.playerId != 0) {
            name->setText(StringUtil::escapeRichText(leader.playerName));
            level->setText(SafeFormat("%d", leader.level));
            power->setText(SafeFormat("%d", leader.fightPower));
            showFigure(school, leader);
        } else {
            name->setText("");
            level->setText("");
            power->setText("");
        }
    }
    if (!m_list) return;
    // Made anew on each redraw because clearing the list removed the last one. updateUI needs it
    // and returns early when it is null.
    m_highlight = UI::node();
    if (m_highlight) {
        m_highlight->setImage("TargetLock.png", false);
        m_highlight->setSize(513, 40);
        m_highlight->setIgnoreTouch(true);
        m_highlight->setVisible(false);
        m_list->addChild(m_highlight, 1);
    }
    for (int i = 1; i <= 8; ++i) {
        const pk::MasterInfo& e = m_entries[school][i];
        // Entries are filled from 1 without gaps, so the first blank one ends the list.
        if (e.playerId == 0) break;
        UI* row = m_list->loadChild("Rank_GaoShouing.ui");
        if (!row) continue;
        UI* n = child(row, "PlayerName");
        UI* l = child(row, "PlayerLevel");
        UI* p = child(row, "BattlePoint");
        UI* touch = child(row, "PlayerTouch");
        if (!n || !l || !p || !touch) continue;
        for (UI* t : {n, l, p}) t->setIgnoreTouch(true);
        n->setText(StringUtil::escapeRichText(e.playerName));
        l->setText(SafeFormat("%d", e.level));
        p->setText(SafeFormat("%d", e.fightPower));
        // Row 1 lies at y = 310 and row 8 at y = 30. updateUI places the highlight with the same
        // step of 40, so both formulas must change together.
        row->setPosition(280, 350 - 40 * i);
        touch->setTag(i);
        touch->setEvent(TEventType_TouchEnded, &BtnOnEnterShowGaoShouInfo, panelroot::intData(i));
    }
}

// Tapping row 3 selects it and closes the menu; tapping it again opens the menu for entry 3;
// tapping row 5 moves the selection and closes the menu again.
void CGaoShouTopUi::tapRow(int row) {
    if (row < 0 || row > 8) return;
    if (row == m_selected) {
        showRankMenu(true);
    } else {
        m_selected = row;
        showRankMenu(false);
    }
    updateUI();
}

// Shows one mark at a time: the highlight for rows 1 to 8, TargetLock1 for the leader. With -1
// neither branch runs, as updateSchool has already left both hidden.
void CGaoShouTopUi::updateUI() {
    UI* mark = child(m_root, "TargetLock1");
    if (!m_highlight || !mark) return;
    UpdateTopBtn(m_school);
    if (m_selected >= 1 && m_selected <= 8) {
        m_highlight->setPosition(0, 330 - 40 * m_selected);
        mark->setVisible(false);
        m_highlight->setVisible(true);
    } else if (m_selected == 0) {
        if (m_highlight->isVisible()) m_highlight->setVisible(false);
        mark->setVisible(true);
    }
}

void CGaoShouTopUi::UpdateTopBtn(int school) {
    for (int s = 0; s < kSchools; ++s)
        if (m_schoolBtns[s]) m_schoolBtns[s]->setDown(s == school);
}

// Opening copies the selected player into the target fields, so the menu does not depend on the
// entries afterwards. Closing, or opening with nothing selected, clears id and name.
void CGaoShouTopUi::showRankMenu(bool open) {
    if (open && m_selected >= 0 && m_selected < kSlots) {
        const pk::MasterInfo& e = m_entries[m_school][m_selected];
        m_targetId = e.playerId;
        m_targetName = e.playerName;
        m_targetSex = static_cast<int8_t>(e.sex);
        m_targetCamp = static_cast<int8_t>(e.camp);
        m_targetLevel = static_cast<int8_t>(e.level);
        // A blank entry gives target id 0: the menu is not opened, and hasTarget refuses the
        // actions.
        if (m_menu && m_targetId != 0) {
            m_menu->setPosition(480, 300);
            m_menu->setVisible(true);
        }
        return;
    }
    // Sex, camp and level are left as they are; menuChat still reads them after it has closed the
    // menu.
    m_targetId = 0;
    m_targetName.clear();
    if (m_menu) m_menu->setVisible(false);
}

namespace {
bool hasTarget(const CGaoShouTopUi* p) {
    return p->menuTargetId() != 0 && !p->menuTargetName().empty();
}
}  // namespace

// The request goes out before the menu closes, because closing sets m_targetId to 0.
void CGaoShouTopUi::menuInspect() {
    if (!hasTarget(this)) return;
    askPlayerLook(m_targetId);
    showRankMenu(false);
}

void CGaoShouTopUi::menuChat() {
    if (!hasTarget(this)) return;
    // Id and name are copied first, since showRankMenu(false) clears both members; the trade and
    // mail actions do the same.
    const int64_t id = m_targetId;
    const std::string name = m_targetName;
    showRankMenu(false);
    CChat::instance()->AddChatPlayerInfo(name, id, m_targetSex, m_targetCamp, m_targetLevel);
    CChat::instance()->setChatToPlayer(name);
}

void CGaoShouTopUi::menuTrade() {
    if (!hasTarget(this)) return;
    const int64_t id = m_targetId;
    const std::string name = m_targetName;
    showRankMenu(false);
    CPlayerTrade::InviteTrade(id, name);
}

void CGaoShouTopUi::menuTeam() {
    if (!hasTarget(this)) return;
    const int64_t id = m_targetId;
    CHero* hero = currentHero();
    showRankMenu(false);
    // The hero may be in the list himself; he gets a tip in place of an invitation. Without a hero
    // the check is skipped and the invitation goes ahead.
    if (hero && hero->getActorID() == id) {
        MessageTips::instance()->showMessageTips(CText::GetText(854));
        return;
    }
    CTeam_logicCfg::Instance()->inviteCreateJoinTeam(id);
}

void CGaoShouTopUi::menuMail() {
    if (!hasTarget(this)) return;
    const int64_t id = m_targetId;
    const std::string name = m_targetName;
    showRankMenu(false);
    // The mail window is loaded before the recipient is filled in.
    CMailWriteUI::object().Load();
    CMailWriteUI::object().initWithIDAndName(id, name);
}

void CGaoShouTopUi::menuFlowers() {
    if (!hasTarget(this)) return;
    const int64_t id = m_targetId;
    const std::string name = m_targetName;
    // Opens the flower window before closing the menu; the local copies keep id and name valid in
    // either order.
    CFlowersUI::instance()->Open(id, name);
    showRankMenu(false);
}
