#pragma once
// Map decorations placed by the scene file (objects of kind 16) whose look comes from table
// "specialscene": a particle effect drawn among the actors (layer 0), on the map's ground
// layer (1) or in its air layer (2).
//
// A decoration is an actor of kind 16. Layer-0 ones join the actor registry, which owns and
// updates them and keeps them in the actor layer sorted by depth like every other actor; the
// map keeps those of layers 1 and 2 itself. A particle file that is missing or unreadable
// leaves the decoration without an effect.

#include <cstdint>
#include <map>
#include <string>

#include "common/Singleton.h"
#include "game/Actor/Actor.h"

class Map;
namespace eng {
class ParticleSystemQuad;
}

struct SceneObjData {
    int id = 0;
    int kind = 0;  // 0: particle effect
    std::string name;
    int spriteID = 0;
    float scale = 1.0f;  // column value / 10000
    int layer = 0;       // 0 among the actors, 1 ground, 2 air
};

class SceneObjCfg : public Singleton<SceneObjCfg, Tag_Singleton_Auto> {
public:
    SceneObjCfg() { init("specialscene"); }
    bool init(const char* group);
    const SceneObjData* findSceneObjDataByID(int id) const;
    // Adds a row made in code; like the table, the first row of an id wins.
    void insert(const SceneObjData& row) { m_rows.emplace(row.id, row); }
    size_t size() const { return m_rows.size(); }

private:
    std::map<int, SceneObjData> m_rows;
};

class SceneObj : public Actor {
public:
    static constexpr int kActorTypeSceneObject = ACTORTYPE_SCENE_OBJECT;

    static SceneObj* node();
    SceneObj() = default;
    ~SceneObj() override;

    // The map file's placement: its own operation, not the base class's entering-view hook.
    using Actor::onLookInfoSceneObject;
    void onLookInfoSceneObject(int dataId, const eng::Point& pos, const SceneObjData* row);
    const SceneObjData* GetSceneObjData() const { return m_pData; }
    bool loadParticle(const char* name);
    // Advances the effect and the actor, then joins the current map's ground or air layer for
    // this frame.
    void update(float dt) override;
    void draw() override;

    // The particle file the decoration asked for ("Particle/<name>.plist").
    const std::string& getParticlePath() const { return m_particlePath; }
    bool hasParticle() const { return m_pParticleSystem != nullptr; }
    eng::ParticleSystemQuad* getParticleSystem() const { return m_pParticleSystem; }
    // The map whose layers the decoration joins (null: the scene's current map).
    void setOwnerMap(Map* map) { m_pMap = map; }

private:
    const SceneObjData* m_pData = nullptr;
    std::string m_particlePath;
    bool m_bParticleRequested = false;
    eng::ParticleSystemQuad* m_pParticleSystem = nullptr;  // owned
    Map* m_pMap = nullptr;
};
