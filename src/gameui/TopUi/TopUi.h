#pragma once
// The ranking window: level, fighting power, money, tower, charm, companion, mount and friends'
// rankings on its tabs. Each tab asks the game server for its list; the reply's first three
// entries stand in the three places above the list with a model each, the rest fill the list.
// A row or a place tapped twice opens the player menu ("Rank_Menu.ui").

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "gameui/TopUi/TopUiRecords.h"
#include "protocol/player.h"
#include "protocol/toplist.h"

class UI;
class UIScrollView;

// Built again once the UI manager has dropped its root.
class CTopUi : public panelroot::Life<CTopUi, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    enum type {
        type_Level = 0,
        type_Fight,
        type_Money,
        type_ZXT,
        type_ZOR,
        type_Mount,
        type_MeiLi,
        type_Friend,
        type_Count
    };
    enum SetScrollViewInfoType {
        SetScrollViewInfoType_Camp = 0,
        SetScrollViewInfoType_State,
        SetScrollViewInfoType_Stage,
        SetScrollViewInfoType_ZXT
    };
    // Presses on list rows from this index on are ignored (rows are drawn for every entry).
    static constexpr int kPressableRows = 50;

    virtual ~CTopUi() = default;

    void init();
    void uninit();
    void show(bool open);
    bool isShow() const;

    virtual int getSelectedActivity() const { return SelectedActivity; }
    virtual void setSelectedActivity(int v) { SelectedActivity = v; }
    virtual int getCurPanel() const { return CurPanel; }
    virtual void setCurPanel(int v) { CurPanel = v; }
    virtual int getClickTimes() const { return ClickTimes; }
    virtual void setClickTimes(int v) { ClickTimes = v; }
    virtual int getLevelInfo() const { return LevelInfo; }
    virtual void setLevelInfo(int v) { LevelInfo = v; }
    virtual int getFightingInfo() const { return FightingInfo; }
    virtual void setFightingInfo(int v) { FightingInfo = v; }
    virtual int getMoneyInfo() const { return MoneyInfo; }
    virtual void setMoneyInfo(int v) { MoneyInfo = v; }
    virtual int getZXTInfo() const { return ZXTInfo; }
    virtual void setZXTInfo(int v) { ZXTInfo = v; }
    virtual int getMeiLiInfo() const { return MeiLiInfo; }
    virtual void setMeiLiInfo(int v) { MeiLiInfo = v; }
    virtual int getZORInfo() const { return ZORInfo; }
    virtual void setZORInfo(int v) { ZORInfo = v; }
    virtual int getMountInfo() const { return MountInfo; }
    virtual void setMountInfo(int v) { MountInfo = v; }
    virtual std::string getOwnOpenID() const { return OwnOpenID; }
    virtual void setOwnOpenID(std::string v) { OwnOpenID = std::move(v); }
    virtual int getchoseTop() const { return choseTop; }
    virtual void setchoseTop(int v) { choseTop = v; }

    // Shows a tab's page, marks its button, shows or hides the row highlight at the selected
    // row and closes the waiting overlay.
    void updateUI(int tab, bool showSelection);
    void UpdateTopBtn(int tab);
    // A tab button's press (tabs 0 to 6); `data` the tab bound to the callback.
    void pressTab(int callbackTab, int data);
    // A list row's press: the first highlights it, the second opens the player menu.
    void pressRow(UI* widget, int index);

    // Replies of the rank-list module.
    void OnGS2U_LoadTopPlayerLevelList(pk::GS2U_LoadTopPlayerLevelList* msg);
    void OnGS2U_LoadTopPlayerFightingCapacityList(pk::GS2U_LoadTopPlayerFightingCapacityList* msg);
    void OnGS2U_LoadTopPlayerMoneyList(pk::GS2U_LoadTopPlayerMoneyList* msg);
    void OnGS2U_LoadTopPlayerZXTListList(pk::GS2U_LoadTopPlayerZXTList* msg);
    void OnGS2U_LoadTopPlayerMeiLiListList(pk::GS2U_LoadTopPlayerLoveValueList* msg);
    void OnGS2U_LoadTopPetList(pk::GS2U_LoadTopPetList* msg);
    void OnGS2U_LoadTopMountList(pk::GS2U_LoadTopMountList* msg);
    void OnGS2U_LoadFriendList(pk::GS2U_QQFriendsPoint* msg);

    // Drawing of a tab from its stored lists.
    void updateLevel(bool reset);
    void updateFight(bool reset);
    void updateMoney(bool reset);
    void updateZXT(bool reset);
    void updateMeiLi(bool reset);
    void updateZOR(bool reset);
    void updateMount(bool reset);
    void SetTagDecShowType(bool owner, bool star, bool wealth, bool battle, bool charm, bool tower);
    void SetScrollBack(type tab, int& top, int& step, int& x, bool reset);
    void SetScrollBack1(type tab, int& top, int& step, int& x, bool reset);
    void SetpSelectUIData(type tab);
    void SetScrollViewListInfo(UI* row, SetScrollViewInfoType kind, int rank, int a, int b, int c,
                               const std::string& name, const std::string& text);
    void SetTopThreeInfo(int n, SetScrollViewInfoType kind, const std::string& name, int level, int typeValue,
                         int value, const std::string& text);
    void OnCreateHero(int n, int armourItem, int weaponItem, int camp, int sex, int wingId, int wingLevel,
                      int wingGem, int weaponLook, int headwearId, int headwearLevel);
    static std::string getCampName(int camp);
    static std::string getState(int grade);
    static std::string getStage(int stage);

    // The player menu and the top-three places.
    void showRankMenu(bool open);
    void showPlayerMenu(bool open, int placeIndex);
    bool isSelectOrNot(int tag);
    void showselectTopThreeOff();
    void pressTopThree(int tag);
    void menuCheck();
    void menuChat();
    void menuTrade();
    void menuTeam();
    void menuMail();
    void menuFlowers();
    int64_t menuTargetId() const { return selPlayerId; }
    const std::string& menuTargetName() const { return selPlayerName; }

    // The friends' charm tab.
    void pressFriendTab(int data);
    void UpdateFriendListUI();
    void SrotFriendList();
    void LoadFriendQQIcon();
    // (address, file) of every friend's head picture.
    std::vector<std::pair<std::string, std::string>> friendIconJobs() const;
    const pk::qqFriends_point* getOpenIdByTop(int position) const;
    void ChangeTagByOpenId(const std::string& openId);
    void sendLoveTo(int position);
    void onLoveResult(const std::string& openId, int result);
    void showAiXinMessage(bool open);
    void sendLoveToDest();
    void inviteFriends();
    // Replaces the friends' entries, keyed 0 .. n-1 in the given order.
    void setFriendPoints(const std::vector<pk::qqFriends_point>& list);
    // Where the head picture of position `i` is kept ("" without a data folder).
    static std::string friendIconPath(int position);

    // The charm rules panel.
    void openRules();
    void closeRules();

    UI* getRoot() const { return rootUI; }
    UI* getPage(int tab) const { return tab >= 0 && tab < type_Count ? m_pages[tab] : nullptr; }
    UI* getList(int tab) const;
    UI* getSelectUI(int tab) const { return tab >= 0 && tab < type_Count ? selectUI[tab] : nullptr; }
    UI* getMenu() const { return rankMenuUI; }
    UI* getTabButton(int tab) const { return tab >= 0 && tab < type_Count ? tabButton[tab] : nullptr; }
    const std::map<int, pk::qqFriends_point>& friends() const { return friendPoints; }

    std::vector<PlayerLevelList> levelList, levelTopThree;
    std::vector<FightingList> fightingList, fightingTopThree;
    std::vector<MoneyList> moneyList, moneyTopThree;
    std::vector<TopPlayerZXTList> zxtList, zxtTopThree;
    std::vector<LoveValueList> loveList, loveTopThree;
    std::vector<ZORValueList> zorList, zorTopThree;
    std::vector<MountValueList> mountList, mountTopThree;

private:
    static constexpr auto kReleaseStep = &CTopUi::uninit;
    bool rootAlive();
    bool rootGone() { return !rootAlive(); }
    // Takes entry `index` of the current tab (of its first three when `three`) as the menu's
    // player and shows the menu; nothing when there is no such entry.
    void openMenuOn(int index, bool three);
    template <class Rec>
    void drawPlayerTab(type tab, const char* rowLayout, const std::vector<Rec>& rest,
                       const std::vector<Rec>& three, bool reset);
    void clearPlaces(SetScrollViewInfoType kind);
    void clearModels(UI* holder);
    UI* newModel(int n, const char* name);
    void sendTabRequest(int tab);

    int SelectedActivity = -1;
    int CurPanel = -1;
    int ClickTimes = 0;
    int LevelInfo = 0;
    int FightingInfo = 0;
    int MoneyInfo = 0;
    int ZXTInfo = 0;
    int MeiLiInfo = 0;
    int ZORInfo = 0;
    int MountInfo = 0;
    std::string OwnOpenID;
    UI* rootUI = nullptr;
    UI* m_pages[type_Count] = {};
    UI* selectUI[type_Count] = {};
    int choseTop = 0;
    UIScrollView* listView[type_Count] = {};
    UI* rankMenuUI = nullptr;
    int64_t selPlayerId = 0;
    std::string selPlayerName;
    int selPlayerSex = 0;
    int8_t selPlayerCamp = 0;
    int8_t selPlayerLevel = 0;
    std::map<int, pk::qqFriends_point> friendPoints;
    UI* tabButton[type_Count] = {};
};

// Tab buttons: the data is the tab bound to the button. Other code may call them with a null
// widget and the tab number.
void BtnOnEnterLevelTop(UI* button, void* data);
void BtnOnEnterFightTop(UI* button, void* data);
void BtnOnEnterMoneyTop(UI* button, void* data);
// The tower tab (user value 3): asks for the tower ranking.
void BtnOnEnterZXTTop(UI* button, void* data);
void BtnOnEnterZORTop(UI* button, void* data);
void BtnOnEnterMountTop(UI* button, void* data);
void BtnOnEnterMeiLiTop(UI* button, void* data);
void BtnOnEnterFriendTop(UI* button, void* data);
void BtnOnEnterShowUserInfo(UI* row, void* data);
void BtnOnEnterCloseTop(UI* button, void* data);
// The ladder button: the arena hub on its ladder page.
void BtnOnEnterTopThree(UI* place, void* data);
void onBtnToLookRule(UI* button, void* data);
void onBtnCloseRuleUI(UI* button, void* data);
void onBtnToShow(UI* button, void* data);
void onBtnInviteFriend(UI* button, void* data);
void OnBtnSendLoveToFriend(UI* heart, void* data);
void OnBtnSendToServer(UI* button, void* data);
void OnBtnCloseShowAiXinUI(UI* button, void* data);
void onRankMenuCheckPlayer(UI* button, void* data);
void onRankMenuChatToPlayer(UI* button, void* data);
void onRankMenuTradeToPlayer(UI* button, void* data);
void onRankMenuTeamToPlayer(UI* button, void* data);
void onRankMenuMailToPlayer(UI* button, void* data);
void onRankMenuGiveFlowers(UI* button, void* data);
// The tower progress text: the storey's name, two blanks and the time as hh:mm:ss; "" without
// a storey row.
std::string getZXTProcressDesc(int seconds, int tower, int storey);
