/*
 * Runs the character lobby, from the arriving list to the request to enter the game.
 * showCharacterList decides by game state whether a list leads to the lobby, straight into the
 * game or back into a broken session. SetUserPlayerData sorts the list, rebuilds the slots through
 * Init and selects a character, and OnUpdate then moves the figures that selection created. Slots
 * point into m_Players, so the list may not be reordered or resized without rebuilding them.
 * Button and message handlers are free functions that look up the current lobby on each call.
 */
#include "game/Login/CharLobbyState.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/WaitingUI.h"
#include "common/ClientSetup.h"
#include "common/GameScene.h"
#include "common/Net/Net.h"
#include "common/PlayerClassCfg.h"
#include "common/PlayerLayerCfg.h"
#include "common/base/Log.h"
#include "common/base/StringUtil.h"
#include "engine/Director.h"
#include "game/CreatePlayer/CreatePlayer.h"
#include "game/Login/CharLobbyInfo.h"
#include "game/Login/DisconnectionLoginState.h"
#include "game/Login/LoginBack.h"
#include "game/Login/LoginGlobals.h"
#include "game/Login/LoginUtil.h"
#include "game/Login/PlayerChangeName.h"
#include "protocol/player.h"

namespace {
// Taps, message boxes and network answers can come when another state is running; they get null
// then and drop out.
CCharLobbyState* currentLobby() {
    GameScene* scene = GameScene::GetScene();
    if (!scene || scene->GetCurState() != GAME_STATE_LOBBY) return nullptr;
    return dynamic_cast<CCharLobbyState*>(scene->GetState());
}

// The copies of the questions on screen: a box closed without an answer leaves its copy here
// until the process ends instead of losing it.
std::vector<std::unique_ptr<pk::GS2U_WhetherTransferOldRecharge>>& pendingRechargeQuestions() {
    static std::vector<std::unique_ptr<pk::GS2U_WhetherTransferOldRecharge>> s_pending;
    return s_pending;
}

void enableEnter(UI* button, bool on) {
    if (button) button->setEnable(on);
}
}  // namespace

// Higher levels come first. Equal levels compare as equal, and the stable sort leaves them in the
// order received.
bool gSortUserPlayerData(const pk::UserPlayerData& a, const pk::UserPlayerData& b) {
    return a.level > b.level;
}

// Sets the selection mark; despite the name it tests nothing.
void CCharLobbySelectPlayer::IsClick(bool selected) {
    login::show(m_pSelectBack, selected);
    m_bSelected = selected;
}

// Only forgets the pointers. The widgets belong to the UI tree and the player entry to the lobby's
// list.
void CCharLobbySelectPlayer::UnInit() {
    m_pButton = m_pName = m_pClass = m_pHead = m_pPortrait = m_pLevel = m_pBack = m_pSelectBack = m_pRename =
        m_pRoot = nullptr;
    m_pPlayer = nullptr;
}

// The backdrop hangs directly on the scene's UI layer, outside the login_ZOR.ui layout, so UnInit
// does not touch it. The retain keeps it alive until the destructor releases it.
CCharLobbyState::CCharLobbyState() {
    ImageCenter::instance()->LoadResource("Origin/choiceul.wen");
    m_pBackground = UI::node();
    m_pBackground->retain();
    m_pBackground->setImage("choiceul.png", true);
    if (eng::Node* layer = GameScene::GetUI()) layer->addChild(m_pBackground);
    m_pBackground->setIgnoreTouch(true);
    m_pBackground->setPosition(0, 0);
    m_pBackground->setVisible(true);
}

CCharLobbyState::~CCharLobbyState() {
    ImageCenter::instance()->UnLoadResource("Origin/choiceul.wen");
    if (m_pBackground) {
        if (m_pBackground->getParent()) m_pBackground->removeFromParentAndCleanup(true);
        m_pBackground->release();
        m_pBackground = nullptr;
    }
    // Called from a destructor, this runs this class's version even if a derived class overrides
    // it.
    OnDestroy();
}

// The list is stored and sorted before Init, because Init takes the address of each entry for its
// slot. Sorting afterwards would leave the slots showing the wrong characters.
void CCharLobbyState::SetUserPlayerData(const std::vector<pk::UserPlayerData>& players) {
    m_Players = players;
    std::stable_sort(m_Players.begin(), m_Players.end(), gSortUserPlayerData);
    Init();
    enableEnter(m_pButtons[0], !m_Players.empty());
    if (!m_pRoot) return;
    // The old figures are deleted in Init by now, so clearing the stage removes widgets that no
    // figure uses any more.
    if (m_pStage) m_pStage->removeAllChildrenWithCleanup(true);
    for (CCharLobbySelectPlayer* slot : m_Slots) {
        const pk::UserPlayerData* p = slot->m_pPlayer;
        // A camp missing from the class table gives no row, and the portrait falls back to
        // null.png.
        const PlayerClassData* row = p ? PlayerClassCfg::instance()->findClassDataByID(p->camp) : nullptr;
        if (slot->m_pName)
            slot->m_pName->setText(p ? StringUtil::escapeRichText(p->name) : CText::GetText(137));
        if (slot->m_pClass) {
            char image[32];
            // Camp 2 gives Class_Style2.png.
            std::snprintf(image, sizeof image, "Class_Style%d.png", p ? p->camp : 0);
            slot->m_pClass->setImage(p ? image : "null.png", false);
            slot->m_pClass->Top();
        }
        if (slot->m_pHead) slot->m_pHead->setImage(p ? "chooseroleb.png" : "chooserole.png", false);
        if (slot->m_pPortrait)
            slot->m_pPortrait->setImage(row ? (p->sex == 1 ? row->smallIconW : row->smallIconM) : "null.png",
                                        false);
        if (slot->m_pLevel) slot->m_pLevel->setText(p ? SafeFormat("<C=255,97,0>Lv.%d</C>", p->level) : "");
        if (slot->m_pBack) slot->m_pBack->setImage(p ? "login_panel2.png" : "login_panel1.png", false);
    }
    if (m_Players.empty()) return;
    // A character just created wins over the one last used, and its name is cleared so that it
    // counts for one list only. If neither name is in the list, entry 0 is taken, which after
    // sorting has the highest level.
    std::string wanted = g_strLastCreatePlayerName;
    g_strLastCreatePlayerName.clear();
    if (wanted.empty()) wanted = g_ClientSetup.getOldPlayerName();
    for (size_t i = 0; i < m_Players.size(); ++i) {
        if (m_Players[i].name == wanted) {
            // The false matters: this is not a tap, so selecting an index that was already
            // selected does not enter the game.
            SetSelectPlayer(static_cast<int>(i), false);
            return;
        }
    }
    SetSelectPlayer(0, false);
    if (m_pRoot) m_pRoot->Top();
}

// Rebuilds the screen for the current m_Players and runs again for every new list. Layouts that
// are still loaded are found and used again, while slots are always deleted and made anew. It
// gives up early when a layout is missing, so the widget pointers have to be checked by whoever
// uses them.
void CCharLobbyState::Init() {
    PlayerLayerCfg::instance()->init("playerlayer");
    PlayerClassCfg::instance()->init("player_class");
    LoginBack::instance()->Show(true);
    CWaitingUI::instance()->Close();
    for (CCharLobbySelectPlayer* slot : m_Slots) {
        slot->UnInit();
        delete slot;
    }
    m_Slots.clear();
    m_pRoot = nullptr;
    ImageCenter::instance()->LoadResource("Origin/wen/cj.wen");
    m_pRoot = login::findRoot("login_ZOR.ui");
    if (!m_pRoot) m_pRoot = login::loadRoot("login_ZOR.ui", false, 0);
    if (!m_pRoot) return;
    m_pRoot->Top();
    m_pSlotList = dynamic_cast<UIScrollView*>(m_pRoot->findUI("jue"));
    if (m_pSlotList) {
        m_pSlotList->removeAllChildrenWithCleanup(true);
        m_pSlotList->SetScrollType(ScrollViewType_Vertical);
        m_pSlotList->resetStartPos();
    }
    for (int i = 0; i < 3; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "OtherBtn%d", i);
        m_pButtons[i] = m_pRoot->findUI(name);
        if (m_pButtons[i]) {
            m_pButtons[i]->setTag(i);
            m_pButtons[i]->setEvent(TEventType_TouchBegan, gCharLobbyBtnFun, nullptr);
        }
    }
    // At least three slots are shown: one character gives one filled and two empty slots, five
    // give five. Up to three fit without scrolling.
    const int count = std::max<int>(3, static_cast<int>(m_Players.size()));
    if (m_pSlotList && m_Players.size() <= 3) m_pSlotList->setAllowMove(false);
    for (int j = 0; j < count; ++j) {
        auto* slot = new CCharLobbySelectPlayer();
        // An empty slot has no entry. Tapping it leads to character creation.
        slot->m_pPlayer = j < static_cast<int>(m_Players.size()) ? &m_Players[j] : nullptr;
        m_Slots.push_back(slot);
        if (!m_pSlotList) continue;
        UI* root = m_pSlotList->loadChild("login_ZORList.ui");
        if (!root) continue;
        slot->m_pRoot = root;
        // Slots are 150 apart, counted down from the top, with the first lowered by 20. A list 450
        // high puts them at 280, 150 and 0.
        root->setPosition(10, m_pSlotList->getHeight() - 150 * (j + 1) - (j == 0 ? 20 : 0));
        slot->m_pButton = root->findUI("SelectPlayerBtn0");
        slot->m_pName = root->findUI("Name0");
        slot->m_pClass = root->findUI("Class0");
        slot->m_pHead = root->findUI("Head0");
        slot->m_pPortrait = root->findUI("ShowHead0");
        slot->m_pLevel = root->findUI("level0");
        slot->m_pBack = root->findUI("HavePlayerBack0");
        slot->m_pSelectBack = root->findUI("SelectBack0");
        slot->m_pRename = root->findUI("sexwoman1");
        // The pictures and labels lie over the slot, so they ignore touches and leave the tap to
        // its button.
        for (UI* w : {slot->m_pName, slot->m_pClass, slot->m_pHead, slot->m_pPortrait, slot->m_pLevel,
                      slot->m_pBack, slot->m_pSelectBack})
            if (w) w->setIgnoreTouch(true);
        login::show(slot->m_pSelectBack, false);
        if (slot->m_pButton) {
            // The tag is the index into m_Players that gSelectRolePlayerBtnFun passes on.
            slot->m_pButton->setTag(j);
            slot->m_pButton->setType(UIType_Plain);
            slot->m_pButton->setEvent(TEventType_TouchEnded, gSelectRolePlayerBtnFun, nullptr);
        }
        if (slot->m_pRename) {
            slot->m_pRename->setVisible(slot->m_pPlayer && slot->m_pPlayer->needRename != 0);
            slot->m_pRename->setType(UIType_Plain);
            // The handler gets the slot itself, which lives only until the next Init or UnInit.
            // Setting the event on each build replaces the old pointer.
            slot->m_pRename->setEvent(TEventType_TouchEnded, onBtnChangePlayerName, slot);
        }
    }
    m_pDeletePanel = login::findRoot("DeleteRole.ui");
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The panel outlives a rebuild, so it is registered with the open and close handler only when
    // freshly loaded.
    if (!m_pDeletePanel) {
        m_pDeletePanel = login::loadRoot("DeleteRole.ui", true, 0);
        if (m_pDeletePanel) {
            m_pDeletePanel->setVisible(false);
            CMainUIOpenCloseHandle::instance()->AddHandleUI(m_pDeletePanel, 2, false);
            m_pDeletePanel->setMonopolizeTouch(false);
            m_pDeletePanel->setPosition(win.width / 2, win.height / 2);
        }
    }
    if (!m_pDeletePanel) return;
    m_pRoot->setVisible(true);
    m_pStage = m_pRoot->findUI("PlayAnim");
    if (!m_pStage) return;
    const int W = static_cast<int>(win.width);
    const int H = static_cast<int>(win.height);
    // Half of what the window has beyond 960 x 640 is taken off, as the figures are children of
    // the stage. In a window of 1136 x 768 that is 88 and 64: a stage 400 high gives y = 200 - 80
    // - 64 = 56, and the exit is at x = 1236 - 88 = 1148.
    const int y = m_pStage->getHeight() / 2 - 80 - (H - 640) / 2;
    const int sx = static_cast<int>(m_pStage->getPositionX());
    m_RunPos[RolePlayerAnimPosition_Start] = {(sx - 100) - (W - 960) / 2, y};
    m_RunPos[RolePlayerAnimPosition_Stand] = {m_pStage->getWidth() / 2 + 95 - (W - 960) / 2, y};
    m_RunPos[RolePlayerAnimPosition_Exit] = {(W + 100) - (W - 960) / 2, y};
    m_pRoot->setPosition(win.width / 2, win.height / 2);
    // The figures of the previous build go; the stage's children are removed after this.
    clearFigures();
}

// Goes by reference so that each array place becomes null, which marks it free for
// SetSelectPlayer. m_pCurFigure only points at one of these figures and owns nothing.
void CCharLobbyState::clearFigures() {
    for (CreatePlayerInfo*& f : m_Figures) {
        delete f;
        f = nullptr;
    }
    m_pCurFigure = nullptr;
}

void CCharLobbyState::UnInit() {
    m_pDeletePanel = nullptr;
    // A lobby left in the frame it was made goes at the frame's end; a lobby made since then
    // (a second list) has taken over the same layouts, which stay with it.
    const CCharLobbyState* current = currentLobby();
    const bool layoutsHeld = current && current != this;
    // Without a scene the manager is not asked for at all, and nothing is removed by name.
    UIManager* manager = GameScene::GetScene() && !layoutsHeld ? UIManager::Instance() : nullptr;
    if (m_pRoot && !layoutsHeld) m_pRoot->removeAllChildrenWithCleanup(false);
    if (manager) {
        manager->removeUI("DeleteRole.ui");
        manager->removeUI("login_ZOR.ui");
    }
    // The slots go before m_Players is cleared, since they point into it.
    for (CCharLobbySelectPlayer* slot : m_Slots) {
        slot->UnInit();
        delete slot;
    }
    m_Slots.clear();
    for (UI*& b : m_pButtons) b = nullptr;
    clearFigures();
    m_Players.clear();
    m_pStage = nullptr;
    m_pSlotList = nullptr;
    m_pRoot = nullptr;
}

// A leaving figure is only moved, and its place is freed once it is out. The others wait at their
// start until the body sprite has loaded, though their state machine already runs.
void CCharLobbyState::OnUpdate(float dt) {
    ClientToGSOnHeart();
    for (CreatePlayerInfo*& f : m_Figures) {
        if (!f) continue;
        if (f->IsRunningOut()) {
            if (f->RunOutSreen()) {
                if (m_pCurFigure == f) m_pCurFigure = nullptr;
                delete f;
                f = nullptr;
            }
            continue;
        }
        f->UpdateStateMachine(dt);
        if (f->IsBodyLoaded()) f->RunInSreen();
    }
    CPlayerChangeName::instance()->update(dt);
}

// Moves the mark, sends the old figure out and brings a new one in. An index without a character
// asks for the creation screen instead and leaves m_iSelected alone. The change of state goes
// through the main callback, not from inside the tap on a widget of this very screen.
void CCharLobbyState::SetSelectPlayer(int index, bool fromTap) {
    for (CCharLobbySelectPlayer* slot : m_Slots) slot->IsClick(false);
    if (index >= 0 && index < static_cast<int>(m_Slots.size())) m_Slots[index]->IsClick(true);
    if (index < 0 || index >= static_cast<int>(m_Players.size())) {
        if (GameScene* scene = GameScene::GetScene())
            scene->addMainCallBack(MainCallBack_ChangeToCreatePlayerState, 0);
        return;
    }
    if (!m_pRoot) return;
    const pk::UserPlayerData& chosen = m_Players[index];
    // Choosing the selected slot again does not send its figure away.
    if (index != m_iSelected) {
        for (CreatePlayerInfo* f : m_Figures) {
            if (!f || !f->IsInScreen()) continue;
            f->SetInScreen(false);
            f->SetRunningOut(true);
            f->LoadData(false);
        }
    }
    // A new figure on every choice, the selected slot's too, while a figure slot is free.
    for (CreatePlayerInfo*& f : m_Figures) {
        if (f) continue;
        auto* figure = new CCharLobbyInfo();
        figure->Init(chosen.sex, chosen.camp);
        figure->SetInScreen(true);
        figure->SetRunningOut(false);
        figure->LoadData(true);
        f = figure;
        m_pCurFigure = figure;
        if (m_pStage && figure->GetSkillAnimUI()) m_pStage->addChild(figure->GetSkillAnimUI());
        break;
    }
    if (m_pCurFigure) RunSreen();
    // A character whose class is not in the table is not recorded as selected, so the tap cannot
    // enter the game with it.
    if (!PlayerClassCfg::instance()->findClassDataByID(m_Players[index].camp)) return;
    // The comparison comes before the assignment: a tap on the slot already selected enters the
    // game, and with the lines swapped every first tap would do so too.
    if (index == m_iSelected && fromTap) LoginGame();
    m_iSelected = index;
}

void SendEnterGame(long long playerId) {
    pk::U2GS_SelPlayerEnterGame request;
    request.playerId = playerId;
    request.Send();
    // Remembered for a reconnect, where showCharacterList looks for this id in the new list and
    // enters again with it.
    g_lastPlayerID = playerId;
}

void CCharLobbyState::LoginGame() {
    if (m_iSelected < 0 || m_iSelected >= static_cast<int>(m_Players.size())) return;
    const pk::UserPlayerData& p = m_Players[m_iSelected];
    CWaitingUI::instance()->Open();
    SendEnterGame(p.playerId);
    if (GameScene* scene = GameScene::GetScene()) scene->setUserName(p.name);
    // Written to the setup file so that the next list preselects this character.
    g_ClientSetup.setOldPlayerName(p.name);
    g_ClientSetup.saveToFile("ClientSetup.xml");
    Log::GetInstance()->info_out("onSelPlayerToEnterGame playerID:%lld name:%s",
                                 static_cast<long long>(p.playerId), p.name.c_str());
}

// Keeps the name and the description in members, because they are needed after the panel is
// opened: the name is compared with what the player types, the description goes into the success
// message.
void CCharLobbyState::OpenDeletePlayerUI() {
    if (m_Players.empty()) {
        MessageTips::instance()->showMessageTips(CText::GetText(1548));
        return;
    }
    if (m_iSelected < 0 || m_iSelected >= static_cast<int>(m_Players.size())) {
        MessageTips::instance()->showMessageTips(CText::GetText(1549));
        return;
    }
    const pk::UserPlayerData& p = m_Players[m_iSelected];
    m_strDeleteText = login::TextF(1052, p.name, p.level);
    m_strDeleteName = p.name;
    if (!m_pDeletePanel) return;
    CMainUIOpenCloseHandle::instance()->OpenUI(m_pDeletePanel);
    m_pDeletePanel->setMonopolizeTouch(true);
    if (UI* text = m_pDeletePanel->findUI("null1")) {
        std::string body = m_strDeleteText;
        // Camps 0 to 3 add the texts 1543 to 1546, so camp 2 adds 1545. Other values add nothing.
        if (p.camp >= 0 && p.camp <= 3) body += CText::GetText(1543 + p.camp);
        text->setText(body);
    }
    panelroot::bindTouch(m_pDeletePanel, "NO", OnMsgBoxCancelDel);
    panelroot::bindTouch(m_pDeletePanel, "YES", OnMsgBoxConfimDel);
    if (UI* name = m_pDeletePanel->findUI("playerName"))
        name->setText(SafeFormat("<C=255,0,0>%s</C>", StringUtil::escapeRichText(p.name)));
}

// The index is checked again, since the list may have changed while the panel was open.
void CCharLobbyState::DeletePlayer() {
    if (m_iSelected < 0 || m_iSelected >= static_cast<int>(m_Players.size())) {
        MessageTips::instance()->showMessageTips(CText::GetText(1548));
        return;
    }
    const pk::UserPlayerData& p = m_Players[m_iSelected];
    pk::U2GS_RequestDeletePlayer request;
    request.playerId = p.playerId;
    request.Send();
    CWaitingUI::instance()->Open();
    g_ClientSetup.setNoticeInfo(0, p.name, ClientSetup::TYPE_REMOVE_NAME);
    Log::GetInstance()->info_out("doDeletePlayer playerID:%lld", static_cast<long long>(p.playerId));
    // Entering stays blocked while the request is out. A new list or a rebuild with characters
    // left opens the button again.
    enableEnter(m_pButtons[0], false);
}

// On 0 the entry is taken out here, without waiting for a new list: with A, B and C, deleting B
// rebuilds the screen from A and C. Only -2 has a message of its own; other codes change nothing
// on the screen.
void CCharLobbyState::DeletePlayerResult(long long id, int result) {
    if (result == 0) {
        enableEnter(m_pButtons[0], false);
        MessageTips::instance()->showMessageTips(login::TextF(1047, m_strDeleteText));
        // The remaining characters go into a separate vector, because the slots still point into
        // m_Players until SetUserPlayerData rebuilds them.
        std::vector<pk::UserPlayerData> rest;
        for (const pk::UserPlayerData& p : m_Players)
            if (p.playerId != id) rest.push_back(p);
        // The old index could name a different character in the shorter list.
        m_iSelected = -1;
        SetUserPlayerData(rest);
    } else if (result == -2) {
        MessageTips::instance()->showMessageTips(CText::GetText(2570));
    }
}

void CCharLobbyState::ChangePlayerName(CCharLobbySelectPlayer* slot) {
    if (!slot || !slot->m_pPlayer) return;
    const pk::UserPlayerData& p = *slot->m_pPlayer;
    CPlayerChangeName::instance()->Open(p.playerId, p.name, p.sex, p.renameSeconds);
}

// Finds the slot by the address of the entry, which holds as long as m_Players has not been
// rebuilt. Clearing needRename comes first, so that the slot's update already sees it.
void CCharLobbyState::ChangeNameSucc(long long id) {
    for (size_t i = 0; i < m_Players.size(); ++i) {
        if (m_Players[i].playerId != id) continue;
        m_Players[i].needRename = 0;
        for (CCharLobbySelectPlayer* slot : m_Slots)
            if (slot->m_pPlayer == &m_Players[i]) slot->UpdateInfo();
    }
}

// The socket is closed at once, but the change of screen waits for the main callback, as this runs
// from one of the lobby's own buttons.
void CCharLobbyState::GoBackUI() {
    CWaitingUI::instance()->Open();
    g_Net.closeSocket();
    if (GameScene* scene = GameScene::GetScene()) scene->addMainCallBack(MainCallBack_ChangeToLoginState, 0);
}

void CCharLobbyState::OpenEnterBtn() {
    enableEnter(m_pButtons[0], true);
}

// Tags 0, 1 and 2 were given in Init to OtherBtn0, OtherBtn1 and OtherBtn2.
void gCharLobbyBtnFun(UI* ui, void*) {
    CCharLobbyState* lobby = currentLobby();
    if (!lobby || !ui) return;
    switch (ui->getTag()) {
        case 0:
            lobby->LoginGame();
            break;
        case 1:
            lobby->OpenDeletePlayerUI();
            break;
        case 2:
            lobby->GoBackUI();
            break;
        default:
            break;
    }
}

void gSelectRolePlayerBtnFun(UI* ui, void*) {
    CCharLobbyState* lobby = currentLobby();
    if (lobby && ui) lobby->SetSelectPlayer(ui->getTag(), true);
}

void onBtnChangePlayerName(UI*, void* data) {
    CCharLobbyState* lobby = currentLobby();
    auto* slot = static_cast<CCharLobbySelectPlayer*>(data);
    // The lobby is checked before the slot is followed, as the slot belongs to the lobby and is
    // deleted with it.
    if (lobby && slot && slot->m_pPlayer) lobby->ChangePlayerName(slot);
}

// Deletes only if the typed text equals the stored name exactly. A missing input box counts as
// nothing typed. After a mismatch the panel stays open with the text in place, so the player can
// correct it.
void OnMsgBoxConfimDel(UI*, void*) {
    CCharLobbyState* lobby = currentLobby();
    if (!lobby) return;
    UI* panel = lobby->getConfimDeleteActor();
    auto* input = dynamic_cast<UIEditNew*>(login::child(panel, "InputBox1"));
    const std::string typed = input ? input->getText() : std::string();
    if (typed != lobby->getNameToDelete()) {
        MessageTips::instance()->showMessageTips(CText::GetText(1046));
        return;
    }
    if (input) input->setText("");
    OnMsgBoxIsDelPlayer(lobby);
    if (panel) CMainUIOpenCloseHandle::instance()->CloseUI(panel);
}

// Empties the box so that the next opening does not start with an old name.
void OnMsgBoxCancelDel(UI*, void*) {
    CCharLobbyState* lobby = currentLobby();
    if (!lobby) return;
    UI* panel = lobby->getConfimDeleteActor();
    if (auto* input = dynamic_cast<UIEditNew*>(login::child(panel, "InputBox1"))) input->setText("");
    if (panel) CMainUIOpenCloseHandle::instance()->CloseUI(panel);
}

void OnMsgBoxIsDelPlayer(CCharLobbyState* lobby) {
    if (lobby) lobby->DeletePlayer();
}

void LoginResultAsk(enMSG, void*, void*) {
    if (GameScene* scene = GameScene::GetScene()) scene->ChangeState(GAME_STATE_LOGIN);
}

void MainCallBack_ChangeToCreatePlayerState(int) {
    GameScene* scene = GameScene::GetScene();
    CCharLobbyState* lobby = currentLobby();
    if (!scene || !lobby) return;
    // A copy, taken while the lobby is still current: its own list is cleared in UnInit, and the
    // creation screen needs the characters afterwards.
    std::vector<pk::UserPlayerData> players = lobby->getUserPlaysers();
    scene->ChangeState(GAME_STATE_CREATEPLAYER);
    if (auto* create = dynamic_cast<CCreatePlayer*>(scene->GetState())) create->setPlayers(players);
}

// Runs later than the tap that asked for it, so it checks that the lobby is still the current
// state. For platform 12 the platform's logout is called and the state is not changed here.
void MainCallBack_ChangeToLoginState(int) {
    GameScene* scene = GameScene::GetScene();
    if (!scene || scene->GetCurState() != GAME_STATE_LOBBY) return;
    if (scene->getPlatformID() == 12) {
        CWaitingUI::instance()->Close();
        CPlatformInterface::instance()->GameToPlatformLogout();
        return;
    }
    scene->ChangeState(GAME_STATE_LOGIN);
}

// Turns a result code into a text number, -5 into 586 for example. 0 means there is no text, which
// is also the answer for success and for codes not listed, such as -4.
int GameLoginResultText(int result) {
    switch (result) {
        case -1:
            return 127;
        case -2:
            return 128;
        case -3:
            return 129;
        case -5:
            return 586;
        default:
            return 0;
    }
}

void pk::OnGS2U_LoginResult(pk::GS2U_LoginResult* msg) {
    CWaitingUI::instance()->Close();
    if (!msg) return;
    Log::GetInstance()->info_out("GS2U_LoginResult result:%d", msg->result);
    GameScene* scene = GameScene::GetScene();
    if (!scene) return;
    // During a reconnect no box is shown. Success simply waits for the character list, while a
    // failure adds a line to the reconnect screen and puts it into waiting, or goes to the login
    // if that screen is not there.
    if (scene->GetCurState() == GAME_STATE_RECONNECT) {
        if (msg->result == 0) return;
        if (auto* reconnect = dynamic_cast<CDisconnectionLoginState*>(scene->GetState())) {
            reconnect->AddText(CText::GetText(911).c_str());
            reconnect->ChangeState(DIS_LOGIN_WAIT);
        } else {
            scene->ChangeState(GAME_STATE_LOGIN);
        }
        return;
    }
    // 0 is followed by the character list; a code without a text of its own shows nothing.
    if (int text = GameLoginResultText(msg->result)) {
        login::OneButtonBox(CText::GetText(text), LoginResultAsk);
        return;
    }
    // Without the list the server-list screen would wait for ever.
    g_Net.expectAnswer(pk::msgid::GS2U_UserPlayerList);
}

namespace {
// Declared early because the two functions below call it before its body; both unnamed blocks are
// the same namespace within this source.
void showCharacterList(pk::GS2U_UserPlayerList* msg);
}

void pk::OnGS2U_UserPlayerList(pk::GS2U_UserPlayerList* msg) {
    showCharacterList(msg);
}

void ShowStoredCharacterList(pk::GS2U_UserPlayerList* msg) {
    showCharacterList(msg);
}

namespace {
// One entry for a list from the network and for a stored one. The state is read once at the start,
// so the later branches go by where the list arrived, even after ChangeState has moved on.
void showCharacterList(pk::GS2U_UserPlayerList* msg) {
    if (!msg) return;
    GameScene* scene = GameScene::GetScene();
    if (!scene) return;
    const GAME_STATE state = scene->GetCurState();
    // The list belongs to the login road; while loading or in the world it would raise the lobby
    // over the world that the server goes on with.
    if (state != GAME_STATE_SERVERLIST && state != GAME_STATE_LOBBY && state != GAME_STATE_CREATEPLAYER &&
        state != GAME_STATE_RECONNECT) {
        Log::GetInstance()->error_out("OnGS2U_UserPlayerList: dropped in game state %d",
                                      static_cast<int>(state));
        return;
    }
    // After creating a character the lobby is skipped and the game entered with it directly. If
    // the name is not in the list, the normal way follows, and SetUserPlayerData looks for the
    // same name when preselecting.
    if (state == GAME_STATE_CREATEPLAYER && !g_strLastCreatePlayerName.empty()) {
        for (const pk::UserPlayerData& p : msg->players) {
            if (p.name != g_strLastCreatePlayerName) continue;
            CPlatformInterface* sdk = CPlatformInterface::instance();
            char text[32];
            std::snprintf(text, sizeof text, "%d", scene->getGameServerID());
            sdk->SetAreaInfo(text, scene->getGameServerName());
            std::snprintf(text, sizeof text, "%lld", static_cast<long long>(p.playerId));
            sdk->SetRoleInfo(p.name, text);
            // A new character has no gold and no guild yet.
            sdk->SetGameGoldBalance(0);
            sdk->SetGameUnionName(" ");
            std::snprintf(text, sizeof text, "%d", p.level);
            sdk->DealMessage(PLATFORM_DEAL_LEVEL, text);
            sdk->DealMessage(PLATFORM_DEAL_ROLE_CREATED, g_strLastCreatePlayerName);
            CWaitingUI::instance()->Open();
            SendEnterGame(p.playerId);
            return;
        }
    }
    if (state == GAME_STATE_LOBBY) {
        if (CCharLobbyState* lobby = currentLobby()) lobby->OpenEnterBtn();
    }
    if (state == GAME_STATE_RECONNECT) {
        auto* reconnect = dynamic_cast<CDisconnectionLoginState*>(scene->GetState());
        // Only the character played before is taken up again. If the list no longer has it, the
        // reconnect screen goes to waiting and the lobby is not opened.
        for (const pk::UserPlayerData& p : msg->players) {
            if (p.playerId != g_lastPlayerID) continue;
            if (reconnect) {
                reconnect->AddText(CText::GetText(912).c_str());
                reconnect->ChangeState(DIS_LOGIN_ENTER_GAME);
            }
            SendEnterGame(g_lastPlayerID);
            return;
        }
        if (reconnect) {
            reconnect->AddText(CText::GetText(913).c_str());
            reconnect->ChangeState(DIS_LOGIN_WAIT);
        } else {
            scene->ChangeState(GAME_STATE_LOGIN);
        }
        return;
    }
    Log::GetInstance()->info_out("OnGS2U_UserPlayerList player count:%d",
                                 static_cast<int>(msg->players.size()));
    // A lobby already running is entered again in place, not replaced. Either way it is looked up
    // afresh below, since the change may have produced a new one.
    if (state == GAME_STATE_LOBBY) {
        if (CRunState* s = scene->GetState()) s->EnterState();
    } else {
        scene->ChangeState(GAME_STATE_LOBBY);
    }
    CCharLobbyState* lobby = currentLobby();
    if (!lobby) return;
    lobby->SetUserPlayerData(msg->players);
    // Only a player coming from the server list is sent on to creation with an empty list. After
    // deleting the last character the lobby stays, with three empty slots.
    if (msg->players.empty() && state == GAME_STATE_SERVERLIST) scene->ChangeState(GAME_STATE_CREATEPLAYER);
}
}  // namespace

// The waiting window is closed first, so it goes away even when the answer is empty or the lobby
// has been left.
void pk::OnGS2U_DeletePlayerResult(pk::GS2U_DeletePlayerResult* msg) {
    CWaitingUI::instance()->Close();
    if (!msg) return;
    if (CCharLobbyState* lobby = currentLobby()) lobby->DeletePlayerResult(msg->playerId, msg->result);
}

void pk::OnGS2U_WhetherTransferOldRecharge(pk::GS2U_WhetherTransferOldRecharge* msg) {
    if (!msg) return;
    const std::string question =
        msg->amount > 0 ? login::TextF(779, msg->amount, msg->detail) : CText::GetText(2213);
    // The box is answered after this handler has returned, so it gets a copy of the message. Each
    // copy is a heap object of its own, and its address stays the same when the vector grows.
    pendingRechargeQuestions().push_back(std::make_unique<pk::GS2U_WhetherTransferOldRecharge>(*msg));
    pk::GS2U_WhetherTransferOldRecharge* copy = pendingRechargeQuestions().back().get();
    MessageBoxUI::UIMessageBox(CText::GetText(36), question, MessageBoxUI::kYesNo, onMsgBoxConvertRMB,
                               nullptr, copy, login::kBoxAlign);
}

// The pointer is looked up among the pending copies before it is followed, so an answer to a
// question already settled is ignored. Anything but yes is sent as 0. The copy is erased last,
// because the request and the log still read from it.
void onMsgBoxConvertRMB(enMSG answer, void*, void* data) {
    auto& pending = pendingRechargeQuestions();
    auto it = std::find_if(pending.begin(), pending.end(), [data](const auto& q) { return q.get() == data; });
    if (it == pending.end()) return;
    pk::GS2U_WhetherTransferOldRecharge* copy = it->get();
    Log::GetInstance()->info_out("onMsgBoxConvertRMB playerId:%lld yesorno:%d",
                                 static_cast<long long>(copy->playerId), static_cast<int>(answer));
    pk::U2GS_TransferOldRechargeToPlayer request;
    request.playerId = copy->playerId;
    request.yesorno = answer == enMSG_Yes ? 1 : 0;
    request.Send();
    pending.erase(it);
}

void pk::OnGS2U_TransferOldRechargeResult(pk::GS2U_TransferOldRechargeResult* msg) {
    if (msg) Log::GetInstance()->info_out("OnGS2U_TransferOldRechargeResult errorCode:%d", msg->errorCode);
}
