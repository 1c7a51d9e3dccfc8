/*
 * Drives a character figure that runs across the lobby's stage. A figure owns a state machine,
 * which picks the animation, and a reference to its widget. Init loads the sprites and hides them,
 * LoadData sets the route and shows them, and then repeated calls to RunInSreen or RunOutSreen
 * move the figure a step at a time. Positions and the flag for the arrival pose come from the
 * lobby state, so the route is set only while that state is current.
 */
#include "game/Login/CharLobbyInfo.h"

#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "common/GameScene.h"
#include "common/base/Log.h"
#include "game/Actor/Actor.h"
#include "graphics/ASprite.h"
#include "graphics/Animation.h"

namespace {
constexpr int kAnimIdle = 21;
constexpr int kAnimRun = 24;
constexpr int kAnimRunLoop = 25;
constexpr int kAnimAttack = 2;

// Gives null outside the lobby, so the callers here must be ready to do nothing.
CCharLobbyState* lobbyState() {
    GameScene* scene = GameScene::GetScene();
    if (!scene || scene->GetCurState() != GAME_STATE_LOBBY) return nullptr;
    return dynamic_cast<CCharLobbyState*>(scene->GetState());
}
}  // namespace

CreatePlayerInfo::CreatePlayerInfo() {
    m_pMachine = new StateMachine(this);
    makeWidget();
}

CreatePlayerInfo::~CreatePlayerInfo() {
    delete m_pMachine;
    m_pMachine = nullptr;
    if (m_pWidget) m_pWidget->release();
    m_pWidget = nullptr;
}

// Takes a reference of its own, so the widget outlives its removal from the stage. When called
// again it releases the former widget, but only after the new one was made; on failure the old one
// stays.
void CreatePlayerInfo::makeWidget() {
    UIData record;
    record.name = "PlayerSkillShow";
    record.type = UIType_Animation;
    auto* widget = dynamic_cast<UIAnimation*>(record.createUI());
    if (!widget) return;
    if (m_pWidget) m_pWidget->release();
    m_pWidget = widget;
    m_pWidget->retain();
    m_pWidget->Top();
    m_pWidget->setPosition(460, 150);
}

Animation* CreatePlayerInfo::GetAnimation() const {
    return m_pWidget ? m_pWidget->getAnimation() : nullptr;
}

bool CreatePlayerInfo::IsBodyLoaded() const {
    Animation* anim = GetAnimation();
    ASprite* body = anim ? anim->GetSprite(AnimPart_Body) : nullptr;
    return body && body->IsDataLoaded();
}

int CreatePlayerInfo::getStateTransitionInfo(int, int) {
    return 1;
}

void CreatePlayerInfo::playAnim(int anim) {
    if (Animation* a = GetAnimation()) a->setAnim(anim, 0, -1, 0);
}

// For an attack the parameter is a direction: 4 plays 2 + 2 = 4 and 1 plays 3, while 0 plays
// animation 0 rather than the base.
void CreatePlayerInfo::onStateEnter(int state, int param) {
    switch (state) {
        case CharactorState_Idle:
            playAnim(kAnimIdle);
            break;
        case CharactorState_Move:
            playAnim(kAnimRunLoop);
            break;
        case CharactorState_Attack:
            playAnim(param != 0 ? GetAnimID(kAnimAttack, param) : 0);
            break;
        default:
            break;
    }
}

void CreatePlayerInfo::onStateExit(int state, int) {
    playAnim(state == CharactorState_Move ? kAnimRunLoop : kAnimIdle);
}

// The attack branch picks its animation by the same rule as onStateEnter; change both together, or
// the time will belong to another animation.
float CreatePlayerInfo::getStateAnimTime(CharactorState state, int param) {
    Animation* a = GetAnimation();
    if (!a) return 0.f;
    switch (state) {
        case CharactorState_Idle:
            return a->getAnimTime(kAnimIdle);
        case CharactorState_Move:
            return a->getAnimTime(kAnimRun);
        case CharactorState_Attack:
            return a->getAnimTime(param != 0 ? GetAnimID(kAnimAttack, param) : 0);
        default:
            return 0.f;
    }
}

int CreatePlayerInfo::GetAnimID(int base, int direction) {
    switch (direction) {
        case 1:
        case 2:
        case 5:
        case 6:
            return base + 1;
        case 4:
            return base + 2;
        default:
            return base;
    }
}

// Must come before LoadData, because it ends by hiding the animation that LoadData shows.
void CreatePlayerInfo::Init(int sex, int profession) {
    Animation* a = GetAnimation();
    if (!a) return;
    a->LoadASprite(profession, ACTORTYPE_PLAYER, sex, 1, true, nullptr, -1);
    a->LoadASprite(profession, ACTORTYPE_WEAPON, sex, 1, true, nullptr, -1);
    a->SetHostEventHandler(nullptr);
    a->SetCampAndSex(profession, sex);
    a->setScale(1.5f);
    a->setVisible(false);
}

// The base figure never reports that it has left, so a caller waiting for true would keep it.
bool CreatePlayerInfo::RunOutSreen() {
    return false;
}

void CreatePlayerInfo::UpdateStateMachine(float dt) {
    if (m_pMachine) m_pMachine->updateMachine(dt);
}

void CreatePlayerInfo::placeAt(const RolePlayerRunPosition& p) {
    if (m_pWidget) m_pWidget->setPosition(p.x, p.y);
}

CCharLobbyInfo::CCharLobbyInfo() {
    // The lobby's figure is its own widget, built as the base builds one.
    makeWidget();
}

// Running in advances m_Current towards m_Target; running out advances m_Target towards m_Exit.
// Copying m_Current into m_Target therefore makes a figure leave from where it is, even halfway
// in.
void CCharLobbyInfo::LoadData(bool entering) {
    CCharLobbyState* lobby = lobbyState();
    if (!lobby) return;
    if (entering) {
        m_Current = lobby->GetRolePlayerRunPosition(RolePlayerAnimPosition_Start);
        m_Target = lobby->GetRolePlayerRunPosition(RolePlayerAnimPosition_Stand);
        m_Exit = lobby->GetRolePlayerRunPosition(RolePlayerAnimPosition_Exit);
        placeAt(m_Current);
    } else {
        m_Target = m_Current;
        m_Exit = lobby->GetRolePlayerRunPosition(RolePlayerAnimPosition_Exit);
    }
    if (m_pWidget) m_pWidget->setVisible(true);
    if (Animation* a = GetAnimation()) a->setVisible(true);
    if (m_pMachine) {
        m_pMachine->resetMachine();
        m_pMachine->setState(CharactorState_Move, eDirection_Right, 0, 0, 0, 0);
    }
}

// Keeps being called after arrival. The lobby's cut flag lets the pose start once and is then
// cleared, so later calls only put the figure back on its place.
void CCharLobbyInfo::RunInSreen() {
    if (m_Current.x < m_Target.x) {
        m_Current.addX();
        placeAt(m_Current);
        return;
    }
    m_Current = m_Target;
    placeAt(m_Target);
    CCharLobbyState* lobby = lobbyState();
    if (!lobby || !lobby->GetCut() || !m_pMachine) return;
    Log::GetInstance()->info_out("lobby: figure at the pedestal");
    // One attack pose on arriving after a choice, then standing facing the player.
    m_pMachine->setState(CharactorState_Attack, 0, getStateAnimTime(CharactorState_Attack, eDirection_Down),
                         CharactorState_Idle, eDirection_Down, 0);
    lobby->SetCut(false);
}

// True tells the caller that the figure is finished and can be deleted; the lobby does so at once.
bool CCharLobbyInfo::RunOutSreen() {
    if (m_Target.x < m_Exit.x) {
        m_Target.addX();
        placeAt(m_Target);
        return false;
    }
    placeAt(m_Exit);
    if (m_pWidget) m_pWidget->setVisible(false);
    return true;
}
