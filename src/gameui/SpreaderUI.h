#pragma once
// The invitation panel ("YQM_Back.ui"): the own invitation code and the rewards for invited
// players (page 0), entering the inviter's code and the rewards for the own levels (page 1),
// and the share window ("YQM_Massage.ui") that hands a text with the code to the platform.
// Claimed rewards are bits of player variable 52: 0 to 5 inviter rows 1 to 6, 6 to 11 invitee.

#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;
class UIEditNew;

enum eSpeader_PageType { eSpeader_Invite = 0, eSpeader_Invited = 1 };

// Made with new by its first build and kept for the run; asking before then makes nothing.
class spreaderUI
    : public panelroot::Life<spreaderUI, panelroot::Rebuild::Never, panelroot::Keep::ForeverOnUse> {
    friend struct panelroot::LifeAccess;

public:
    static spreaderUI* Instance() { return instance(); }
    // The in-game teardown; builds nothing.
    static void unInit() { releaseIfBuilt(); }
    virtual ~spreaderUI() = default;

    void Init();
    // Asks the server for the invitation info and list, then shows page 0.
    void Open();
    void Close();
    void SwitchPage(int page);
    void UpdateUI();
    void OpenFriendUI();
    void CloseFriendUI();
    void OnAgreeYQ();
    void OnAddYQFriend();
    // Invited players whose level is at least `level`.
    int GetInviteLevelCount(int level) const;

    void OnGS2U_Spreader(const pk::GS2U_Spreader& msg);
    void OnGS2U_SpreaderInviteInfo(const pk::GS2U_SpreaderInviteInfo& msg);
    void OnGS2U_SpreaderInviteList(const pk::GS2U_SpreaderInviteList& msg);
    void OnGS2U_SpreaderInviteGetAward(const pk::GS2U_SpreaderInviteGetAward& msg);
    void OnGS2U_SpreaderInviteedGetAward(const pk::GS2U_SpreaderInviteedGetAward& msg);

    static const std::string& shareText();

    UI* root() const { return m_root; }
    UI* page(int n) const { return n == 0 ? m_page0 : n == 1 ? m_page1 : nullptr; }
    UI* shareWindow() const { return m_share; }
    int currentPage() const { return m_page; }
    const std::vector<UI*>& inviterEntries() const { return m_inviterEntries; }
    const std::vector<UI*>& inviteeEntries() const { return m_inviteeEntries; }
    const pk::GS2U_SpreaderInviteInfo& inviteInfo() const { return m_info; }

private:
    spreaderUI() = default;
    void release();
    static constexpr auto kBuildStep = &spreaderUI::Init;
    static constexpr auto kReleaseStep = &spreaderUI::release;
    void buildEntries(UI* page, bool inviter);
    void findOrLoadShare(bool bindChannels);
    void forget();

    int m_page = 0;
    UI* m_root = nullptr;
    UI* m_page0 = nullptr;
    UI* m_page1 = nullptr;
    UI* m_pageBtn[2] = {};
    UIEditNew* m_codeBox = nullptr;
    std::vector<UI*> m_inviterEntries;
    std::vector<UI*> m_inviteeEntries;
    std::vector<pk::inviteList> m_invited;
    pk::GS2U_SpreaderInviteInfo m_info;
    UI* m_shareBtn[7] = {};
    UI* m_share = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&spreaderUI::unInit>;
};

void OnSpreaderPageBtnUP(UI* ui, void* data);
void OnSpreaderCloseBtnUP(UI* ui, void* data);
void OnSpreaderYQBtnUP(UI* ui, void* data);
void OnSpreaderAgreeYQBtnUP(UI* ui, void* data);
void OnSpreaderAddBYQFriendUP(UI* ui, void* data);
void OnSpreaderGetYaoQingBtnUP(UI* ui, void* data);
void OnSpreaderCanNotgetYaoQingBtnUP(UI* ui, void* data);
void OnSpreaderGetBeiYaoQingBtnUP(UI* ui, void* data);
void OnSpreaderCanNotGetBeiYaoQingBtnUP(UI* ui, void* data);
void OnSpreaderItemClick(UI* ui, void* data);
void OnSpreaderFriendCloseBtnUP(UI* ui, void* data);
void OnShareToUrlBtnUp(UI* ui, void* data);
