// The team panel, its member menu and the team dungeon prompt.
#include "gameui/Team/TeamUI.h"

#include <cstdio>
#include <vector>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/PlayerLook.h"
#include "game/Chat/Chat.h"
#include "game/Friend/Friend.h"
#include "game/Map/Map.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/ConSalesBank/ConSalesBank.h"
#include "gameui/FlowersUI.h"
#include "gameui/PlayerTrade/PlayerTrade.h"
#include "gameui/Team/TeamMainPage.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/WorldMiniMap.h"
#include "protocol/player.h"
#include "protocol/team.h"

namespace {

constexpr int kHandleStyle = 2;
constexpr int kTextKick = 101;
constexpr int kTextLeave = 102;
constexpr int kTextInvite = 117;
constexpr int kTextJoin = 126;
constexpr int kTextLeaderOnly = 653;
constexpr int kTextGone = 652;
constexpr int kTextMembers = 2200;
constexpr int kTextLeaveAsk = 2503;
constexpr int kTextCareer = 248;  // 248 + class line, 0..3
constexpr int kLevelFont = 18;
constexpr int kAlignCentre = 34;

CMainUIOpenCloseHandle* handle() {
    return CMainUIOpenCloseHandle::instance();
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// A layout root; null when the file is missing (an empty root is dropped again).
UI* loadRoot(const char* file) {
    UIManager* manager = UIManager::Instance();
    UI* root = manager->loadUI(file, true, 0);
    if (root && root->getChildrenCount() == 0) {
        manager->removeUI(root);
        return nullptr;
    }
    return root;
}

using panelroot::bindTouch;
using panelroot::child;
using panelroot::intData;

// Gives 0 for a null actor as well as for one that is not a Charactor, since dynamic_cast yields
// null in both cases.
int levelOf(const Actor* a) {
    const auto* c = dynamic_cast<const Charactor*>(a);
    return c ? c->getLevel() : 0;
}

// Returns 0 while there is no hero; callers that compare ids have to treat 0 as "nobody".
int64_t heroId() {
    Actor* hero = world::hero();
    return hero ? hero->getActorID() : 0;
}

std::string number(int n) {
    // The longest 32-bit value, -2147483648, needs 11 characters and the terminator, so 16 are
    // enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}

std::string portrait(const TeamMemberData& m, bool offline) {
    char path[48];
    // Both formats take the same single number: portrait 7 gives ph7.png, or ph7_b.png for the
    // offline picture.
    std::snprintf(path, sizeof path, offline ? "Icon/PlayerIcon/ph%d_b.png" : "Icon/PlayerIcon/ph%d.png",
                  m.portraitNumber());
    return path;
}

// A widget the layout lacks is skipped silently. With size 0 the text is set without a font size;
// a positive size is passed on together with the widget's present alignment.
void setLabel(UI* row, const char* name, const std::string& text, int size = 0) {
    UI* w = child(row, name);
    if (!w) return;
    if (size > 0)
        w->setText(text, size, w->getAlign());
    else
        w->setText(text);
}

// Receives the answer to the question that on_OutGroupButtonDown asks. It only sends the request;
// the views redraw when the team model reports a change.
void gTTLeaveTeam(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::teamQuitRequest m{};
    m.reserved = 0;
    m.Send();
}

}  // namespace

// Constructor and destructor are defined here because the unique_ptr members need the complete
// UIDataGroup, which the header only declares.
TeamUI::TeamUI() = default;
TeamUI::~TeamUI() = default;

UI* TeamUI::loadRow(UI* list, std::unique_ptr<UIDataGroup>& layout, const char* file) {
    if (!list) return nullptr;
    // The layout is cached in the caller's member, so a list of many rows reads its file once. An
    // empty result is cached too: the file is not tried again until unInit() resets the pointer.
    if (!layout) {
        layout = std::make_unique<UIDataGroup>();
        layout->Load(file);
    }
    return layout->getCount() > 0 ? list->loadChild(*layout) : nullptr;
}

UI* TeamUI::existingRoot() {
    // Goes through existing() rather than Instance(), because Instance() would load the layouts
    // just to answer the question.
    const TeamUI* ui = existing();
    return ui ? ui->m_root : nullptr;
}

// Builds the panel, the member menu and the prompt independently of each other. If one file is
// missing its root stays null and the other two still work, which is why the methods below test
// the root or list they use.
void TeamUI::load() {
    m_initialised = true;
    m_root = loadRoot(kMainFile);
    if (m_root) {
        handle()->AddHandleUI(m_root, kHandleStyle, true);
        // The cast gives null when the widget is missing or is not a scroll view; the list
        // functions then return early.
        m_memberList = dynamic_cast<UIScrollView*>(m_root->findUI("FrameType1"));
        m_infoList = dynamic_cast<UIScrollView*>(m_root->findUI("FrameType2"));
        if (m_memberList) m_memberList->SetScrollType(ScrollViewType_Vertical);
        if (m_infoList) m_infoList->SetScrollType(ScrollViewType_Vertical);
        // Page buttons 1, 2, 3 show the friends, the nearby teams and the nearby players.
        static constexpr int kPages[] = {3, 1, 2};
        for (int i = 0; i < 3; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "PageButton%d", i + 1);
            // The page number travels inside the callback's data pointer and on_chang_infoBUTDown
            // casts it back. PageButton1 carries 3, the page number DealChooseBut() uses for
            // friends.
            m_pageButtons[i] = bindTouch(m_root, name, &on_chang_infoBUTDown, intData(kPages[i]));
        }
        m_markOff = child(m_root, "ChooseUI11");
        m_markOn = child(m_root, "ChooseUI12");
        // The marks only display the current choice, so they must not take touches themselves.
        if (m_markOff) m_markOff->setIgnoreTouch(true);
        if (m_markOn) m_markOn->setIgnoreTouch(true);
        for (int i = 0; i < 2; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "ChooseUI%d", i);
            m_choices[i] = child(m_root, name);
            std::snprintf(name, sizeof name, "TeamF%d", i);
            // TeamF0 carries 0 and TeamF1 carries 1, which on_choose reads as off and on.
            if ((m_options[i] = bindTouch(m_root, name, &on_choose, intData(i)))) {
                m_options[i]->setPlayEffect(true);
                m_options[i]->setUIEffectType(UIMusicEffect_Select);
            }
        }
        if ((m_close = bindTouch(m_root, "CloseButton1", &on_closeBUTDown)))
            m_close->setUIEffectType(UIMusicEffect_Close);
        m_root->setMonopolizeTouch(false);
        // Stays hidden after loading, until show(true) opens it.
        m_root->setVisible(false);
    }
    // Page 1, the nearby teams, counts as selected from the start, but nothing is requested until
    // a page button is pressed.
    infoButtonState = 1;
    // The marks follow the kept choice also when the window is built again in the same run.
    if (m_markOff) m_markOff->setVisible(!gTeamLogicCfg->GetInivtState());
    if (m_markOn) m_markOn->setVisible(gTeamLogicCfg->GetInivtState());

    m_menu = loadRoot(kMenuFile);
    if (m_menu) {
        m_menu->setVisible(false);
        handle()->AddHandleUI(m_menu, kHandleStyle, false);
        bindTouch(m_menu, "Button12", &onTeamMenuAddFriend);
        bindTouch(m_menu, "Button13", &onTeamMenuTrade);
        bindTouch(m_menu, "Button14", &onTeamMenuPrivateChat);
        // This button and the next are kept in members because OpenTeamMenu() shows them only to a
        // team leader.
        m_menuRemove = bindTouch(m_menu, "Button15", &onTeamMenuLeaveTeam);
        m_menuLeader = bindTouch(m_menu, "Button16", &onTeamMenuGiveLeader);
        if (UI* close = bindTouch(m_menu, "CloseButton1", &onTeamMenuCloseBtnUP))
            close->setUIEffectType(UIMusicEffect_Close);
        bindTouch(m_menu, "Button17", &onTeamMenuCheckPlayer);
        bindTouch(m_menu, "Button11", &onTeamMenuCheckPlayerConSales);
        bindTouch(m_menu, "Button18", &onTeamMenuGiveFlowers);
    }

    m_prompt = loadRoot(kPromptFile);
    if (m_prompt) {
        m_prompt->setVisible(false);
        handle()->AddHandleUI(m_prompt, kHandleStyle, false);
        m_prompt->setMonopolizeTouch(true);
        UI* trace = child(m_prompt, "TraceTo");
        UI* fly = child(m_prompt, "FlyTo");
        UI* close = child(m_prompt, "Close");
        // The prompt's buttons are wired together or not at all: if one of them is missing from
        // the layout, none gets a handler.
        if (trace && fly && close) {
            trace->setEvent(TEventType_TouchBegan, &OnBtnSoloCopyMapDown, nullptr);
            fly->setEvent(TEventType_TouchBegan, &OnBtnMutipCopyMapDown, nullptr);
            close->setEvent(TEventType_TouchBegan, &OnBtnCloseCopyMapDown, nullptr);
        }
    }
}

// The widgets are only forgotten here, not destroyed, while the two row layouts are owned by this
// class and are freed. The menu's target is cleared as well, so no old player id outlives the
// widgets.
void TeamUI::unInit() {
    m_initialised = false;
    m_root = m_close = m_menu = m_menuRemove = m_menuLeader = m_prompt = m_markOff = m_markOn = nullptr;
    for (UI*& w : m_pageButtons) w = nullptr;
    for (UI*& w : m_choices) w = nullptr;
    for (UI*& w : m_options) w = nullptr;
    m_memberList = m_infoList = nullptr;
    m_menuId = 0;
    m_menuName.clear();
    infoButtonState = 1;
    m_memberRowLayout.reset();
    m_infoRowLayout.reset();
}

void TeamUI::show(bool on) {
    if (!m_root) return;
    if (on) {
        // The root has to be opened before the list is drawn, because updateTeamInfoUI() returns
        // at once on a hidden root.
        handle()->OpenUI(m_root);
        updateTeamInfoUI();
        Log::GetInstance()->info_out("team window: open, %d members",
                                     static_cast<int>(gTeamLogicCfg->getMemberDatas().size()));
    } else {
        handle()->CloseUI(m_root);
    }
}

bool TeamUI::isShown() const {
    return m_root && m_root->isVisible();
}

// Rebuilds the member list from nothing on each call, the leader on top and the others below in
// model order. Changes made while the panel is hidden are not drawn; show(true) catches up with
// them.
void TeamUI::updateTeamInfoUI() {
    if (!m_root || !m_root->isVisible() || !m_memberList) return;
    m_memberList->removeAllChildrenWithCleanup(true);
    CTeam_logicCfg* team = gTeamLogicCfg;
    if (!team->ChickMySelfInTeam()) return;
    const int x = 10;
    // Each row lowers y before it is placed: in a list 500 high y starts at 490, the leader gets
    // 385 and the next member 280.
    int y = m_memberList->getHeight() - 10;
    const int64_t hero = heroId();
    const bool heroLeads = team->isHeroTeamLeader();
    auto typeOf = [&](const TeamMemberData& m) {
        // The hero's own row offers leaving even when the hero leads. The test for 0 keeps a
        // missing hero from matching a member whose id is 0.
        if (hero != 0 && m.playerID == hero) return TeamInfoBtn_Leave;
        return heroLeads ? TeamInfoBtn_Kick : TeamInfoBtn_Hide;
    };
    const TeamMemberData* leader = nullptr;
    for (const TeamMemberData& m : team->getMemberDatas()) {
        if (!team->isMemberTeamLeader(m.playerID)) continue;
        leader = &m;
        y -= kRowHeight;
        Make_TeamInfo_Unit(x, y, m, typeOf(m));
        break;
    }
    for (const TeamMemberData& m : team->getMemberDatas()) {
        // The first pass has already drawn the leader, so leaving it out here avoids a second row.
        if (&m == leader || team->isMemberTeamLeader(m.playerID)) continue;
        y -= kRowHeight;
        Make_TeamInfo_Unit(x, y, m, typeOf(m));
    }
    m_memberList->GetScrollMax();
}

void TeamUI::Make_TeamInfo_Unit(int x, int y, const TeamMemberData& member, TeamInfoListButtonType type) {
    UI* row = loadRow(m_memberList, m_memberRowLayout, kMemberRowFile);
    if (!row) return;
    row->setPosition(x, y);
    if (UI* head = child(row, "PetHead")) {
        // The portrait is not part of the row layout: a 50 by 50 image is created from a record
        // filled in code and placed inside "PetHead".
        UIData rec;
        rec.name = "PlayerHead";
        rec.type = 4;
        rec.width = 50;
        rec.height = 50;
        if (UI* image = rec.createUI()) {
            image->setPosition(5, 5);
            image->setIgnoreTouch(true);
            // The normal picture is used for offline members too; in this list the "TeamOffline"
            // mark and the empty level tell them apart.
            image->setImageByFullPath(portrait(member, false), false);
            head->addChild(image);
        }
    }
    setLabel(row, "PlayerName", StringUtil::escapeRichText(member.name));
    if (UI* mark = child(row, "TeamLeaderN"))
        mark->setVisible(gTeamLogicCfg->isMemberTeamLeader(member.playerID));
    UI* offline = child(row, "TeamOffline");
    if (member.memberLineMark) {
        setLabel(row, "TeamLevelMate", number(member.level), kLevelFont);
        if (offline) offline->setVisible(false);
    } else {
        setLabel(row, "TeamLevelMate", "");
        if (offline) offline->setVisible(true);
    }
    UI* bar = child(row, "TeamHpInfo");
    UI* full = child(row, "TeamUIHP");
    // Scaled against the full bar's width, multiplying first: 200 wide at 45 percent gives 90.
    if (bar && full) bar->setSize(full->getWidth() * member.shownHpPercent() / 100, bar->getHeight());
    if (UI* button = child(row, "Button")) {
        // A kick needs the member's id, so the button carries it for on_KickOutButtonDown. Leaving
        // concerns the hero alone and needs no id.
        switch (type) {
            case TeamInfoBtn_Kick:
                button->setText(CText::GetText(kTextKick));
                button->setParam64(member.playerID);
                button->setEvent(TEventType_TouchEnded, &on_KickOutButtonDown, nullptr);
                break;
            case TeamInfoBtn_Hide:
                button->setVisible(false);
                break;
            case TeamInfoBtn_Leave:
                button->setText(CText::GetText(kTextLeave));
                button->setEvent(TEventType_TouchEnded, &on_OutGroupButtonDown, nullptr);
                break;
        }
    }
    // The hero's own row gets this handler as well, but OpenTeamMenu() ignores the hero's id.
    if (UI* frame = child(row, "chickframe")) {
        frame->setParam64(member.playerID);
        frame->setEvent(TEventType_TouchEnded, &onTeamMenuOpen, nullptr);
    }
}

UI* TeamUI::addInfoRow(int k) {
    UI* row = loadRow(m_infoList, m_infoRowLayout, kInfoRowFile);
    // k counts from 0, and k + 1 leaves room for the row's own height: in a list 400 high row 0
    // gets y 326 and row 1 gets 252. The list is touched only when a row exists, which implies
    // that the list does too.
    if (row) row->setPosition(0, m_infoList->getHeight() - kInfoRowHeight * (k + 1));
    return row;
}

// Switches the info list to another page and empties it first. Pages 2 and 3 are filled at once
// from local data, while page 1 stays empty until the server's reply reaches show_TeamInfo_Unit().
// An unknown page number leaves the list empty and the remembered page unchanged.
void TeamUI::DealChooseBut(int page) {
    if (!m_infoList) return;
    m_infoList->removeAllChildrenWithCleanup(true);
    switch (page) {
        case 1: {
            // Set before the request goes out, because the reply is compared with this state.
            infoButtonState = 1;
            pk::teamQueryLeaderInfoRequest m{};
            ActorManager* actors = ActorManager::current();
            const Map* map = actors ? actors->getMap() : nullptr;
            // Without a current map the request is sent with map id 0.
            m.mapId = map ? map->getServerMapID() : 0;
            m.Send();
            break;
        }
        case 2:
            infoButtonState = 2;
            ShowPlayerList();
            break;
        case 3:
            infoButtonState = 3;
            ShowFriendList();
            break;
        default:
            break;
    }
}

void TeamUI::show_TeamInfo_Unit(const pk::teamQueryLeaderInfoOnMyMap& msg) {
    if (!m_infoList) return;
    m_infoList->removeAllChildrenWithCleanup(true);
    // A reply that comes after the player left the page adds nothing.
    if (infoButtonState != 1) return;
    int k = 0;
    for (const pk::teamQueryLeaderInfo& leader : msg.leaders) {
        // k advances even if the row cannot be made, so a failed row leaves its place empty.
        UI* row = addInfoRow(k++);
        if (!row) continue;
        row->setTag(TeamPage_Team);
        setLabel(row, "PlayerName", StringUtil::escapeRichText(leader.name));
        setLabel(row, "PlayerLevel", number(leader.level), kLevelFont);
        if (UI* button = child(row, "Button")) {
            button->setText(CText::GetText(kTextJoin));
            // The button carries the leader's id, which on_JoinTeamButtonDown hands to the team
            // model.
            button->setParam64(leader.leaderId);
            button->setEvent(TEventType_TouchEnded, &on_JoinTeamButtonDown, nullptr);
        }
        // The career label is reused on this page for the member count, which is formatted into
        // the text kTextMembers.
        setLabel(row, "PlayerCareer",
                 SafeFormat(CText::GetText(kTextMembers).c_str(), static_cast<int>(leader.memberCount)));
    }
    m_infoList->GetScrollMax();
}

void TeamUI::ShowPlayerList() {
    if (!m_infoList) return;
    m_infoList->removeAllChildrenWithCleanup(true);
    ActorManager* actors = ActorManager::current();
    if (!actors) return;
    CTeam_logicCfg* team = gTeamLogicCfg;
    int k = 0;
    for (const auto& [id, actor] : actors->GetMapActors()) {
        // Actors other than players, and players who are not visible, are left out; the next test
        // drops those already in the team.
        if (!actor || actor->getActorType() != ACTORTYPE_PLAYER || !actor->isVisible()) continue;
        if (team->isPlayerInTeam(id)) continue;
        UI* row = addInfoRow(k);
        if (!row) continue;
        row->setTag(TeamPage_Player);
        setLabel(row, "PlayerName", StringUtil::escapeRichText(actor->GetName()));
        setLabel(row, "PlayerLevel", number(levelOf(actor)), kLevelFont);
        const auto* c = dynamic_cast<const Charactor*>(actor);
        // -1 stands for an actor without class data; the range test below then leaves the career
        // label as the layout has it. Camp 2, for example, picks text 250.
        const int camp = c ? c->getCamp() : -1;
        if (camp >= 0 && camp <= 3) setLabel(row, "PlayerCareer", CText::GetText(kTextCareer + camp));
        if (UI* button = child(row, "Button")) {
            button->setText(CText::GetText(kTextInvite));
            // Gives 10002 for the first row and 20002 for the second. The tap handler does not
            // read this tag; it takes the player's id from the 64-bit parameter.
            button->setTag(k * 10000 + 2 + 10000);
            button->setParam64(id);
            button->setEvent(TEventType_TouchEnded, &on_PlayerInfoUI_ButtonDown, nullptr);
        }
        // Advanced only after a row was made, so skipped actors leave no gaps in the list.
        ++k;
    }
    m_infoList->GetScrollMax();
}

void TeamUI::ShowFriendList() {
    if (!m_infoList) return;
    m_infoList->removeAllChildrenWithCleanup(true);
    int k = 0;
    for (const Friend_Info* f : CFriend::Instance()->GetVecData(EFriend_Friend)) {
        // Offline friends are dropped before k is used, so the friends shown are numbered without
        // gaps.
        if (!f || !f->online) continue;
        UI* row = addInfoRow(k++);
        if (!row) continue;
        setLabel(row, "PlayerName", StringUtil::escapeRichText(f->name));
        setLabel(row, "PlayerLevel", number(f->level), kLevelFont);
        // Friends carry a job from 0 to 2, one value fewer than the camp range of the player list,
        // but both index the same run of texts.
        if (f->job >= 0 && f->job <= 2) setLabel(row, "PlayerCareer", CText::GetText(kTextCareer + f->job));
        if (UI* button = child(row, "Button")) {
            button->setText(CText::GetText(kTextInvite));
            button->setParam64(f->id);
            button->setEvent(TEventType_TouchEnded, &onTeamFriendInviteBtnDown, nullptr);
        }
    }
    m_infoList->GetScrollMax();
}

// One choice drives both settings: accepting invitations and accepting requests to join. It
// changes only the local state and the marks; on_choose tells the server.
void TeamUI::switchAffirmInvite(bool on) {
    gTeamLogicCfg->SetPlayerInviteState(on);
    gTeamLogicCfg->SetLeaderReqseJoinState(on);
    if (m_markOff) m_markOff->setVisible(!on);
    if (m_markOn) m_markOn->setVisible(on);
}

// ---- member menu ----

void TeamUI::OpenTeamMenu(int64_t playerID) {
    CTeam_logicCfg* team = gTeamLogicCfg;
    const TeamMemberData* m = team->getMemberDataByPlayerID(playerID);
    // Does nothing for an id that is no longer in the team, for the hero, or when the menu's
    // layout failed to load.
    if (!m || playerID == heroId() || !m_menu) return;
    const bool leads = team->isHeroTeamLeader();
    if (m_menuRemove) m_menuRemove->setVisible(leads);
    if (m_menuLeader) m_menuLeader->setVisible(leads);
    // The layout holds two alternative pairs of frames, one for leaders and one for other members;
    // exactly one pair is switched on.
    panelroot::setShown(m_menu, "FrameList13", !leads);
    panelroot::setShown(m_menu, "PanelType23", !leads);
    panelroot::setShown(m_menu, "FrameList1", leads);
    panelroot::setShown(m_menu, "PanelType22", leads);
    // Only the label gets the escaped name. The raw name is kept below, since the friend, trade
    // and chat calls need it unchanged.
    setLabel(m_menu, "PlayerName", StringUtil::escapeRichText(m->name));
    // The member's data is copied instead of keeping the pointer m, so the menu's actions still
    // know their target if the member list changes while the menu is open.
    m_menuId = m->playerID;
    m_menuName = m->name;
    m_menuSex = static_cast<int8_t>(m->sex);
    m_menuCamp = static_cast<int8_t>(m->camp);
    m_menuLevel = static_cast<int8_t>(m->level);
    UIManager::Instance()->setOnlyMessage(m_menu);
    handle()->OpenUI(m_menu);
}

void TeamUI::CloseTeamMenu() {
    if (m_menu) handle()->CloseUI(m_menu);
    // Releases what OpenTeamMenu() set, and does so even when the menu itself is null.
    UIManager::Instance()->setOnlyMessage(nullptr);
}

bool TeamUI::isMenuOpen() const {
    return m_menu && m_menu->isVisible();
}

// Like the other menu actions, it works on the id and name kept by OpenTeamMenu(). Closing the
// menu does not clear them.
void TeamUI::onMenuAddFriend() {
    CFriend::Instance()->AddFriend(m_menuId, m_menuName, EFriend_Friend);
    CloseTeamMenu();
}

void TeamUI::onMenuTrade() {
    CPlayerTrade::InviteTrade(m_menuId, m_menuName);
    CloseTeamMenu();
}

void TeamUI::onMenuPrivateChat() {
    CChat* chat = CChat::instance();
    // The chat receives the player's full data before setChatToPlayer() selects the partner by
    // name alone.
    chat->AddChatPlayerInfo(m_menuName, m_menuId, m_menuSex, m_menuCamp, m_menuLevel);
    chat->setChatToPlayer(m_menuName);
    CloseTeamMenu();
    // Unlike the other menu actions, this one closes the team panel too.
    show(false);
}

// Despite its name this removes the menu's player from the team; the hero leaves through
// on_OutGroupButtonDown. Leadership is tested again here because it may have passed to someone
// else since the menu was opened.
void TeamUI::onMenuLeaveTeam() {
    if (gTeamLogicCfg->isHeroTeamLeader()) {
        pk::teamKickOutPlayer m{};
        m.playerId = m_menuId;
        m.Send();
    } else {
        tip(kTextLeaderOnly);
    }
    CloseTeamMenu();
}

void TeamUI::onMenuGiveLeader() {
    // The same second test as for removing a member. Nothing changes locally: the request goes to
    // the server.
    if (gTeamLogicCfg->isHeroTeamLeader()) {
        pk::teamChangeLeaderRequest m{};
        m.playerId = m_menuId;
        m.Send();
    } else {
        tip(kTextLeaderOnly);
    }
    CloseTeamMenu();
}

void TeamUI::onMenuCheckPlayer() {
    askPlayerLook(m_menuId);
    CloseTeamMenu();
}

void TeamUI::onMenuCheckPlayerConSales() {
    CConSalesBank::instance()->onCheckPlayerItems(m_menuId, m_menuName);
    CloseTeamMenu();
}

void TeamUI::onMenuGiveFlowers() {
    CFlowersUI::instance()->Open(m_menuId, m_menuName);
    CloseTeamMenu();
}

// ---- team dungeon prompt ----

void TeamUI::onOpenNotifyNoMemUI(int mapDataId) {
    if (!m_prompt) return;
    // Kept for enterPromptDungeonAlone(), which runs later when the player taps "TraceTo".
    m_promptMap = mapDataId;
    handle()->OpenUI(m_prompt);
}

void TeamUI::onCloseNotifyNoMemUI() {
    if (m_prompt) handle()->CloseUI(m_prompt);
}

void TeamUI::enterPromptDungeonAlone() {
    // Closed before the map is tested, so the tap dismisses the prompt even when the id is 0 and
    // no request is sent.
    onCloseNotifyNoMemUI();
    if (m_promptMap == 0) return;
    pk::U2GS_EnterCopyMapRequest req{};
    req.npcId = 0;
    req.mapDataId = m_promptMap;
    req.Send();
}

// ---- callbacks ----

void on_closeBUTDown(UI*, void*) {
    TeamUI::Instance()->show(false);
}

void on_chang_infoBUTDown(UI*, void* data) {
    // The data pointer holds a small number, not an address, so it must never be dereferenced.
    TeamUI::Instance()->DealChooseBut(static_cast<int>(reinterpret_cast<intptr_t>(data)));
}

void on_choose(UI*, void* data) {
    const bool on = reinterpret_cast<intptr_t>(data) != 0;
    // The marks and the local state switch at once, without waiting for an answer to the message
    // sent below.
    TeamUI::Instance()->switchAffirmInvite(on);
    pk::beenInviteState m{};
    m.autoAccept = on ? 1 : 0;
    m.Send();
}

// Only asks; the request to quit is sent by gTTLeaveTeam after a yes. The first cell on the main
// screen uses this handler too.
void on_OutGroupButtonDown(UI*, void*) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(kTextLeaveAsk), MessageBoxUI::kYesNo,
                               &gTTLeaveTeam, nullptr, nullptr, kAlignCentre);
}

// Sends the removal at once, with no question and no leader test. The button exists only in rows
// drawn while the hero led the team.
void on_KickOutButtonDown(UI* widget, void*) {
    if (!widget) return;
    pk::teamKickOutPlayer m{};
    m.playerId = widget->getParam64();
    m.Send();
}

void onTeamMenuOpen(UI* widget, void*) {
    // An id of 0 means there is no widget or no player behind it. The teammate cells of the main
    // screen open the menu through here as well.
    const int64_t id = widget ? widget->getParam64() : 0;
    if (id != 0) TeamUI::Instance()->OpenTeamMenu(id);
}

void on_JoinTeamButtonDown(UI* widget, void*) {
    if (widget) gTeamLogicCfg->inviteCreateJoinTeam(widget->getParam64());
}

void on_PlayerInfoUI_ButtonDown(UI* widget, void*) {
    if (!widget) return;
    const int64_t id = widget->getParam64();
    ActorManager* actors = ActorManager::current();
    // The list may be older than the map: a player who has gone since it was drawn is no longer
    // found by id, and the hero gets a message instead.
    if (actors && actors->FindActor(id))
        gTeamLogicCfg->inviteCreateJoinTeam(id);
    else
        tip(kTextGone);
}

void onTeamFriendInviteBtnDown(UI* widget, void*) {
    // A friend need not be on the hero's map, so no actor is looked up here, unlike for nearby
    // players.
    if (widget) gTeamLogicCfg->inviteCreateJoinTeam(widget->getParam64());
}

// Widgets take plain function pointers, so this and the following menu callbacks only pass the tap
// on to the panel.
void onTeamMenuAddFriend(UI*, void*) {
    TeamUI::Instance()->onMenuAddFriend();
}
void onTeamMenuTrade(UI*, void*) {
    TeamUI::Instance()->onMenuTrade();
}
void onTeamMenuPrivateChat(UI*, void*) {
    TeamUI::Instance()->onMenuPrivateChat();
}
void onTeamMenuLeaveTeam(UI*, void*) {
    TeamUI::Instance()->onMenuLeaveTeam();
}
void onTeamMenuGiveLeader(UI*, void*) {
    TeamUI::Instance()->onMenuGiveLeader();
}
void onTeamMenuCheckPlayer(UI*, void*) {
    TeamUI::Instance()->onMenuCheckPlayer();
}
void onTeamMenuCheckPlayerConSales(UI*, void*) {
    TeamUI::Instance()->onMenuCheckPlayerConSales();
}
void onTeamMenuGiveFlowers(UI*, void*) {
    TeamUI::Instance()->onMenuGiveFlowers();
}
void onTeamMenuCloseBtnUP(UI*, void*) {
    TeamUI::Instance()->CloseTeamMenu();
}

void OnBtnSoloCopyMapDown(UI*, void*) {
    TeamUI::Instance()->enterPromptDungeonAlone();
}

void OnBtnMutipCopyMapDown(UI*, void*) {
    TeamUI* ui = TeamUI::Instance();
    // Closes the prompt and opens the team panel instead of entering, so no dungeon request is
    // sent.
    ui->onCloseNotifyNoMemUI();
    ui->show(true);
}

void OnBtnCloseCopyMapDown(UI*, void*) {
    TeamUI::Instance()->onCloseNotifyNoMemUI();
}

void TeamUI::addMenuButtons() {
    // Instance() is called inside the lambda, so adding the button loads nothing; the panel is
    // loaded at the latest when the button is used.
    worldlife::addMenuButton(13, "TeamUI", [] { TeamUI::Instance()->show(true); });
}

// The team's views redraw after every change of the team, in this order: the main screen's
// cells, this panel's list (built on its first use, redrawn while shown), the map's member dots.
void TeamUI::listenToModels() {
    // Both redraws may be called while their views are closed: updateUI() returns without a root
    // and updateTeamInfoUI() while the panel is hidden. The map has no such test in this chain, so
    // it is asked first whether it is shown.
    worldlife::listening().add(teamEvents().changed, [] {
        CteamUI_MainPage::object().updateUI();
        TeamUI::Instance()->updateTeamInfoUI();
        if (CWorldMiniMap::object().isShow()) CWorldMiniMap::object().updateTeamMemberScenePos();
    });
}
