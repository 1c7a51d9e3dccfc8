#pragma once
// World objects of table "object" that are not characters: transports, gatherables, war
// flags, buff objects and a few other kinds, plus the client-made flag of the experience
// activity. Gatherables that an accepted quest asks for wear a marker.
//
// BuffObjectRequests is the hero's side of the buff objects: it asks the server for an
// object's buff in every frame the hero stands on it.

#include <cstdint>
#include <string>
#include <vector>

#include "game/Actor/Actor.h"
#include "protocol/player.h"

class ActorManager;
class ISFX;
struct ObjectData;

// The objects that give a buff when the hero touches them.
constexpr ACTORTYPE ACTORTYPE_BUFF_OBJECT = static_cast<ACTORTYPE>(21);

class CObject : public Actor {
public:
    static constexpr int kCollectAnim = 17;
    static constexpr int kFlagObject = 200;
    static CObject* node();
    CObject();
    ~CObject() override;

    bool onLookInfoObject(const pk::LookInfoObject* r);
    // The experience activity's flag at pos, under a client id.
    void setSpecificObject(const eng::Point& pos);

    void update(float dt) override;
    int getType() override { return ActorClass_Object; }

    void setActorParam(long long p) { m_param = p; }
    long long getActorParam() const { return m_param; }
    void setBelongName(const std::string& n) { m_belongName = n; }
    const std::string& getBelongName() const { return m_belongName; }
    void setHead(int h) { m_head = h; }
    int getHead() const { return m_head; }
    ISFX* getQuestMarker() const { return m_questMarker; }

    // Maps where transports show no label.
    static bool isInPGMap(int mapId);

private:
    long long m_param = 0;
    std::string m_belongName;
    int m_head = 0;
    ISFX* m_questMarker = nullptr;
};

class BuffObjectRequests {
public:
    static constexpr float kReach = 10.f;
    // Sends the request for every buff object in reach of the hero; returns how many were sent.
    int update(const ActorManager& registry, const eng::Point& heroPos);

private:
    std::vector<Actor*> m_found;
};
