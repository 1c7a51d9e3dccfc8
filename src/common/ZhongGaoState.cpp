#include "common/ZhongGaoState.h"

#include <algorithm>

#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/GameScene.h"
#include "common/base/Language.h"

namespace {
void changeToIntro() {
    if (GameScene* scene = GameScene::GetScene()) scene->ChangeState(GAME_STATE_CUTSCENE);
}
}  // namespace

CZhongGaoState::~CZhongGaoState() { OnDestroy(); }

void CZhongGaoState::EnterState() {
    // The notice picture "Origin/wen/health.wen" comes with the image packs.
    m_pNoticeUI = UIManager::Instance()->loadUI("Zhonggao1.ui", true, 0);
    if (!m_pNoticeUI) {
        changeToIntro();
        return;
    }
    m_pNoticeUI->setVisible(true);
    m_pNoticeUI->setColor(eng::Color3B{255, 255, 255});
    m_pNoticeUI->setOpacity(0);
    m_fTime = 1.5f;
    if (IsCHTOnly()) {
        // The traditional-Chinese build shows no notice: the first frame moves on.
        m_pNoticeUI->setVisible(false);
        m_fTime = -1.0f;
    }
}

void CZhongGaoState::OnUpdate(float dt) {
    // At 40 frames a second every frame still counts 1/60 s, so the fade takes 32 frames.
    float step = std::min(dt, 1.0f / 60.0f);
    if (!m_pNoticeUI) {
        changeToIntro();
        return;
    }
    if (m_fTime > 1.0f) {
        float alpha = (1.5f - m_fTime) / 0.5f * 255.0f;
        m_pNoticeUI->setOpacity(static_cast<unsigned char>(static_cast<int>(alpha)));
        m_fTime -= step;
        return;
    }
    m_fTime = -1.0f;
    changeToIntro();
}

void CZhongGaoState::OnDestroy() {
    if (m_pNoticeUI) UIManager::Instance()->removeUI("Zhonggao1.ui");
    m_pNoticeUI = nullptr;
}
