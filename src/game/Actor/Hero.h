#pragma once
// The local player's character: one object per entry into the world, made by the base-info
// handler with node() and filled by onPlayerBaseInfo. Besides what every player has it keeps
// the player's own record (currencies, bag sizes, attributes, fight points, supply settings,
// feature counters), the mentor relation, meridian progress, the learned skills with their two
// cool-downs, the PK rules that decide whom it may attack, the hatred list, and the automatic
// supplies of its per-frame step. Every property setter only stores; refreshing panels is the
// caller's business. Main thread only.
//
// The storage and gold passwords never reach the client's memory: the base info only tells
// whether each is set, and the hero keeps those two flags.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/Actor/Player.h"
#include "game/Actor/WorldObject.h"

struct ItemData;

// One learned skill of the hero.
struct Skill {
    int id = -1;
    int level = -1;
    float serverCD = 0.f;  // seconds left of the last server-confirmed use
    float clientCD = 0.f;  // seconds left of the last use before any answer
    uint8_t cdKind = 0;    // 0 table cool-down, 1 raised to the attack speed, 2 manual-skill speed
    int8_t nerveLink = 0;
    int triggerChance = 0;  // in 1/10000
    int hitNumber = 0;      // place in the basic-attack combo chain, 0 none
    int cdGroup = 0;
    int skillGroup = 0;
    int8_t triggerType = 0;  // 6: fires by chance in place of the basic attack
};

// One meridian's progress.
struct NerveData {
    int id = -1;
    int acupoint = -1;
    int number = -1;  // the layer
    int valueA = -1;
    int valueB = -1;
};

struct VIPInfo {
    int32_t level = 0;
    int32_t beginTime = 0;
    int32_t endTime = 0;
    // The cumulative recharge towards the VIP levels and the claimed recharge-gift bits (bit n:
    // gift type n claimed), as the VIP record reports them.
    int32_t rechargeValue = 0;
    int32_t giftFlags = 0;
};

enum PKMode : int {
    PKMode_Peace = 0,
    PKMode_Team = 1,
    PKMode_Guild = 2,
    PKMode_Flagged = 3,
    PKMode_All = 4,
    PKMode_CampBattle = 5,
};

// One of the hero's items as the automatic supplies see it.
struct SupplyItem {
    long long serverId = 0;
    const ItemData* row = nullptr;  // its row of the item table
    bool inBag = false;             // location 0 of its server record
};

// What the automatic supplies ask of the bag page; the items, their cool-downs, the free cells
// and the counts they read from the item model (game/Item), automatic play's settings from
// HangUpState. An empty entry does nothing.
struct HeroSupplyHooks {
    // Uses one of that item from the bag page: its guards, dialogs and request run there, now.
    std::function<void(long long serverId)> useItem;  // owner: src/gameui/Item
};

namespace heroSupplies {
void setHooks(const HeroSupplyHooks& hooks);
const HeroSupplyHooks& hooks();
}  // namespace heroSupplies

enum enMSG : int;
class CHero : public CPlayer {
public:
    CHero* asHero() override { return this; }
    static constexpr int kCampAttackBase = 24001;
    static constexpr int kTriggerInPlaceOfAttack = 6;
    static constexpr float kComboPause = 1.f;
    static constexpr float kBloodPoolCD = 10.f;
    static constexpr float kSupplyPause = 2.f;
    static constexpr size_t kMaxKillerName = 127;
    static constexpr const char* kDeathSound = "Music/zor_7.spd";
    static constexpr int kNeverUsedHpPotion = 7402;
    static constexpr int kStrengthPotion = 15506;
    static constexpr int kCityScroll = 5002;
    static constexpr int kCityMap = 7;

    CHero();
    ~CHero() override;
    // Constructs the hero (ACTORTYPE_HERO), autoreleased.
    static CHero* node();

    // ---- overrides ----
    void update(float dt) override;
    void setVisible(bool visible) override;
    bool init() override;
    void setperlife(float fraction, int seq) override;
    void onRevive(int life, int lifeMax) override;
    // On a map that marks camps, every other player outside the hero's team gets the name
    // style of its PK flags, or the guild style of the contest, the territory war and the
    // cross-server guild maps.
    void drawPkKillOtherName();
    void onStateExit(int state, int param) override;
    void onStateEnter(int state, int param) override;
    bool canTeleport() override;
    virtual void setLife(int life);
    virtual void setLifeMax(int lifeMax);

    // ---- the property record ----
    PLAYER_PROPERTY(int, maxEnabledBagCells, 0)
    PLAYER_PROPERTY(int, maxEnabledStorageBagCells, 0)
    // Whether a storage password is set; its value never reaches the client.
    PLAYER_PROPERTY(bool, storagePasswordSet, false)
    PLAYER_PROPERTY(int, unlockTimes, 0)
    PLAYER_PROPERTY(bool, OpenBuyItem, false)
    PLAYER_PROPERTY(int, money, 0)
    PLAYER_PROPERTY(int, moneyBinded, 0)
    PLAYER_PROPERTY(int, gold, 0)
    PLAYER_PROPERTY(int, LastMapID, 0)
    PLAYER_PROPERTY(int, goldBinded, 0)
    PLAYER_PROPERTY(int, usegoldBinded, 0)
    PLAYER_PROPERTY(bool, GangGangDead, false)
    PLAYER_PROPERTY(int, shengyugoldBinded, 0)
    PLAYER_PROPERTY(bool, BuyMonthCard, false)
    PLAYER_PROPERTY(bool, BuyZhiZunCard, false)
    PLAYER_PROPERTY(int, ticket, 0)
    PLAYER_PROPERTY(int, guildContribute, 0)
    PLAYER_PROPERTY(int, useguildContribute, 0)
    PLAYER_PROPERTY(int, useshengyuContribute, 0)
    PLAYER_PROPERTY(int, honor, 0)
    PLAYER_PROPERTY(int, credit, 0)
    PLAYER_PROPERTY(int, exp, 0)
    PLAYER_PROPERTY(bool, MeiQianMaiYao, false)
    PLAYER_PROPERTY(int, LianJiLastID, 0)
    PLAYER_PROPERTY(int, lastFightPoint, 0)
    PLAYER_PROPERTY(int, nowFightPoint, 0)
    PLAYER_PROPERTY(int, totalFightPoint, 0)
    PLAYER_PROPERTY(int, PhyPower, 0)
    PLAYER_PROPERTY(int, Experience, 0)
    PLAYER_PROPERTY(int, BodyValue, 0)
    PLAYER_PROPERTY(int, MaxBodyValue, 0)
    PLAYER_PROPERTY(int, useHonor, 0)
    PLAYER_PROPERTY(int, shengyuHonor, 0)
    PLAYER_PROPERTY(bool, BuckHome, false)
    PLAYER_PROPERTY(bool, petDrugBuy, false)
    PLAYER_PROPERTY(bool, Init, false)
    PLAYER_PROPERTY(int, RechargeFirst, 0)
    PLAYER_PROPERTY(int, PrePareSkillId, 0)
    PLAYER_PROPERTY(int, CrossToken, 0)
    PLAYER_PROPERTY(int, HeroHpPercent, 0)
    PLAYER_PROPERTY(int, HeroStrengthPecrent, 0)
    PLAYER_PROPERTY(int, HeroDrugPrior, 0)
    PLAYER_PROPERTY(int, PetHpPercent, 0)
    PLAYER_PROPERTY(int, PetDrugPrior, 0)
    // Whether a gold password is set; its value never reaches the client.
    PLAYER_PROPERTY(bool, goldPasswordSet, false)
    PLAYER_PROPERTY(int, PhysicAttack, 0)
    PLAYER_PROPERTY(int, MagicAttack, 0)
    PLAYER_PROPERTY(int, PhysicDefense, 0)
    PLAYER_PROPERTY(int, MagicDefense, 0)
    PLAYER_PROPERTY(int, Hit, 0)
    PLAYER_PROPERTY(int, Crit, 0)
    PLAYER_PROPERTY(int, Block, 0)
    PLAYER_PROPERTY(int, Tough, 0)
    PLAYER_PROPERTY(int, Dodge, 0)
    PLAYER_PROPERTY(int, Pierce, 0)
    PLAYER_PROPERTY(int, curBossMap, 0)
    PLAYER_PROPERTY(int, FightTianLaoCount, 0)
    PLAYER_PROPERTY(int, LevelGiftStage, 0)
    PLAYER_PROPERTY(int, NextRenameTime, 0)
    PLAYER_PROPERTY(int, RenameCount, 0)
    PLAYER_PROPERTY(int, LoveValue, 0)
    PLAYER_PROPERTY(int, PKMode, 0)
    PLAYER_PROPERTY(int, zorBattlePoint, 0)
    PLAYER_PROPERTY(int, mountBattlePoint, 0)
    PLAYER_PROPERTY(int, showQiTianLe, 0)
    PLAYER_PROPERTY(int, showOpenActive, 0)
    PLAYER_PROPERTY(int, UnReadCount, 0)
    PLAYER_PROPERTY(bool, MailListFlag, false)
    PLAYER_PROPERTY(int, CollectGoodsID, 0)
    PLAYER_PROPERTY(bool, IsRouting, false)

public:
    // ---- what the session's hero facts mirror ----
    int getCurMap() const { return m_CurMap; }
    void setCurMap(int map);
    int getRechargeAmmount() const { return m_RechargeAmmount; }
    void setRechargeAmmount(int amount);
    void setGuildID(long long id) override;
    void setguildName(std::string name) override;
    void setVIPLevel(signed char level) override;

    // ---- plain hero fields ----
    int getbloodpool() const { return m_bloodPool; }
    void setbloodpool(int v) { m_bloodPool = v; }
    int getPetBoolPoll() const { return m_petBloodPool; }
    void setPetBloodPool(int v) { m_petBloodPool = v; }
    int getAttackSpeed() const { return m_attackSpeed; }
    void setAttackSpeed(int ms) { m_attackSpeed = ms; }
    int getAttackMiJiSpeed() const { return 0; }
    VIPInfo* getVIPInfo() { return &m_vip; }
    void setVIPInfo(const VIPInfo& info) { m_vip = info; }
    void setQieCuoPlayerID(long long id) { m_duelPartner = id; }
    long long getQieCuoPlayerID() const { return m_duelPartner; }
    int getPK_Kill_Value() const { return m_pkKillValue; }
    void setPK_Kill_Value(int v) { m_pkKillValue = v; }
    void setPK_Kill_RemainTime(int seconds);
    int getPK_Kill_RemainTime() const { return m_pkKillRemain; }
    int getPK_Kill_EndTime() const { return m_pkKillEnd; }
    long long getTeacherId() const { return m_teacherId; }
    void setTeacherId(long long id) { m_teacherId = id; }
    const std::vector<long long>& getStudentIdList() const { return m_students; }
    void setStudentIdList(const std::vector<long long>& list) { m_students = list; }
    bool isStudent(long long id) const;
    void setCompanyLabel(long long v) { m_companyLabel = v; }
    long long getCompanyLabel() const { return m_companyLabel; }
    int getCheatsSkill() const { return m_cheatsSkill; }
    void setCheatsSkill(int v) { m_cheatsSkill = v; }
    bool canUseBindedMoney(int amount) const;

    // ---- base info ----
    void onPlayerBaseInfo(const pk::PlayerBaseInfo& record);
    int calculatePlayerFight();

    // ---- meridians ----
    void addHeroNerve(int id, int number, int acupoint, int a, int b);
    NerveData* getHeroNerveData(int id);
    bool isLearnNerve(int id, int number, int acupoint);
    int getCurNeverNumber(int id);
    int getCurNeverAcupoin(int id, int number);
    const std::map<int, NerveData*>& getAllNeverData() const { return m_nerves; }

    // ---- equipment-level effects ----
    // Take the level's front (up) or back (down) effect off the hero; levels of 8 and below
    // have none, and 10 and above use the row of the level below.
    void RemovePlayerUpAnima(int level);
    void RemovePlayerDownAnima(int level);

    // ---- skills ----
    void addHeroSkill(int id, int cd);
    void removeLowerSkill(int id);
    Skill* getHeroSkill(int id);
    Skill* getHeroSkillByGroupID(int group);
    bool isLearnedSkill(int group);
    bool isHaveSkill(int id);
    int getCurSkillMaxLvl(int group);
    Skill* getHeroSkillByCombatSequence(int n);
    Skill* getHeroHitNumber(int n);
    void getHeroCombo(std::vector<int>& out, int count);
    Skill* getHeroCheatsSkillInfo(int n);
    bool IsSkillCDing(int id);
    float lookforCD(int id);
    void SetSkillCDBegin(int id);
    void setSkillClientCDBegin(int id);
    int getCombatAttack();
    // The special-skill button: the running fight takes the skill next, otherwise the hero walks
    // up to the target and uses it once (on itself at once, when it is ready).
    void UseSkillToTarget(int id, Actor* target);
    static bool RandomSkill(int chance);
    bool isCombatAttack(int id) const;
    int calculateSkillFight(const Skill* skill) const;
    void setCombatIDBegin(int base);
    int getNewCombatID();
    int GetGuidNumber();
    const std::vector<Skill*>& getHeroSkillContainer() const { return m_skills; }

    // ---- PK rules, hatred and death ----
    bool canAttackTarget(Actor* target);
    bool canAttackTargetForNameColor(Charactor* c);
    void addHatred(long long id);
    void removeHatred(long long id);
    bool isActorInHatred(long long id) const;
    const std::vector<long long>& getHatredList() const { return m_hatred; }
    static bool IsNowBanPK();
    void setKiller(Actor* killer);
    const std::string& getKiller() const { return m_killer; }
    bool isCanOpenDeahUI();

    // ---- automatic supplies ----
    void BloodPoolAddLife();
    void useDrug();
    void usePetDrug();
    void useStrengDrug();
    void SetCDItem(float cd) { m_hpPotionCD = cd; }
    void SetStrengThCDItem(float cd) { m_strengthPotionCD = cd; }
    void SetPetCDItem(float cd) { m_petPotionCD = cd; }
    float getBloodPoolCD() const { return m_bloodPoolCD; }
    float getHpPause() const { return m_hpPause; }
    float getPetBloodPoolCD() const { return m_petBloodPoolCD; }
    float getHpPotionCD() const { return m_hpPotionCD; }
    float getStrengthPotionCD() const { return m_strengthPotionCD; }
    float getPetPotionCD() const { return m_petPotionCD; }
    void showChangeFight(float dt);
    void updateBuffObject();
    // Shown fight-point rises, for the HUD (the rise of each shown step).
    int takeShownFightRise() {
        const int v = m_shownRise;
        m_shownRise = 0;
        return v;
    }
    // Coins and gold with their bound parts, summed without overflow.
    long long allMoney() const;
    long long allGold() const;

protected:
    bool isHeroPlayer() const override { return true; }
    bool vipExpired() const override;

private:
    // Deletes the first effect of the hero's list with that identity.
    void removeEquipLevelEffect(int effectId);
    bool canAttackPlayer(CPlayer* target);
    bool suppliesAllowed() const;
    void applyCDFloor(Skill* skill, float& cd, const struct SkillInfo* row) const;
    void comboEnd(const Skill* used, const struct SkillInfo* row);
    // Starts the used skill's server or client count (`cd`) and spreads the group's wait.
    void startCD(Skill* used, const struct SkillInfo* row, float Skill::*cd);
    void stepSupplies();
    // The hero's fighting companion when it is in the registry.
    Charactor* fightingPet() const;
    // Uses the potion unless its item cool-down still runs; `cd` takes the row's cdTime.
    static void usePotion(const SupplyItem& potion, float& cd);
    // How many of the row the hero's coins buy, at most its maxAmount.
    int purchaseCount(const ItemData* row) const;
    // The last potion of a setting list the hero's level allows, 0 for none.
    int lastAllowedPotion(const std::vector<int>& ids) const;
    void sendBackToCity();
    void countDown(float dt);

    int m_bloodPool = 0;
    int m_petBloodPool = 0;
    int m_attackSpeed = 1200;
    VIPInfo m_vip;
    int m_CurMap = 0;
    int m_RechargeAmmount = 0;
    long long m_duelPartner = 0;
    int m_pkKillValue = 0;
    int m_pkKillRemain = 0;
    int m_pkKillEnd = 0;
    long long m_teacherId = 0;
    std::vector<long long> m_students;
    long long m_companyLabel = 0;
    int m_cheatsSkill = -1;
    std::map<int, NerveData*> m_nerves;
    std::vector<Skill*> m_skills;
    int m_combatBase = 1;
    int m_combatCur = 0;
    int m_guid = 0;
    std::vector<long long> m_hatred;
    std::string m_killer;
    float m_bloodPoolCD = 0.f;
    float m_hpPause = 0.f;
    float m_hpPotionCD = 0.f;
    float m_strengthPotionCD = 0.f;
    float m_petPotionCD = 0.f;
    float m_petBloodPoolCD = 0.f;
    float m_petPause = 0.f;
    float m_fightAccum = 0.f;
    int m_shownRise = 0;
    BuffObjectRequests m_buffObjects;
};

// The registry's hero as a CHero, or null.
CHero* currentHero();
// Whether the hero can heal: a filled blood pool or an HP potion of its level in the bag (true
// without a hero).
bool isHaveYaoPin();
// The answer of the revive box of a hero without potions: yes asks for the VIP store.
void gYaoPinYongJin(enMSG answer, void*, void*);
