#pragma once
// The Kakao friends panel of the Korean edition ("kakao_main.ui"): talk friends to invite,
// the ranking of friends who play with a gift button each, the invite awards and the gifts
// received. It keeps what the game server sent last (ranking, gifts, invited ids) and draws
// each page from it and from the Kakao friend store.

#include <cstdint>
#include <string>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;

enum KaKaoFriendPage {
    KaKaoFriendPage_Invite = 1,
    KaKaoFriendPage_Ranking = 2,
    KaKaoFriendPage_Award = 3,
    KaKaoFriendPage_Receive = 4,
    KaKaoFriendPage_Close = 6,
};

class CKaKaoFriend
    : public panelroot::Life<CKaKaoFriend, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    // Drops the server lists and makes the next Instance() build again; invited ids stay.
    void UnInit();
    // The in-game state's teardown: forgets the widgets too (the UI layer is emptied next).
    static void release();

    // Opens the panel on the invite page, or closes it and empties the lists.
    void Show(bool show);
    void SwitchPage(int page);
    void ClearData();
    void UpdateInvitePage();
    void UpdatePresentPage();
    void UpdateAwardPage();
    // The invite-award page follows player variable 60 for the whole run.
    static void listenToModels();
    void UpdaterReceivePage();

    void SetRandData(const std::vector<pk::platRankInfo>* rows);
    void SetGitfData(const std::vector<pk::kakaoGift>* gifts);
    void SetInviteData(const std::vector<pk::KakaoUserID>* ids);
    // Marks the first ranking row of the Kakao id as gift sent and redraws the ranking.
    void UpdatePresentData(const std::string& kakaoId);
    // Removes the first gift from m_recordId and redraws the received page.
    void UpdateReceiveData();
    // Adds m_recordId to the invited ids and redraws the invite list from every entry.
    void UpdateInviteData();
    pk::platRankInfo* GetPlatRankInfoByPlayerId(long long playerId);
    pk::platRankInfo* GetPlatRankInfoByPlayerId(const std::string& kakaoId);
    static bool sortPlatRankInfo(const pk::platRankInfo& a, const pk::platRankInfo& b);

    const std::string& recordId() const { return m_recordId; }
    void setRecordId(const std::string& id) { m_recordId = id; }
    const std::vector<pk::platRankInfo>& rankData() const { return m_rankData; }
    const std::vector<pk::kakaoGift>& giftData() const { return m_giftData; }
    const std::vector<pk::KakaoUserID>& invitedList() const { return m_invitedList; }
    bool isInit() const { return m_initialised; }
    UI* mainUI() const { return m_mainUI; }
    UI* inviteList() const { return m_inviteList; }
    UI* rankList() const { return m_rankList; }
    UI* receiveList() const { return m_receiveList; }
    UI* awardPage() const { return m_awardPage; }

    static void KaKaoPageBtn(UI* ui, void* data);
    static void ClosePanel(UI* ui, void* data);
    static void SendToInvite(UI* ui, void* data);
    static void SendToFriendGift(UI* ui, void* data);
    static void SendToGetGift(UI* ui, void* data);
    static void SendToRewards(UI* ui, void* data);

private:
    CKaKaoFriend() = default;
    void LoadHeadIcon();
    void drawInviteRows(bool skipPlayers);

    std::string m_recordId;
    UI* m_inviteList = nullptr;   // "null1"
    UI* m_rankList = nullptr;     // "null2"
    UI* m_receiveList = nullptr;  // "null4"
    UI* m_awardPage = nullptr;    // "kakao_main3.ui"
    std::vector<pk::platRankInfo> m_rankData;
    std::vector<pk::kakaoGift> m_giftData;
    std::vector<pk::KakaoUserID> m_invitedList;
    UI* m_mainUI = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CKaKaoFriend::release>;
};

void gSendToInvite(enMSG answer, void* data1, void* data2);
void gSendToFriendGift(enMSG answer, void* data1, void* data2);

// The texts of the Kakao link statuses and of the server's result codes (the text to show
// as a floating tip; "ErrorCode:%d" / "MessageResult%d" for codes without one).
std::string kakaoLinkStatusText(int status, bool gift);
enum class KakaoReply { Invite, Gift, Award, GetGift };
std::string kakaoReplyText(KakaoReply reply, int result);
