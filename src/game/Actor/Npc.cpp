/*
 * Turns a server record into a standing character with body, two-line caption, quest mark and, for
 * two statues, a glow. onLookInfoNpc does the whole setup in one pass and fixes m_statueMode
 * before the caption is made, since the caption methods read it for escaping and colour. The body
 * sprite may still be loading at that moment, so placeCaption can leave the labels and the glow
 * unplaced; DelayASpriteLoadCallBack calls it again. After that update steps the animations, while
 * the quest mark changes only through UpdateIcon.
 */
#include "game/Actor/Npc.h"

#include "InputSystem/GameCMD/GameCMD.h"
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "common/MonsterCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/CharactorNode.h"
#include "game/Actor/OverheadText.h"
#include "game/Contest/ContestState.h"
#include "game/CrossServer/CrossServerState.h"
#include "game/Task/TaskMgr.h"
#include "graphics/AnimSFX.h"
#include "graphics/SFXModule.h"

namespace {
constexpr int kMasterStatue = 254, kChampionStatue = 253, kGuildChampionStatue = 335;
constexpr int kHiddenAfterQuestNpc = 118, kHidingQuest = 21;
constexpr int kChampionKind = 1, kMasterKind = 2;
constexpr float kCaptionScale = 1.3f;

// The holder of a statue, null while the statue stands empty.
const pk::Statue* statueHolder(int npcDataId) {
    // Data id 254 gives kind 2 and 253 gives kind 1. Any other id, 335 included, gives 0, which
    // skips the lookup and returns null, so such NPCs follow the path without a holder.
    const int kind = npcDataId == kMasterStatue     ? kMasterKind
                     : npcDataId == kChampionStatue ? kChampionKind
                                                    : 0;
    const pk::Statue* rec = kind ? ContestState::get().statueOf(kind) : nullptr;
    // A record whose playerId is 0 or less counts as an empty statue, so callers test one pointer
    // for both cases.
    return rec && rec->playerId > 0 ? rec : nullptr;
}

// The holder's guild line: the guild alone, or with the holder's rank in it.
std::string guildLine(const pk::Statue& rec) {
    // The guild name is the players' own text: escaped so that the title's markup strip
    // leaves it whole.
    const std::string guild = StringUtil::escapeRichText(rec.guildName);
    if (rec.guildRank < 1) return guild;
    // Ranks 1 to 3 map to texts 255 to 257. Rank 4 would come to 258 but has its text at 2981, and
    // a rank of 5 or more follows the sum again.
    const int rankText = rec.guildRank == 4 ? 2981 : 254 + rec.guildRank;
    return SafeFormat("%s %s %s", guild, CText::GetText(658), CText::GetText(rankText));
}
}  // namespace

CNpc* CNpc::node() {
    return newCharactor<CNpc>(ACTORTYPE_NPC);
}

CNpc::CNpc() {
    m_taskMark = new Animation();
    m_taskMark->LoadASprite(0, ACTORTYPE_OBJECT, 0, 1, false, nullptr, -1);
    m_taskMark->setAnim(0, 0, -1, 0);
    m_taskMark->setPosition(eng::Point(0.f, 120.f));
    addChild(m_taskMark, 0, kTagTaskMark);
    // Gives up the reference held since new, leaving the mark to the child list. m_taskMark is
    // then a plain pointer, good only while the mark stays attached.
    m_taskMark->release();
}

CNpc::~CNpc() {
    removeChildByTag(kTagTaskMark, true);
}

bool CNpc::onLookInfoNpc(const pk::LookInfoNpc* r) {
    const NpcData* row = r ? NpcCfg::instance()->getNpcCfgData(r->npcDataId) : nullptr;
    // A null record or an id the table lacks ends here, before the actor has been changed in any
    // way.
    if (!row) {
        Log::GetInstance()->error_out("CNpc::onLookInfoNpc npc_data_id[%d] can not find",
                                      r ? r->npcDataId : 0);
        return false;
    }
    setActorID(r->npcId);
    setDataID(r->npcDataId);
    m_defaultIcon = row->npcico;
    setDir(eDirection_Right);
    setLevel(1);
    handAnimationLook();
    // A held statue shows its holder's name and guild and, with figure 1, its second look;
    // an empty one its pedestal look and the row's own caption.
    const pk::Statue* holder = statueHolder(r->npcDataId);
    const bool secondLook = holder && holder->figure == 1;
    if (row->type == "transport")
        addAnimationSprite(row->animation, ACTORTYPE_TRANSPORT, 0, 1, false, -1);
    else if (r->npcDataId == kMasterStatue)
        addAnimationSprite(secondLook ? 506 : 505, ACTORTYPE_NPC, 0, 1, false, -1);
    else if (r->npcDataId == kChampionStatue)
        addAnimationSprite(secondLook ? 508 : 507, ACTORTYPE_NPC, 0, 1, false, -1);
    else
        addAnimationSprite(row->animation, ACTORTYPE_NPC, 0, 1, false, -1);
    setStateForce(CharactorState_Idle, getDir());
    if (ActorManager* reg = ActorManager::current()) reg->AddActor(this);
    SetName(row->name);
    // Cleared first so that an actor filled a second time does not keep statue colours. It must
    // have its final value before SetShowName or showCaption runs, because both read it.
    m_statueMode = 0;
    const CrossServerState& cross = CrossServerState::get();
    if (holder) {
        m_statueMode = r->npcDataId == kMasterStatue ? 2 : 1;
        SetShowName(holder->name, guildLine(*holder));
    } else if (r->npcDataId == kGuildChampionStatue && !cross.championGuildName().empty()) {
        // The champion guild's server and name (players' own text, shown as text).
        m_statueMode = 1;
        // Goes to showCaption directly: both names are escaped already, and SetShowName would
        // escape the text once more in statue mode.
        showCaption(
            SafeFormat("%s \n %s", StringUtil::escapeRichText(cross.getServerName(cross.championServerId())),
                       StringUtil::escapeRichText(cross.championGuildName())),
            row->name);
    } else {
        SetShowName(row->name, row->title);
    }
    // The glow depends on the data id alone, so a statue without a holder has it too.
    if (r->npcDataId == kChampionStatue) addNpcSFX(1);
    if (r->npcDataId == kMasterStatue) addNpcSFX(2);
    SetNewPos(eng::Point(r->x, r->y));
    // One positive coordinate is enough for a walk: (0, 50) adds a path point, (0, 0) means the
    // NPC stays where it was put.
    if (r->targetX > 0 || r->targetY > 0) {
        GetGameCMDSystem()->PushGameCMD(new RoutingCMD(getActorID()));
        if (RoutingModule* route = GetRoutingModule())
            route->AddTargetPath(eng::Point(r->targetX, r->targetY));
    }
    UpdateIcon();
    ChangeAnimation(0, getDir(), true, 0);
    return true;
}

// Cuts through the first '>' and then from the last '<' on, so one outer pair of tags goes:
// "<b>Smith</b>" becomes "Smith" and returns as "<Smith>". Tags nested inside stay in the text. A
// title with nothing left gives an empty string, for which showCaption adds no title label.
std::string CNpc::bracketTitle(const std::string& title) {
    std::string t = title;
    const size_t gt = t.find('>');
    if (gt != std::string::npos) t = t.substr(gt + 1);
    const size_t lt = t.rfind('<');
    if (lt != std::string::npos) t = t.substr(0, lt);
    return t.empty() ? std::string() : "<" + t + ">";
}

void CNpc::SetShowName(const std::string& name, const std::string& title) {
    // An empty name leaves the caption on screen as it was, title included.
    if (name.empty()) return;
    const bool statue = m_statueMode == 1 || m_statueMode == 2;
    // Statues carry a player's name: shown as text, never as markup.
    showCaption(statue ? StringUtil::escapeRichText(name) : name, title);
}

void CNpc::showCaption(const std::string& shownName, const std::string& title) {
    removeChildByTag(kTagNameLabel, true);
    // Needed apart from addLabel's own replacement: when the new title is empty no label is added,
    // and the old title would stay.
    removeChildByTag(kTagTitle, true);
    const bool statue = m_statueMode == 1 || m_statueMode == 2;
    overhead::addLabel(this, statue ? "<C=0,255,0>" + shownName + "</C>" : shownName, kTagNameLabel,
                       kCaptionScale);
    m_shownTitle = bracketTitle(title);
    if (!m_shownTitle.empty()) {
        const char* colour = statue ? "<C=255,97,0>" : "<C=0,255,255>";
        // The brackets in m_shownTitle are meant to be seen, so the text is escaped before the
        // colour tags go round it. Escaping afterwards would spoil those tags.
        overhead::addLabel(this, colour + StringUtil::escapeRichText(m_shownTitle) + "</C>", kTagTitle,
                           kCaptionScale);
    }
    placeCaption();
}

// Stacks the title 10 above the body and the name one scaled label height higher. With a body of
// 100 and a name label 20 high at scale 1.3, the title sits at 110 and the name at 136. The name
// keeps that height when there is no title. A negative body height means the sprite is not loaded,
// and nothing moves.
void CNpc::placeCaption() {
    const float h = overhead::bodyHeight(this);
    if (h < 0.f) return;
    if (auto* name = static_cast<UI*>(getChildByTag(kTagNameLabel)))
        overhead::placeCentred(name, 0.f, h + 10.f + overhead::labelHeight(name) * name->getScaleY());
    if (auto* title = static_cast<UI*>(getChildByTag(kTagTitle)))
        overhead::placeCentred(title, 0.f, h + 10.f);
    if (m_statueEffect) m_statueEffect->SetPosition(0.f, h + 50.f);
}

// Places the caption again now that the body height may be known; an earlier placeCaption without
// it did nothing.
void CNpc::DelayASpriteLoadCallBack() {
    Charactor::DelayASpriteLoadCallBack();
    placeCaption();
}

void CNpc::addNpcSFX(int kind) {
    if (kind != 1 && kind != 2) return;
    auto* fx = new AnimSFX();
    fx->Initialize();
    fx->GetAnimation()->LoadASprite(0, ACTORTYPE_OTHER_SFX, 0, 1, false, nullptr, -1);
    fx->GetAnimation()->setAnim(kind == 1 ? 27 : 31, 0, -1, 0);
    fx->SetLifeStyle(LifeStyle_Forever);
    m_statueEffect = fx;
    const float h = overhead::bodyHeight(this);
    // Without a loaded body the position is left to placeCaption, which finds the effect through
    // m_statueEffect.
    if (h >= 0.f) fx->SetPosition(0.f, h + 50.f);
    GetSFXModule()->AddSFX(fx);
}

// The mark is looked up at each call and update does not call this, so a change in the quests
// shows only after another call.
void CNpc::UpdateIcon() {
    if (!m_taskMark) return;
    // 1 a quest to take here, 3 one to hand in; nothing for this NPC plays the empty mark.
    const int mark = CTaskMgr::instance()->getNpcIcon(getDataID());
    m_taskMark->setAnim(mark > 0 ? mark : 0, 0, -1, 0);
}

// Charactor::update is not called here, so whatever an NPC needs per frame has to be stepped in
// this method, the quest mark included.
void CNpc::update(float dt) {
    GetSFXModule()->Update(dt);
    updateShowNamePos();
    handAnimationLook();
    GetAnimation()->update(dt);
    if (m_taskMark) m_taskMark->update(dt);
    // The visibility test ends the quest lookup once the NPC is hidden. Nothing in this method
    // shows it again.
    if (getDataID() == kHiddenAfterQuestNpc && isVisible()) {
        CTask* quest = CTaskMgr::instance()->findTask(kHidingQuest);
        if (quest && quest->getTaskState() == TASKSTATE_DONE) setVisible(false);
    }
}

// Calls Actor's draw directly, so anything Charactor adds to drawing is left out for NPCs.
void CNpc::draw() {
    Actor::draw();
}
