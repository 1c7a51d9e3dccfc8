// The quest tracker line and the progress description. Texts of the text pool are
// downloadable, so those used as formats go through the checked formatter.

#include <string>

#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MonsterCfg.h"
#include "common/base/SafeFormat.h"
#include "common/base/Util.h"
#include "game/Actor/Hero.h"
#include "game/Task/TaskMgr.h"

namespace {

constexpr const char* kGreen = "<C=0,255,0>";
constexpr const char* kRed = "<C=255,0,0>";
// Longer names keep their counts on the same line.
constexpr size_t kNameOnOwnLine = 18;

// A tag at the start of the quest's name wins: "[Main] First hunt" gives "[Main]". Only a name
// without a closing bracket takes its prefix from the quest's kind.
std::string kindPrefix(const CTask& t) {
    const size_t close = t.name.find(']');
    if (close != std::string::npos) return t.name.substr(0, close + 1);
    switch (t.kind) {
        case 0:
            return CText::GetText(1673);
        case 1:
            return CText::GetText(1674);
        case 4:
            return CText::GetText(1675);
        case 5:
            return CText::GetText(1676);
        default:
            return CText::GetText(0);
    }
}

// The table name of what a collect or kill aim counts, or null when the table has no row.
const std::string* aimTargetName(const CTaskAim& a) {
    // Each type has its own table and key: type 2 finds a monster by targetId and type 3 an object
    // by sourceId. The rest are looked up as items by targetId, so a caller must pass only aims of
    // type 2, 3 or 4.
    if (a.type == 2) {
        const MonsterData* m = MonsterCfg::instance()->getMonsterCfgData(a.targetId);
        return m ? &m->name : nullptr;
    }
    if (a.type == 3) {
        const ObjectData* o = ObjectCfg::instance()->findObjectDataByID(a.sourceId);
        return o ? &o->name : nullptr;
    }
    const ItemData* i = ItemCfg::instance()->findItemDataByID(a.targetId);
    return i ? &i->name : nullptr;
}

const std::string* itemName(int id) {
    const ItemData* i = ItemCfg::instance()->findItemDataByID(id);
    return i ? &i->name : nullptr;
}

}  // namespace

// Builds the tracker line. The plain name is the fallback, a type 1 aim replaces or colours it,
// and the first aim of type 2, 3 or 4 overrides that and ends the search.
std::string CTaskMgr::getTaskName(const CTask* task) const {
    if (!task) return std::string();
    std::string result = task->name;
    const std::string prefix = kindPrefix(*task);
    for (const CTaskAim& a : task->aims) {
        if (a.type == 1) {
            if (a.targetId > 0) {
                const CHero* hero = currentHero();
                // Without a hero the level counts as 0, so the line turns red. At level 25 with a
                // target of 30 it is red as well and ends in (25/30).
                const int level = hero ? hero->getLevel() : 0;
                const std::string head = prefix + (level < a.targetId ? kRed : kGreen);
                result = head + SafeFormat(CText::GetText(1769).c_str(), a.targetId) +
                         SafeFormat("\n(%d/%d)</C>", level, a.targetId);
            } else {
                result = kGreen + result + "</C>";
            }
            // Goes on rather than stopping, so a counting aim after a type 1 aim can still supply
            // the line.
            continue;
        }
        if (a.type != 2 && a.type != 3 && a.type != 4) continue;
        const std::string* name = aimTargetName(a);
        // With no table row for the target, the line stays as built so far.
        if (!name) break;
        const std::string head = prefix + (a.haveCount < a.needCount ? kRed : kGreen);
        // size() counts bytes, not characters, so names in multi-byte text pass the limit of 18
        // sooner. A name of exactly 18 bytes still puts its counts on a second line.
        result = SafeFormat(name->size() > kNameOnOwnLine ? "%s%s(%d/%d)</C>" : "%s%s\n(%d/%d)</C>", head,
                            *name, a.haveCount, a.needCount);
        break;
    }
    return result;
}

// Writes one line per aim, in the order of the aims, and returns an empty string for a null quest.
std::string CTaskMgr::getDescByTask(const CTask* task) const {
    if (!task) return std::string();
    std::string out;
    for (size_t i = 0; i < task->aims.size(); ++i) {
        const CTaskAim& a = task->aims[i];
        // The break is added before it is known whether the aim yields text, so an aim of an
        // unlisted type or with a missing table row leaves its line empty.
        if (i > 0) out += "\n";
        switch (a.type) {
            case 1:
                // The NPC comes from the quest's deliverNpcId; the aim's own fields are not used
                // for this type.
                if (const NpcData* npc = NpcCfg::instance()->getNpcCfgData(task->deliverNpcId))
                    out += CText::GetText(65) + npc->name + CText::GetText(66);
                break;
            case 2:
                if (const MonsterData* m = MonsterCfg::instance()->getMonsterCfgData(a.targetId))
                    out += SafeFormat("%s%s  (%d/%d)", "", m->name, a.haveCount, a.needCount);
                break;
            case 3:
                if (const ObjectData* o = ObjectCfg::instance()->findObjectDataByID(a.sourceId))
                    out += SafeFormat("%s%s (%d/%d)", "", o->name, a.haveCount, a.needCount);
                break;
            case 4: {
                const MonsterData* m = MonsterCfg::instance()->getMonsterCfgData(a.sourceId);
                const std::string* item = itemName(a.targetId);
                if (m && item) {
                    const std::string format = CText::GetText(404) + "  (%d/%d)";
                    // The first three values, monster, item and needed count, are for the pooled
                    // text, and the last two fill the (%d/%d) added above. The text's placeholders
                    // must keep this order.
                    out += SafeFormat(format.c_str(), m->name, *item, a.needCount, a.haveCount, a.needCount);
                }
                break;
            }
            case 5:
            case 21:
                if (const std::string* item = itemName(a.targetId)) {
                    // Only the lead text differs between the two types; both formats take the same
                    // three values in the same order.
                    const std::string format = a.type == 5
                                                   ? CText::GetText(37) + "<C=255,0,0>%s</C>  (%d/%d)"
                                                   : CText::GetText(745) + ": <C=255,0,0>%s</C>  (%d/%d)";
                    out += SafeFormat(format.c_str(), *item, a.haveCount, a.needCount);
                }
                break;
            case 30: {
                const std::string grade =
                    a.grade >= 0 && a.grade <= 5 ? CText::GetText(47 + a.grade) : std::string();
                out += SafeFormat("%d%s%s%s(%d/%d)", a.showNumber, CText::GetText(1596), grade,
                                  CText::GetText(60), a.haveCount, a.needCount);
                break;
            }
            default:
                break;
        }
    }
    // Applied once to the finished text, so it covers the names from the tables as well as the
    // pooled texts.
    return CUtil::getStringBySex(out);
}
