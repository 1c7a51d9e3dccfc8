#pragma once
// A companion fighting beside a player (the hero's or another's): quality-coloured name,
// a quality ring under its feet, it sits beside a seated master, hides while riding with
// it and faces it when idle. The hero's fighting companion mirrors its life into the main
// screen's companion bar.

#include <string>

#include "game/Actor/Charactor.h"
#include "protocol/player.h"

class AnimSFX;

class CPet : public Charactor {
public:
    static CPet* node();
    CPet() = default;
    ~CPet() override = default;

    bool onLookInfoPet(const pk::LookInfoPet* r);
    void update(float dt) override;
    void draw() override;
    int getType() override { return ActorClass_Pet; }
    void setperlife(float fraction, int number) override;
    // The character's life, copied into the hero's fighting companion's record when this is
    // that companion.
    virtual void setLife(int life);
    virtual void setLifeMax(int lifeMax);
    // A companion falling beside its meditating master ends the meditation.
    void onDead() override;
    void onStateEnter(int state, int param) override;
    float getStateAnimTime(CharactorState state, int param) override;

    void changeName(const std::string& name);
    void ChangeEquipment(int itemId);
    void setPetRing(int ring);
    void showPetRing(bool show);
    void setFaceToHero();
    long long getMasterID() const { return m_masterId; }
    bool companionMaster(long long* masterId) const override {
        if (masterId) *masterId = m_masterId;
        return true;
    }
    void setMasterID(long long id) { m_masterId = id; }
    void setQuality(int q) { m_quality = q; }
    int getQuality() const { return m_quality; }
    void setInMount(bool on) { m_riding = on; }
    // Under memory pressure: the default companion sprite in place of its own.
    void swapSpritesForMemory();
    bool IsInMount() const { return m_riding; }
    int getPetMod() const { return m_model; }
    AnimSFX* getRing() const { return m_ring; }
    const std::string& getCaption() const { return m_caption; }
    // Where the companion stands beside a master seated in `sitKind`; false: it does not move.
    static bool seatPosition(int sitKind, int masterSex, const eng::Point& master, eng::Point* out);

private:
    bool masterIsHero() const;
    void applySeat(Actor* master);
    std::string captionFor(const std::string& name) const;

    long long m_masterId = 0;
    Actor* m_master = nullptr;
    int m_model = 0;
    int m_quality = 0;
    bool m_riding = false;
    AnimSFX* m_ring = nullptr;
    std::string m_caption;
};
