#pragma once
// The carriage that follows an escorting player: no combat, the carriage sprite, a label of the
// owner's name with the quality's name in its colour, and a walk after the owner whenever it
// has stopped more than 100 units away. Client-only: its id is from the registry's client
// range; the owner's player record creates and releases it.

#include <string>

#include "engine/Geometry.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/CharactorNode.h"

class CPlayer;

class ConvoyActor : public Charactor {
public:
    static constexpr int kDataId = 290;
    static constexpr int kSpeed = 200;
    static constexpr int kSpriteMonster = 164;
    static constexpr int kLabelTag = 1002;
    static constexpr float kFollowReach = 100.f;
    // The label's fixed suffix.
    static constexpr int kSuffixText = 995;

    ~ConvoyActor() override;
    static ConvoyActor* node();
    // Sets the carriage up for its owner and registers it at the position; false (nothing
    // registered) without an owner, a carriage table row or the carriage sprite's monster row.
    bool CreateConvoy(int quality, CPlayer* master, long long actorId, const eng::Point& position);
    // The label text of an owner's carriage of a quality.
    static std::string labelFor(const std::string& ownerName, int quality);

    void update(float dt) override;
    void draw() override;
    int getType() override { return kConvoyClass; }
    void SetShowName(const std::string& text) override;
    void onDead() override {}
    void onStateEnter(int state, int param) override;
    float getStateAnimTime(CharactorState state, int param) override;
    virtual void setperlife(float) {}
    using Charactor::setperlife;

    int getQuality() const { return m_quality; }
    void setQuality(int q) { m_quality = q; }
    long long getMasterID() const { return m_masterId; }
    void setMasterID(long long id) { m_masterId = id; }
    void setConvoyName();
    // Clears and hides the hero's escort prompt.
    static void hidePrompt();
    const std::string& labelText() const { return m_label; }
    int followCount() const { return m_follows; }

    static constexpr int kConvoyClass = 16;

private:
    ConvoyActor() = default;
    template <class Kind>
    friend Kind* newCharactor(ACTORTYPE type, int speed);

    int m_quality = 0;
    long long m_masterId = 0;
    std::string m_label;
    int m_follows = 0;
};

// Builds the carriage of a player under the id given, at the player's position, with the
// player's convoy quality (the player record calls this through its hooks).
void convoyCreateCarriage(CPlayer* owner, long long carriageId);
