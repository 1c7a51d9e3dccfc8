/*
 * Runs the screen where the player picks a game server, and handles the login server's messages
 * behind it. The server list message switches the scene to this state and hands it the list, which
 * is sorted, cut into groups and shown; the choice is then kept as a server number. The enter
 * button sends the chosen server's id, and a good answer moves the network connection from the
 * login server to the game server, where the login goes out. Callbacks that need the state ask the
 * scene for it, so a late one finds null and does nothing. During a reconnect the same message
 * handlers drive the reconnect state instead.
 */
#include "game/Login/GameServerListState.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "Statistics/Statistics.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/WaitingUI.h"
#include "common/ClientSetup.h"
#include "common/GameScene.h"
#include "common/JavaCalls.h"
#include "common/Net/Net.h"
#include "common/base/Log.h"
#include "game/Login/DisconnectionLoginState.h"
#include "game/Login/LoginBack.h"
#include "game/Login/LoginGlobals.h"
#include "game/Login/LoginUtil.h"
#include "game/Login/ServerNotice.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "protocol/player.h"
#include "update/updateGlobal.h"

std::string LoginInStartServerStr = "denglu.ui";
std::string LoginInStartServerStrHead = "Origin/GameName.png";

namespace {
// Servers per group, and also the number of group rows expected in the panel layout, so the two
// must change together.
constexpr int kGroupSize = 10;

void statBegin(int a, int b) {
    CStatistics::instance()->begin(a, b);
}
void statEnd(int a, int b) {
    CStatistics::instance()->end(a, b);
}

// Widget callbacks carry no pointer to the state, so they fetch it here. Both the state id and the
// object's type must fit; otherwise the result is null, which the callers check.
CGameServerListState* currentListState() {
    GameScene* scene = GameScene::GetScene();
    if (!scene || scene->GetCurState() != GAME_STATE_SERVERLIST) return nullptr;
    return dynamic_cast<CGameServerListState*>(scene->GetState());
}

// Checks the object's type alone, not the state id; the callers have tested for
// GAME_STATE_RECONNECT beforehand.
CDisconnectionLoginState* currentReconnect() {
    GameScene* scene = GameScene::GetScene();
    return scene ? dynamic_cast<CDisconnectionLoginState*>(scene->GetState()) : nullptr;
}

// strtol reads the leading digits: "12" gives 12, and text that does not start with a number gives
// 0.
long serverNumber(const std::string& no) {
    return std::strtol(no.c_str(), nullptr, 10);
}

std::string numberText(const std::string& no) {
    return login::TextF(3350, static_cast<int>(serverNumber(no)));
}

// Connects the one connection to the game server of the result without holding the frame;
// done learns whether it is reachable.
void connectGameServer(const pk::LS2U_SelGameServerResult& result, Net::ConnectDone done) {
    // g_Net holds a single connection, so the one to the login server has to go before the new
    // attempt starts.
    g_Net.closeSocket();
    g_Net.beginConnect(result.host, result.port, std::move(done));
}

// Lets a connect callback find out whether the scene has moved on while the attempt ran.
bool inState(GAME_STATE state) {
    GameScene* scene = GameScene::GetScene();
    return scene && scene->GetCurState() == state;
}
}  // namespace

// Compares by value, not as text: 9 comes before 10, whereas the strings "9" and "10" would sort
// the other way round.
bool compare_sid(const pk::GameServerInfo& a, const pk::GameServerInfo& b) {
    return serverNumber(a.serverNo) < serverNumber(b.serverNo);
}

// The result is a text id, and 0 means there is no text for this state; showChosen then empties
// the label. States 2 and 3 map crosswise to 2521 and 2520, so the id cannot be computed from the
// state.
int ServerStateText(int state) {
    switch (state) {
        case 0:
            return 2518;
        case 1:
            return 2519;
        case 2:
            return 2521;
        case 3:
            return 2520;
        default:
            return 0;
    }
}

// Has a picture for any value: states 1 and 2 and unknown ones share serverbutton2.png.
const char* ServerStateIcon(int state) {
    switch (state) {
        case 0:
            return "UI/LoadingRes/serverbutton1.png";
        case 3:
            return "UI/LoadingRes/serverbutton4.png";
        default:
            return "UI/LoadingRes/serverbutton2.png";
    }
}

// In a destructor the virtual call resolves to this class's own OnDestroy. That one nulls the
// panel pointers, so running it a second time removes no panel.
CGameServerListState::~CGameServerListState() {
    OnDestroy();
}

// Sets the panels up without server data. The list comes separately through onRecvGameServerInfo,
// so nothing here may depend on it.
void CGameServerListState::EnterState() {
    for (int sub = 81; sub <= 84; ++sub) statBegin(8, sub);
    LoginBack::instance()->Show(true);
    CWaitingUI::instance()->Close();
    ImageCenter::instance()->LoadResource(LoginInStartServerStrHead.c_str());
    // Looks for a panel the UI manager still holds before loading, so the layout is not loaded
    // twice.
    m_pMain = login::findRoot(LoginInStartServerStr);
    if (!m_pMain) m_pMain = login::loadRoot(LoginInStartServerStr, false, 0);
    GameScene* scene = GameScene::GetScene();
    if (m_pMain) {
        if (UI* logo = m_pMain->findUI("GameName1"))
            logo->setImageByFullPath(LoginInStartServerStrHead, true);
        if (UI* version = m_pMain->findUI("version"))
            version->setText(login::VersionLine(scene ? scene->getLocalAppVersion() : std::string(),
                                                scene ? scene->getLocalResVersion() : std::string()));
        // Acts on the first touch, whereas the server rows and group buttons wait for TouchEnded.
        panelroot::bindEvent(m_pMain, "ToStart21", TEventType_TouchBegan, onGameListLoginClick, nullptr);
        login::showWaitSign(m_pMain, "EnterWait", "ToStart21", false);
        login::onClick(m_pMain->findUI("null1"), OnChangeServerBtnUP);
        login::show(m_pMain->findUI("FaceBook1"), false);
        login::show(m_pMain->findUI("button31"), false);
        login::onClick(m_pMain->findUI("yxxf1"), onLoginRepair);
        if (UI* sw = m_pMain->findUI("qhzh1")) {
            login::onClick(sw, onCancelCountBtnUP);
            sw->setVisible(false);
        }
    }
    m_pList = login::findRoot("denglu1.ui");
    if (!m_pList) {
        m_pList = login::loadRoot("denglu1.ui", false, 0);
        // This set-up belongs to a freshly loaded panel. One that was found again has it already,
        // so the other branch only fetches the scroll view.
        if (m_pList) {
            m_pScroll = dynamic_cast<UIScrollView*>(m_pList->findUI("null2"));
            if (m_pScroll) m_pScroll->SetScrollType(ScrollViewType_Vertical);
            char name[32];
            // The names of the two loops do not collide: the recent rows end in 11 to 14 (a fixed
            // 1 followed by i), the group rows in 1 to 10. Number, name and state widgets ignore
            // touches because the handler sits on the row's ServerButton.
            for (int i = 1; i <= 4; ++i) {
                for (const char* f : {"severstate1%d", "nummber1%d", "name1%d"}) {
                    std::snprintf(name, sizeof name, f, i);
                    if (UI* w = m_pList->findUI(name)) w->setIgnoreTouch(true);
                }
            }
            for (int i = 1; i <= kGroupSize; ++i) {
                for (const char* f : {"severstate%d", "nummber%d", "name%d"}) {
                    std::snprintf(name, sizeof name, f, i);
                    if (UI* w = m_pList->findUI(name)) w->setIgnoreTouch(true);
                }
            }
            m_pList->setVisible(false);
            CMainUIOpenCloseHandle::instance()->AddHandleUI(m_pList, 2, false);
        }
    } else {
        m_pScroll = dynamic_cast<UIScrollView*>(m_pList->findUI("null2"));
    }
    // A choice from an earlier visit must not survive: an empty number means that nothing is
    // chosen, and reset_server_list chooses anew once the list is there.
    m_strChosenNo.clear();
    m_iCurGroup = 0;
    // Takes the place of the scene's notices when there is no scene, so the notice panel is opened
    // either way.
    static std::vector<std::string> s_none;
    m_pNotice = OpenServerNoticePanel(scene ? scene->getNoticeList() : s_none);
}

void CGameServerListState::OnUpdate(float) {
    // The selection's answer, the game server's connect and its login answer.
    login::showWaitSignWhileBusy(m_pMain, "EnterWait", "ToStart21");
}

void CGameServerListState::OnDestroy() {
    statEnd(8, 81);
    // Without a scene the UI manager is left alone and the pointers are merely dropped.
    if (GameScene::GetScene()) {
        UIManager* manager = UIManager::Instance();
        if (m_pMain) manager->removeUI(LoginInStartServerStr);
        if (m_pList) manager->removeUI("denglu1.ui");
        if (m_pNotice) manager->removeUI("LoginGengxin.ui");
    }
    m_pMain = m_pList = m_pNotice = nullptr;
    m_pScroll = nullptr;
    m_GroupBtns.clear();
    m_strChosenNo.clear();
}

// Sorting must come before anything is shown, because groups are slices of the sorted list and
// their labels name the first and last number of a slice.
void CGameServerListState::onRecvGameServerInfo(const std::vector<pk::GameServerInfo>& list) {
    m_ServerList = list;
    std::sort(m_ServerList.begin(), m_ServerList.end(), compare_sid);
    reset_server_list();
}

// Compares the text exactly, so "7" does not find "07". The pointer leads into m_ServerList and is
// good only until the list is replaced.
const pk::GameServerInfo* CGameServerListState::findByNo(const std::string& no) const {
    for (const pk::GameServerInfo& s : m_ServerList)
        if (s.serverNo == no) return &s;
    return nullptr;
}

// Keeps the number rather than a pointer, so the choice does not depend on where the entry lies in
// the list. The number is recorded even if the label is missing.
void CGameServerListState::showChosen(const pk::GameServerInfo& server, bool withNumber) {
    if (UI* name = login::child(m_pMain, "name"))
        name->setText(withNumber ? numberText(server.serverNo) + "    " + server.serverName
                                 : server.serverName);
    m_strChosenNo = server.serverNo;
    if (UI* state = login::child(m_pMain, "state")) {
        const int text = ServerStateText(server.serverState);
        state->setText(text ? CText::GetText(text) : std::string());
    }
}

// A saved number of "-1" means that no server was used before; only then are the preselection
// marks looked at.
void CGameServerListState::reset_server_list() {
    const std::string recent = g_ClientSetup.getLastLoginServer_1();
    if (recent != "-1") {
        if (const pk::GameServerInfo* s = findByNo(recent))
            showChosen(*s, true);
        else
            Log::GetInstance()->info_out("server list: the last server %s is not offered; none chosen",
                                         recent.c_str());
        // A saved server decides alone. If "12" is saved but not in the list, no other server is
        // picked in its place, and with nothing chosen the enter button answers with text 2459.
        return;
    }
    if (m_ServerList.empty()) return;
    // Three steps in falling priority: the first entry with preselect above 0, then the first with
    // preselect2 set, then the lowest number. If server 2 has preselect2 and server 3 has
    // preselect, server 3 is picked although it comes later.
    const pk::GameServerInfo* pick = nullptr;
    for (const auto& s : m_ServerList)
        if (s.preselect > 0) {
            pick = &s;
            break;
        }
    if (!pick)
        for (const auto& s : m_ServerList)
            if (s.preselect2 != 0) {
                pick = &s;
                break;
            }
    if (!pick) pick = &m_ServerList.front();
    showChosen(*pick, false);
}

// Serves the recent rows and the group rows alike, since the caller passes the widget names. A
// null server blanks the row's number, name and picture.
void CGameServerListState::fillRow(const char* numberName, const char* nameName, const char* stateName,
                                   const char* buttonName, const pk::GameServerInfo* server) {
    UI* number = login::child(m_pList, numberName);
    UI* name = login::child(m_pList, nameName);
    UI* state = login::child(m_pList, stateName);
    UI* button = login::child(m_pList, buttonName);
    if (server) {
        if (number) number->setText(numberText(server->serverNo));
        if (name) name->setText(server->serverName);
        if (state) state->setImageByFullPath(ServerStateIcon(server->serverState), false);
        // The button carries the address of the entry, not a copy. Recent rows point into
        // m_ServerList and group rows into m_CurGroup, so rows have to be filled again after
        // either vector changes. The const_cast only fits the event's void pointer;
        // on_select_server just reads through it.
        if (button)
            button->setEvent(TEventType_TouchEnded, onSelectServer, const_cast<pk::GameServerInfo*>(server));
    } else {
        if (number) number->setText("");
        if (name) name->setText("");
        if (state) state->setImageByFullPath("", false);
    }
}

// The group buttons must be built before selectServerList runs, because it checks the group index
// against them. Opening the list hides the main screen, and on_select_server undoes both.
void CGameServerListState::OpenGameServerListUI() {
    if (m_ServerList.empty() || !m_pList) return;
    loadListBtn();
    const std::string recent[3] = {g_ClientSetup.getLastLoginServer_1(), g_ClientSetup.getLastLoginServer_2(),
                                   g_ClientSetup.getLastLoginServer_3()};
    // Slot k fills the row ending in 1k, so slot 2 goes to nummber12 and name12. Unused slots and
    // servers no longer in the list are skipped without moving the others up.
    for (int k = 1; k <= 3; ++k) {
        if (recent[k - 1] == "-1") continue;
        const pk::GameServerInfo* s = findByNo(recent[k - 1]);
        if (!s) continue;
        char n[4][32];
        std::snprintf(n[0], sizeof n[0], "nummber1%d", k);
        std::snprintf(n[1], sizeof n[1], "name1%d", k);
        std::snprintf(n[2], sizeof n[2], "severstate1%d", k);
        std::snprintf(n[3], sizeof n[3], "ServerButton1%d", k);
        fillRow(n[0], n[1], n[2], n[3], s);
    }
    selectServerList(m_iCurGroup < 0 ? 0 : m_iCurGroup);
    CMainUIOpenCloseHandle::instance()->OpenUI(m_pList);
    login::show(m_pMain, false);
}

// Returns the container node of the entry; the part that can be pressed is its child
// itembutton_f1.
UI* CGameServerListState::getGroupButton(int group) const {
    auto it = m_GroupBtns.find(group);
    return it == m_GroupBtns.end() ? nullptr : it->second;
}

void CGameServerListState::loadListBtn() {
    const int n = static_cast<int>(m_ServerList.size());
    if (n == 0) return;
    // The map points at children of the scroll view, so it is emptied together with them.
    m_GroupBtns.clear();
    if (m_pScroll) m_pScroll->removeAllChildrenWithCleanup(true);
    // Rounds up: 10 servers give 9 / 10 + 1 = 1 group, 11 give 2 and 25 give 3. An empty list
    // would also come out as 1, which is why it returned above.
    const int groups = (n - 1) / kGroupSize + 1;
    // The layout is read once, and its records then create a new set of widgets for each group.
    UIDataGroup layout;
    layout.Load("denglu3.ui");
    for (int i = 0; i < groups; ++i) {
        UI* box = UI::node();
        for (const UIData& record : layout.getRecords()) {
            if (UI* w = record.createUI()) box->addChild(w);
        }
        UI* button = box->findUI("itembutton_f1");
        if (button) box->setSize(button->getWidth(), button->getHeight());
        // Both ends are positions in the sorted list, held to its last entry. With 25 servers,
        // group 2 runs from 20 to min(29, 24) = 24. The label shows the server numbers found
        // there, not the positions.
        const int first = std::min(i * kGroupSize, n - 1);
        const int last = std::min(i * kGroupSize + kGroupSize - 1, n - 1);
        const std::string label =
            login::TextF(3351, static_cast<int>(serverNumber(m_ServerList[first].serverNo)),
                         static_cast<int>(serverNumber(m_ServerList[last].serverNo)));
        if (button) {
            button->setText(label);
            // The index itself travels in the data pointer, so there is nothing to allocate or
            // free; onSelectList casts it back.
            button->setEvent(TEventType_TouchEnded, onSelectList,
                             reinterpret_cast<void*>(static_cast<intptr_t>(i)));
        } else {
            box->setText(label);
        }
        if (m_pScroll) {
            m_pScroll->addChild(box);
            // Places the entries downwards from the scroll view's height, 2 units apart. With a
            // height of 400 and boxes of 50, group 0 lies at 400 - 52 - 10 = 338 and group 1 at
            // 286.
            box->setPosition(0, m_pScroll->getHeight() - (i + 1) * (box->getHeight() + 2) - 10);
        }
        m_GroupBtns[i] = box;
    }
}

// The map's keys run from 0 to its size minus 1, so the size serves as the upper bound. An index
// outside leaves the current group as it is.
void CGameServerListState::selectServerList(int group) {
    if (group < 0 || group >= static_cast<int>(m_GroupBtns.size())) return;
    for (auto& [index, box] : m_GroupBtns)
        if (UI* button = box->findUI("itembutton_f1")) button->setDown(index == group);
    // m_CurGroup holds copies, and rebuilding it voids the addresses the row buttons carry, so
    // reloadServerList has to follow. For group 2 of 25 servers it takes positions 20 to 24.
    m_CurGroup.clear();
    for (int i = group * kGroupSize;
         i < group * kGroupSize + kGroupSize && i < static_cast<int>(m_ServerList.size()); ++i)
        m_CurGroup.push_back(m_ServerList[i]);
    m_iCurGroup = group;
    reloadServerList();
}

void CGameServerListState::reloadServerList() {
    char n[4][32];
    // Goes through all ten rows even for a short group: with five servers, rows 6 to 10 get a null
    // entry and are blanked.
    for (int r = 1; r <= kGroupSize; ++r) {
        std::snprintf(n[0], sizeof n[0], "nummber%d", r);
        std::snprintf(n[1], sizeof n[1], "name%d", r);
        std::snprintf(n[2], sizeof n[2], "severstate%d", r);
        std::snprintf(n[3], sizeof n[3], "ServerButton%d", r);
        fillRow(n[0], n[1], n[2], n[3],
                r <= static_cast<int>(m_CurGroup.size()) ? &m_CurGroup[r - 1] : nullptr);
    }
}

// The data is the entry address that fillRow gave the button. An entry without a number is
// refused, because an empty number stands for no choice.
void CGameServerListState::on_select_server(void* data) {
    auto* server = static_cast<pk::GameServerInfo*>(data);
    if (!server || server->serverNo.empty()) return;
    showChosen(*server, true);
    if (m_pList) CMainUIOpenCloseHandle::instance()->CloseUI(m_pList);
    login::show(m_pMain, true);
}

// Sends only the request for the chosen server. The connection to it follows in
// OnLS2U_SelGameServerResult, once the login server has answered with host and port.
void CGameServerListState::onLoginGameServerBtn() {
    if (m_strChosenNo.empty()) {
        MessageTips::instance()->showMessageTips(CText::GetText(2459));
        return;
    }
    statEnd(8, 84);
    // Only the number was kept, so the entry is looked up in the present list; text 1680 tells the
    // player when it is not there.
    const pk::GameServerInfo* server = findByNo(m_strChosenNo);
    if (!server) {
        MessageTips::instance()->showMessageTips(CText::GetText(1680));
        return;
    }
    if (!g_Net.IsConnected()) return;
    Log::GetInstance()->info_out("U2LS_RequestSelGameServer serverID:%s", m_strChosenNo.c_str());
    CWaitingUI::instance()->Open();
    pk::U2LS_RequestSelGameServer request;
    request.serverId = server->serverId;
    request.Send();
    // A reconnect searches the new server list for this id, so it must be the serverId and not the
    // displayed number.
    g_lastServerID = server->serverId;
    if (GameScene* scene = GameScene::GetScene()) {
        // The id is text in the list but an unsigned short in the scene, so only values up to
        // 65535 keep their meaning.
        scene->setGameServerID(
            static_cast<unsigned short>(std::strtol(server->serverId.c_str(), nullptr, 10)));
        scene->setGameServerName(server->serverName);
    }
    // Saved before the answer is known, so the choice is stored even if the login server refuses
    // it.
    g_ClientSetup.setOldServerID(server->serverId);
    g_ClientSetup.setServer(server->serverName, server->serverNo);
    g_ClientSetup.saveToFile("ClientSetup.xml");
    updateGlobal::getInstance()->m_server_name = server->serverName;
}

void SendGameServerLogin(long long userId, const std::string& identity) {
    pk::U2GS_RequestLogin request;
    request.userId = userId;
    request.identity = identity;
    request.loginKind = 3;
    GameScene* scene = GameScene::GetScene();
    const std::string token = scene ? scene->getAccessToken() : std::string();
    // "0" stands for a missing token, so the field is never sent empty.
    request.accessToken = token.empty() ? "0" : token;
    request.Send();
    // Remembered for a later re-login; entering the login screen clears both again.
    g_lastUserID = userId;
    g_lastRandIdentity = identity;
}

void CGameServerListState::ConnectAndLoginGS(const pk::LS2U_SelGameServerResult& result) {
    Log::GetInstance()->info_out("ConnectAndLoginGS userID:%lld", static_cast<long long>(result.userId));
    // The result is captured by value because the attempt ends later, when the message it came
    // from may be gone.
    connectGameServer(result, [result](bool connected) {
        // If the screen has changed meanwhile, the outcome is ignored: no login is sent and no box
        // appears over the new state.
        if (!inState(GAME_STATE_SERVERLIST)) return;
        if (connected) {
            SendGameServerLogin(result.userId, result.randIdentity);
        } else {
            // Sixteen bytes hold the longest dotted IPv4 address, 15 characters, and its
            // terminator. If the name cannot be resolved, the host is shown as it was received.
            char address[16] = {0};
            std::string shown =
                g_Net.DnsParse(result.host.c_str(), address) ? std::string(address) : result.host;
            login::OneButtonBox(login::TextF(130, shown, result.port), ConnectGSFailedMsfBox);
        }
        CWaitingUI::instance()->Close();
    });
}

void onGameListLoginClick(UI*, void*) {
    if (CGameServerListState* state = currentListState()) state->onLoginGameServerBtn();
}

void OnChangeServerBtnUP(UI*, void*) {
    if (CGameServerListState* state = currentListState()) state->OpenGameServerListUI();
}

// The pointer is the group index that loadListBtn stored, not an address, and must not be
// dereferenced.
void onSelectList(UI*, void* data) {
    if (CGameServerListState* state = currentListState())
        state->selectServerList(static_cast<int>(reinterpret_cast<intptr_t>(data)));
}

void onSelectServer(UI*, void* data) {
    if (CGameServerListState* state = currentListState()) state->on_select_server(data);
}

// The repair flag is set before the state change, so the update state can already see it when it
// starts.
void onLoginRepair(UI*, void*) {
    g_Net.closeSocket();
    updateGlobal::getInstance()->setRepair(true);
    if (GameScene* scene = GameScene::GetScene()) scene->ChangeState(GAME_STATE_UPDATE);
}

// Nothing changes if the Java call fails. Otherwise the auto-login flag makes the login screen go
// on by itself after its first connect, as if its start button had been pressed.
void onCancelCountBtnUP(UI*, void*) {
    if (!javacall::callStaticVoid(JAVA_SITE, javacall::kC2JavaClass, "CancleCount")) return;
    GameScene* scene = GameScene::GetScene();
    if (!scene) return;
    scene->setAutoLogin(true);
    CWaitingUI::instance()->Open();
    scene->ChangeState(GAME_STATE_LOGIN);
}

// Goes back to the login state because the connection to the login server was closed for the
// failed attempt.
void ConnectGSFailedMsfBox(enMSG, void*, void*) {
    if (GameScene* scene = GameScene::GetScene()) scene->ChangeState(GAME_STATE_LOGIN);
}

// In a reconnect the list serves only to find the last server again, and the server request goes
// out without the player. In any other state it opens the list screen.
void pk::OnLS2U_GameServerList(pk::LS2U_GameServerList* msg) {
    if (!msg) return;
    GameScene* scene = GameScene::GetScene();
    if (!scene) return;
    if (scene->GetCurState() == GAME_STATE_RECONNECT) {
        CDisconnectionLoginState* reconnect = currentReconnect();
        for (const pk::GameServerInfo& s : msg->servers) {
            if (s.serverId != g_lastServerID) continue;
            if (reconnect) reconnect->ChangeState(DIS_LOGIN_SELECT_SERVER);
            pk::U2LS_RequestSelGameServer request;
            request.serverId = s.serverId;
            request.Send();
            return;
        }
        // Reached when the last server is not in the list. The reconnect shows text 909 and waits;
        // without a reconnect object the login screen takes over.
        if (reconnect) {
            reconnect->AddText(CText::GetText(909).c_str());
            reconnect->ChangeState(DIS_LOGIN_WAIT);
        } else {
            scene->ChangeState(GAME_STATE_LOGIN);
        }
        return;
    }
    Log::GetInstance()->info_out("Geted GameServerList username:%s", scene->getAccountName().c_str());
    // The switch comes first because the list is handed to the state object the scene holds
    // afterwards.
    scene->ChangeState(GAME_STATE_SERVERLIST);
    if (auto* state = dynamic_cast<CGameServerListState*>(scene->GetState()))
        state->onRecvGameServerInfo(msg->servers);
    // The cross-server module keeps its copy of the list.
    CCrossServerSystem::Instace()->updateServerList(msg->servers);
}

void pk::OnLS2U_SelGameServerResult(pk::LS2U_SelGameServerResult* msg) {
    GameScene* scene = GameScene::GetScene();
    if (scene && scene->GetCurState() == GAME_STATE_RECONNECT) {
        if (!msg) return;
        // Copied out of the message because the callback runs after this handler may have
        // returned.
        const long long userId = msg->userId;
        const std::string identity = msg->randIdentity;
        connectGameServer(*msg, [userId, identity](bool connected) {
            // The reconnect may have been given up while the attempt ran; then nothing is reported
            // and no login is sent.
            if (!inState(GAME_STATE_RECONNECT)) return;
            CDisconnectionLoginState* reconnect = currentReconnect();
            if (!connected) {
                if (reconnect) {
                    reconnect->AddText(CText::GetText(911).c_str());
                    reconnect->ChangeState(DIS_LOGIN_WAIT);
                } else if (GameScene* now = GameScene::GetScene()) {
                    now->ChangeState(GAME_STATE_LOGIN);
                }
                return;
            }
            if (reconnect) {
                reconnect->AddText(CText::GetText(910).c_str());
                reconnect->ChangeState(DIS_LOGIN_GS_CONNECTED);
            }
            // Sends the identity from this answer, not the remembered one, which
            // SendGameServerLogin then overwrites.
            SendGameServerLogin(userId, identity);
        });
        return;
    }
    CWaitingUI::instance()->Close();
    if (!msg) return;
    Log::GetInstance()->info_out("OnLS2U_SelGameServerResult errorCode:%d", msg->errorCode);
    int text = 0;
    // Success starts the connect, but only on the list screen. The listed refusals each have a
    // text for the box, and a code outside the list, such as -5, ends here without one.
    switch (msg->errorCode) {
        case 0:
            // The waiting overlay closes once the attempt has ended.
            if (scene && scene->GetCurState() == GAME_STATE_SERVERLIST)
                CGameServerListState::ConnectAndLoginGS(*msg);
            return;
        case -1:
            text = 127;
            break;
        case -2:
            text = 128;
            break;
        case -3:
            text = 129;
            break;
        case -4:
            text = 130;
            break;
        case -6:
            text = 795;
            break;
        default:
            return;
    }
    login::OneButtonBox(CText::GetText(text));
}
