#include "common/SkillCfg.h"

#include <algorithm>
#include <cstdio>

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

// Appends a copy of the row to its group's list; rows come in rising id order, grouped.
void appendToGroup(SkillCfg::Tables& tables, SkillGroup*& last, const SkillInfo& row) {
    if (!last || last->groupId != row.SkillGroup) {
        last = &tables.groups[row.SkillGroup];
        last->groupId = row.SkillGroup;
    }
    last->skills.push_back(row);
    last->count = static_cast<int>(last->skills.size());
}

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
    eng::ResourceThread::getInstance()->addCallbackCommand(
        "skill", this, static_cast<eng::ResourceThread::SEL_TextCallback>(&SkillCfg::Load));
}

void SkillCfg::Load(const char*) {
    init("skill", "skill_effect");
}

bool SkillCfg::isRepeatSkillNote(SkillNoteData& data, std::string_view name, std::string_view info,
                                 int skillId) {
    const size_t size = name.size() + 1 + info.size();
    for (SkillNoteInfo& note : data.notes) {
        const std::string& t = note.text;
        if (t.size() == size && t.compare(0, name.size(), name) == 0 && t[name.size()] == '^' &&
            t.compare(name.size() + 1, info.size(), info) == 0) {
            note.skillId = skillId;
            return true;
        }
    }
    std::string text;
    text.reserve(size);
    text.append(name).append(1, '^').append(info);
    data.notes.push_back({skillId, std::move(text)});
    return false;
}

bool SkillCfg::isRepeatSkillNote(NoteMap& notes, int group, const std::string& text, int skillId) {
    SkillNoteData& data = notes[group];
    data.skillGroup = group;
    for (SkillNoteInfo& note : data.notes) {
        if (note.text == text) {
            note.skillId = skillId;
            return true;
        }
    }
    data.notes.push_back({skillId, text});
    return false;
}

bool SkillCfg::init(const char* skillGroup, const char* effectGroup) {
    if (!skillGroup || !effectGroup) return false;
    auto tables = std::make_unique<Tables>();
    // The rows by rising id, beside the map: the group lists and the effects are built from
    // this contiguous list instead of walking the map's nodes. While the table's ids rise
    // strictly (the usual case) it is filled and the groups are built as the rows are read.
    std::vector<std::pair<int, SkillInfo*>> byId;
    const bool found = withTable(skillGroup, "skill", [&](const TTable& t) {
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
        SkillNoteData* lastNotes = nullptr;
        byId.reserve(static_cast<size_t>(t.m_recordCount));
        bool rising = true;
        SkillGroup* lastGroup = nullptr;
        forEachRow<SkillInfo>(
            t,
            {{{"SkillID", &SkillInfo::SkillID},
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
              {"hitfly", &SkillInfo::hitfly}},
             {{"useMap", &SkillInfo::useMap}}},
            [&](SkillInfo& read, const TableRow& at) {
                const int id = read.SkillID;
                // A later row of an id replaces the earlier one.
                const bool atEnd = tables->skills.empty() || tables->skills.rbegin()->first < id;
                auto slot = atEnd ? tables->skills.emplace_hint(tables->skills.end(), id, std::move(read))
                                  : tables->skills.insert_or_assign(id, std::move(read)).first;
                rising = rising && atEnd;
                SkillInfo& row = slot->second;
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

                // The rows of a group stand together: the last group's notes are the usual place.
                if (!lastNotes || lastNotes->skillGroup != row.SkillGroup) {
                    lastNotes = &tables->notes[row.SkillGroup];
                    lastNotes->skillGroup = row.SkillGroup;
                }
                isRepeatSkillNote(*lastNotes, at.text(cName), at.text(cInfo), row.SkillID);

                if (row.SkillClass == 403) tables->specials[id] = row;
                if (rising) {
                    byId.emplace_back(id, &row);
                    appendToGroup(*tables, lastGroup, row);
                }
            });
        if (!rising) {
            // Ids out of order or repeated: the groups come from the finished map, in id order.
            tables->groups.clear();
            byId.clear();
            lastGroup = nullptr;
            for (auto& [id, row] : tables->skills) {
                byId.emplace_back(id, &row);
                appendToGroup(*tables, lastGroup, row);
            }
        }
    });
    if (!found) {
        // Nothing found: the published table becomes empty, as a cleared one.
        Tables* published = tables.get();
        std::lock_guard<std::mutex> lock(m_keepMutex);
        m_keep.push_back(std::move(tables));
        m_data.store(published, std::memory_order_release);
        return false;
    }

    withTable(effectGroup, "skill_effect", [&](const TTable& e) {
        const int cSkill = e.GetFiledIndex("skill_id");
        size_t k = 0;
        forEachRow<EffectData>(e,
                               {{{"effect_typea", &EffectData::effect_typea},
                                 {"effect_target_type", &EffectData::effect_target_type},
                                 {"param1", &EffectData::param1},
                                 {"skilltips_1", &EffectData::skilltips_1},
                                 {"param2", &EffectData::param2},
                                 {"skilltips_2", &EffectData::skilltips_2},
                                 {"skilltips_3", &EffectData::skilltips_3},
                                 {"param3", &EffectData::param3},
                                 {"param4", &EffectData::param4}}},
                               [&](const EffectData& effect, const TableRow& at) {
                                   const int id = at.field(cSkill);
                                   // Effect rows follow the skills' order: the same skill or the next one is
                                   // the usual case.
                                   if (k >= byId.size() || byId[k].first != id) {
                                       if (k + 1 < byId.size() && byId[k + 1].first == id) {
                                           ++k;
                                       } else {
                                           auto found = std::lower_bound(
                                               byId.begin(), byId.end(), id,
                                               [](const auto& entry, int v) { return entry.first < v; });
                                           if (found == byId.end() || found->first != id) return;
                                           k = static_cast<size_t>(found - byId.begin());
                                       }
                                   }
                                   byId[k].second->effects.push_back(effect);
                               });
    });

    Tables* published = tables.get();
    {
        std::lock_guard<std::mutex> lock(m_keepMutex);
        m_keep.push_back(std::move(tables));
    }
    m_data.store(published, std::memory_order_release);
    return true;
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
    return caret == std::string::npos ? std::string() : note->text.substr(0, caret);
}

std::string SkillCfg::getSkillNode(const SkillInfo* skill) const {
    const SkillNoteInfo* note = noteFor(skill);
    if (!note) return std::string();
    size_t caret = note->text.find('^');
    return caret == std::string::npos ? std::string() : note->text.substr(caret + 1);
}
