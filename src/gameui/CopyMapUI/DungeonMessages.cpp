// The server's answers about dungeon sweeps and stamina items, and the recharge question's
// answer that several result handlers share.
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "gameui/CopyMapUI/CopyMapUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "protocol/player.h"

namespace {

constexpr auto tip = &showTextTip;

// The tip of each sweep result; 0: none.
int mopUpText(int result) {
    // Pairs of result code and text number. Code -11 is absent because OnGS2U_MopUpResult answers
    // it with a question before looking here.
    static constexpr int kTexts[][2] = {{1, 932},    {-2, 938},   {-3, 936},   {-4, 937},  {-5, 933},
                                        {-6, 935},   {-7, 934},   {-8, 2185},  {-9, 2186}, {-10, 1556},
                                        {-12, 2497}, {-13, 2501}, {-14, 2502}, {-15, 2601}};
    for (const auto& row : kTexts)
        if (row[0] == result) return row[1];
    // An unlisted result gives 0, which the caller takes as no tip at all.
    return 0;
}

}  // namespace

void onMsgBoxChonZhi(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CRechargeUI::instance()->ShowUI(true);
}

void pk::OnGS2U_MopUpResult(pk::GS2U_MopUpResult* msg) {
    // Closed before the null check, so the waiting panel goes away whatever the answer holds.
    CWaitingUI::instance()->Close();
    if (!msg) return;
    // This result asks a yes/no question instead of showing a tip. The recharge panel opens from
    // onMsgBoxChonZhi, and only on Yes.
    if (msg->result == -11) {
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(691), MessageBoxUI::kYesNo,
                                   &onMsgBoxChonZhi, nullptr, nullptr, 34);
        return;
    }
    if (const int text = mopUpText(msg->result)) tip(text);
    // Result -10 does two things: its tip, 1556, has just been shown, and now the stamina purchase
    // is opened as if its button had been pressed.
    if (msg->result == -10) OnBtnBuyPhyPower(nullptr, nullptr);
    if (msg->result == 1) {
        int map = CopyMapUI::instance()->getMapDataID();
        // A map id of 0 means the entry panel has no dungeon set, so the timed sweep panel's map
        // is taken instead. The id is used for the log line alone.
        if (map == 0) map = CRaidCopyMap::Instace()->getCopyMapID();
        Log::GetInstance()->info_out("dungeon: sweep done map %d", map);
    }
}

void pk::OnGS2U_MopUpTime(pk::GS2U_MopUpTime* msg) {
    CRaidCopyMap::Instace()->setRaidInfo(msg);
}

void pk::OnGS2U_ItemAddVigourResult(pk::GS2U_ItemAddVigourResult* msg) {
    if (!msg) return;
    switch (msg->result) {
        case 0:
            MessageTips::instance()->showMessageTips(CText::GetText(1486) + std::to_string(msg->amount));
            break;
        case -2:
            tip(1487);
            break;
        case -6:
            tip(1484);
            break;
        case -9:
            tip(1485);
            break;
        // Other results pass without a tip.
        default:
            break;
    }
}
