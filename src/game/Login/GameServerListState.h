#pragma once
// Game state 5, the server list: the chosen server on the main screen ("denglu.ui"), the
// recent servers and every server in groups of ten on the list panel ("denglu1.ui"), and the
// login to the chosen game server.

#include <map>
#include <string>
#include <vector>

#include "common/RunState.h"
#include "protocol/LS2User.h"

class UI;
class UIScrollView;
enum enMSG : int;

extern std::string LoginInStartServerStr;
extern std::string LoginInStartServerStrHead;

class CGameServerListState : public CRunState {
public:
    CGameServerListState() = default;
    ~CGameServerListState() override;
    void EnterState() override;
    void OnDraw() override {}
    void OnDestroy() override;
    // Shows the waiting sign over the enter button while the screen waits for the network.
    void OnUpdate(float dt) override;
    virtual void OnUpdate() {}

    void onRecvGameServerInfo(const std::vector<pk::GameServerInfo>& list);
    void reset_server_list();
    void OpenGameServerListUI();
    void loadListBtn();
    void selectServerList(int group);
    void reloadServerList();
    void on_select_server(void* server);
    void onLoginGameServerBtn();
    // Connects to the chosen game server (the frames go on meanwhile), then sends the login; an
    // unreachable server gets the failure box.
    static void ConnectAndLoginGS(const pk::LS2U_SelGameServerResult& result);

    const std::vector<pk::GameServerInfo>& getServerList() const { return m_ServerList; }
    const std::vector<pk::GameServerInfo>& getCurGroupServers() const { return m_CurGroup; }
    const std::string& getChosenServerNo() const { return m_strChosenNo; }
    int getCurGroup() const { return m_iCurGroup; }
    int getGroupCount() const { return static_cast<int>(m_GroupBtns.size()); }
    UI* getGroupButton(int group) const;
    UI* getMainScreen() const { return m_pMain; }
    UI* getListPanel() const { return m_pList; }
    UI* getNoticePanel() const { return m_pNotice; }

private:
    const pk::GameServerInfo* findByNo(const std::string& no) const;
    void fillRow(const char* numberName, const char* nameName, const char* stateName, const char* buttonName,
                 const pk::GameServerInfo* server);
    void showChosen(const pk::GameServerInfo& server, bool withNumber);

    std::vector<pk::GameServerInfo> m_ServerList;
    std::vector<pk::GameServerInfo> m_CurGroup;
    int m_iCurGroup = 0;
    UIScrollView* m_pScroll = nullptr;
    std::map<int, UI*> m_GroupBtns;
    UI* m_pMain = nullptr;
    UI* m_pList = nullptr;
    std::string m_strChosenNo;
    UI* m_pNotice = nullptr;
};

bool compare_sid(const pk::GameServerInfo& a, const pk::GameServerInfo& b);
// Text and icon of a server state.
int ServerStateText(int state);
const char* ServerStateIcon(int state);

void onGameListLoginClick(UI* ui, void* data);
void OnChangeServerBtnUP(UI* ui, void* data);
void onSelectList(UI* ui, void* data);
void onSelectServer(UI* ui, void* data);
void onLoginRepair(UI* ui, void* data);
void onCancelCountBtnUP(UI* ui, void* data);
void ConnectGSFailedMsfBox(enMSG msg, void* a, void* b);
// The game-server login request after the game server has been connected.
void SendGameServerLogin(long long userId, const std::string& identity);
