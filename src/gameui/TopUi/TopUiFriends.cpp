// The friends' charm tab: platform friends ordered by love points, a heart per friend for a
// love gift, and the invitation that shares the game through the Java side.
#include <filesystem>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/JavaCalls.h"
#include "common/Session/Session.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "gameui/Mail/MailLovePicture.h"
#include "gameui/ShowUI.h"
#include "gameui/TopUi/TopUi.h"
#include "update/updateGlobal.h"

namespace {

constexpr const char* kLoveBox = "AixinMassage.ui";

using panelroot::child;

// An empty result means no data directory is set, and callers then skip the picture. A missing
// final slash is added, so "/data/app" and "/data/app/" both give
// "/data/app/Release_Res/Icon/PlayerIcon".
std::string iconFolder() {
    std::string dir = updateGlobal::getInstance()->dataDirectory();
    if (dir.empty()) return dir;
    if (dir.back() != '/') dir += '/';
    return dir + "Release_Res/Icon/PlayerIcon";
}

}  // namespace

// The file is named after the list position, not the friend: position 0 maps to "Love0". The order
// must be settled before pictures are fetched, or a picture shows in another friend's row.
std::string CTopUi::friendIconPath(int position) {
    const std::string folder = iconFolder();
    return folder.empty() ? folder : SafeFormat("%s/Love%d", folder, position);
}

// The menu and the top-three marks are cleared whatever tab `data` names; the rest runs for the
// friends tab alone.
void CTopUi::pressFriendTab(int data) {
    showRankMenu(false);
    showselectTopThreeOff();
    if (data != type_Friend) return;
    if (listView[type_Friend]) listView[type_Friend]->resetStartPos();
    setCurPanel(type_Friend);
    setSelectedActivity(type_Friend);
    updateUI(type_Friend, false);
    UpdateFriendListUI();
}

// Draws one row per entry of friendPoints and reads the key as a 0-based rank. Nothing is sorted
// here, so SrotFriendList has to run earlier.
void CTopUi::UpdateFriendListUI() {
    int top = 0, step = 0, x = 0;
    SetScrollBack1(type_Friend, top, step, x, true);
    SetpSelectUIData(type_Friend);
    UIScrollView* list = listView[type_Friend];
    if (!list) return;
    // Counts the rows that loaded, so a failed one leaves no hole in the column.
    int i = 0;
    for (const auto& [position, f] : friendPoints) {
        UI* row = list->loadChild("rankingfrend_list.ui");
        if (!row) continue;
        UI* touch = row->findUI("PanelBase36");
        // Rows sit 80 apart: with `top` at 400 the first three are at 390, 310 and 230. A touch
        // panel 200 wide gives x = 330; a missing one counts as width 0.
        row->setPosition(300 - (touch ? touch->getWidth() : 0) / 2 + 130, top - 80 * i - 10);
        // The name is free text placed inside a colour tag; escaping keeps its own characters from
        // being read as markup.
        if (UI* t = child(row, "PlayerName"))
            t->setText(SafeFormat("<C=0,255,255>%s</C>", StringUtil::escapeRichText(f.text2)));
        panelroot::setText(row, "PlayerLevel", SafeFormat("<C=0,255,0>%d</C>", f.flag2));
        if (UI* t = child(row, "PlayerTouch1"))
            t->setText(SafeFormat("<C=0,255,0>%s</C>", getCampName(f.flag1)));
        panelroot::setText(row, "PanelBase35", SafeFormat("<C=255,0,0>%d</C>", f.rankValue));
        if (UI* head = child(row, "Playertx")) {
            // The default picture goes in first and stays when no file exists for this position.
            head->setImageByFullPath("Icon/PlayerIcon/ph7.png", false);
            head->setImageName("Icon/PlayerIcon/ph7.png");
            // Only a picture that was fetched and decoded is kept on disk (see LoadFriendQQIcon).
            const std::string path = friendIconPath(position);
            // With an error_code the lookup does not throw; a failure counts as no file.
            std::error_code ec;
            if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
                head->setImageUseRealPath(path, false);
                head->setImageName(path);
            }
        }
        if (UI* heart = child(row, "aixin")) {
            heart->setEvent(TEventType_TouchEnded, &OnBtnSendLoveToFriend, nullptr);
            // The tag carries the position back to OnBtnSendLoveToFriend, since the event gets no
            // data pointer.
            heart->setTag(position);
            heart->setVisible(f.flag3 != 0);
        }
        if (UI* rank = child(row, "PlayerRank")) {
            // Positions 0 to 2 use the pictures paiming1 to paiming3; from position 3 on the rank
            // is written as text, starting with "4".
            if (position <= 2) {
                rank->setImageByFullPath(SafeFormat("UI/LRes/paiming%d.png", position + 1), false);
            } else {
                const eng::Size box(static_cast<float>(rank->getWidth()),
                                    static_cast<float>(rank->getHeight()));
                rank->setText(std::to_string(position + 1), 24, box, 20, "Font/1.fnt", false);
                rank->setPosition(rank->getPositionX() + 20, rank->getPositionY() + 20);
            }
        }
        ++i;
    }
}

// Bubble sort, highest rankValue first. Only the records are swapped while the keys stay, so a key
// remains the rank: 10, 30, 20 becomes 30, 20, 10 under keys 0, 1, 2. Equal values are swapped
// too, so ties may change places.
void CTopUi::SrotFriendList() {
    const size_t n = friendPoints.size();
    // On an empty map std::next would step past the end.
    if (n == 0) return;
    for (size_t pass = 0; pass < n; ++pass) {
        auto it = friendPoints.begin();
        auto next = std::next(it);
        for (; next != friendPoints.end(); ++it, ++next)
            if (next->second.rankValue >= it->second.rankValue) std::swap(it->second, next->second);
    }
}

// Pairs each picture address with its target file. Without a data directory every path is empty
// and the result has no jobs.
std::vector<std::pair<std::string, std::string>> CTopUi::friendIconJobs() const {
    std::vector<std::pair<std::string, std::string>> jobs;
    for (const auto& [position, f] : friendPoints) {
        const std::string path = friendIconPath(position);
        if (!path.empty()) jobs.emplace_back(f.iconAddress + "40", path);
    }
    return jobs;
}

void CTopUi::LoadFriendQQIcon() {
    if (friendPoints.empty()) return;
    // The addresses come from the server: a fetch takes only http(s) with a host, caps the
    // size and keeps the file only when it decodes as a picture.
    lovepicture::fetchAll(friendIconJobs());
}

// Returns the whole record, or null for an unknown position. The pointer leads into friendPoints:
// setFriendPoints invalidates it, and a sort may put another friend behind it.
const pk::qqFriends_point* CTopUi::getOpenIdByTop(int position) const {
    auto it = friendPoints.find(position);
    return it == friendPoints.end() ? nullptr : &it->second;
}

// Clearing flag3 hides the heart only at the next UpdateFriendListUI, so callers redraw
// afterwards. An unknown openId changes nothing.
void CTopUi::ChangeTagByOpenId(const std::string& openId) {
    for (auto& [position, f] : friendPoints)
        if (f.openId == openId) {
            f.flag3 = 0;
            return;
        }
}

// Replaces the old list and numbers the records from 0 in the order given, without sorting them.
void CTopUi::setFriendPoints(const std::vector<pk::qqFriends_point>& list) {
    friendPoints.clear();
    int key = 0;
    for (const pk::qqFriends_point& f : list) friendPoints[key++] = f;
}

void CTopUi::OnGS2U_LoadFriendList(pk::GS2U_QQFriendsPoint*) {
    // The server's list is not taken: it neither fills the friends tab nor fetches pictures.
}

// The heart stays until the server answers through onLoveResult. The position is remembered in
// choseTop, which sendLoveToDest reads later.
void CTopUi::sendLoveTo(int position) {
    const pk::qqFriends_point* f = getOpenIdByTop(position);
    if (!f) return;
    pk::U2GS_QQFriendDonateLove ask;
    ask.donateValue = f->donateValue;
    ask.openId = f->openId;
    ask.Send();
    setchoseTop(position);
}

// Results 0 and 1 both take the heart away, and flag3 must be cleared before the redraw for that
// to show. Only 0 opens the love box; 2 to 4 show a text and leave the heart, and other values are
// ignored.
void CTopUi::onLoveResult(const std::string& openId, int result) {
    switch (result) {
        case 0:
            ChangeTagByOpenId(openId);
            UpdateFriendListUI();
            showAiXinMessage(true);
            break;
        case 1:
            ChangeTagByOpenId(openId);
            UpdateFriendListUI();
            MessageTips::instance()->showMessageTips(CText::GetText(2646));
            break;
        case 2:
            MessageTips::instance()->showMessageTips(CText::GetText(2647));
            break;
        case 3:
            MessageTips::instance()->showMessageTips(CText::GetText(2648));
            break;
        case 4:
            MessageTips::instance()->showMessageTips(CText::GetText(2297));
            break;
        default:
            break;
    }
}

// The box is looked up before it is loaded, and closing only hides it, so later calls can reuse
// it.
void CTopUi::showAiXinMessage(bool open) {
    UI* box = UIManager::Instance()->findUI(kLoveBox);
    if (!box) box = UIManager::Instance()->loadUIOrNull(kLoveBox, true, 0);
    if (!box) return;
    if (open) {
        if (UI* no = child(box, "NO")) no->setEvent(TEventType_TouchEnded, &OnBtnCloseShowAiXinUI, nullptr);
        if (UI* yes = child(box, "YES")) yes->setEvent(TEventType_TouchEnded, &OnBtnSendToServer, nullptr);
    }
    box->setVisible(open);
}

// choseTop is a position, so the list must keep its order between sendLoveTo and this call for the
// same friend to be meant. The box closes even if no record is found.
void CTopUi::sendLoveToDest() {
    if (const pk::qqFriends_point* f = getOpenIdByTop(choseTop)) {
        pk::U2GS_DonateLoveToDest ask;
        ask.openId = f->openId;
        ask.Send();
    }
    showAiXinMessage(false);
}

// The signature states three strings and no result; it has to match the Java method, and the
// arguments must keep this order.
void CTopUi::inviteFriends() {
    const std::string server = Session::get().gameServerName();
    javacall::callVoid(javacall::kQuiet, javacall::kThirdPartSdkClass, "shareWGSendToQQ_hide_qzone",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                       GlobalSetup::instance()->GetShareTargetURL(),
                       GlobalSetup::instance()->GetShareImgURL(), server);
}

void BtnOnEnterFriendTop(UI*, void* data) {
    CTopUi::instance()->pressFriendTab(panelroot::dataInt(data));
}
void OnBtnSendLoveToFriend(UI* heart, void*) {
    if (heart) CTopUi::instance()->sendLoveTo(heart->getTag());
}
void OnBtnSendToServer(UI*, void*) {
    CTopUi::instance()->sendLoveToDest();
}
void OnBtnCloseShowAiXinUI(UI*, void*) {
    CTopUi::instance()->showAiXinMessage(false);
}
void onBtnInviteFriend(UI*, void*) {
    CTopUi::instance()->inviteFriends();
}

void pk::OnqqFriends_point(pk::qqFriends_point*) {}
void pk::OnGS2U_QQFriendsPoint(pk::GS2U_QQFriendsPoint* msg) {
    CTopUi::instance()->OnGS2U_LoadFriendList(msg);
}
// The answer names the friend by openId, so it finds the right record even if positions changed
// meanwhile.
void pk::OnGS2U_QQFriendDonateLoveReslut(pk::GS2U_QQFriendDonateLoveReslut* msg) {
    if (msg) CTopUi::instance()->onLoveResult(msg->openId, msg->result);
}
