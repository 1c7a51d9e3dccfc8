/*
 * Shows the loading panel with a picture and a tip, and calls the heartbeat from its update. The
 * picture's path is chosen on entry and remembered, so the destructor can release exactly what was
 * loaded. Panel and picture go with the object, since OnDestroy does nothing here.
 */
#include "game/Login/LoadingState.h"

#include <cstdio>
#include <cstdlib>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/PromptCfg.h"
#include "game/Login/LoginUtil.h"

namespace {
std::string picturePath(int n) {
    char path[64];
    std::snprintf(path, sizeof path, "Origin/wen/LoadImage%d.wen", n);
    return path;
}
}  // namespace

CLoadingState::CLoadingState() {
    ImageCenter::instance()->UnLoadResource("Origin/wen/cj.wen");
}

CLoadingState::~CLoadingState() {
    OnDestroy();
    if (!m_strPicture.empty()) ImageCenter::instance()->UnLoadResource(m_strPicture.c_str());
    m_strPicture.clear();
    if (m_pPanel) {
        m_pPanel->setVisible(false);
        UIManager::Instance()->removeUI("LoadingUI.ui");
        m_pPanel = nullptr;
    }
    ImageCenter::instance()->UnLoadResource("Origin/GameName.png");
}

void CLoadingState::EnterState() {
    // The remainder is 0 to 3, so the pictures are 1 to 4; a remainder of 2 gives LoadImage3.wen.
    // If that one cannot be loaded, picture 1 replaces it in the remembered path too.
    m_strPicture = picturePath(static_cast<int>(lrand48() % 4) + 1);
    if (!ImageCenter::instance()->LoadResource(m_strPicture.c_str())) {
        m_strPicture = picturePath(1);
        ImageCenter::instance()->LoadResource(m_strPicture.c_str());
    }
    m_pPanel = login::loadRoot("LoadingUI.ui", true, 0);
    if (m_pPanel) {
        if (UI* tip = m_pPanel->findUI("null1")) tip->setText(CtishitxtCfg::instance()->getloadString());
        m_pPanel->setVisible(true);
    }
    ImageCenter::instance()->UnLocalLoadResource("ImageCenter/Loading.bui");
}

void CLoadingState::OnUpdate(float) {
    ClientToGSOnHeart();
}
