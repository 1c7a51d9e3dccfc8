/*
 * Loads the party monster table and builds an actor for each usable record of a look-info list.
 * OnLookInfoWoodMonsterList makes sure the table is loaded, then fills, registers and places the
 * actors one by one. Each actor keeps a pointer to its table row, so the rows must stay in place
 * as long as an actor may read them.
 */
#include "game/Actor/PartyMonster.h"

#include <cstdio>

#include "BaseModule/Target/TargetState.h"
#include "common/TableColumns.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/CharactorNode.h"

SpecificMonsterCfg* SpecificMonsterCfg::instance() {
    static SpecificMonsterCfg table;
    return &table;
}

// Frees the rows that live monsters point to through m_row, so none of them may use its row after
// this.
void SpecificMonsterCfg::reset() {
    m_loaded = false;
    m_rows.clear();
}

void SpecificMonsterCfg::init() {
    if (m_loaded) return;
    // Set before the table is read: if the table yields no rows, later calls do not try again
    // until reset.
    m_loaded = true;
    using D = SpecificMonsterData;
    withTable("partymonster", "partymonster", [&](const TTable& t) {
        const int cLife = t.GetFiledIndex("maxlife");
        forEachRow<D>(t,
                      {{{"id", &D::id},
                        {"level", &D::level},
                        {"animation", &D::sprite},
                        {"mobhead", &D::head},
                        {"modescal", &D::modelScale},
                        {"droplist", &D::dropList},
                        {"BaseRun_Speed", &D::runSpeed},
                        {"monsterCd", &D::coolDown},
                        {"PatrolRadius", &D::patrolRadius},
                        {"WatchRadius", &D::watchRadius},
                        {"FollowRadius", &D::followRadius},
                        {"itemid", &D::itemId}},
                       {{"name", &D::name}}},
                      [&](D& row, const TableRow& at) {
                          // The maximum life is a float, so it is read by its column index instead
                          // of through the list of bound fields above.
                          row.maxLife = static_cast<float>(at.field(cLife));
                          m_rows.push_back(std::move(row));
                      });
    });
}

const SpecificMonsterData* SpecificMonsterCfg::GetSpecificMonsterDataById(long long id) const {
    // Compared as long long, so an id too large for int finds no row instead of matching by its
    // low bits.
    for (const SpecificMonsterData& row : m_rows)
        if (static_cast<long long>(row.id) == id) return &row;
    return nullptr;
}

SpecificMonster* SpecificMonster::node() {
    return newCharactor<SpecificMonster>(ACTORTYPE_SPECIFIC_MONSTER, 150);
}

bool SpecificMonster::OnLookInfoWoodMonster(const pk::LookInfoWoodMonster* r) {
    const SpecificMonsterData* row =
        r ? SpecificMonsterCfg::instance()->GetSpecificMonsterDataById(r->dataId) : nullptr;
    if (!row) return false;
    m_row = row;
    setActorID(r->actorId);
    setDataID(r->dataId);
    // Has to come before SetShowName, which prints the level into the label.
    setLevel(row->level);
    AddGuidHp();
    // A row without a maximum shows a full bar rather than dividing by zero.
    setperlife(row->maxLife > 0.f ? static_cast<float>(r->life) / row->maxLife : 1.f, GetGuidHp());
    setHead(row->head);
    setSpeed(r->speed);
    handAnimationLook();
    addAnimationSprite(row->sprite, ACTORTYPE_MONSTER, 0, 1, true, -1);
    setanimID(0);
    SetName(row->name);
    setStateForce(CharactorState_Idle, getDir());
    SetShowName(row->name);
    // The target frame offers row->itemId to use on it.
    TargetState::get().offerUseItem(this);
    return true;
}

// Adds the level to the name: "Wolf" at level 12 shows as "Wolf(LV12)". The result is cut to 511
// bytes, and an empty name leaves the old label.
void SpecificMonster::SetShowName(const std::string& name) {
    if (name.empty()) return;
    char text[512];
    std::snprintf(text, sizeof text, "%s(LV%d)", name.c_str(), getLevel());
    Actor::SetShowName(text);
}

void SpecificMonster::onStateEnter(int state, int param) {
    Charactor::onStateEnter(state, param);
    if (state == CharactorState_Dead) addStateFlag(ActorState_Dead);
    playStateAnim(state, param, kMonsterAnims);
}

void pk::OnLookInfoWoodMonsterList(pk::LookInfoWoodMonsterList* list) {
    if (!list) return;
    SpecificMonsterCfg::instance()->init();
    ActorManager* reg = ActorManager::current();
    for (const pk::LookInfoWoodMonster& r : list->monsterList) {
        SpecificMonster* m = SpecificMonster::node();
        // A record without a table row is skipped before registration and placing; the rest of the
        // list goes on.
        if (!m->OnLookInfoWoodMonster(&r)) continue;
        if (reg) reg->AddActor(m);
        m->SetNewPos(eng::Point(r.x, r.y));
    }
}
