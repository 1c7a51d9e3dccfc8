#pragma once
// The guild window "Guild_BaseUI.ui": six tabs over one page container ("GuildBasePanel"):
// the guild list, the guild's information, its members, the salary and guild land page, the
// guild dungeon and the formation buffs. It keeps the window's selections (guild, applicant,
// member) and the state its dialogs share. Drawn from the model `Guild`; the guild message
// handlers redraw it.

#include <cstdint>
#include <string>

#include "UI/UI/PanelLife.h"

class UI;

enum EGuildPanelType : int {
    GuildPanel_List = 0,
    GuildPanel_Info = 1,
    GuildPanel_Member = 2,
    GuildPanel_Task = 3,
    GuildPanel_CopyMap = 4,
    GuildPanel_Formation = 5,
    GuildPanel_Count = 6,
};

// How a new guild is paid: with money or with the token item.
enum BuildType : int {
    BuildType_Money = 0,
    BuildType_Item = 1,
};

enum EParnterContrlType : int {
    ParnterContrl_Add = 0,     // propose an alliance
    ParnterContrl_Del = 1,     // dissolve an alliance
    ParnterContrl_Notify = 2,  // answer a received proposal
};

// Made with new on its first build and kept for the run.
class CGuildUI : public panelroot::Life<CGuildUI, panelroot::Rebuild::Never, panelroot::Keep::ForeverOnUse> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kMemberRows = 160;
    static constexpr int kApplicantRows = 100;
    static constexpr int kGuildRows = 50;

    // Adds its main-menu buttons (the world's life table runs this once).
    static void addMenuButtons();
    // The in-game state's end: forgets every widget; the next instance() builds again.
    static void Uninitialize();

    virtual int64_t getSelectedGuild() { return m_selectedGuild; }
    virtual void setSelectedGuild(int64_t id) { m_selectedGuild = id; }
    virtual int64_t getSelectedApplyID() { return m_selectedApply; }
    virtual void setSelectedApplyID(int64_t id) { m_selectedApply = id; }
    virtual int64_t getSelectedMemberID() { return m_selectedMember; }
    virtual void setSelectedMemberID(int64_t id) { m_selectedMember = id; }
    virtual int getResGold() { return m_resGold; }
    virtual void setResGold(int v) { m_resGold = v; }
    virtual int getResStone() { return m_resStone; }
    virtual void setResStone(int v) { m_resStone = v; }
    virtual int getClickedRank() { return m_clickedRank; }
    virtual void setClickedRank(int v) { m_clickedRank = v; }
    virtual int getCurPanelType() { return m_curPanelType; }
    virtual void setCurPanelType(int v) { m_curPanelType = v; }
    virtual BuildType getSelectBuildType() { return m_buildType; }
    virtual void setSelectBuildType(BuildType v) { m_buildType = v; }
    virtual ~CGuildUI() = default;

    void setCurrentParnterContrlType(EParnterContrlType t) { m_parnterType = t; }
    EParnterContrlType getCurrentParnterContrlType() const { return m_parnterType; }
    bool isUseCoin() const { return m_useCoin; }
    void setUseCoin(bool on) { m_useCoin = on; }

    void load();
    void show(bool open);
    bool isShow();
    // The tabs for the hero's membership, then the current page.
    void updatePage();
    // The current page only.
    void updateBasePanel();

    // Pages; the guild handlers and the dialogs call these to redraw.
    void updateGuildList();
    void updateGuildInfo();
    void updateGuildMember();
    // Clears the guild list's selection (row mark and selected guild).
    void CloseSelect();
    // The member page buttons for the hero's rank.
    void setMemberButtons(int heroRank);

    // The dialogs of the window (creation and applicants, notice, contribution and rename,
    // appointment, alliances, the recruiting shout, the salary display and random join) live
    // in their own files with their own state; these forward to them.
    void buildUI();
    void buildUIShow(bool open);
    void applyUI();
    void applyUIShow(bool open);
    void updateApplyUI();
    void noticeChangeUI();
    void noticeChangeUIShow(bool open);
    void resContributeUI();
    void resContributeUIShow(bool open);
    void updateGuildName();
    void giveJobUI();
    void giveJobUIShow(bool open);
    void onDealParnter(EParnterContrlType type);
    // The recruiting shout is `CGuildWorld`'s; these forward to it.
    void SetStart(bool on, bool announce);
    void SetWorldText(std::string text, bool fromServer);
    void updateGuildGongZi();
    void SendToRandom();

    // Per frame from the main screen: counts down the recruiting shout.
    void Update(float dt);

    bool isShoutOn() const;
    // The information page's shout switches.
    UI* getShoutStartButton() const { return m_shoutStart; }
    UI* getShoutStopButton() const { return m_shoutStop; }
    // The shout text as typed (the label shows it escaped).
    std::string getGuildWorld() const;

    // The pending invitation the reminder answers (kept by `CGuildInvite`).
    void setGuid(int64_t guildId);
    int64_t getGuid() const;
    void SetInvitePlayer(int64_t playerId);
    int64_t getInvitePlayer() const;

    UI* getRoot() const { return m_root; }
    UI* getInfoPage() const { return m_infoPage; }
    UI* getListPage() const { return m_listPage; }
    UI* getMemberPage() const { return m_memberPage; }
    UI* getSalaryPage() const { return m_salaryPage; }
    UI* getFormationPage() const { return m_formationPage; }
    UI* getPageNumberField() const { return m_pageNumber; }
    UI* getTab(int type) const { return type >= 0 && type < GuildPanel_Count ? m_tabs[type] : nullptr; }
    UI* getMemberRow(int i) const { return i >= 0 && i < kMemberRows ? m_memberRows[i] : nullptr; }
    UI* getGuildRow(int i) const { return i >= 0 && i < kGuildRows ? m_guildRows[i] : nullptr; }
    UI* getApplicantRow(int i) const { return i >= 0 && i < kApplicantRows ? m_applicantRows[i] : nullptr; }
    void setApplicantRow(int i, UI* row) {
        if (i >= 0 && i < kApplicantRows) m_applicantRows[i] = row;
    }
    UI* getRenameField() const { return m_renameField; }
    void setRenameField(UI* field) { m_renameField = field; }

    // Widget callbacks.
    static void OnBtnCloseGuild(UI* widget, void* data);
    static void selectPanelType(UI* widget, void* data);
    static void selectGuild(UI* widget, void* data);
    static void onBtnCreateGuild(UI* widget, void* data);
    static void onBtnApplyJoin(UI* widget, void* data);
    static void onGuildListFrontBtnUP(UI* widget, void* data);
    static void onGuildListNextBtnUP(UI* widget, void* data);
    static void onBtnShowParnterAdd(UI* widget, void* data);
    static void onBtnShowParnterDel(UI* widget, void* data);
    static void onBtnRandowJion(UI* widget, void* data);
    static void onBtnGuildContribute(UI* widget, void* data);
    static void onBtnGuildNoticeModify(UI* widget, void* data);
    static void onBtnGuildChangeName(UI* widget, void* data);
    static void onBtnDissolve(UI* widget, void* data);
    static void gGuildWorldBtn(UI* widget, void* data);
    static void OnBtnOpenWorld(UI* widget, void* data);
    static void selectMember(UI* widget, void* data);
    static void onBtnApplyList(UI* widget, void* data);
    static void onBtnAppointed(UI* widget, void* data);
    static void onBtnKick(UI* widget, void* data);
    static void onBtnGuildQuit(UI* widget, void* data);
    static void onGuildGetGongzi(UI* widget, void* data);
    static void onGuidEnterMap(UI* widget, void* data);
    static void onBtnParnterOK(UI* widget, void* data);
    static void onBtnParnterNO(UI* widget, void* data);
    static void onBtnParnterRefuse(UI* widget, void* data);

private:
    CGuildUI() = default;
    // The release: every widget forgotten; the next instance() builds again.
    void unInit();
    static constexpr auto kBuildStep = &CGuildUI::load;

    UI* container();
    void bindInfoPage(UI* box, bool whole);
    void bindListPage(UI* box, bool whole);
    void loadMemberPage(UI* box);
    void loadSalaryPage(UI* box);
    void hideAllPages();

    int64_t m_selectedGuild = 0;
    int64_t m_selectedApply = 0;
    int64_t m_selectedMember = 0;
    int m_resGold = 0;
    int m_resStone = 0;
    int m_clickedRank = 0;
    int m_curPanelType = 0;
    BuildType m_buildType = BuildType_Money;
    UI* m_renameField = nullptr;
    UI* m_infoPage = nullptr;
    UI* m_root = nullptr;
    UI* m_shoutStart = nullptr;
    UI* m_shoutStop = nullptr;
    UI* m_shoutText = nullptr;
    UI* m_tabs[GuildPanel_Count] = {};
    UI* m_memberRows[kMemberRows] = {};
    UI* m_applicantRows[kApplicantRows] = {};
    UI* m_guildRows[kGuildRows] = {};
    UI* m_listPage = nullptr;
    UI* m_memberPage = nullptr;
    UI* m_salaryPage = nullptr;
    UI* m_formationPage = nullptr;
    UI* m_pageNumber = nullptr;
    EParnterContrlType m_parnterType = ParnterContrl_Add;
    bool m_useCoin = false;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CGuildUI::Update>;
    using LeaveStep = panelroot::Step<&CGuildUI::Uninitialize>;
};
