#pragma once
// The team panel ("TeamMain.ui"): the hero's members with a leave or remove button per row, the
// info list with three pages (nearby teams, nearby players, online friends) to invite from, the
// two auto-accept options, the member menu ("TeamMassage.ui") and the prompt before a team
// dungeon entered alone ("FB_ts.ui"). Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "UI/UI/PanelLife.h"

namespace pk {
struct teamQueryLeaderInfoOnMyMap;
}
struct TeamMemberData;
class UI;
class UIDataGroup;
class UIScrollView;

enum TeamInfoListButtonType : int {
    TeamInfoBtn_Leave = 1,
    TeamInfoBtn_Kick = 2,
    TeamInfoBtn_Hide = 3,
};

enum TeamPageInfoTyep : int {
    TeamPage_Team = 1,
    TeamPage_Player = 2,
};

class TeamUI : public panelroot::Life<TeamUI> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    static constexpr const char* kMainFile = "TeamMain.ui";
    static constexpr const char* kMenuFile = "TeamMassage.ui";
    static constexpr const char* kPromptFile = "FB_ts.ui";
    static constexpr const char* kMemberRowFile = "TeamInfoN.ui";
    static constexpr const char* kInfoRowFile = "TeamPlayerListN.ui";
    static constexpr int kRowHeight = 105;
    static constexpr int kInfoRowHeight = 74;

    // Loads the layouts whenever they are not loaded.
    static TeamUI* Instance() { return instance(); }
    // Adds its main-menu buttons (the world's life table runs this once).
    static void addMenuButtons();
    void load();
    // Forgets the widgets (the UI layer is emptied after it): the next Instance() loads again.
    void unInit();
    // unInit without loading first, built or not (the in-game state's end).
    static void release() { object().unInit(); }
    // The panel's root while it is built, else null; never builds.
    static UI* existingRoot();
    void show(bool on);
    bool isShown() const;
    void updateTeamInfoUI();
    void DealChooseBut(int page);
    void show_TeamInfo_Unit(const pk::teamQueryLeaderInfoOnMyMap& msg);
    void ShowPlayerList();
    void ShowFriendList();
    int getInfoButtonState() const { return infoButtonState; }
    void switchAffirmInvite(bool on);

    void OpenTeamMenu(int64_t playerID);
    void CloseTeamMenu();
    bool isMenuOpen() const;
    void onMenuAddFriend();
    void onMenuTrade();
    void onMenuPrivateChat();
    void onMenuLeaveTeam();
    void onMenuGiveLeader();
    void onMenuCheckPlayer();
    void onMenuCheckPlayerConSales();
    void onMenuGiveFlowers();

    // The prompt before a team dungeon that the hero would enter alone; `mapDataId` is the
    // dungeon that "TraceTo" enters.
    void onOpenNotifyNoMemUI(int mapDataId = 0);
    void onCloseNotifyNoMemUI();
    void enterPromptDungeonAlone();

    UI* getRoot() const { return m_root; }
    UI* getMenu() const { return m_menu; }
    UI* getPrompt() const { return m_prompt; }
    UIScrollView* getMemberList() const { return m_memberList; }
    UIScrollView* getInfoList() const { return m_infoList; }
    int64_t getMenuPlayerID() const { return m_menuId; }

private:
    TeamUI();
    ~TeamUI();
    static constexpr auto kBuildStep = &TeamUI::load;
    // A row of a list from its layout, read once until unInit.
    UI* loadRow(UI* list, std::unique_ptr<UIDataGroup>& layout, const char* file);
    void Make_TeamInfo_Unit(int x, int y, const TeamMemberData& member, TeamInfoListButtonType type);
    // A new info row at the k-th place from the top of the info list; null without a list.
    UI* addInfoRow(int k);

    UI* m_root = nullptr;
    UI* m_close = nullptr;
    UI* m_pageButtons[3] = {};
    UI* m_choices[2] = {};
    UI* m_options[2] = {};
    UI* m_markOff = nullptr;  // "ChooseUI11"
    UI* m_markOn = nullptr;   // "ChooseUI12"
    UI* m_prompt = nullptr;
    UIScrollView* m_memberList = nullptr;
    UIScrollView* m_infoList = nullptr;
    int infoButtonState = 1;
    UI* m_menu = nullptr;
    UI* m_menuRemove = nullptr;
    UI* m_menuLeader = nullptr;
    int64_t m_menuId = 0;
    std::string m_menuName;
    int8_t m_menuSex = 0;
    int8_t m_menuCamp = 0;
    int8_t m_menuLevel = 0;
    int m_promptMap = 0;
    std::unique_ptr<UIDataGroup> m_memberRowLayout;
    std::unique_ptr<UIDataGroup> m_infoRowLayout;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&TeamUI::release>;
};

// Widget callbacks.
void on_closeBUTDown(UI* widget, void* data);
void on_chang_infoBUTDown(UI* widget, void* data);
void on_choose(UI* widget, void* data);
void on_OutGroupButtonDown(UI* widget, void* data);
void on_KickOutButtonDown(UI* widget, void* data);
void onTeamMenuOpen(UI* widget, void* data);
void on_JoinTeamButtonDown(UI* widget, void* data);
void on_PlayerInfoUI_ButtonDown(UI* widget, void* data);
void onTeamFriendInviteBtnDown(UI* widget, void* data);
void onTeamMenuAddFriend(UI* widget, void* data);
void onTeamMenuTrade(UI* widget, void* data);
void onTeamMenuPrivateChat(UI* widget, void* data);
void onTeamMenuLeaveTeam(UI* widget, void* data);
void onTeamMenuGiveLeader(UI* widget, void* data);
void onTeamMenuCheckPlayer(UI* widget, void* data);
void onTeamMenuCheckPlayerConSales(UI* widget, void* data);
void onTeamMenuGiveFlowers(UI* widget, void* data);
void onTeamMenuCloseBtnUP(UI* widget, void* data);
void OnBtnSoloCopyMapDown(UI* widget, void* data);
void OnBtnMutipCopyMapDown(UI* widget, void* data);
void OnBtnCloseCopyMapDown(UI* widget, void* data);
