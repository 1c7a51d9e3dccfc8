/*
 * Turns a server message and its row of the object table into a world object with sprite,
 * animation, labels and position, and registers it with the current ActorManager.
 * setSpecificObject() builds the client's own flag along the same path without a message or row.
 * Once an object exists, update() adds or removes its quest marker as the accepted quests change.
 * BuffObjectRequests works from the other side: it reads the registered buff objects back from the
 * manager and compares their positions with the hero's.
 */
#include "game/Actor/WorldObject.h"

#include <algorithm>
#include <cmath>

#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Task/TaskMgr.h"
#include "graphics/AnimSFX.h"
#include "graphics/SFXModule.h"

namespace {
constexpr int kTransportText = 1124;
constexpr int kFlagSprite = 501;
}  // namespace

CObject* CObject::node() {
    auto* o = new CObject();
    o->init();
    o->autorelease();
    return o;
}

CObject::CObject() {
    setActorType(ACTORTYPE_OBJECT);
}

CObject::~CObject() = default;

// Within 3010 to 3201 the last digit decides: 3011 matches, 3015 does not. The ids listed first
// end in 2 and would fail that test, so 3072 matches while 3012 does not.
bool CObject::isInPGMap(int id) {
    if (id == 3032 || id == 3072 || id == 3112 || id == 3152 || id == 3202) return true;
    if (id < 3010 || id > 3201) return false;
    return id % 10 == 0 || id % 10 == 1;
}

bool CObject::onLookInfoObject(const pk::LookInfoObject* r) {
    const ObjectData* row = r ? ObjectCfg::instance()->findObjectDataByID(r->objectDataId) : nullptr;
    if (!row) {
        Log::GetInstance()->error_out("CObject::onLookInfoObjectList object_data_id[%d] can not find",
                                      r ? r->objectDataId : 0);
        return false;
    }
    // The id must be in place before AddActor below, since an actor with an equal id can be
    // evicted.
    setActorID(r->objectId);
    setDataID(r->objectDataId);
    const auto type = static_cast<ACTORTYPE>(row->type);
    setActorType(type);
    setDir(eDirection_Down);
    m_param = r->param;
    m_head = row->icon;
    handAnimationLook();
    switch (row->type) {
        case ACTORTYPE_TRANSPORT: {
            const AnimHostLook look = animationLook();
            GetAnimation()->LoadASprite(0, ACTORTYPE_TRANSPORT, 0, 1, false, &look, -1);
            break;
        }
        case ACTORTYPE_COLLECTION:
        case ACTORTYPE_SPECIFIC_OBJECT:
        case ACTORTYPE_WAR_FLAG:
        case ACTORTYPE_BUFF_OBJECT:
            addAnimationSprite(row->animation, type, 0, 1, false, -1);
            break;
        // Other types stop here with their id, type and parameter already set, but without being
        // registered, named or placed by this method.
        default:
            return false;
    }
    setTargetIconSheild(true);
    ChangeAnimation(0, getDir(), true, 0);
    if (ActorManager* reg = ActorManager::current()) reg->AddActor(this);
    if (row->type == ACTORTYPE_TRANSPORT) {
        const MapSettingData* dest =
            MapSettingCfg::instance()->getMapSettingCfgData(static_cast<int>(m_param));
        // For a transport the parameter is the id of the destination map, whose name fills the
        // label. An unknown destination, or a hero on one of the excluded maps, leaves the name as
        // it was.
        if (dest && !isInPGMap(world::mapId())) {
            const std::string text = SafeFormat(CText::GetText(kTransportText).c_str(), dest->name);
            SetName(text);
            SetShowName(text);
        }
    } else if (row->type == ACTORTYPE_WAR_FLAG) {
        SetName(row->name);
        if (!r->belongName.empty()) {
            const CHero* self = currentHero();
            // Without a hero this is empty and cannot equal the non-empty belongName, so the flag
            // gets the yellow label and not the hero's green one.
            const std::string hero = self ? self->GetGuildName() : "";
            const char* fmt =
                r->belongName == hero ? "<C=0,201,87>%s\n(%s)</C>" : "<C=255,255,0>%s\n(%s)</C>";
            // The guild name is escaped for display so that its characters are not read as markup;
            // m_belongName keeps it as received, for comparing.
            SetShowName(SafeFormat(fmt, StringUtil::escapeRichText(r->belongName), row->name));
            m_belongName = r->belongName;
        } else {
            SetShowName(row->name);
            m_belongName.clear();
        }
        if (r->objectDataId == kFlagObject) {
            // Both halves are -1 exactly when the whole parameter is -1. So -1 plays animation 4,
            // 0 plays 3 and a value such as 7 plays 2, in place of animation 0 started above.
            const auto lo = static_cast<int32_t>(m_param & 0xffffffff),
                       hi = static_cast<int32_t>(m_param >> 32);
            const int anim = (lo == -1 && hi == -1) ? 4 : m_param != 0 ? 2 : 3;
            ChangeAnimation(anim, getDir(), true, 0);
        }
    } else {
        SetName(row->name);
        // A gatherable has a name but is given no shown one.
        if (row->type != ACTORTYPE_COLLECTION) SetShowName(row->name);
    }
    SetNewPos(eng::Point(r->x, r->y));
    return true;
}

// Sets no data id, name or parameter, and starts animation 1 where objects from the server start
// with 0.
void CObject::setSpecificObject(const eng::Point& pos) {
    // A client id: a random one could equal a server actor's and evict it.
    setActorID(ActorManager::nextClientActorID());
    setDir(eDirection_Down);
    handAnimationLook();
    addAnimationSprite(kFlagSprite, ACTORTYPE_SPECIFIC_OBJECT, 0, 1, false, -1);
    setActorType(ACTORTYPE_SPECIFIC_OBJECT);
    ChangeAnimation(1, getDir(), true, 0);
    setTargetIconSheild(true);
    if (ActorManager* reg = ActorManager::current()) reg->AddActor(this);
    SetNewPos(pos);
}

namespace {
// Whether an accepted quest, ready or not, has a collect aim for objects of this data id (the
// aim's second id names the object; its first the item that the gathering gives).
bool questCollects(int dataId) {
    // Looks through the quests again on each call and stops at the first match; an id without a
    // task counts as having no aims.
    for (int id : CTaskMgr::instance()->GetAcceptedTask()) {
        const CTask* task = CTaskMgr::GetTask(id);
        if (!task) continue;
        for (const CTaskAim& aim : task->aims)
            if (aim.type == 3 && aim.sourceId == dataId) return true;
    }
    return false;
}
}  // namespace

void CObject::update(float dt) {
    Actor::update(dt);
    if (getActorType() != ACTORTYPE_COLLECTION) return;
    const bool needed = questCollects(getDataID());
    // The pointer is both the handle and the flag that a marker exists, so one effect is added
    // when the need appears, not one per frame.
    if (needed && !m_questMarker) {
        auto* fx = new AnimSFX();
        fx->Initialize();
        Animation* a = fx->GetAnimation();
        a->LoadASprite(0, ACTORTYPE_OTHER_SFX, 0, 1, false, nullptr, -1);
        a->setAnim(kCollectAnim, 0, -1, 0);
        fx->SetSFXLocation(SFXLocation_Front);
        // The effect has no end of its own; the branch below takes it away once no accepted quest
        // needs the object.
        fx->SetLifeStyle(LifeStyle_Forever);
        fx->SetLifeTime(a->getAnimTime(kCollectAnim));
        m_questMarker = fx;
        GetSFXModule()->AddSFX(fx);
    } else if (!needed && m_questMarker) {
        GetSFXModule()->DelSFX(m_questMarker);
        // Cleared so that a later quest for the same object makes a new marker and the deleted one
        // is not used again.
        m_questMarker = nullptr;
    }
}

// ---- the hero on buff objects ----

int BuffObjectRequests::update(const ActorManager& registry, const eng::Point& hero) {
    // The list is a member, so its storage can be reused from frame to frame.
    registry.getActors(ACTORTYPE_BUFF_OBJECT, m_found);
    int sent = 0;
    for (Actor* a : m_found) {
        // Reach is a square, not a circle, and its edge is outside: offsets of 9.9 on both axes
        // count although the distance is about 14, while 10 on either axis does not.
        if (std::fabs(hero.x - a->getPositionX()) >= kReach ||
            std::fabs(hero.y - a->getPositionY()) >= kReach)
            continue;
        pk::U2GS_GetObjBuff msg;
        msg.objectId = a->getActorID();
        msg.Send();
        ++sent;
    }
    // Counts requests sent, not buffs granted.
    return sent;
}
