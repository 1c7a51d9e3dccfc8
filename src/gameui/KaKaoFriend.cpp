/*
 * Runs the four-page panel for Kakao friends: inviting, ranking with gifts, invitation awards and
 * received gifts. Server messages store their lists in the single panel object, and SwitchPage
 * draws a page from stored data when it is turned to. Row buttons carry their target in the
 * widget's name, tag or 64-bit parameter; invitations and gifts pass through a yes/no box before
 * the platform message goes out. m_recordId remembers whom the running action concerns until its
 * result is applied. Until init has succeeded, Show only displays a tip.
 */
#include "gameui/KaKaoFriend.h"

#include <algorithm>
#include <cstdio>

#include "PlatformInterface/KakaoBaseInfo.h"
#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/KaKaoCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/StringUtil.h"
#include "engine/FileUtils.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/BinFengHuoDongUI/BinFengHuoDongUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "update/DownLoadTool.h"

namespace {

constexpr const char* kFile = "kakao_main.ui";
constexpr int kRowStep = 113;
constexpr const char* kDefaultHead = "Icon/PlayerIcon/ph1.png";

// The format must hold exactly one conversion for a long long, such as %lld. Results longer than
// 63 characters are cut.
std::string format(const char* fmt, long long v) {
    char text[64];
    std::snprintf(text, sizeof text, fmt, v);
    return text;
}

void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

UI* addRow(UI* list, const char* file, int n, int x) {
    if (!list) return nullptr;
    UI* row = list->loadChild(file);
    // Rows are counted from 1 and placed downwards from the top: in a list 500 high, row 1 lies at
    // 387 and row 2 at 274.
    if (row) row->setPosition(static_cast<float>(x), static_cast<float>(list->getHeight() - kRowStep * n));
    return row;
}

void clearList(UI* list) {
    if (list) list->removeAllChildrenWithCleanup(true);
}

// Shows a downloaded head image (a file under its own name, found through the real path), or
// the fallback when there is none or it yields no picture.
void setHead(UI* head, const std::string& icon, const std::string& fallback) {
    if (!head) return;
    if (!icon.empty()) head->setImageUseRealPath(icon, false);
    if (icon.empty() || (!head->getIconTex() && !head->getRenderBatch()))
        head->setImageByFullPath(fallback, false);
}

std::string classHead(int playerClass, int sex) {
    // Each class has two pictures, one per sex: class 0 gives ph1 and ph2, class 1 gives ph3 and
    // ph4 for sex 0 and 1.
    return format("Icon/PlayerIcon/ph%lld.png", static_cast<long long>(playerClass) * 2 + sex + 1);
}

void noop() {}

}  // namespace

void CKaKaoFriend::init() {
    // A missing layout or a failed load returns before m_initialised is set, and Show then refuses
    // to open the panel.
    if (!panelroot::layoutExists(kFile)) return;
    m_mainUI = UIManager::Instance()->loadUI(kFile, true, 0);
    if (!m_mainUI) return;
    m_mainUI->setVisible(false);
    m_mainUI->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_mainUI, 2, false);

    auto list = [this](const char* name) {
        UIScrollView* view = panelroot::childAs<UIScrollView>(m_mainUI, name);
        if (view) view->SetScrollType(4);
        return static_cast<UI*>(view);
    };
    m_inviteList = list("null1");
    m_rankList = list("null2");
    m_receiveList = list("null4");
    // The award page is a layout of its own, loaded as a child. Its cells are fixed and refilled
    // in place, so ClearData empties the three lists but not this page.
    m_awardPage = m_mainUI->loadChild("kakao_main3.ui");
    // A page button's tag is its page number, which KaKaoPageBtn hands to SwitchPage.
    for (int i = 1; i <= 4; ++i) {
        panelroot::bindTagged(m_mainUI, format("PageButton%lld", i), &KaKaoPageBtn, i);
    }
    panelroot::bindTouch(m_mainUI, "MailClose", &ClosePanel);

    pk::U2GS_getKakaoRank request;
    for (const auto& [key, entry] : CKakaoBaseInfo::instance()->GetKakaoBaseList()) {
        // Only friends marked as players go into the ranking request.
        if (entry.m_isGameUser != 1) continue;
        pk::KakaoUserID id;
        id.kakaoUserId = entry.m_key;
        request.friends.push_back(id);
    }
    request.Send();
    LoadHeadIcon();
    m_initialised = true;
}

void CKaKaoFriend::LoadHeadIcon() {
    CDownLoadTool* tool = CDownLoadTool::instance();
    // Both download callbacks do nothing, so a picture that arrives while a page is open appears
    // when that page is next drawn.
    tool->addDownLoader();
    // Entries without an address have nothing to fetch.
    for (const KakaoBaseData& e : CKakaoBaseInfo::instance()->GetKakaoBaseVector())
        if (!e.m_imageUrl.empty() && !e.m_iconPath.empty())
            tool->AsyDownloadcurl(e.m_imageUrl, e.m_iconPath, &noop, &noop);
    tool->postCommand();
}

void CKaKaoFriend::UnInit() {
    m_rankData.clear();
    m_giftData.clear();
    m_initialised = false;
}

void CKaKaoFriend::release() {
    CKaKaoFriend* panel = &object();
    panel->UnInit();
    // The widgets are only forgotten here, not destroyed. The page updates test these pointers, so
    // a server result that comes later draws nothing.
    panel->m_mainUI = panel->m_inviteList = panel->m_rankList = panel->m_receiveList = panel->m_awardPage =
        nullptr;
}

void CKaKaoFriend::Show(bool show) {
    if (!m_initialised) {
        tip("Not Init");
        return;
    }
    if (show) {
        CMainUIOpenCloseHandle::instance()->OpenUI(m_mainUI);
        // Each opening starts on the invite page, and the switch also draws its rows, which the
        // last closing removed.
        SwitchPage(KaKaoFriendPage_Invite);
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_mainUI);
        // Only the row widgets go; the stored server lists stay and fill the pages again after the
        // next opening.
        ClearData();
    }
}

void CKaKaoFriend::SwitchPage(int page) {
    if (!m_mainUI) return;
    for (int i = 1; i <= 4; ++i)
        if (UI* b = m_mainUI->findUI(format("PageButton%lld", i))) b->setDown(i == page);
    if (m_inviteList) m_inviteList->setVisible(page == KaKaoFriendPage_Invite);
    if (m_rankList) m_rankList->setVisible(page == KaKaoFriendPage_Ranking);
    if (m_awardPage) m_awardPage->setVisible(page == KaKaoFriendPage_Award);
    if (m_receiveList) m_receiveList->setVisible(page == KaKaoFriendPage_Receive);
    // Only the page turned to is rebuilt, so data stored while it was hidden shows up at the
    // switch. The close value has no page of its own and leads back to Show(false).
    switch (page) {
        case KaKaoFriendPage_Invite:
            UpdateInvitePage();
            break;
        case KaKaoFriendPage_Ranking:
            UpdatePresentPage();
            break;
        case KaKaoFriendPage_Award:
            UpdateAwardPage();
            break;
        case KaKaoFriendPage_Receive:
            UpdaterReceivePage();
            break;
        case KaKaoFriendPage_Close:
            Show(false);
            break;
        default:
            break;
    }
}

void CKaKaoFriend::ClearData() {
    clearList(m_inviteList);
    clearList(m_rankList);
    clearList(m_receiveList);
}

void CKaKaoFriend::UpdateInvitePage() {
    drawInviteRows(true);
}

void CKaKaoFriend::drawInviteRows(bool skipPlayers) {
    clearList(m_inviteList);
    if (!m_inviteList) return;
    CKakaoBaseInfo* kakao = CKakaoBaseInfo::instance();
    const std::string own = kakao->GetKakaoBaseHeroData().m_userId;
    int n = 0;
    for (const KakaoBaseData& e : kakao->GetKakaoBaseVector()) {
        if (skipPlayers && (e.m_isGameUser == 1 || e.m_key == own)) continue;
        bool invited = false;
        for (const pk::KakaoUserID& id : m_invitedList) {
            Log::GetInstance()->debug_out("========KaKao invitedList List %s", id.kakaoUserId.c_str());
            if (id.kakaoUserId == e.m_userId) invited = true;
        }
        // The counter rises only for friends who get a row, so a skipped one leaves no gap in the
        // list.
        UI* row = addRow(m_inviteList, "kakao_main1.ui", ++n, 100);
        if (!row) continue;
        setHead(row->findUI("touxiang"), e.m_iconName, kDefaultHead);
        if (UI* name = row->findUI("name")) name->setText(StringUtil::escapeRichText(e.m_nickName));
        // An invited friend's buttons stay as the layout file sets them; for the others the invite
        // button is shown and its counterpart hidden.
        if (invited) continue;
        if (UI* b = row->findUI("button_31")) {
            b->setVisible(true);
            // SendToInvite reads the friend's user id back from the button's name.
            b->setName(e.m_userId);
            b->setEvent(TEventType_TouchEnded, &SendToInvite, nullptr);
        }
        if (UI* done = row->findUI("button_311")) done->setVisible(false);
    }
}

void CKaKaoFriend::UpdatePresentPage() {
    clearList(m_rankList);
    if (!m_rankList) return;
    CKakaoBaseInfo* kakao = CKakaoBaseInfo::instance();
    const std::string own = kakao->GetKakaoBaseHeroData().m_userId;
    int n = 0;
    for (const pk::platRankInfo& r : m_rankData) {
        UI* row = addRow(m_rankList, "kakao_main2.ui", ++n, 50);
        if (!row) continue;
        const std::string icon = kakao->GetIconNameByKakaoId(r.kakaoUserId);
        Log::GetInstance()->debug_out("=====CKakaoBaseInfo Image=%s", icon.c_str());
        setHead(row->findUI("null1"), icon, classHead(r.playerClass, r.playerSex));
        if (UI* name = row->findUI("name")) name->setText(StringUtil::escapeRichText(r.playerName));
        // The rank is the position after sorting, so friends with equal values still get different
        // numbers.
        if (UI* rank = row->findUI("ranknum")) rank->setText(format("%lld", n));
        if (UI* value = row->findUI("zhiye")) value->setText(format("%lld", r.rankValue));
        UI* send = row->findUI("button_31");
        UI* sent = row->findUI("button_311");
        // The hero's own row offers neither button. In the other rows giftSent decides which of
        // the two is visible.
        if (r.kakaoUserId == own) {
            if (send) send->setVisible(false);
            if (sent) sent->setVisible(false);
        } else if (r.giftSent != 0) {
            if (send) send->setVisible(false);
            if (sent) sent->setVisible(true);
        } else {
            if (send) {
                send->setVisible(true);
                // The click and its confirmation find the row again by this id. A pointer to the
                // row would not do, since SetRandData replaces the whole vector.
                send->setParam64(r.playerId);
                send->setEvent(TEventType_TouchEnded, &SendToFriendGift, nullptr);
            }
            if (sent) sent->setVisible(false);
        }
    }
}

void CKaKaoFriend::listenToModels() {
    worldlife::listening().add(heroEvents().playerVariableChanged, [](int index) {
        // Variable 60 is the number UpdateAwardPage prints out of 40; changes to other variables
        // do not concern the page.
        if (index != 60) return;
        if (CKaKaoFriend* invites = existing()) invites->UpdateAwardPage();
    });
}

void CKaKaoFriend::UpdateAwardPage() {
    if (!m_awardPage) return;
    if (UI* num = m_awardPage->findUI("num"))
        num->setText(format("%lld/40", Variant::instance()->getPlayerVariant(60)));
    const std::vector<KaKaoCfgData>& rows = CKaKaoCfg::instance()->GetList();
    // The page has four fixed cells, so table rows after the fourth are not shown.
    for (size_t k = 0; k < rows.size() && k < 4; ++k) {
        const int i = static_cast<int>(k) + 1;
        const KaKaoCfgData& row = rows[k];
        if (UI* cell = m_awardPage->findUI(format("GridBase%lld", i)))
            BinFengHuoDongUIPageData::UpdateItemIcon(cell, row.item, row.itemnum);
        // The claimed flag follows the cell's position, not the row id: cells 1 to 4 use flags 25
        // to 28. The claim itself sends the row id from the button's tag, so the order of the
        // table rows matters.
        const bool claimed = Variant::instance()->getPlayerVariantFlag(52, 24 + i) != 0;
        UI* claim = m_awardPage->findUI(format("button_%lld", i));
        // The second button's name is the first one's with a 1 behind it: cell 3 has button_3 and
        // button_31.
        UI* done = m_awardPage->findUI(format("button_%lld1", i));
        if (claim) {
            claim->setTag(row.id);
            claim->setEvent(TEventType_TouchEnded, &SendToRewards, nullptr);
            claim->setVisible(!claimed);
        }
        if (done) done->setVisible(claimed);
    }
}

void CKaKaoFriend::UpdaterReceivePage() {
    clearList(m_receiveList);
    if (!m_receiveList) return;
    CKakaoBaseInfo* kakao = CKakaoBaseInfo::instance();
    int n = 0;
    for (const pk::kakaoGift& g : m_giftData) {
        UI* row = addRow(m_receiveList, "kakao_main4.ui", ++n, 50);
        if (!row) continue;
        if (UI* name = row->findUI("name")) name->setText(StringUtil::escapeRichText(g.playerName));
        // Class names stand one after another in the text table from 169 on, so class 2 reads text
        // 171.
        if (UI* cls = row->findUI("zhiye")) cls->setText(CText::GetText(169 + g.playerClass));
        if (UI* b = row->findUI("button_31")) {
            b->setName(g.kakaoUserId);
            b->setEvent(TEventType_TouchEnded, &SendToGetGift, nullptr);
        }
        setHead(row->findUI("null1"), kakao->GetIconNameByKakaoId(g.kakaoUserId),
                classHead(g.playerClass, g.playerSex));
    }
}

bool CKaKaoFriend::sortPlatRankInfo(const pk::platRankInfo& a, const pk::platRankInfo& b) {
    // Higher values come first. Equal entries compare false both ways, as the sort requires.
    return b.rankValue < a.rankValue;
}

void CKaKaoFriend::SetRandData(const std::vector<pk::platRankInfo>* rows) {
    if (!rows) return;
    m_rankData = *rows;
    // A stable sort keeps the received order among equals: values 50, 80, 50 become 80, 50, 50
    // with the earlier 50 still ahead. Nothing is drawn here; the ranking page picks the rows up
    // at its next update.
    std::stable_sort(m_rankData.begin(), m_rankData.end(), &sortPlatRankInfo);
}

void CKaKaoFriend::SetGitfData(const std::vector<pk::kakaoGift>* gifts) {
    if (gifts) m_giftData = *gifts;
}

void CKaKaoFriend::SetInviteData(const std::vector<pk::KakaoUserID>* ids) {
    if (ids) m_invitedList = *ids;
}

void CKaKaoFriend::UpdatePresentData(const std::string& kakaoId) {
    // Marking the stored row lets the redraw swap the gift button for the sent one without asking
    // for the ranking again.
    if (pk::platRankInfo* row = GetPlatRankInfoByPlayerId(kakaoId)) row->giftSent = 1;
    UpdatePresentPage();
}

void CKaKaoFriend::UpdateReceiveData() {
    // Removes the first gift whose sender is the one in m_recordId; further gifts from the same
    // friend stay listed.
    auto it = std::find_if(m_giftData.begin(), m_giftData.end(),
                           [this](const pk::kakaoGift& g) { return g.kakaoUserId == m_recordId; });
    if (it != m_giftData.end()) m_giftData.erase(it);
    UpdaterReceivePage();
}

void CKaKaoFriend::UpdateInviteData() {
    pk::KakaoUserID id;
    id.kakaoUserId = m_recordId;
    // Added to the stored list first, so that the redraw already treats this friend as invited.
    m_invitedList.push_back(id);
    drawInviteRows(false);
}

// The result points into m_rankData and is valid only until SetRandData or UnInit changes the
// vector, so look it up again instead of keeping it.
pk::platRankInfo* CKaKaoFriend::GetPlatRankInfoByPlayerId(long long playerId) {
    for (pk::platRankInfo& r : m_rankData)
        if (r.playerId == playerId) return &r;
    return nullptr;
}

pk::platRankInfo* CKaKaoFriend::GetPlatRankInfoByPlayerId(const std::string& kakaoId) {
    for (pk::platRankInfo& r : m_rankData)
        if (r.kakaoUserId == kakaoId) return &r;
    return nullptr;
}

// ---- buttons ----

void CKaKaoFriend::KaKaoPageBtn(UI* ui, void*) {
    if (ui) instance()->SwitchPage(ui->getTag());
}

void CKaKaoFriend::ClosePanel(UI*, void*) {
    instance()->Show(false);
}

void CKaKaoFriend::SendToInvite(UI* ui, void*) {
    if (!ui) return;
    // The answer reaches gSendToInvite later and without the button, so the friend's id has to be
    // remembered here.
    instance()->m_recordId = ui->getName();
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3467), MessageBoxUI::kYesNo, &gSendToInvite,
                               nullptr, nullptr, 34);
}

void CKaKaoFriend::SendToFriendGift(UI* ui, void*) {
    if (!ui) return;
    CKaKaoFriend* panel = instance();
    if (const pk::platRankInfo* row =
            panel->GetPlatRankInfoByPlayerId(static_cast<long long>(ui->getParam64()))) {
        auto& map = CKakaoBaseInfo::instance()->GetKakaoBaseList();
        auto it = map.find(row->kakaoUserId);
        // A friend who blocks messages ends the action before any question. When the row or friend
        // is not found the question still appears, and gSendToFriendGift looks the row up once
        // more.
        if (it != map.end() && it->second.m_messageBlocked) {
            tip(CText::GetText(3470));
            return;
        }
    }
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3468), MessageBoxUI::kYesNo,
                               &gSendToFriendGift, ui, nullptr, 34);
}

void CKaKaoFriend::SendToGetGift(UI* ui, void*) {
    if (!ui) return;
    pk::U2GS_getKakaoGift claim;
    claim.kakaoUserId = ui->getName();
    claim.Send();
    // UpdateReceiveData needs this id to remove the right gift once the server reports success.
    // The waiting window stays until OnGS2U_getKakaoGiftResult closes it.
    instance()->m_recordId = claim.kakaoUserId;
    CWaitingUI::instance()->Open();
}

void CKaKaoFriend::SendToRewards(UI* ui, void*) {
    if (!ui) return;
    CWaitingUI::instance()->Open();
    pk::U2GS_getKakaoInviteAward claim;
    // The id travels as one signed byte, so award rows need ids no higher than 127.
    claim.awardId = static_cast<int8_t>(ui->getTag());
    claim.Send();
}

void gSendToInvite(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    CKaKaoFriend* panel = CKaKaoFriend::instance();
    Log::GetInstance()->debug_out("===========Kakao m_recordId %s", panel->recordId().c_str());
    // A friend without a stored entry is not held back: only an entry that is found and marks the
    // device as unsupported stops the invitation.
    const KakaoBaseData* e = CKakaoBaseInfo::instance()->FindKaKaoInfoById(panel->recordId());
    // A friend whose device cannot run the game is told so and gets no invitation.
    if (e && !e->m_key.empty() && !e->m_supportedDevice) {
        tip(CText::GetText(3469));
        return;
    }
    // The Kakao message first; its callback reports the invitation to the server.
    CPlatformInterface::instance()->sendInviteLinkGameMessage(panel->recordId().c_str());
}

void gSendToFriendGift(enMSG answer, void* data, void*) {
    auto* button = static_cast<UI*>(data);
    if (answer != enMSG_Yes || !button) return;
    CKaKaoFriend* panel = CKaKaoFriend::instance();
    const pk::platRankInfo* row =
        panel->GetPlatRankInfoByPlayerId(static_cast<long long>(button->getParam64()));
    if (!row) return;
    // The link callback finds the friend's ranking row by this id.
    panel->setRecordId(row->kakaoUserId);
    CPlatformInterface::instance()->sendLinkGameMessage(row->kakaoUserId.c_str());
}

// ---- texts ----

std::string kakaoLinkStatusText(int status, bool gift) {
    static constexpr struct {
        int status, text;
    } kTexts[] = {{8, 3472},    {10, 3473},   {-9798, 3474}, {-1000, 3475}, {-451, 3476},
                  {-400, 3477}, {-200, 3478}, {-100, 3479},  {-32, 3480},   {-31, 3481},
                  {-30, 3482},  {-17, 3483},  {-16, 3484},   {-15, 3485},   {-10, 3486}};
    if (status == 0) return "";
    // Status -500 has a text of its own only for gifts. For an invitation it is not in the table
    // and reads ErrorCode:-500.
    if (gift && status == -500) return CText::GetText(3491);
    for (const auto& t : kTexts)
        if (t.status == status) return CText::GetText(t.text);
    return format("ErrorCode:%lld", status);
}

std::string kakaoReplyText(KakaoReply reply, int result) {
    static constexpr int kInvite[] = {3456, 3457, 3458};
    static constexpr int kGift[] = {3454, 3455, 3498};
    static constexpr int kAward[] = {3459, 3460, 3461, 3462, 3463};
    static constexpr int kGetGift[] = {3464, 3465, 3466};
    const int* texts = kInvite;
    int count = 3;
    switch (reply) {
        case KakaoReply::Invite:
            break;
        case KakaoReply::Gift:
            texts = kGift;
            break;
        case KakaoReply::Award:
            texts = kAward;
            count = 5;
            break;
        case KakaoReply::GetGift:
            texts = kGetGift;
            break;
    }
    // Results 0, -1, -2 and so on index the texts from the front: an award result of -4 gives
    // 3463, while -5 or 1 lies outside and reads MessageResult-5 or MessageResult1.
    if (result <= 0 && -result < count) return CText::GetText(texts[-result]);
    return format("MessageResult%lld", result);
}

// ---- server messages ----

namespace pk {

void OnGS2U_platRank(GS2U_platRank* msg) {
    if (!msg) return;
    Log::GetInstance()->debug_out("=========KaKao OnGS2U_platRank %d ",
                                  static_cast<int>(msg->ranking.size()));
    CKaKaoFriend::instance()->SetRandData(&msg->ranking);
}

void OnGS2U_kakaoGift(GS2U_kakaoGift* msg) {
    if (!msg) return;
    Log::GetInstance()->debug_out("=========KaKao GS2U_kakaoGift giftList%d  invitedList%d ",
                                  static_cast<int>(msg->gifts.size()), static_cast<int>(msg->invited.size()));
    CKaKaoFriend* panel = CKaKaoFriend::instance();
    panel->SetGitfData(&msg->gifts);
    panel->SetInviteData(&msg->invited);
}

void OnGS2U_kakaoInvitResult(GS2U_kakaoInvitResult* msg) {
    if (!msg) return;
    Log::GetInstance()->debug_out("=========OnGS2U_KaKaoInvitResult %d", msg->result);
    tip(kakaoReplyText(KakaoReply::Invite, msg->result));
}

void OnGS2U_sendkakaoGiftResult(GS2U_sendkakaoGiftResult* msg) {
    if (!msg) return;
    if (msg->result <= 0 && msg->result >= -2)
        Log::GetInstance()->debug_out("=========OnGS2U_sendkakaoGiftResult %d", msg->result);
    tip(kakaoReplyText(KakaoReply::Gift, msg->result));
    // The friend's id comes from the message itself, so this update does not depend on m_recordId.
    // Other results change only the tip.
    if (msg->result == 0) CKaKaoFriend::instance()->UpdatePresentData(msg->kakaoUserId);
}

void OnU2GS_getKakaoInviteAwardResult(U2GS_getKakaoInviteAwardResult* msg) {
    if (!msg) return;
    // Closed before the result is examined, so the waiting window goes away after a refusal too.
    CWaitingUI::instance()->Close();
    tip(kakaoReplyText(KakaoReply::Award, msg->result));
    if (msg->result == 0) CKaKaoFriend::instance()->UpdateAwardPage();
}

void OnGS2U_getKakaoGiftResult(GS2U_getKakaoGiftResult* msg) {
    if (!msg) return;
    CWaitingUI::instance()->Close();
    tip(kakaoReplyText(KakaoReply::GetGift, msg->result));
    if (msg->result == 0) CKaKaoFriend::instance()->UpdateReceiveData();
}

}  // namespace pk
