#pragma once
// Map decorations placed by the scene file (objects of kind 16) whose look comes from table
// "specialscene": a particle effect drawn among the actors (layer 0), on the map's ground
// layer (1) or in its air layer (2).
//
// Until the actor base class exists a decoration is a plain engine node carrying the actor
// fields it needs (id, data id, type), and the map keeps every decoration itself; layer-0
// ones also join the map's actor layer so that they sort among the actors. A particle file
// that is missing or unreadable leaves the decoration without an effect.

#include <cstdint>
#include <map>
#include <string>

#include "common/Singleton.h"
#include "engine/Node.h"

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

class SceneObj : public eng::Node {
public:
    static constexpr int kActorTypeSceneObject = 16;

    static SceneObj* node();
    SceneObj() = default;
    ~SceneObj() override;

    void onLookInfoSceneObject(int dataId, const eng::Point& pos, const SceneObjData* row);
    const SceneObjData* GetSceneObjData() const { return m_pData; }
    bool loadParticle(const char* name);
    // Advances the effect, then joins the current map's ground or air layer for this frame.
    virtual void update(float dt) override;
    void draw() override;

    long long getActorID() const { return m_actorId; }
    int getDataID() const { return m_dataId; }
    int getActorType() const { return m_actorType; }
    // The particle file the decoration asked for ("Particle/<name>.plist").
    const std::string& getParticlePath() const { return m_particlePath; }
    bool hasParticle() const { return m_pParticleSystem != nullptr; }
    eng::ParticleSystemQuad* getParticleSystem() const { return m_pParticleSystem; }
    // The map whose layers the decoration joins (null: the scene's current map).
    void setOwnerMap(Map* map) { m_pMap = map; }

private:
    const SceneObjData* m_pData = nullptr;
    long long m_actorId = 0;
    int m_dataId = 0;
    int m_actorType = 0;
    std::string m_particlePath;
    bool m_bParticleRequested = false;
    eng::ParticleSystemQuad* m_pParticleSystem = nullptr;  // owned
    Map* m_pMap = nullptr;
};
