/*
 * Builds the escort carriage and makes it walk after its owner. A carriage is made with node and
 * then set up by CreateConvoy, which gives it sprite and label and enters it in the actor
 * registry; from then on update steers it. The link to the owner is an actor id looked up at each
 * use, so a carriage whose owner is gone simply stops getting new walks. When the quality or owner
 * changes, the fields are set first and setConvoyName then rebuilds the label.
 */
#include "gameui/ConvoySystem/ConvoyActor.h"

#include "InputSystem/GameCMD/GameCMD.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ConvoyCfg.h"
#include "common/MonsterCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/MotionModule.h"
#include "game/Actor/OverheadText.h"
#include "game/Actor/Player.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/ConvoySystem/ConvoyUI.h"

namespace {
// Null covers three cases: no registry, no actor under the id, or an actor that is not a player.
CPlayer* findPlayer(long long id) {
    ActorManager* registry = ActorManager::current();
    return registry ? dynamic_cast<CPlayer*>(registry->FindActor(id)) : nullptr;
}
}  // namespace

ConvoyActor::~ConvoyActor() = default;

ConvoyActor* ConvoyActor::node() {
    return newCharactor<ConvoyActor>(ACTORTYPE_CONVOY, kSpeed);
}

std::string ConvoyActor::labelFor(const std::string& ownerName, int quality) {
    ConvoySystem* state = ConvoySystem::Instance();
    const std::string colour = state->getColorByQuality(quality);
    // The owner's name is text: markup in it is shown, not obeyed.
    return SafeFormat("%s(<C=%s>%s</C>) %s", StringUtil::escapeRichText(ownerName), colour,
                      state->getConvoyName(quality), CText::GetText(kSuffixText));
}

// The owner and both tables are checked before anything is set, and the registry before the actor
// is added, so false means nothing was registered. The position is set after registration.
bool ConvoyActor::CreateConvoy(int quality, CPlayer* master, long long actorId, const eng::Point& position) {
    if (!master) return false;
    const MonsterData* sprite = MonsterCfg::instance()->getMonsterCfgData(kSpriteMonster);
    if (!sprite || !ConvoyCfg::Instance()) return false;
    setActorID(actorId);
    setDataID(kDataId);
    setperlife(0.f);
    addAnimationSprite(sprite->animation, ACTORTYPE_CONVOY, 0, 1, true, -1);
    m_masterId = master->getActorID();
    SetShowName(labelFor(master->GetName(), quality));
    GetStateMachine()->setStateForce(CharactorState_Idle, getDir());
    ActorManager* registry = ActorManager::current();
    if (!registry) return false;
    registry->AddActor(this);
    SetNewPos(position);
    Log::GetInstance()->info_out("convoy: carriage %lld follows %lld", actorId, m_masterId);
    return true;
}

// The old label is removed by its tag, so repeated calls leave one label and not a pile. The text
// is kept in m_label even if the widget can't be made.
void ConvoyActor::SetShowName(const std::string& text) {
    removeChildByTag(kLabelTag, true);
    m_label = text;
    UIText* label = UIText::initUITextWithString(text, 18.f, eng::Size(0.f, 0.f), 34, true);
    if (!label) return;
    label->setIgnoreTouch(true);
    label->setUseAlphaTest(true);
    // Half the width to the left centres the label over the carriage: a width of 121 gives 60, so
    // x is -60.
    const int half = static_cast<int>(overhead::labelWidth(label)) / 2;
    label->setPosition(static_cast<float>(-half), 140.f, false);
    label->setLevel(kOverheadLayer);
    addChild(label, 0, kLabelTag);
}

// Reads m_masterId and m_quality, so set both before calling. With the owner out of reach the old
// label stays.
void ConvoyActor::setConvoyName() {
    if (CPlayer* master = findPlayer(m_masterId)) SetShowName(labelFor(master->GetName(), m_quality));
}

void ConvoyActor::hidePrompt() {
    ConvoyUI* panel = ConvoyUI::Instance();
    if (panel->getConvoyPromptMainWindow()) panel->clearPrompt();
}

void ConvoyActor::update(float dt) {
    Charactor::update(dt);
    RoutingModule* route = GetRoutingModule();
    if (!route) return;
    // Re-aimed only once stopped: a walk in progress (or one queued) runs to its end.
    if (route->IsInMovingState() || !route->GetWalkList().empty()) return;
    CPlayer* master = findPlayer(m_masterId);
    if (!master) return;
    const eng::Point to = master->getPosition();
    const eng::Point from = getPosition();
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // Squares are compared, which saves a root. An offset of (60, 80) gives exactly 10000 and the
    // carriage stays; (61, 80) gives 10121 and it walks.
    if (dx * dx + dy * dy <= kFollowReach * kFollowReach) return;
    // What is left of the old path is dropped before the new target is added, so the walk leads
    // only to the owner's present position.
    route->CleanPath();
    GetGameCMDSystem()->PushGameCMD(new RoutingCMD(getActorID()));
    route->AddTargetPath(to);
    ++m_follows;
    Log::GetInstance()->info_out("convoy: carriage %lld walks after %lld to %d,%d (walk %d)", getActorID(),
                                 m_masterId, static_cast<int>(to.x), static_cast<int>(to.y), m_follows);
}

void ConvoyActor::draw() {
    Charactor::draw();
}

void ConvoyActor::onStateEnter(int state, int param) {
    Charactor::onStateEnter(state, param);
    // The same animation table serves getStateAnimTime, so a state's length matches the animation
    // played.
    playStateAnim(state, param, kMonsterAnims);
}

float ConvoyActor::getStateAnimTime(CharactorState state, int) {
    return stateAnimTime(state, kMonsterAnims);
}
