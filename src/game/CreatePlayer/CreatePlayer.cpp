#include "game/CreatePlayer/CreatePlayer.h"

#include <cstring>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/ClientSetup.h"
#include "common/ColorCfg.h"
#include "common/GameScene.h"
#include "common/base/Language.h"
#include "common/base/Util.h"
#include "game/Login/LoginGlobals.h"
#include "game/Login/LoginUtil.h"

int CheckName(const char* name) {
    if (!name) return -2;
    static const char kForbidden[] = "%?\n\t \\/#$^<>&*()!~;:\"',.@";
    for (const char* p = name; *p; ++p)
        if (std::strchr(kForbidden, *p)) return -3;
    const size_t length = UTF82ANSI(name).size();
    if (length <= 3) return -2;
    if (length >= 13) return -1;
    return 1;
}

CCreatePlayer::~CCreatePlayer() {
    UnInit();
}

void CCreatePlayer::Init() {
    ImageCenter::instance()->LoadResource("Origin/wen/ZORback1.wen");
    m_pMain = login::loadRoot("ZOR_JLMain.ui", false, 0);
    if (!m_pMain) return;
    m_pInput = dynamic_cast<UIEditNew*>(m_pMain->findUI("Input"));
    struct Button {
        const char* name;
        int tag;
    };
    for (const Button& b : {Button{"TouZi1", 1}, Button{"loginbutton1", 0}, Button{"loginbutton2", 2}}) {
        if (UI* w = m_pMain->findUI(b.name)) {
            w->setTag(b.tag);
            w->setEvent(TEventType_TouchEnded, CCreatePlayerBtnFun, this);
        }
    }
}

void CCreatePlayer::UnInit() {
    if (m_pMain && GameScene::GetScene()) UIManager::Instance()->removeUI("ZOR_JLMain.ui");
    m_pMain = nullptr;
    m_pInput = nullptr;
}

void CCreatePlayer::OnUpdate(float) {
    ClientToGSOnHeart();
}

void CCreatePlayer::RandomName() {
    if (!m_pMain || !m_bHasCard || !m_pInput) return;
    m_pInput->setText(RndnameCfg::instance()->getRandName(m_iSex == 1 ? 1 : 0));
}

void CCreatePlayer::SendToCreatePlayer() {
    if (!m_pMain || !m_pInput || !m_bHasCard) return;
    const std::string name = m_pInput->getText();
    int tip = 0;
    if (m_pInput->isHaveUnKnowChar() || isNeedChangeName(name)) {
        tip = 132;
    } else {
        switch (CheckName(name.c_str())) {
            case -2:
                tip = 606;
                break;
            case -1:
                tip = 605;
                break;
            case -3:
                tip = 132;
                break;
            default:
                break;
        }
    }
    if (tip) {
        MessageTips::instance()->showMessageTips(CText::GetText(tip));
        return;
    }
    pk::U2GS_RequestCreatePlayer request;
    request.name = name;
    request.extraByte = 0;
    request.camp = static_cast<int8_t>(m_iCamp);
    request.sex = static_cast<int8_t>(m_iSex);
    request.Send();
    g_ClientSetup.setNoticeInfo(0, name, ClientSetup::TYPE_ADD_NAME);
    CWaitingUI::instance()->Open();
    g_strLastCreatePlayerName = name;
}

void CCreatePlayer::GoBackLogin() {
    if (loginPlatformHooks().statisticsBegin) loginPlatformHooks().statisticsBegin(9, 94);
    if (m_pInput) m_pInput->setText("");
    CWaitingUI::instance()->Open();
    if (GameScene* scene = GameScene::GetScene()) scene->addMainCallBack(MainCallBack_GoBackToLobbyState, 0);
}

void CCreatePlayer::CCreatePlayerBtnFun(UI* ui, void* data) {
    GameScene* scene = GameScene::GetScene();
    if (!ui || !data || !scene || scene->GetCurState() != GAME_STATE_CREATEPLAYER) return;
    auto* self = static_cast<CCreatePlayer*>(data);
    if (scene->GetState() != self) return;
    switch (ui->getTag()) {
        case 0:
            self->SendToCreatePlayer();
            break;
        case 1:
            self->RandomName();
            break;
        case 2:
            self->GoBackLogin();
            break;
        default:
            break;
    }
}

void MainCallBack_GoBackToLobbyState(int) {
    GameScene* scene = GameScene::GetScene();
    if (!scene || scene->GetCurState() != GAME_STATE_CREATEPLAYER) return;
    auto* self = dynamic_cast<CCreatePlayer*>(scene->GetState());
    if (!self) return;
    pk::GS2U_UserPlayerList list;
    list.players = self->getPlayers();
    pk::OnGS2U_UserPlayerList(&list);
}

void pk::OnGS2U_CreatePlayerResult(pk::GS2U_CreatePlayerResult* msg) {
    if (!msg) return;
    CWaitingUI::instance()->Close();
    int text = 0;
    switch (msg->result) {
        case 0:
            // The role-creation report of the updater's channel hook goes here.
            return;
        case -1:
            text = 131;
            break;
        case -2:
            text = 132;
            break;
        case -3:
            text = 133;
            break;
        case -4:
            text = 515;
            break;
        default:
            return;
    }
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(text), MessageBoxUI::kYesOnly);
}
