#pragma once
// Party monsters: monster-like characters of table "partymonster" shown by their own
// look-info list. They carry a level label and an item the target frame offers to use on
// them; no fly-off, wild state or spawn effect.

#include <string>
#include <vector>

#include "game/Actor/Charactor.h"
#include "protocol/player.h"

struct SpecificMonsterData {
    int id = 0;
    std::string name;
    int level = 0;
    int sprite = 0;
    int head = 0;
    int modelScale = 0;
    int dropList = 0;
    int runSpeed = 0;
    int coolDown = 0;
    int patrolRadius = 0;
    int watchRadius = 0;
    int followRadius = 0;
    float maxLife = 0.f;
    int itemId = 0;
};

class SpecificMonsterCfg {
public:
    static SpecificMonsterCfg* instance();
    // Loads the table once; later calls do nothing.
    void init();
    // The first row of that id, or null.
    const SpecificMonsterData* GetSpecificMonsterDataById(long long id) const;
    bool isLoaded() const { return m_loaded; }
    size_t size() const { return m_rows.size(); }
    // Forgets the rows so that the next init reads the table again (a new resource root).
    void reset();

private:
    bool m_loaded = false;
    std::vector<SpecificMonsterData> m_rows;
};

class SpecificMonster : public Charactor {
public:
    static SpecificMonster* node();
    SpecificMonster() = default;
    ~SpecificMonster() override = default;

    // Fills the actor from the record; false for a data id the table lacks.
    bool OnLookInfoWoodMonster(const pk::LookInfoWoodMonster* r);
    int getType() override { return ActorClass_SpecificMonster; }
    void SetShowName(const std::string& name) override;
    void SetUnShowName() override { Actor::SetUnShowName(); }
    void onStateEnter(int state, int param) override;
    const SpecificMonsterData* getRow() const { return m_row; }

private:
    const SpecificMonsterData* m_row = nullptr;
};
