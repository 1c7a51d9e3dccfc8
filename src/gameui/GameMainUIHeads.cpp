// The hero and companion heads with their buff lists.
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "gameui/GameMainUI.h"

bool CGameMainUI::loadPlayerHead() {
    m_pPlayerHead = UIManager::Instance()->loadUI("PlayerHead.ui", false, 0);
    if (!m_pPlayerHead) {
        MessageBoxUI::UIMessageBox("", CText::GetText(989), MessageBoxUI::kYesOnly);
        return false;
    }
    return m_pPlayerHead->findUI("PlayerLevel") != nullptr;
}

void CGameMainUI::LoadPetHeadUI() {}

void CGameMainUI::UpdatePetHeadUI() {}

bool CGameMainUI::onPlayerBuffUIUpdate(UI*, float) {
    return true;
}

void CGameMainUI::onPlayerHeadBuffListUP(UI*, void*) {}

void CGameMainUI::onPlayerItemBuffList(UI*, void*) {}
