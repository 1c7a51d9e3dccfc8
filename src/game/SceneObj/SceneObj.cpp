/*
 * Reads the decoration table into rows by id and turns a row into a placed actor with an optional
 * particle effect. A new object comes from node() and stays without look or data until
 * onLookInfoSceneObject gives it a row, which also starts the effect. From then on update and draw
 * run the effect by hand next to the base actor.
 */
#include "game/SceneObj/SceneObj.h"

#include <cstdint>
#include <cstdlib>

#include "common/BinTable.h"
#include "common/TableColumns.h"
#include "common/base/Log.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "game/Actor/ActorManager.h"
#include "game/Map/Map.h"

bool SceneObjCfg::init(const char* group) {
    if (!group) {
        Log::GetInstance()->error_out("SceneObjCfg::init false pszItemCfgName=NULL");
        return false;
    }
    using D = SceneObjData;
    const bool found = withTable(group, "specialscene", [&](const TTable& t) {
        const int cScale = t.GetFiledIndex("scale");
        forEachRow<D>(
            t, {{{"id", &D::id}, {"spriteID", &D::spriteID}, {"layer", &D::layer}}, {{"name", &D::name}}},
            [&](D& row, const TableRow& at) {
                row.kind = 0;
                // The column holds ten-thousandths: 15000 becomes 1.5.
                row.scale = static_cast<float>(at.field(cScale) / 10000.0);
                // The first row of an id wins.
                m_rows.emplace(row.id, std::move(row));
            });
    });
    if (!found) Log::GetInstance()->error_out("SceneObjCfg::init false GetTable pszItemCfgName[%s]", group);
    return found;
}

// The pointer leads into the map's own node, so later inserts leave it valid; SceneObj keeps it as
// m_pData.
const SceneObjData* SceneObjCfg::findSceneObjDataByID(int id) const {
    auto it = m_rows.find(id);
    return it == m_rows.end() ? nullptr : &it->second;
}

SceneObj* SceneObj::node() {
    auto* obj = new SceneObj();
    obj->init();
    obj->autorelease();
    return obj;
}

void SceneObj::onLookInfoSceneObject(int dataId, const eng::Point& pos, const SceneObjData* row) {
    if (!row) {
        Log::GetInstance()->error_out("SceneObj::onLookInfoSceneObjList SceneObj_data_id[%d] can not find",
                                      dataId);
        return;
    }
    m_pData = row;
    // A client id: a random one could equal a server actor's and evict it.
    setActorID(ActorManager::nextClientActorID());
    setDataID(dataId);
    setActorType(ACTORTYPE_SCENE_OBJECT);
    setScale(row->scale);
    if (row->kind == 0) loadParticle(row->name.c_str());
    // Layer 0 stands among the actors: the registry takes it into the actor layer, where its
    // new place sorts it by depth.
    if (row->layer == 0) {
        // The decoration's own map takes it in only when there is no registry.
        if (ActorManager* registry = ActorManager::current()) {
            registry->AddActor(this);
        } else if (m_pMap) {
            m_pMap->addActorToMap(this);
        }
        SetNewPos(pos);
    }
    setPosition(pos);
}

SceneObj::~SceneObj() {
    if (m_pParticleSystem) m_pParticleSystem->release();
}

bool SceneObj::loadParticle(const char* name) {
    // One request per object: the flag is set before the file is tried, so a failed load is not
    // repeated. The result is true either way; hasParticle() tells whether an effect exists.
    if (m_bParticleRequested) {
        Log::GetInstance()->error_out("m_pParticleSystem == NULL");
        return true;
    }
    m_bParticleRequested = true;
    m_particlePath = std::string("Particle/") + (name ? name : "") + ".plist";
    auto* ps = new eng::ParticleSystemQuad();
    if (ps->initWithFile(m_particlePath)) {
        m_pParticleSystem = ps;
    } else {
        ps->release();
    }
    return true;
}

void SceneObj::update(float dt) {
    if (m_pParticleSystem) m_pParticleSystem->update(dt);
    Actor::update(dt);
    if (!m_pData) return;
    ActorManager* actors = ActorManager::current();
    // A map set by setOwnerMap goes before the scene's current one.
    Map* map = m_pMap ? m_pMap : actors ? actors->getMap() : nullptr;
    if (!map) return;
    // Layer 0 matches neither branch, as it was already placed when the row was given.
    if (m_pData->layer == 2) {
        map->addActorToAirNode(this);
    } else if (m_pData->layer == 1) {
        map->addActorToGroundNode(this);
    }
}

void SceneObj::draw() {
    Actor::draw();
    // Visited after the actor's own drawing, so the effect lies on top of it.
    if (m_pParticleSystem) m_pParticleSystem->visit();
}
