#pragma once
// The mentor window ("shitu.ui"): five tab pages (form a relation with a teammate, mentor
// experience and kill value, the relation list, mentor prizes and apprentice prizes), the
// relation requests of other players, the mentor reminder with its notice, and the prison
// dialog ("jianyu.ui"), a second mode of the same window. The server keeps the relations, the
// experience and the prize progress; the window shows them and sends the player's requests.
// Main thread only.

#include <map>
#include <string>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;
struct Friend_Info;
struct TeamMemberData;

class CshituUI : public panelroot::Life<CshituUI> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    // Pages of the main window; the number is also the index of its tab button.
    enum Page {
        kPageMake = 0,
        kPageKill = 1,
        kPageRelation = 2,
        kPageMasterPrize = 3,
        kPageApprenticePrize = 4
    };
    static constexpr int kPages = 5;
    // The prize category a prize page is first drawn with.
    static constexpr int kDefaultPrizeCategory = 32;
    // The relation mode while the relation page shows the hero's mentor or the apprentices.
    static constexpr int kShowsMentor = 0;
    static constexpr int kShowsApprentices = 16;
    // The pile whose place the mentor notice walks or flies the hero to.
    static constexpr int kMentorPile = 275;

    // Builds the window, its pages, the prize page and the prison window (each HUD load).
    void loadUI();
    // The mentor window on page 0; asks for the prize progress and the mentor experience.
    void open();
    // The prison dialog: asks for the mentor experience and opens when it arrives.
    void openJG();
    void closeJG();
    // Hides the window and forgets the page and the values the server sent.
    void Unload();
    // The in-game state's end: Unload, then forget every widget (the UI layer goes with it).
    void unInit();

    void setFramePanel(int n);
    void UpdateCurPanel(int panel, int category);
    void updateCurSDinfo();
    void drawCharacterInfo(UI* list, long long id, int row, Friend_Info* info);

    // Level 30 to 40 and no apprentice: the reminder at login (for the current hero, or for the
    // values given).
    bool check_playerLevel();
    static bool isReminderLevel(int level, bool hasApprentice);
    // The reminder icon, once.
    void show_shituReminder();
    void openDialog();
    void closeDialog();

    // Prize pages.
    void updateShituPrizeList(int category);
    bool isFinishPrizeGoal(int prizeId, int count);
    // The progress text of the category (count shown and goal); other categories leave out.
    void editPrizDistrubute(std::string& out, int shown, int goal, int category);
    void drawItem(UI* list, int prizeId, int itemId, int row, int category);
    void drawQualityEffect(UI* icon, int quality);
    void afterPrizeGiving();

    void setMasterExp(int v) { m_masterExp = v; }
    int getMasterExp() const { return m_masterExp; }
    int getCurMapID() const { return m_prizeCategory; }
    long long getChooseColActorId() const;
    void setVMasterPrizeList(const std::vector<pk::TsAchievement>& list) { m_masterPrizes = list; }
    void setVApprenticePrizeList(const std::vector<pk::TsAchievement>& list) { m_apprenticePrizes = list; }
    void setVDrewPrizeList(const std::vector<int>& list) { m_drawnPrizes = list; }
    void setClickButton(int prizeId) { m_clickedPrize = prizeId; }

    UI* getMainWindow() const { return m_mainWindow; }
    UI* getPrisonWindow() const { return m_prisonWindow; }
    UI* getNoticeDialog() const { return m_noticeDialog; }
    UI* getCurPage() const { return m_curPage; }
    int getCurPanel() const { return m_curPanel; }
    bool isPrisonMode() const { return m_prisonMode != 0; }
    int getRelationMode() const { return m_relationMode; }
    int getChosenRow() const { return m_chosenRow; }
    int getClickedPrize() const { return m_clickedPrize; }
    const std::vector<int>& getDrawnPrizes() const { return m_drawnPrizes; }
    // The row drawn last for a prize, or null.
    UI* prizeRow(int prizeId) const;

    // Which teammate a relation is formed with: the only other member of a team of at most two,
    // or 0 (a team with nobody else, or more than two members).
    static long long teammateForRelation(const std::vector<TeamMemberData>& members, long long heroId);
    // The tip number of a relation result code; 0 for none.
    static int resultTip(int code);
    // Layout roots of the pages and of the prize page.
    static const char* pageFile(int page);

    // Buttons.
    static void OnClickPanelButton(UI* button, void* page);
    static void OnClickCloseButtom(UI* button, void* data);
    static void OnClickMakeshituButton(UI* button, void* data);
    static void OnClickClearKillValueButton(UI* button, void* data);
    static void OnClickCutdownRelationshipButton(UI* button, void* data);
    static void OnChooseCharacterButton(UI* button, void* mark);
    static void onBtnClick_Goto(UI* button, void* data);
    static void onBtnClick_FlyTo(UI* button, void* data);
    static void onBtnClick_CloseDialog(UI* button, void* data);
    static void OnClickUseRepectButton(UI* button, void* category);
    static void OnClickGetPrizeButton(UI* button, void* prizeId);
    static void OnClickUnfinishButton(UI* button, void* data);
    static void OnClickPrizeItemButton(UI* button, void* item);
    static void OnClickExitPrisonExitButton(UI* button, void* data);
    static void onYuanBaoKill(UI* button, void* data);
    static void OnClickPrisonCloseButton(UI* button, void* data);

    // Message boxes.
    static void AgreeCreateMasterReq(enMSG answer, void*, void*);
    static void AgreeBuildRefReq(enMSG answer, void*, void*);
    static void CutDownRelationship(enMSG answer, void*, void*);
    static void MsgYuanBaoKill(enMSG answer, void*, void*);

    // The last relation request another player sent.
    struct PendingRequest {
        long long id = 0;
        int kind = 0;
    };
    static PendingRequest& pending();

private:
    CshituUI() = default;
    void loadPrizePage();
    void loadPrison();
    void drawRelationPage();
    void drawPrizePage(int panel, int category);

    UI* m_chosenMark = nullptr;
    int m_chosenRow = 0;
    UI* m_mainWindow = nullptr;
    UI* m_prisonWindow = nullptr;
    UI* m_curPage = nullptr;
    char m_prisonMode = 0;
    UI* m_noticeDialog = nullptr;
    int m_prizeCategory = kDefaultPrizeCategory;
    int m_curPanel = 0;
    int m_masterExp = 0;
    int m_relationMode = 0;
    std::map<int, UI*> m_prizeRows;
    int m_clickedPrize = 0;
    std::vector<pk::TsAchievement> m_masterPrizes;
    std::vector<pk::TsAchievement> m_apprenticePrizes;
    std::vector<int> m_drawnPrizes;
    // The player id on each row of the relation page, by row number (as many as rows drawn).
    std::vector<long long> m_rowIds;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CshituUI::unInit, panelroot::When::Always>;
};

std::vector<int>::iterator vFind(std::vector<int>& list, int value);
std::vector<pk::TsAchievement>::iterator vFind(std::vector<pk::TsAchievement>& list, int category);
