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
    TTableGroup skillTables;
    skillTables.Load(skillGroup);
    const TTable* t = skillTables.GetTable("skill");
    if (!t) {
        // Nothing found: the published table becomes empty, as a cleared one.
        Tables* published = tables.get();
        std::lock_guard<std::mutex> lock(m_keepMutex);
        m_keep.push_back(std::move(tables));
        m_data.store(published, std::memory_order_release);
        return false;
    }
    ColumnReader<SkillInfo> reader(*t,
                                   {{"SkillID", &SkillInfo::SkillID},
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
                                   {{"useMap", &SkillInfo::useMap}});
    const int cAct = t->GetFiledIndex("SkillAct");
    const int cAttack = t->GetFiledIndex("AttackEffectGroup");
    const int cFly = t->GetFiledIndex("FlyEffectGroup");
    const int cHit = t->GetFiledIndex("HitEffectGroup");
    const int cFlyType = t->GetFiledIndex("FlyType");
    const int cAtkScale = t->GetFiledIndex("atkeffectscale");
    const int cHitScale = t->GetFiledIndex("hiteffectscale");
    const int cFlyScale = t->GetFiledIndex("flyeffectscale");
    const int cDelay = t->GetFiledIndex("effect_delay");
    const int cName = t->GetFiledIndex("SkillName");
    const int cInfo = t->GetFiledIndex("SkillInfo");

    const int cId = t->GetFiledIndex("SkillID");
    SkillNoteData* lastNotes = nullptr;
    for (int r = 1; r <= t->m_recordCount; ++r) {
        const int id = t->GetField(r, cId);
        // Tables list their skills by rising id: append at the end without a search. A later
        // row of an id replaces the earlier one.
        auto slot = tables->skills.empty() || tables->skills.rbegin()->first < id
                        ? tables->skills.emplace_hint(tables->skills.end(), id, SkillInfo())
                        : tables->skills.insert_or_assign(id, SkillInfo()).first;
        SkillInfo& row = slot->second;
        reader.read(r, row);
        const int act = t->GetField(r, cAct) - 1;
        row.attackAnim = lowByte(act < 0 ? 0 : act);
        const int attack = t->GetField(r, cAttack), fly = t->GetField(r, cFly), hit = t->GetField(r, cHit);
        row.attackEffectSprite = lowByte(attack / 10000);
        row.attackEffectAnim = lowByte(attack % 10000);
        row.flyEffectSprite = lowByte(fly / 10000);
        row.flyEffectAnim = lowByte(fly % 10000);
        row.hitEffectSprite = lowByte(hit / 10000);
        row.hitEffectAnim = lowByte(hit % 10000);
        row.FlyType = lowByte(t->GetField(r, cFlyType));
        row.EffectTimes = std::max(row.EffectTimes, 1);
        row.atkeffectscale = static_cast<float>(t->GetField(r, cAtkScale)) / 100.f;
        row.hiteffectscale = static_cast<float>(t->GetField(r, cHitScale)) / 100.f;
        row.flyeffectscale = static_cast<float>(t->GetField(r, cFlyScale)) / 100.f;
        row.effect_delay = static_cast<float>(t->GetField(r, cDelay)) / 100.f;

        // The rows of a group stand together: the last group's notes are the usual place.
        if (!lastNotes || lastNotes->skillGroup != row.SkillGroup) {
            lastNotes = &tables->notes[row.SkillGroup];
            lastNotes->skillGroup = row.SkillGroup;
        }
        isRepeatSkillNote(*lastNotes, t->GetFieldView(r, cName), t->GetFieldView(r, cInfo), row.SkillID);

        if (row.SkillClass == 403) tables->specials[id] = row;
    }
    std::map<int, int> groupSizes;
    for (const auto& [id, row] : tables->skills) ++groupSizes[row.SkillGroup];
    for (const auto& [group, size] : groupSizes) {
        SkillGroup& g = tables->groups.emplace_hint(tables->groups.end(), group, SkillGroup())->second;
        g.groupId = group;
        g.skills.reserve(static_cast<size_t>(size));
    }
    SkillGroup* last = nullptr;
    for (const auto& [id, row] : tables->skills) {
        if (!last || last->groupId != row.SkillGroup) last = &tables->groups[row.SkillGroup];
        last->skills.push_back(row);
        last->count = static_cast<int>(last->skills.size());
    }

    TTableGroup effectTables;
    effectTables.Load(effectGroup);
    if (const TTable* e = effectTables.GetTable("skill_effect")) {
        const int cSkill = e->GetFiledIndex("skill_id");
        ColumnReader<EffectData> effects(*e, {{"effect_typea", &EffectData::effect_typea},
                                              {"effect_target_type", &EffectData::effect_target_type},
                                              {"param1", &EffectData::param1},
                                              {"skilltips_1", &EffectData::skilltips_1},
                                              {"param2", &EffectData::param2},
                                              {"skilltips_2", &EffectData::skilltips_2},
                                              {"skilltips_3", &EffectData::skilltips_3},
                                              {"param3", &EffectData::param3},
                                              {"param4", &EffectData::param4}});
        SkillMap& skills = tables->skills;
        auto it = skills.end();
        for (int r = 1; r <= e->m_recordCount; ++r) {
            const int id = e->GetField(r, cSkill);
            // Effect rows follow the skills' order: the same skill or the next one is the usual case.
            if (it == skills.end() || it->first != id) {
                auto next = it == skills.end() ? it : std::next(it);
                it = next != skills.end() && next->first == id ? next : skills.find(id);
            }
            if (it == skills.end()) continue;
            EffectData effect;
            effects.read(r, effect);
            it->second.effects.push_back(effect);
        }
    }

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
