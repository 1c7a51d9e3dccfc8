/*
 * Builds the weekly panel from its layout and keeps it in step with the server's report. SetData
 * stores task ids, stars, finished flags and the ring count, then UpdateInfo pushes them to the
 * entries, the milestones, the item counts and the progress bar. The parts find their widgets by
 * formatted names under the shared root, so init must load the layout before it builds them.
 * Drawing is skipped while the panel is hidden, and ShowUI draws again after opening. The ring
 * count lives in the panel, and milestones read it back through instance().
 */
#include "gameui/ZhouHuanRenWuUI.h"

#include <algorithm>
#include <cstdio>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ConvoyCfg.h"
#include "common/ItemCfg.h"
#include "common/MonsterCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/FileUtils.h"
#include "game/Actor/Hero.h"
#include "game/Item/BagState.h"
#include "game/Task/TaskMgr.h"
#include "gameui/GameMainUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/ZhouHuanRenWuCfg.h"
#include "gameui/ZhouHuanRenWuEnd.h"
#include "gameui/ZhouHuanRenWuRefresh.h"
#include "protocol/task.h"

namespace {

constexpr const char* kFile = "ZhouHuanMain.ui";
constexpr const char* kBarImage = "Origin/zh_jdt.png";
constexpr const char* kBarImageKept = "Origin/wen/zh_jdt.wen";
constexpr int kIconTag = 20;

// Finds a widget by a numbered name: "button%d%d" with 3 and 2 looks up "button32". A negative b
// means the format takes one number only. A null root gives null, so callers test just the result.
UI* child(UI* root, const char* format, int a, int b = -1) {
    if (!root) return nullptr;
    char name[48];
    if (b < 0)
        std::snprintf(name, sizeof name, format, a);
    else
        std::snprintf(name, sizeof name, format, a, b);
    return root->findUI(name);
}

UI* panelRoot() {
    return UIManager::Instance()->findUIByName(kFile);
}

// The item's icon in a cell, centred, with the item row for its tooltip.
UI* fillCell(UI* cell, int itemId) {
    // A null cell and an unknown item id both end as a null item, so one test covers them.
    const ItemData* item = cell ? ItemCfg::instance()->findItemDataByID(itemId) : nullptr;
    if (!item) return nullptr;
    // The folder is picked by the file name alone: an icon file with "eq" anywhere in it is taken
    // from the equipment folder.
    const bool equipment = item->iconFile.find("eq") != std::string::npos;
    UI* icon = cell->setSubImage(1, (equipment ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + item->iconFile);
    if (!icon) return nullptr;
    icon->setName("item");
    icon->setIgnoreTouch(false);
    icon->setPosition((cell->getWidth() - icon->getWidth()) / 2, (cell->getHeight() - icon->getHeight()) / 2);
    // The event data is the configuration row itself, not a copy, so the row has to outlive the
    // icon. The cast is needed only because event data is a non-const pointer.
    icon->setEvent(TEventType_TouchEnded, &gShowShenMiTips, const_cast<ItemData*>(item));
    SetQualityAnim(icon, nullptr, item, 1, 1.f, 1.f);
    return icon;
}

}  // namespace

// ---- the panel ----

CZhouHuanRenWuUI::~CZhouHuanRenWuUI() {
    // UnInit clears the flag, so a panel already torn down does not unload the image here again.
    if (m_initialised) ImageCenter::instance()->UnLoadResource(kBarImage);
}

// The level needed is read from the gate task's own minimum, so changing that task's data moves
// the panel's opening level too. If the task or the hero is absent the answer is false.
bool CZhouHuanRenWuUI::opensForNpc(int npcDataId) {
    if (npcDataId != kNpc) return false;
    const CTask* gate = CTaskMgr::instance()->findTask(kLevelTask);
    const CHero* hero = currentHero();
    return gate && hero && hero->getLevel() >= gate->minLevel;
}

// Each early return leaves m_initialised false. The order matters: the root is needed before the
// entries look for their widgets, and the item display must exist before the closing UpdateInfo
// can reach it.
void CZhouHuanRenWuUI::init() {
    if (!panelroot::layoutExists(kFile)) return;
    ImageCenter::instance()->LoadResource(kBarImage);
    m_root = UIManager::Instance()->loadUI(kFile, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    // The entries reach the panel through instance() while they are built.
    m_initialised = true;
    m_entries.clear();
    for (int slot = 1; slot <= kSlots; ++slot) {
        // Each entry is allocated on its own because its buttons keep its address as event data;
        // growing the vector moves the pointers but not the entries.
        m_entries.push_back(std::make_unique<CZhouHuanRenWuData>());
        m_entries.back()->Init(slot);
    }
    m_milestones.clear();
    for (int i = 1; i <= kMilestones; ++i) {
        m_milestones.push_back(std::make_unique<ZhouHuanRenWuListData>());
        m_milestones.back()->Init(i);
    }
    for (eng::Node* n : m_root->getChildren())
        if (UI* ui = UI::asUI(n)) ui->setLevel(0);
    panelroot::bindTouch(m_root, "CloseButton1", &ZhouHuanRenWuUIBtn);
    m_item = std::make_unique<ZhouHuanRenWuItem>();
    m_item->Init();
    UpdateInfo();
}

// Drops the parts, clears the root pointer and marks the panel and both dialogs as not built. The
// ring count is left alone, so the last reported value stands until the next report.
void CZhouHuanRenWuUI::UnInit() {
    CZhouHuanRenWuUI* panel = &object();
    panel->m_entries.clear();
    panel->m_milestones.clear();
    panel->m_item.reset();
    if (panel->m_initialised) ImageCenter::instance()->UnLoadResource(kBarImageKept);
    CZhouHuanRenWuRefresh::instance()->UnInit();
    CZhouHuanRenWuEnd::instance()->UnInit();
    panel->m_root = nullptr;
    panel->m_initialised = false;
}

// Slots count from 1, so slot 3 is element 2. Slot 0, a slot past the end, or any slot while the
// entries are cleared gives null.
CZhouHuanRenWuData* CZhouHuanRenWuUI::entry(int slot) const {
    return slot >= 1 && slot <= static_cast<int>(m_entries.size()) ? m_entries[size_t(slot - 1)].get()
                                                                   : nullptr;
}

const ZhouHuanRenWuListData* CZhouHuanRenWuUI::milestone(int index) const {
    return index >= 1 && index <= static_cast<int>(m_milestones.size())
               ? m_milestones[size_t(index - 1)].get()
               : nullptr;
}

int CZhouHuanRenWuUI::bagCount(int itemId) {
    return BagState::getItemCountInBag(itemId);
}

// OpenUI has to come before UpdateInfo, which returns at once while the root is not visible.
void CZhouHuanRenWuUI::ShowUI(bool visible) {
    if (!m_root) return;
    if (visible) {
        ImageCenter::instance()->LoadResource(kBarImage);
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
        UpdateInfo();
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    }
}

void CZhouHuanRenWuUI::ZhouHuanRenWuUIBtn(UI*, void*) {
    instance()->ShowUI(false);
}

// Stores the report even when the panel is hidden; the widgets then catch up at the next
// ShowUI(true). A null report changes nothing.
void CZhouHuanRenWuUI::SetData(const pk::GS2U_WeekTaskInfo* report) {
    if (!report) return;
    const int count = report->ringCount;
    for (int k = 1; k <= static_cast<int>(m_entries.size()); ++k) {
        CZhouHuanRenWuData* e = entry(k);
        // Numbers are dealt out in groups of three. At a count of 6 the slots get 7, 8 and 9, and
        // they keep these at 7 and 8 while the group is worked through. An entry that still has 0,
        // as after building the panel in mid-group, is given its number from the group's start: 7
        // / 3 * 3 + 2 makes 8 for slot 2.
        if (count % 3 == 0)
            e->setRingNumber(count + k);
        else if (e->ringNumber() == 0)
            e->setRingNumber(count / 3 * 3 + k);
    }
    // The third slot carries its stars before its finished flag.
    if (CZhouHuanRenWuData* e = entry(1))
        e->setReport(report->taskId1, report->finished1 == 1, report->quality1);
    if (CZhouHuanRenWuData* e = entry(2))
        e->setReport(report->taskId2, report->finished2 == 1, report->quality2);
    if (CZhouHuanRenWuData* e = entry(3))
        e->setReport(report->taskId3, report->finished3 == 1, report->quality3);
    m_ringCount = count;
    UpdateInfo();
}

// Redraws everything from stored values and sends nothing, so it can be called after any change.
// It relies on ShowUI to call it again once the panel is visible.
void CZhouHuanRenWuUI::UpdateInfo() {
    if (!m_root || !m_root->isVisible()) return;
    for (auto& e : m_entries) e->UpdateInfo();
    // True from 300 rings on, that is, when the week's maximum is reached.
    panelroot::setShown(m_root->findUI("InputBox2"), m_ringCount > kMaxRings - 1);
    if (m_item) m_item->UpdateInfo();
    for (auto& m : m_milestones) m->UpdateInfo();
    if (UI* rings = m_root->findUI("null51")) {
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", m_ringCount, kMaxRings);
        rings->setText(text);
    }
    UpdateSroll();
}

void CZhouHuanRenWuUI::UpdateSroll() {
    if (!m_root) return;
    UI* bar = m_root->findUI("ZOR_pz121");
    if (!bar) return;
    // The cast comes before the division, since integer division would give 0 for every count
    // below 300. A count of 150 gives 0.5, and counts above the maximum stay at 1.
    const float r = std::clamp(static_cast<float>(m_ringCount) / kMaxRings, 0.f, 1.f);
    const float w = static_cast<float>(bar->getWidth()), h = static_cast<float>(bar->getHeight());
    bar->SetClip(eng::Rect(0, 0, w, h * r));
    // The marker's place is worked out from the home positions rather than from where it stands
    // now, so repeated updates do not add up. Half its height is taken off to centre it on the
    // fill edge: with a bar 200 high and a ratio of 0.5, its middle sits 100 above the bar's home.
    if (UI* marker = m_root->findUI("arrow_lvseright1"))
        marker->setPosition(marker->getHomePos().x, bar->getHomePos().y + h * r - marker->getHeight() / 2.f);
}

// ---- one offered task ----

UI* CZhouHuanRenWuData::part(const char* format, int a) const {
    return child(m_root, format, a);
}
UI* CZhouHuanRenWuData::part(const char* format, int a, int b) const {
    return child(m_root, format, a, b);
}

// Looks up and wires the slot's widgets. A widget the layout does not have is passed over, but
// without a root nothing is bound and UpdateInfo will also return early.
void CZhouHuanRenWuData::Init(int slot) {
    m_slot = slot;
    m_root = panelRoot();
    if (!m_root) return;
    if (UI* refresh = part("Map_Monster%d", slot)) {
        refresh->setTag(kRefreshTag);
        refresh->setEvent(TEventType_TouchEnded, &ZhouHuanRenWuDataBtn, this);
        refresh->setLevel(0);
    }
    for (int b = 1; b <= 4; ++b) {
        // The button kind comes first in the name and the slot second, so "button32" is the third
        // kind in slot 2 and gets tag 2.
        if (UI* button = part("button%d%d", b, slot)) {
            button->setTag(b - 1);
            button->setEvent(TEventType_TouchEnded, &ZhouHuanRenWuDataBtn, this);
            button->setLevel(0);
        }
    }
    if (UI* frame = part("zh_sx%d", slot)) frame->setIgnoreTouch(true);
}

// The five listed ids are matched whole; other ids are sorted by their last two digits. So 12023
// leaves 23 and gives "zh_sjcw", while endings 36 to 39 or above 45 give an empty stem.
std::string CZhouHuanRenWuData::iconFile(int taskId) {
    switch (taskId) {
        case 12001:
            return "zh_jlss";
        case 12002:
            return "zh_qhds";
        case 12003:
            return "zh_fjds";
        case 12004:
            return "zh_fkdg";
        case 12005:
            return "zh_bsds";
        default:
            break;
    }
    const int kind = taskId % 100;
    if (kind >= 10 && kind <= 19) return "zh_xmtm";
    if (kind >= 20 && kind <= 29) return "zh_sjcw";
    if (kind >= 30 && kind <= 35) return "zh_cjwp";
    if (kind >= 40 && kind <= 45) return "zh_qqsx";
    return {};
}

std::string CZhouHuanRenWuData::aimText(const CTask& task) {
    std::string text;
    bool first = true;
    for (const CTaskAim& aim : task.aims) {
        if (!first) text += "\n";
        first = false;
        const ItemData* item = ItemCfg::instance()->findItemDataByID(aim.targetId);
        char buf[512];
        switch (aim.type) {
            case 1:
                if (const NpcData* npc = NpcCfg::instance()->getNpcCfgData(task.deliverNpcId))
                    text = CText::GetText(65) + npc->name + CText::GetText(66);
                break;
            case 2: {
                const MonsterData* m = MonsterCfg::instance()->getMonsterCfgData(aim.targetId);
                // The line is built in buf because the text so far is also one of the inputs.
                // Output beyond 511 characters is cut, and a monster without a row still shows its
                // counts with an empty name.
                std::snprintf(buf, sizeof buf, "%s%s  (%d/%d)", text.c_str(), m ? m->name.c_str() : "",
                              aim.haveCount, aim.needCount);
                text = buf;
                break;
            }
            case 3: {
                // This type takes its name from the aim's source id, whereas type 2 uses the
                // target id.
                const ObjectData* o = ObjectCfg::instance()->findObjectDataByID(aim.sourceId);
                std::snprintf(buf, sizeof buf, "%s%s (%d/%d)", text.c_str(), o ? o->name.c_str() : "",
                              aim.haveCount, aim.needCount);
                text = buf;
                break;
            }
            case 4:
                // Both the monster row and the item row must exist; otherwise the text stays as it
                // was.
                if (MonsterCfg::instance()->getMonsterCfgData(aim.sourceId) && item)
                    text = SafeFormat((CText::GetText(2864) + "  (%d/%d)").c_str(), item->name, aim.haveCount,
                                      aim.needCount);
                break;
            case 5:
                text = SafeFormat((CText::GetText(37) + "<C=255,0,0>%s</C>  (%d/%d)").c_str(),
                                  item ? item->name : std::string(), aim.haveCount, aim.needCount);
                break;
            case 7:
                text = CText::GetText(1821);
                break;
            case 8:
            case 9:
                text = CText::GetText(2208);
                break;
            case 21:
                text = SafeFormat((CText::GetText(745) + ": <C=255,0,0>%s</C>  (%d/%d)").c_str(),
                                  item ? item->name : std::string(), aim.haveCount, aim.needCount);
                break;
            case 33: {
                // Drops a leading tag from the task name: "[A]Find it" becomes "Find it", and a
                // name without a bracket is used whole.
                const size_t bracket = task.name.find(']');
                text = bracket == std::string::npos ? task.name : task.name.substr(bracket + 1);
                break;
            }
            default:
                break;
        }
    }
    return text;
}

// Maps the task's state to one of four buttons and redraws the slot. The button shown fixes the
// tag, and with it the request a touch will lead to.
void CZhouHuanRenWuData::UpdateInfo() {
    if (!m_root) return;
    const CTask* task = CTaskMgr::instance()->findTask(m_taskId);
    // With no such task the entry counts as finished, and its widgets keep what they last showed.
    if (!task) {
        m_finished = true;
        return;
    }
    // All four are hidden first so that the one chosen below is the only one left showing.
    for (int b = 1; b <= 4; ++b) panelroot::setShown(part("button%d%d", b, m_slot), false);
    int button = 0;
    // The server's flag outranks the local state: a task still in progress here shows the fourth
    // button once the report calls it finished.
    if (task->state == TASKSTATE_DONE || m_serverFinished) {
        m_finished = true;
        button = 4;
    } else if (task->state == TASKSTATE_IN_PROGRESS || static_cast<int>(task->state) == 2) {
        m_finished = false;
        button = 3;
    } else if (task->state == TASKSTATE_READY) {
        m_finished = false;
        button = 1;
    } else {
        m_finished = false;
        // The states left over, acceptable among them, get the second button, whose tag 1 leads to
        // SendToCompleteTast.
        button = 2;
    }
    panelroot::setShown(part("button%d%d", button, m_slot), true);
    panelroot::setShown(part("title_button%d", m_slot), m_finished);
    panelroot::setShown(part("panel_chat%d", m_slot), m_finished);
    // Re-rolling is offered only before acceptance and up to four stars. SendToRefresh checks the
    // state again, but not the stars.
    panelroot::setShown(part("Map_Monster%d", m_slot),
                        task->state == TASKSTATE_CAN_ACCEPT && m_stars <= kMaxRefreshStars);
    if (UI* ring = part("null%d1", m_slot))
        ring->setText(SafeFormat(CText::GetText(2865).c_str(), m_ringNumber));
    // Tasks without an icon of their own keep the frame empty rather than ask for the folder.
    const std::string stem = m_taskId != 0 ? iconFile(m_taskId) : std::string();
    if (UI* frame = part("Grid%d", m_slot); frame && !stem.empty()) {
        if (UI* icon = frame->setSubImage(kIconTag, "Icon/laohujiicon/" + stem + ".png")) {
            icon->setName("ItemIcon");
            icon->setPosition((frame->getWidth() - icon->getWidth()) / 2,
                              (frame->getHeight() - icon->getHeight()) / 2);
        }
    }
    if (UI* name = part("renwuming%d", m_slot)) name->setText(task->name);
    if (UI* aim = part("null%d3", m_slot)) aim->setText(aimText(*task));
    // Here the slot comes first in the name and the star second, the reverse of the buttons. With
    // 3 stars, marks 1 to 3 show and 4 and 5 are hidden.
    for (int s = 1; s <= 5; ++s)
        panelroot::setShown(part("Tittle_star%d%d", m_slot, s), s <= std::min(m_stars, 5));
    // The experience of the ring: "star<n>_exp" of the hero's level in the convoy's ring table.
    const CHero* hero = currentHero();
    const ZhouHuanRenWuExpData* ring =
        hero ? ConvoyCfg::Instance()->getZhouHuanRenWuData(hero->getLevel()) : nullptr;
    // The range check guards the array index: 1 to 5 stars read elements 0 to 4. Otherwise the
    // label keeps its old text.
    if (UI* exp = part("null%d4", m_slot); exp && ring && m_stars >= 1 && m_stars <= 5)
        exp->setText(SafeFormat("%d", ring->starExp[m_stars - 1]));
}

// ---- one milestone ----

void ZhouHuanRenWuListData::Init(int index) {
    m_index = index;
    UI* root = panelRoot();
    m_cells[0] = child(root, "GridBase%d%d", index, 1);
    m_cells[1] = child(root, "GridBase%d%d", index, 2);
    m_reached = child(root, "title_lingqu%d", index);
    if (m_reached) m_reached->setIgnoreTouch(true);
    UpdateInfo();
}

// The cells are filled once, for the hero's level at that moment; later calls only switch the
// reached mark. Without a hero nothing happens, and the panel's next update tries again.
void ZhouHuanRenWuListData::UpdateInfo() {
    if (!currentHero()) return;
    const int rings = CZhouHuanRenWuUI::instance()->getStartNum();
    if (!m_filled) {
        const ZhouHuanRenWuCfgData* row =
            CZhouHuanRenWuCfg::instance()->GetDataByLevelAndIndex(currentHero()->getLevel(), m_index);
        // m_filled is still false here, so a missing row is looked up again on the next update.
        if (!row) return;
        m_threshold = row->cyclicNum;
        const int items[2] = {row->itemId1, row->itemId2}, counts[2] = {row->itemNum1, row->itemNum2};
        for (int i = 0; i < 2; ++i) {
            UI* icon = fillCell(m_cells[i], items[i]);
            if (!icon) continue;
            // The count at the icon's lower right, a rich text as wide as its number.
            if (UIText* label = UIText::initUITextWithString(std::to_string(counts[i]), 18.f,
                                                             eng::Size(0.f, 0.f), 68, false)) {
                label->setName("count");
                label->setIgnoreTouch(true);
                icon->addChild(label, 1);
                // The label's own width is subtracted to align it right: an icon 57 wide with a
                // label 20 wide puts it at x = 37.
                label->setPosition(icon->getWidth() - label->getWidth(), 0);
            }
        }
        m_filled = true;
    }
    // Reaching the threshold exactly is enough.
    panelroot::setShown(m_reached, rings >= m_threshold);
}

// ---- the stock items ----

void ZhouHuanRenWuItem::Init() {
    // Icons are set once here; UpdateInfo afterwards changes only the two counts. If the root is
    // absent, both label pointers stay null and UpdateInfo skips them.
    UI* root = panelRoot();
    if (!root) return;
    fillCell(root->findUI("GridBase111"), CZhouHuanRenWuUI::kCompleteItem);
    fillCell(root->findUI("GridBase112"), CZhouHuanRenWuUI::kRefreshItem);
    m_completeCount = root->findUI("null42");
    m_refreshCount = root->findUI("null41");
}

void ZhouHuanRenWuItem::UpdateInfo() {
    const std::pair<UI*, int> labels[] = {{m_completeCount, CZhouHuanRenWuUI::kCompleteItem},
                                          {m_refreshCount, CZhouHuanRenWuUI::kRefreshItem}};
    for (const auto& [label, item] : labels)
        if (label) label->setText("X" + std::to_string(CZhouHuanRenWuUI::bagCount(item)));
}
