#include "common/ZhongGaoState.h"

#include <algorithm>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/GameScene.h"
#include "common/Session/Session.h"
#include "common/base/Language.h"
#include "game/Login/LoginBack.h"

namespace {
void changeToIntro() {
    if (GameScene* scene = GameScene::GetScene()) scene->ChangeState(GAME_STATE_CUTSCENE);
}

ImageCenter* images() {
    return Singleton<ImageCenter, Tag_Singleton_Auto>::instance();
}

// The widget colour carries the alpha down to every widget of the panel; the engine node's
// own opacity reaches none of them.
void setAlpha(UI* root, int alpha) {
    root->setColor(eng::Color4B(255, 255, 255, static_cast<uint8_t>(std::clamp(alpha, 0, 255))));
}
}  // namespace

CZhongGaoState::~CZhongGaoState() {
    OnDestroy();
}

void CZhongGaoState::EnterState() {
    // The layout's picture widget draws this single picture.
    images()->LoadResource(kPicture);
    m_pNoticeUI = UIManager::Instance()->loadUI(kLayout, true, 0);
    if (!m_pNoticeUI) {
        changeToIntro();
        return;
    }
    m_pNoticeUI->setVisible(true);
    setAlpha(m_pNoticeUI, 0);
    m_fTime = kShowSeconds;
    if (IsCHTOnly()) {
        // The traditional-Chinese build shows no notice: the first frame moves on.
        m_pNoticeUI->setVisible(false);
        m_fTime = -1.0f;
    }
}

void CZhongGaoState::OnUpdate(float dt) {
    if (!m_pNoticeUI) {
        changeToIntro();
        return;
    }
    if (m_fTime > kLeaveAt) {
        const float shown = kShowSeconds - m_fTime;
        setAlpha(m_pNoticeUI, static_cast<int>(shown / kFadeSeconds * 255.0f));
        m_fTime -= std::clamp(dt, 0.0f, kMaxStep);
        return;
    }
    m_fTime = -1.0f;
    changeToIntro();
}

void CZhongGaoState::OnDestroy() {
    images()->UnLoadResource(kPicture);
    if (m_pNoticeUI) UIManager::Instance()->removeUI(kLayout);
    m_pNoticeUI = nullptr;
    // The login background is built here, hidden, for the screens that follow to show; not
    // while the scene itself is going.
    if (Session::get().scene()) LoginBack::instance();
}
