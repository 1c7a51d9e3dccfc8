#pragma once
// A player's crop of the planting feature: it grows through stages, carries fruits, has a
// quality glow and counts down to its next stage. Its look comes from table "object" (the
// row three ids lower when no fruit is left). Plants run no state machine or motion.

#include <ctime>
#include <string>

#include "game/Actor/Charactor.h"
#include "protocol/player.h"

class AnimSFX;
class UI;

enum PlantType { PlantType_Growing = 0, PlantType_Ripe = 1, PlantType_Empty = 2, PlantType_Unshown = 3 };

class CPlant : public Charactor {
public:
    static constexpr int kTagTimer = 1013;
    static CPlant* node();
    CPlant() = default;
    ~CPlant() override;

    bool onLookInfoPlant(const pk::LookInfoPlant* r);
    bool UpdatePlantInfo(const pk::GS2U_UpdatePlantInfo* u);
    void setShowName(const std::string& owner, const std::string& plantName, int fruits, int maxFruits);
    void setTime();
    void changeTimePosition();

    void update(float dt) override;
    int getType() override { return ActorClass_Plant; }

    virtual PlantType getPlantNowType() const { return m_type; }
    virtual void setPlantNowType(PlantType t) { m_type = t; }
    virtual int getQuality() const { return m_quality; }
    virtual void setQuality(int q) { m_quality = q; }
    virtual long long getActorBelong() const { return m_owner; }
    virtual void setActorBelong(long long id) { m_owner = id; }
    virtual long long getGuildId() const { return m_guild; }
    virtual void setGuildId(long long id) { m_guild = id; }
    virtual const std::string& getBelongName() const { return m_belongName; }
    virtual void setBelongName(const std::string& n) { m_belongName = n; }
    virtual int getTotalCount() const { return m_total; }
    virtual void setTotalCount(int n) { m_total = n; }
    int getFruitCount() const { return m_fruits; }
    AnimSFX* getQualityEffect() const { return m_qualityEffect; }
    bool isEffectShown() const { return m_effectShown != 0; }
    const std::string& getTimeText() const { return m_timeText; }
    // Seconds as the countdown shows them: 01:05:09, 100:00:00.
    static std::string formatTime(int seconds);
    // The wall clock in whole seconds (tests move it).
    static void setClock(std::time_t (*clock)());

private:
    bool isHigh() const { return m_type == PlantType_Ripe || m_type == PlantType_Unshown; }

    PlantType m_type = PlantType_Unshown;
    int m_quality = 0;
    long long m_owner = 0;
    long long m_guild = 0;
    std::string m_belongName;
    int m_total = 0;
    int m_fruits = 0;
    UI* m_timer = nullptr;
    int m_receivedAt = 0;
    int m_remaining = 0;
    int m_lastShownSecond = -1;
    std::string m_timeText;
    AnimSFX* m_qualityEffect = nullptr;
    int m_effectShown = 0;
};
