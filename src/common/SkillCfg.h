#pragma once
// Every level of every skill (group "skill", table "skill"), their effects (group and table
// "skill_effect"), the skills by skill group, the special skills, and the names and level notes.
// Loaded on the engine's resource thread and published whole: until the load has finished
// every lookup finds nothing.

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/RowMap.h"
#include "common/TableArena.h"
#include "engine/Ref.h"

class TTable;

struct EffectData {
    int effect_typea = 0;
    int effect_target_type = 0;
    int param1 = 0;
    int skilltips_1 = 0;
    int param2 = 0;
    int skilltips_2 = 0;
    int skilltips_3 = 0;
    int param3 = 0;
    int param4 = 0;
};

struct SkillInfo {
    int SkillID = 0;
    int SkillClass = 0;
    int Studylevel = 0;
    int Money_Type = 0;
    int CastMoney = 0;
    int Need_Experience = 0;
    int Need_Item = 0;
    int Item_Quantity = 0;
    int petskill_del = 0;
    int SkillGroup = 0;
    int ExtendLevel = 0;
    int branchof = 0;
    int SkillIcon = 0;
    uint8_t attackAnim = 0;          // "SkillAct" - 1, at least 0
    uint8_t attackEffectSprite = 0;  // "AttackEffectGroup" / 10000
    uint8_t attackEffectAnim = 0;    // "AttackEffectGroup" % 10000
    uint8_t flyEffectSprite = 0;
    uint8_t flyEffectAnim = 0;
    uint8_t hitEffectSprite = 0;
    uint8_t hitEffectAnim = 0;
    uint8_t FlyType = 0;
    int Ranger = 0;
    int SkillRange = 0;
    int SkillCoolDown = 0;
    int SkillCoolDownGroup = 0;
    int Skill_GlobeCoolDown = 0;
    int SkillTriggerType = 0;
    int TriggerChance = 0;
    int ProcSkill = 0;
    int ProcChance = 0;
    int DamageType = 0;
    int DamagePercent = 0;
    int DamageFixValue = 0;
    int EffectTimes = 0;  // at least 1
    int CreateAOE = 0;
    int AOEDelay = 0;
    int AOEEffectTarget = 0;
    int AOEBind = 0;
    int SkillUseTargetType = 0;
    int Skill_Hate = 0;
    int Use_Spec = 0;
    int Skill_school = 0;
    int SkillAttackType = 0;
    int MaxEffectCount = 0;
    int ShakeType = 0;
    int ShakeRate = 0;
    int Base_point = 0;
    int Attack_Start = 0;
    int Attack_Succeed = 0;
    int Hit_Sound = 0;
    int attackType = 0;
    std::string useMap;
    int max_count = 0;
    int aggressiveTime = 0;
    int hit_recover = 0;
    int add_crit = 0;
    int add_hitrecover = 0;
    int add_damageRecover = 0;
    int Mobile_Type = 0;
    int Removing = 0;
    int MDamagePercent = 0;
    int MDamageFixValue = 0;
    int DefDamagePercent = 0;
    int MDefDamagePercent = 0;
    int Hit_Number = 0;
    int EffectWeaponID = 0;
    int skill_nerve = 0;
    int Semicircle = 0;
    int hit_times = 0;
    int Mobile_chance = 0;
    // The row's effects in table order: a view into the table's one effect array, which lives
    // as long as the table (empty in the copies of the group and special-skill maps).
    std::span<const EffectData> effects;
    float atkeffectscale = 0.f;  // cell / 100
    float hiteffectscale = 0.f;
    float flyeffectscale = 0.f;
    int hitLocation = 0;
    int critDamage = 0;
    int SkillNameEffect = 0;
    float effect_delay = 0.f;  // cell / 100
    int hitfly = 0;

    // "Icon/SkillIcon/s<SkillIcon>.png"
    std::string getSkillIcon() const;
};

struct SkillGroup {
    int groupId = 0;
    int count = 0;
    // The copies, ascending by skill id: a view into the table's one array of group copies,
    // which lives as long as the table.
    std::span<const SkillInfo> skills;
};

struct SkillNoteInfo {
    // In a loaded table the text comes from the table's arena, as the list's nodes do.
    using allocator_type = std::pmr::polymorphic_allocator<char>;
    SkillNoteInfo() = default;
    SkillNoteInfo(int id, std::string_view t, const allocator_type& a = {}) : skillId(id), text(t, a) {}
    SkillNoteInfo(const SkillNoteInfo& o, const allocator_type& a) : skillId(o.skillId), text(o.text, a) {}
    SkillNoteInfo(SkillNoteInfo&& o, const allocator_type& a)
        : skillId(o.skillId), text(std::move(o.text), a) {}
    SkillNoteInfo(const SkillNoteInfo&) = default;
    SkillNoteInfo(SkillNoteInfo&&) = default;
    SkillNoteInfo& operator=(const SkillNoteInfo&) = default;
    SkillNoteInfo& operator=(SkillNoteInfo&&) = default;

    int skillId = 0;        // highest "SkillID" of the rows carrying the text
    std::pmr::string text;  // "SkillName" + "^" + "SkillInfo"
};

struct SkillNoteData {
    // In a loaded table the list's nodes come from the table's arena.
    using allocator_type = std::pmr::polymorphic_allocator<SkillNoteInfo>;
    SkillNoteData() = default;
    explicit SkillNoteData(const allocator_type& a) : notes(a) {}
    SkillNoteData(const SkillNoteData& o, const allocator_type& a)
        : skillGroup(o.skillGroup), notes(o.notes, a) {}
    SkillNoteData(SkillNoteData&& o, const allocator_type& a)
        : skillGroup(o.skillGroup), notes(std::move(o.notes), a) {}
    SkillNoteData(const SkillNoteData&) = default;
    SkillNoteData(SkillNoteData&&) = default;
    SkillNoteData& operator=(const SkillNoteData&) = default;
    SkillNoteData& operator=(SkillNoteData&&) = default;

    int skillGroup = -1;
    std::pmr::list<SkillNoteInfo> notes;
};

class SkillCfg : public eng::Ref {
public:
    // The rows by skill id, in one sorted array; the group and note maps keep their nodes in the
    // loaded table's arena.
    using SkillMap = RowMap<SkillInfo>;
    using GroupMap = std::pmr::map<int, SkillGroup>;
    using NoteMap = std::pmr::map<int, SkillNoteData>;

    // Built on the first call, which posts the background load.
    static SkillCfg* instance();

    SkillCfg();
    ~SkillCfg() override;

    // Posts the load job ("skill") to the resource thread's callback worker.
    void postLoad();

    const SkillInfo* getSkillCfgData(int skillId) const;
    const SkillInfo* getSkillCfgNextData(int skillId) const;
    const SkillInfo* getFirstSkillByGroup(int group) const;
    const SkillGroup* getSkillGroup(int group) const;
    const SkillInfo* getSkillCfgDataByGroupAndLevel(int group, int level) const;
    const SkillInfo* getCheats(int nerve, int level) const;
    const EffectData* getSkillEffectDtatByType(int skillId, int type) const;
    // Main thread; changes only the row of the skill map.
    void updateSkillMaxEffectCount(int skillId, int count);

    const SkillMap& getSkillCfgTable() const { return data().skills; }
    const SkillMap& getSpecialSkillCfgTable() const { return data().specials; }
    const GroupMap& getSkillGroupTable() const { return data().groups; }

    std::string getName(const SkillInfo* skill) const;
    std::string getName(SkillInfo* skill) const { return getName(static_cast<const SkillInfo*>(skill)); }
    std::string getSkillNode(const SkillInfo* skill) const;
    std::string getSkillNode(SkillInfo* skill) const {
        return getSkillNode(static_cast<const SkillInfo*>(skill));
    }

    bool init(const char* skillGroup, const char* effectGroup);
    void Load(const char* unused);

    struct Tables {
        TableArena arena;                  // first: it outlives the maps
        std::vector<EffectData> effects;   // every row's effects, by skill id
        std::vector<SkillInfo> groupRows;  // the groups' copies, group by group
        SkillMap skills;
        SkillMap specials;
        GroupMap groups{&arena};
        NoteMap notes{&arena};
    };

    // The note step of a load: true when the group's list already holds the text (its entry
    // then takes this skill id), else the entry is appended.
    static bool isRepeatSkillNote(NoteMap& notes, int group, const std::string& text, int skillId);

private:
    const Tables& data() const { return *m_data.load(std::memory_order_acquire); }
    const SkillNoteInfo* noteFor(const SkillInfo* skill) const;
    void readSkills(const TTable& table, const char* effectGroup, Tables& tables);
    // The groups' lists of copies, once every group has its count; `runs` when each group's rows
    // follow each other in id order.
    static void buildGroupLists(Tables& tables, bool runs);
    // Hands the finished tables to the lookups (kept alive with the object). With `over`, only
    // when the lookups still show `over`: a load never covers tables published while it read.
    void publish(std::unique_ptr<Tables> tables, Tables* over = nullptr);
    bool load(const char* skillGroup, const char* effectGroup, Tables* over);

    std::atomic<Tables*> m_data;
    // What the lookups showed when the first-use load was queued: tables an `init` published
    // before that load ran are newer, and it leaves them.
    std::atomic<Tables*> m_queuedOver{nullptr};
    std::mutex m_keepMutex;
    std::vector<std::unique_ptr<Tables>> m_keep;
};
