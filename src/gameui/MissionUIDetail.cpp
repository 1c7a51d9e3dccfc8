// The quest log's detail pane: the description of the chosen quest and its conditions.
#include <list>
#include <string>
#include <vector>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/BinTable.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MonsterCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Task/TaskMgr.h"
#include "gameui/MissionUI.h"

namespace {

// Both ends are inclusive. conditionText adds the daily counter to quests in this range by id
// alone, whereas the reward strip also asks for a kind of 4.
constexpr int kTeaFirst = 1001;
constexpr int kTeaLast = 1050;

const MonsterData* monsterRow(int id) {
    return MonsterCfg::instance()->getMonsterCfgData(id);
}
const ItemData* itemRow(int id) {
    return ItemCfg::instance()->findItemDataByID(id);
}

// One aim's line; false when its lookup fails or its type has no line.
bool aimLine(const CTask& task, const CTaskAim& aim, std::string& out) {
    switch (aim.type) {
        case 1: {
            // This type takes its NPC from the quest itself, not from the aim.
            const NpcData* npc = NpcCfg::instance()->getNpcCfgData(task.deliverNpcId);
            if (!npc) return false;
            out = CText::GetText(65) + npc->name + CText::GetText(66);
            return true;
        }
        case 2: {
            const MonsterData* m = monsterRow(aim.targetId);
            if (!m) return false;
            out = m->name + SafeFormat("  (%d/%d)", aim.haveCount, aim.needCount);
            return true;
        }
        case 3: {
            // The id's field depends on the aim type: objects are found by sourceId, while the
            // monsters of type 2 and the items of types 5 and 21 are found by targetId.
            const ObjectData* o = ObjectCfg::instance()->findObjectDataByID(aim.sourceId);
            if (!o) return false;
            out = o->name + SafeFormat(" (%d/%d)", aim.haveCount, aim.needCount);
            return true;
        }
        case 4: {
            const MonsterData* m = monsterRow(aim.sourceId);
            const ItemData* item = itemRow(aim.targetId);
            if (!m || !item) return false;
            // The pool text is a format from the downloaded pool: checked against its arguments.
            const std::string format = CText::GetText(404) + "  (%d/%d)";
            // The arguments follow the joined format: the pool text takes the monster, the item
            // and the needed count, then the suffix takes have and need. With 2 of 5 collected the
            // numbers passed are 5, 2, 5.
            out =
                SafeFormat(format.c_str(), m->name, item->name, aim.needCount, aim.haveCount, aim.needCount);
            return true;
        }
        case 5:
        case 21: {
            const ItemData* item = itemRow(aim.targetId);
            if (!item) return false;
            const std::string format = aim.type == 5 ? CText::GetText(37) + "<C=255,0,0>%s</C>  (%d/%d)"
                                                     : CText::GetText(745) + ": <C=255,0,0>%s</C>  (%d/%d)";
            out = SafeFormat(format.c_str(), item->name, aim.haveCount, aim.needCount);
            return true;
        }
        case 7:
            out = CText::GetText(1821);
            return true;
        case 8:
        case 9:
            out = CText::GetText(2208);
            return true;
        case 33: {
            // Drops everything up to the first "]", so "[Daily]Hunt" becomes "Hunt". A name
            // without a bracket is kept whole.
            const size_t cut = task.name.find(']');
            out = cut == std::string::npos ? task.name : task.name.substr(cut + 1);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

std::string CMissionUI::cutText(const std::string& text, size_t max) {
    if (text.size() <= max) return text;
    size_t n = max;
    // Back off continuation bytes so that no character is split.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

std::string CMissionUI::descriptionLine(const CTask& task) {
    const std::string desc = task.getAcceptTaskDesc();
    // Empty pieces do not count: an "_" at either end leaves the description whole.
    std::vector<std::string> parts;
    splitString(desc, parts, "_");
    // For "Hello_Bye" and an NPC named Guard the line is "Guard: Hello"; the later parts are not
    // shown. Without an NPC row the text below keeps its "_".
    if (parts.size() > 1) {
        if (const NpcData* npc = NpcCfg::instance()->getNpcCfgData(task.acceptNpcId))
            return cutText(npc->name + ": " + parts.front(), kMaxText);
    }
    return cutText(desc, kMaxText);
}

std::string CMissionUI::conditionText(const CTask& task) {
    std::string text;
    for (size_t i = 0; i < task.aims.size(); ++i) {
        // The break depends on the aim's position, not on whether a line was made, so an aim
        // without a line leaves a blank row and the others keep their places.
        if (i > 0) text += "\n";
        std::string line;
        if (aimLine(task, task.aims[i], line)) text += line;
    }
    if (task.id >= kTeaFirst && task.id <= kTeaLast) {
        // Without a daily record the counter reads 0 of 10.
        const TaskDailyRecord* tea = CTaskMgr::instance()->getCurrentTeaTask();
        const int done = static_cast<signed char>(tea ? tea->doneCount : 0);
        text += SafeFormat("\n\n%s(%d/10)", CText::GetText(746), done);
    }
    // The limit applies to the finished text, so an overlong one loses its end first, including
    // the daily counter.
    return cutText(text, kMaxText);
}

void CMissionUI::panelInit() {
    UI* r = root();
    if (!r) return;
    UI* descLabel = r->findUI("taskDescLabel");
    auto* desc = dynamic_cast<UIScrollView*>(r->findUI("taskDesc"));
    UI* completeLabel = r->findUI("completeLabel");
    UI* complete = r->findUI("completeDesc");
    UI* bonusLabel = r->findUI("taskBonusLabel");
    // All five widgets are needed: if one is missing, or taskDesc is not a scroll view, nothing is
    // cleared.
    if (!descLabel || !desc || !completeLabel || !complete || !bonusLabel) return;
    descLabel->setText("", 20, 33);
    // The description is a UIText child that fillPanel adds to the scroll view, so it is removed
    // as a child and not blanked with setText.
    desc->removeAllChildrenWithCleanup(true);
    completeLabel->setText("", 20, 33);
    complete->setText("", 20, 33);
    bonusLabel->setText("", 24, 33);
}

void CMissionUI::updateAcceptPanel(int taskId) {
    fillPanel(0, taskId);
}

void CMissionUI::updateCanAcceptPanel(int taskId) {
    fillPanel(1, taskId);
}

// Clears the pane before anything else, so each early return below leaves no text of the previous
// quest, provided panelInit found its widgets. Page 0 is the accepted page, page 1 the offers.
void CMissionUI::fillPanel(int page, int taskId) {
    panelInit();
    UI* r = root();
    if (!r) return;
    CTaskMgr* mgr = CTaskMgr::instance();
    // The accepted count serves page 0 only; page 1 replaces it with a freshly built list of
    // offers.
    bool empty = mgr->GetAcceptTaskCount() < 1;
    if (page == 1) {
        std::list<int> offers;
        mgr->InitialCanAcceptTask(&offers);
        empty = offers.empty();
    }
    CTask* task = mgr->findTask(taskId);
    // An unknown id, such as that of a quest no longer held by the manager, ends with the cleared
    // pane and a strip whose cells are all hidden.
    if (!task) {
        UIReSetBonus(nullptr);
        return;
    }
    UI* descLabel = r->findUI("taskDescLabel");
    auto* desc = dynamic_cast<UIScrollView*>(r->findUI("taskDesc"));
    UI* completeLabel = r->findUI("completeLabel");
    UI* bonusLabel = r->findUI("taskBonusLabel");
    if (!descLabel || !desc || !completeLabel || !bonusLabel) return;
    // The page as a whole decides: an empty page describes nothing.
    if (empty) {
        descLabel->setText("");
        desc->setText("");
        completeLabel->setText("");
        bonusLabel->setText("");
        // The rewards are still filled in here; only the texts stay blank.
        UIReSetBonus(task);
        return;
    }
    descLabel->setText(CText::GetText(31));

    desc->SetScrollType(ScrollViewType_Vertical);
    desc->resetStartPos();
    desc->removeAllChildrenWithCleanup(true);
    UIText* text = UIText::initUITextWithString(descriptionLine(*task), 16,
                                                eng::Size(static_cast<float>(desc->getWidth()), 0), 17, true);
    if (text) {
        // A view 100 high puts a text 40 high at y 30. A text 160 high goes to y -60, so its upper
        // edge meets the view's top at 100 and the rest hangs below.
        const float viewH = static_cast<float>(desc->getHeight());
        const float textH = static_cast<float>(text->getHeight());
        // A short text is centred; a long one starts at the view's top and scrolls.
        text->setPosition(eng::Point(0, viewH >= textH ? (viewH - textH) / 2 : viewH - textH));
        desc->addChild(text);
    }

    completeLabel->setText(CText::GetText(32));
    // Looks the quest up again by its id and writes completeDesc, which is why that widget is not
    // fetched in this method.
    updateTaskCondition(taskId);
    bonusLabel->setText(CText::GetText(3));
    UIReSetBonus(task);
}

void CMissionUI::updateTaskCondition(int taskId) {
    UI* r = root();
    CTask* task = CTaskMgr::GetTask(taskId);
    UI* complete = panelroot::child(r, "completeDesc");
    // With no such quest the old condition text stays; in fillPanel it has already been cleared by
    // panelInit.
    if (!task || !complete) return;
    complete->setText("");
    complete->setText(conditionText(*task));
}
