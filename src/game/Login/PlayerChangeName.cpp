/*
 * Runs the rename dialog from opening to the server's answer. Opening stores the player id, sex
 * and remaining seconds in one shared object, and update counts those seconds down into the
 * dialog. The confirm button checks the typed name locally, sends the request and hides the
 * dialog. The answer is handled later and takes the player id from that same object.
 */
#include "game/Login/PlayerChangeName.h"

#include <ctime>

#include "UI/UI/MessageTips.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/ColorCfg.h"
#include "common/GameScene.h"
#include "common/base/Util.h"
#include "game/CreatePlayer/CreatePlayer.h"
#include "game/Login/CharLobbyState.h"
#include "game/Login/LoginUtil.h"
#include "protocol/player.h"

namespace {
constexpr const char* kLayout = "gaiming.ui";

// Looks the root up anew on each call, so no pointer to it is kept past its removal.
UI* dialog() {
    return login::findRoot(kLayout);
}
}  // namespace

CPlayerChangeName* CPlayerChangeName::instance() {
    static CPlayerChangeName s_dialog;
    return &s_dialog;
}

// An id of 0 or an empty name changes nothing. The buttons are bound only when the layout is
// loaded; a root that still exists is shown again with its input emptied.
void CPlayerChangeName::Open(int64_t id, const std::string& name, int sex, int seconds) {
    if (id == 0 || name.empty()) return;
    m_nPlayerID = id;
    m_strOldName = name;
    m_iSex = sex;
    UI* root = dialog();
    if (root) {
        root->setVisible(true);
    } else {
        root = login::loadRoot(kLayout, true, 0);
        if (!root) return;
        root->setMonopolizeTouch(true);
        root->setVisible(true);
        login::onClick(root->findUI("button_32"), onPlayerChangeNameBtnUP);
        login::onClick(root->findUI("button_31"), onPlayerChangeNameCloseBtnUP);
        login::onClick(root->findUI("CloseButton1"), onPlayerChangeNameCloseBtnUP);
    }
    if (UI* input = root->findUI("chat_input11")) input->setText("");
    m_fSecondsLeft = static_cast<float>(seconds);
}

void CPlayerChangeName::Close() {
    if (UI* root = dialog()) root->setVisible(false);
}

// Days take over at 86400 seconds: 86399 gives 23, 59, 59 for text 3382, while 90000 gives 90000 /
// 86400 + 1 = 2 for text 3396.
std::string ChangeNameTimeText(int s) {
    if (s / 3600 > 23) return login::TextF(3396, s / 86400 + 1);
    return login::TextF(3382, s / 3600, (s % 3600) / 60, s % 60);
}

void CPlayerChangeName::update(float dt) {
    UI* root = dialog();
    if (!root) return;
    UI* time = root->findUI("time");
    if (m_fSecondsLeft == 0.0f) {
        if (time) time->setText("");
    } else if (m_fSecondsLeft < 0.0f) {
        // A countdown that has passed below zero is set to exactly 0 here, and the next call
        // blanks the label.
        m_fSecondsLeft = 0.0f;
    } else {
        m_fSecondsLeft -= dt;
        if (time) time->setText(ChangeNameTimeText(static_cast<int>(m_fSecondsLeft)));
    }
}

void CPlayerChangeName::ChangeRandName() {
    UI* root = login::loadRoot(kLayout, false, 0);
    if (UI* input = login::child(root, "chat_input11"))
        input->setText(RndnameCfg::instance()->getRandName(m_iSex));
}

int ChangeNameCheckText(const std::string& name, bool hasUnknownChar) {
    if (hasUnknownChar) return 132;
    if (isNeedChangeName(name)) return 132;
    switch (CheckName(name.c_str())) {
        case -2:
            return 606;
        case -1:
            return 605;
        case -3:
            return 132;
        // Results other than -1, -2 and -3 let the name through.
        default:
            return 0;
    }
}

void onPlayerChangeNameBtnUP(UI*, void*) {
    UI* root = dialog();
    auto* input = dynamic_cast<UIEditNew*>(login::child(root, "chat_input11"));
    const std::string name = input ? input->getText() : std::string();
    if (int text = ChangeNameCheckText(name, input && input->isHaveUnKnowChar())) {
        MessageTips::instance()->showMessageTips(CText::GetText(text));
        return;
    }
    CWaitingUI::instance()->Open();
    pk::U2GS_ChangePlayerName request;
    request.playerId = CPlayerChangeName::instance()->getPlayerID();
    request.name = name;
    request.Send();
    // This only hides the dialog; the stored player id stays for the answer's handler.
    CPlayerChangeName::instance()->Close();
}

void onPlayerChangeNameCloseBtnUP(UI*, void*) {
    CPlayerChangeName::instance()->Close();
}

void onPlayerChangeRandBtnUP(UI*, void*) {
    CPlayerChangeName::instance()->ChangeRandName();
}

// A positive result is a time in Unix seconds, shown as a UTC date: 1700000000 gives 2023, 11, 14,
// since tm_year counts from 1900 and tm_mon from 0. An unlisted negative code gives an empty text
// and so no tip.
std::string ChangeNameResultText(int result) {
    if (result >= 1) {
        std::time_t t = static_cast<std::time_t>(result);
        std::tm utc{};
        gmtime_r(&t, &utc);
        return login::TextF(3325, utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
    }
    switch (result) {
        case 0:
            return CText::GetText(692);
        case -1:
            return CText::GetText(693);
        case -2:
            return CText::GetText(132);
        case -3:
            return CText::GetText(133);
        case -4:
            return CText::GetText(515);
        case -5:
            return CText::GetText(1262);
        case -6:
            return CText::GetText(1263);
        default:
            return {};
    }
}

void pk::OnGS2U_ChangePlayerNameResult(pk::GS2U_ChangePlayerNameResult* msg) {
    if (msg) {
        if (msg->result == 0) {
            GameScene* scene = GameScene::GetScene();
            if (scene && scene->GetCurState() == GAME_STATE_LOBBY)
                if (auto* lobby = dynamic_cast<CCharLobbyState*>(scene->GetState()))
                    lobby->ChangeNameSucc(CPlayerChangeName::instance()->getPlayerID());
        }
        const std::string tip = ChangeNameResultText(msg->result);
        if (!tip.empty()) MessageTips::instance()->showMessageTips(tip);
    }
    // Reached for a null message too, so the waiting window opened with the request does not stay
    // up.
    CWaitingUI::instance()->Close();
}

void pk::OnGS2U_SetProtectPwdResult(pk::GS2U_SetProtectPwdResult*) {}
