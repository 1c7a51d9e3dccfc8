#include "common/SkillCfg.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <span>

#include "common/BinTable.h"
#include "common/TableColumns.h"
#include "engine/ResourceThread.h"

namespace {

SkillCfg::Tables& emptyTables() {
    static SkillCfg::Tables empty;  // never written: every lookup in it fails
    return empty;
}

uint8_t lowByte(int v) {
    return static_cast<uint8_t>(v & 0xff);
}

// The integer and string columns copied as they stand, in the record's order.
const std::initializer_list<IntColumn<SkillInfo>> kSkillInts = {
    {"SkillID", &SkillInfo::SkillID},
    {"SkillClass", &SkillInfo::SkillClass},
    {"Studylevel", &SkillInfo::Studylevel},
    {"Money_Type", &SkillInfo::Money_Type},
    {"CastMoney", &SkillInfo::CastMoney},
    {"Need_Experience", &SkillInfo::Need_Experience},
    {"Need_Item", &SkillInfo::Need_Item},
    {"Item_Quantity", &SkillInfo::Item_Quantity},
    {"petskill_del", &SkillInfo::petskill_del},
    {"SkillGroup", &SkillInfo::SkillGroup},
    {"ExtendLevel", &SkillInfo::ExtendLevel},
    {"branchof", &SkillInfo::branchof},
    {"SkillIcon", &SkillInfo::SkillIcon},
    {"Ranger", &SkillInfo::Ranger},
    {"SkillRange", &SkillInfo::SkillRange},
    {"SkillCoolDown", &SkillInfo::SkillCoolDown},
    {"SkillCoolDownGroup", &SkillInfo::SkillCoolDownGroup},
    {"Skill_GlobeCoolDown", &SkillInfo::Skill_GlobeCoolDown},
    {"SkillTriggerType", &SkillInfo::SkillTriggerType},
    {"TriggerChance", &SkillInfo::TriggerChance},
    {"ProcSkill", &SkillInfo::ProcSkill},
    {"ProcChance", &SkillInfo::ProcChance},
    {"DamageType", &SkillInfo::DamageType},
    {"DamagePercent", &SkillInfo::DamagePercent},
    {"DamageFixValue", &SkillInfo::DamageFixValue},
    {"EffectTimes", &SkillInfo::EffectTimes},
    {"CreateAOE", &SkillInfo::CreateAOE},
    {"AOEDelay", &SkillInfo::AOEDelay},
    {"AOEEffectTarget", &SkillInfo::AOEEffectTarget},
    {"AOEBind", &SkillInfo::AOEBind},
    {"SkillUseTargetType", &SkillInfo::SkillUseTargetType},
    {"Skill_Hate", &SkillInfo::Skill_Hate},
    {"Use_Spec", &SkillInfo::Use_Spec},
    {"Skill_school", &SkillInfo::Skill_school},
    {"SkillAttackType", &SkillInfo::SkillAttackType},
    {"MaxEffectCount", &SkillInfo::MaxEffectCount},
    {"ShakeType", &SkillInfo::ShakeType},
    {"ShakeRate", &SkillInfo::ShakeRate},
    {"Base_point", &SkillInfo::Base_point},
    {"Attack_Start", &SkillInfo::Attack_Start},
    {"Attack_Succeed", &SkillInfo::Attack_Succeed},
    {"Hit_Sound", &SkillInfo::Hit_Sound},
    {"attackType", &SkillInfo::attackType},
    {"max_count", &SkillInfo::max_count},
    {"aggressiveTime", &SkillInfo::aggressiveTime},
    {"hit_recover", &SkillInfo::hit_recover},
    {"add_crit", &SkillInfo::add_crit},
    {"add_hitrecover", &SkillInfo::add_hitrecover},
    {"add_damageRecover", &SkillInfo::add_damageRecover},
    {"Mobile_Type", &SkillInfo::Mobile_Type},
    {"Removing", &SkillInfo::Removing},
    {"MDamagePercent", &SkillInfo::MDamagePercent},
    {"MDamageFixValue", &SkillInfo::MDamageFixValue},
    {"DefDamagePercent", &SkillInfo::DefDamagePercent},
    {"MDefDamagePercent", &SkillInfo::MDefDamagePercent},
    {"Hit_Number", &SkillInfo::Hit_Number},
    {"EffectWeaponID", &SkillInfo::EffectWeaponID},
    {"skill_nerve", &SkillInfo::skill_nerve},
    {"Semicircle", &SkillInfo::Semicircle},
    {"hit_times", &SkillInfo::hit_times},
    {"Mobile_chance", &SkillInfo::Mobile_chance},
    {"hitLocation", &SkillInfo::hitLocation},
    {"critDamage", &SkillInfo::critDamage},
    {"SkillNameEffect", &SkillInfo::SkillNameEffect},
    {"hitfly", &SkillInfo::hitfly}};
const std::initializer_list<StringColumn<SkillInfo>> kSkillStrings = {{"useMap", &SkillInfo::useMap}};

// The group's entry, made when new; groups mostly come in rising order, at the map's end.
SkillGroup& groupOf(SkillCfg::GroupMap& groups, int group) {
    SkillGroup& g = groups.empty() || groups.rbegin()->first < group
                        ? groups.try_emplace(groups.end(), group)->second
                        : groups[group];
    g.groupId = group;
    return g;
}

// The rows of table "skill_effect" sorted by skill id, each id's rows in table order, kept in
// one array of the tables that the rows' effects point into.
class EffectIndex {
public:
    explicit EffectIndex(std::vector<EffectData>& store) : m_effects(store) {}

    // Reads every row of the table.
    void read(const TTable& table) {
        const int cSkill = table.GetFiledIndex("skill_id");
        m_ids.reserve(static_cast<size_t>(table.m_recordCount));
        m_effects.reserve(static_cast<size_t>(table.m_recordCount));
        bool sorted = true;
        // Filled in place at the array's end.
        fillEachRow<EffectData>(
            table,
            {{{"effect_typea", &EffectData::effect_typea},
              {"effect_target_type", &EffectData::effect_target_type},
              {"param1", &EffectData::param1},
              {"skilltips_1", &EffectData::skilltips_1},
              {"param2", &EffectData::param2},
              {"skilltips_2", &EffectData::skilltips_2},
              {"skilltips_3", &EffectData::skilltips_3},
              {"param3", &EffectData::param3},
              {"param4", &EffectData::param4}}},
            [&](const TableRow&) -> EffectData& { return m_effects.emplace_back(); },
            [&](const EffectData&, const TableRow& at) {
                const int id = at.field(cSkill);
                sorted = sorted && (m_ids.empty() || m_ids.back() <= id);
                m_ids.push_back(id);
            });
        if (sorted) return;
        // Rows of several skills interleaved: a stable order by id keeps each skill's rows in order.
        const size_t n = m_ids.size();
        std::vector<size_t> order(n);
        for (size_t i = 0; i < n; ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return m_ids[a] < m_ids[b]; });
        std::vector<int> ids(n);
        std::vector<EffectData> effects(n);
        for (size_t i = 0; i < n; ++i) {
            ids[i] = m_ids[order[i]];
            effects[i] = m_effects[order[i]];
        }
        m_ids.swap(ids);
        m_effects.swap(effects);
    }

    // Gives the skill its effects. at is where the last search ended: skills asked for in rising
    // id order find theirs without a search.
    void attach(int id, std::span<const EffectData>& out, size_t& at) const {
        at = std::min(at, m_ids.size());
        const bool here = (at == m_ids.size() || m_ids[at] >= id) && (at == 0 || m_ids[at - 1] < id);
        if (!here) at = static_cast<size_t>(std::lower_bound(m_ids.begin(), m_ids.end(), id) - m_ids.begin());
        size_t end = at;
        while (end < m_ids.size() && m_ids[end] == id) ++end;
        out = end > at ? std::span<const EffectData>(m_effects).subspan(at, end - at)
                       : std::span<const EffectData>();
        at = end;
    }

private:
    std::vector<int> m_ids;
    std::vector<EffectData>& m_effects;
};

// The note step of a load for the group whose rows are being read: its texts are found by a
// hash first, so a group's new text is not compared byte for byte with every earlier one.
class NoteStep {
public:
    explicit NoteStep(SkillCfg::NoteMap& notes) : m_notes(notes) {}

    // True when the group's list already holds name + "^" + info (that entry takes the id).
    bool repeat(int group, std::string_view name, std::string_view info, int skillId) {
        if (!m_data || m_data->skillGroup != group) enter(group);
        const uint64_t h = hash(name, info);
        const size_t size = name.size() + 1 + info.size();
        for (const auto& [seen, note] : m_seen) {
            if (seen != h) continue;
            const std::pmr::string& t = note->text;
            if (t.size() == size && t.compare(0, name.size(), name) == 0 && t[name.size()] == '^' &&
                t.compare(name.size() + 1, info.size(), info) == 0) {
                note->skillId = skillId;
                return true;
            }
        }
        std::pmr::string& text = m_data->notes.emplace_back(skillId, std::string_view()).text;
        text.reserve(size);
        text.append(name).append(1, '^').append(info);
        m_seen.emplace_back(h, &m_data->notes.back());
        return false;
    }

private:
    void enter(int group) {
        m_data = m_notes.empty() || m_notes.rbegin()->first < group
                     ? &m_notes.try_emplace(m_notes.end(), group)->second
                     : &m_notes[group];
        m_data->skillGroup = group;
        m_seen.clear();
        // A group whose rows are split by other groups' rows comes back with texts.
        for (SkillNoteInfo& note : m_data->notes) {
            const size_t caret = note.text.find('^');
            const std::string_view t(note.text);
            m_seen.emplace_back(hash(t.substr(0, caret), t.substr(caret + 1)), &note);
        }
    }
    // Bytes [from, from + 8) of name + "^" + info, zero past its end.
    static uint64_t joined8(std::string_view name, std::string_view info, size_t from) {
        unsigned char b[8] = {};
        const size_t n = name.size();
        if (from + 8 <= n) {
            std::memcpy(b, name.data() + from, 8);
        } else if (from > n && from - n - 1 + 8 <= info.size()) {
            std::memcpy(b, info.data() + (from - n - 1), 8);
        } else {
            for (size_t k = 0; k < 8; ++k) {
                const size_t at = from + k;
                if (at < n)
                    b[k] = static_cast<unsigned char>(name[at]);
                else if (at == n)
                    b[k] = '^';
                else if (at - n - 1 < info.size())
                    b[k] = static_cast<unsigned char>(info[at - n - 1]);
            }
        }
        uint64_t v;
        std::memcpy(&v, b, 8);
        return v;
    }
    // A hash of the joined text from its length and its first and last eight bytes: cheap, and
    // a clash only costs a comparison.
    static uint64_t hash(std::string_view name, std::string_view info) {
        const size_t size = name.size() + 1 + info.size();
        const uint64_t head = joined8(name, info, 0);
        const uint64_t tail = joined8(name, info, size > 8 ? size - 8 : 0);
        return (size * 0x9E3779B97F4A7C15ull) ^ (head * 0xC2B2AE3D27D4EB4Full) ^
               ((tail << 29 | tail >> 35) * 0x165667B19E3779F9ull);
    }

    SkillCfg::NoteMap& m_notes;
    SkillNoteData* m_data = nullptr;
    std::vector<std::pair<uint64_t, SkillNoteInfo*>> m_seen;
};

}  // namespace

std::string SkillInfo::getSkillIcon() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "Icon/SkillIcon/s%d.png", SkillIcon);
    return buf;
}

SkillCfg* SkillCfg::instance() {
    static SkillCfg* table = [] {
        auto* t = new SkillCfg();
        t->postLoad();
        return t;
    }();
    return table;
}

SkillCfg::SkillCfg() : m_data(&emptyTables()) {}

SkillCfg::~SkillCfg() = default;

void SkillCfg::postLoad() {
    m_queuedOver.store(m_data.load(std::memory_order_acquire), std::memory_order_release);
    eng::ResourceThread::getInstance()->addCallbackCommand(
        "skill", this, static_cast<eng::ResourceThread::SEL_TextCallback>(&SkillCfg::Load));
}

void SkillCfg::Load(const char*) {
    load("skill", "skill_effect", m_queuedOver.load(std::memory_order_acquire));
}

bool SkillCfg::isRepeatSkillNote(NoteMap& notes, int group, const std::string& text, int skillId) {
    SkillNoteData& data = notes[group];
    data.skillGroup = group;
    for (SkillNoteInfo& note : data.notes) {
        if (std::string_view(note.text) == text) {
            note.skillId = skillId;
            return true;
        }
    }
    data.notes.emplace_back(skillId, text);
    return false;
}

bool SkillCfg::init(const char* skillGroup, const char* effectGroup) {
    return load(skillGroup, effectGroup, nullptr);
}

bool SkillCfg::load(const char* skillGroup, const char* effectGroup, Tables* over) {
    if (!skillGroup || !effectGroup) return false;
    auto tables = std::make_unique<Tables>();
    const bool found =
        withTable(skillGroup, "skill", [&](const TTable& t) { readSkills(t, effectGroup, *tables); });
    // Without the table the published one is empty, as a cleared one.
    publish(std::move(tables), over);
    return found;
}

void SkillCfg::readSkills(const TTable& t, const char* effectGroup, Tables& tables) {
    // The effects are read first and indexed by skill id, so that each row takes its own while
    // it is being built instead of in a second pass over 5,000 cold map nodes.
    EffectIndex effects(tables.effects);
    withTable(effectGroup, "skill_effect", [&](const TTable& e) { effects.read(e); });

    const int cId = t.GetFiledIndex("SkillID");
    const int cAct = t.GetFiledIndex("SkillAct");
    const int cAttack = t.GetFiledIndex("AttackEffectGroup");
    const int cFly = t.GetFiledIndex("FlyEffectGroup");
    const int cHit = t.GetFiledIndex("HitEffectGroup");
    const int cFlyType = t.GetFiledIndex("FlyType");
    const int cAtkScale = t.GetFiledIndex("atkeffectscale");
    const int cHitScale = t.GetFiledIndex("hiteffectscale");
    const int cFlyScale = t.GetFiledIndex("flyeffectscale");
    const int cDelay = t.GetFiledIndex("effect_delay");
    const int cName = t.GetFiledIndex("SkillName");
    const int cInfo = t.GetFiledIndex("SkillInfo");

    SkillMap& skills = tables.skills;
    const int rows = t.m_recordCount;
    skills.reserve(static_cast<size_t>(rows));
    NoteStep notes(tables.notes);
    SkillGroup* lastGroup = nullptr;
    size_t effectAt = 0;
    // Each group's rows side by side in id order (the usual case): its copies are then taken
    // in id order. While the ids rise strictly the rows are counted into their groups as they
    // are read; otherwise that comes from the finished map.
    bool runs = true;
    // While the rows come so, each group's copy is taken as its row is filled, when the row is
    // still in the cache (a second pass reads every row back from memory).
    std::vector<SkillInfo>& copies = tables.groupRows;
    copies.reserve(static_cast<size_t>(rows));
    size_t groupStart = 0;
    const auto count = [&](const SkillInfo& row) {
        if (!lastGroup || lastGroup->groupId != row.SkillGroup) {
            lastGroup = &groupOf(tables.groups, row.SkillGroup);
            runs = runs && lastGroup->count == 0;
            groupStart = copies.size();
        }
        ++lastGroup->count;
    };
    fillEachRow<SkillInfo>(
        t, {kSkillInts, kSkillStrings},
        // Filled in place; a later row of an id replaces the earlier one when the map is finished.
        [&](const TableRow& at) -> SkillInfo& { return skills.append(at.field(cId)); },
        [&](SkillInfo& row, const TableRow& at) {
            const int id = row.SkillID;
            const int act = at.field(cAct) - 1;
            row.attackAnim = lowByte(act < 0 ? 0 : act);
            const int attack = at.field(cAttack), fly = at.field(cFly), hit = at.field(cHit);
            row.attackEffectSprite = lowByte(attack / 10000);
            row.attackEffectAnim = lowByte(attack % 10000);
            row.flyEffectSprite = lowByte(fly / 10000);
            row.flyEffectAnim = lowByte(fly % 10000);
            row.hitEffectSprite = lowByte(hit / 10000);
            row.hitEffectAnim = lowByte(hit % 10000);
            row.FlyType = lowByte(at.field(cFlyType));
            row.EffectTimes = std::max(row.EffectTimes, 1);
            row.atkeffectscale = static_cast<float>(at.field(cAtkScale)) / 100.f;
            row.hiteffectscale = static_cast<float>(at.field(cHitScale)) / 100.f;
            row.flyeffectscale = static_cast<float>(at.field(cFlyScale)) / 100.f;
            row.effect_delay = static_cast<float>(at.field(cDelay)) / 100.f;

            notes.repeat(row.SkillGroup, at.text(cName), at.text(cInfo), id);

            // The copy is taken before the effects are attached: it carries none.
            if (row.SkillClass == 403) tables.specials.append(id) = row;
            if (!skills.rising()) return;
            count(row);
            if (runs) {
                copies.emplace_back(row);
                lastGroup->skills =
                    std::span<const SkillInfo>(copies.data() + groupStart, copies.size() - groupStart);
            }
            effects.attach(id, row.effects, effectAt);
        });
    tables.specials.finish();
    const bool copied = skills.rising() && runs;
    if (!skills.rising()) {
        // Ids out of order or repeated: the groups and the effects come from the finished map,
        // in id order.
        skills.finish();
        tables.groups.clear();
        lastGroup = nullptr;
        runs = true;
        effectAt = 0;
        for (auto& [id, row] : skills) {
            row.effects = {};
            count(row);
            effects.attach(id, row.effects, effectAt);
        }
    }
    if (!copied) buildGroupLists(tables, runs);
}

void SkillCfg::buildGroupLists(Tables& tables, bool runs) {
    // The copies of all groups in one array, each group's side by side in id order; reserved
    // whole, so that the lists taken of it stay where they are.
    const size_t n = tables.skills.size();
    std::vector<uint32_t> order;
    if (!runs) {
        // A group's rows split by other groups' rows: the rows by group, each group's by id.
        order.resize(n);
        for (size_t i = 0; i < n; ++i) order[i] = static_cast<uint32_t>(i);
        const auto rows = tables.skills.begin();
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            return rows[a].second.SkillGroup < rows[b].second.SkillGroup;
        });
    }
    std::vector<SkillInfo>& copies = tables.groupRows;
    copies.clear();
    copies.reserve(n);
    SkillGroup* group = nullptr;
    size_t start = 0;
    for (size_t k = 0; k < n; ++k) {
        const SkillInfo& row = tables.skills.begin()[runs ? k : order[k]].second;
        if (!group || group->groupId != row.SkillGroup) {
            group = &tables.groups.find(row.SkillGroup)->second;
            start = copies.size();
        }
        copies.emplace_back(row).effects = {};
        group->skills = std::span<const SkillInfo>(copies.data() + start, copies.size() - start);
    }
}

void SkillCfg::publish(std::unique_ptr<Tables> tables, Tables* over) {
    Tables* published = tables.get();
    {
        std::lock_guard<std::mutex> lock(m_keepMutex);
        m_keep.push_back(std::move(tables));
    }
    if (!over)
        m_data.store(published, std::memory_order_release);
    else
        m_data.compare_exchange_strong(over, published, std::memory_order_acq_rel);
}

const SkillInfo* SkillCfg::getSkillCfgData(int skillId) const {
    const SkillMap& skills = data().skills;
    auto it = skills.find(skillId);
    return it == skills.end() ? nullptr : &it->second;
}

const SkillInfo* SkillCfg::getSkillCfgNextData(int skillId) const {
    const SkillInfo* current = getSkillCfgData(skillId);
    if (!current || skillId == INT32_MAX) return nullptr;
    const SkillInfo* next = getSkillCfgData(skillId + 1);
    return next && next->SkillGroup == current->SkillGroup ? next : nullptr;
}

const SkillGroup* SkillCfg::getSkillGroup(int group) const {
    const GroupMap& groups = data().groups;
    auto it = groups.find(group);
    return it == groups.end() ? nullptr : &it->second;
}

const SkillInfo* SkillCfg::getFirstSkillByGroup(int group) const {
    const SkillGroup* g = getSkillGroup(group);
    return g && !g->skills.empty() ? &g->skills.front() : nullptr;
}

const SkillInfo* SkillCfg::getSkillCfgDataByGroupAndLevel(int group, int level) const {
    const SkillGroup* g = getSkillGroup(group);
    if (!g || g->count < level) return nullptr;
    for (const SkillInfo& s : g->skills) {
        if (s.ExtendLevel == level) return &s;
    }
    return nullptr;
}

const SkillInfo* SkillCfg::getCheats(int nerve, int level) const {
    const SkillGroup* g = getSkillGroup(201);
    if (!g) return nullptr;
    for (const SkillInfo& s : g->skills) {
        if (s.skill_nerve == nerve && s.ExtendLevel == level) return &s;
    }
    return nullptr;
}

const EffectData* SkillCfg::getSkillEffectDtatByType(int skillId, int type) const {
    const SkillInfo* s = getSkillCfgData(skillId);
    if (!s) return nullptr;
    for (const EffectData& e : s->effects) {
        if (e.effect_typea == type) return &e;
    }
    return nullptr;
}

void SkillCfg::updateSkillMaxEffectCount(int skillId, int count) {
    Tables* tables = m_data.load(std::memory_order_acquire);
    auto it = tables->skills.find(skillId);
    if (it != tables->skills.end()) it->second.MaxEffectCount = count;
}

const SkillNoteInfo* SkillCfg::noteFor(const SkillInfo* skill) const {
    if (!skill) return nullptr;
    const NoteMap& notes = data().notes;
    auto it = notes.find(skill->SkillGroup);
    if (it == notes.end()) return nullptr;
    for (const SkillNoteInfo& note : it->second.notes) {
        if (note.skillId >= skill->SkillID) return &note;
    }
    return nullptr;
}

std::string SkillCfg::getName(const SkillInfo* skill) const {
    const SkillNoteInfo* note = noteFor(skill);
    if (!note) return std::string();
    size_t caret = note->text.find('^');
    return caret == std::string::npos ? std::string()
                                      : std::string(std::string_view(note->text).substr(0, caret));
}

std::string SkillCfg::getSkillNode(const SkillInfo* skill) const {
    const SkillNoteInfo* note = noteFor(skill);
    if (!note) return std::string();
    size_t caret = note->text.find('^');
    return caret == std::string::npos ? std::string()
                                      : std::string(std::string_view(note->text).substr(caret + 1));
}
