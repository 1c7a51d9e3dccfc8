// The companion window's interaction page: the fighting companion's affection and its two
// tasks (the gift task and the kill task) with their stars, rewards, refresh materials and
// buttons.
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/OpenFunctionConfig.h"
#include "common/PetCfg.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "common/base/Util.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/HeroPet.h"
#include "game/Item/BagState.h"
#include "game/Task/Task.h"
#include "game/Task/TaskMgr.h"
#include "gameui/BazzarItem.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/ZORUI/ZORGiftBag.h"
#include "gameui/ZORUI/ZORUI.h"
#include "gameui/ZORUI/ZORUIParts.h"
#include "protocol/task.h"

namespace {

// Draws the fighting companion's affection and its gift and kill tasks, and sends the requests of
// their buttons. Task ids and daily counts come from CTaskMgr through taskRecord, while player
// variants 41 (gift) and 42 (kill) decide between the plain refresh and the one paid with a
// material. Update_HuDong_Page lets drawTask set up both halves and then hides material cells
// again, so that order matters. Drawing the gift task also stores the three gift values that
// openGiftBag filters by.
constexpr int kMaxAffection = 200;
constexpr int kGiftTasksMax = 5;
constexpr int kKillTasksMax = 15;
// The companion tasks' function.
constexpr int kTaskFunction = 28;
constexpr const char* kMaterialIcon = "materialIcon";

struct TaskRecord {
    int id;
    int done;
    int limit;
};

// The array has two words per task, the id and the packed counts: words 0 and 1 for the gift task,
// 2 and 3 for the kill task.
TaskRecord taskRecord(bool gift) {
    const int32_t* words = CTaskMgr::instance()->getTellPetTask();
    const int32_t pair = words[gift ? 1 : 3];
    // The low byte is the done count and the next byte the limit: 0x0502 means 2 done of 5. Both
    // bytes are read as signed, so the largest count is 127.
    return {words[gift ? 0 : 2], static_cast<int8_t>(pair & 0xff), static_cast<int8_t>((pair >> 8) & 0xff)};
}

// A wrapped text in the list, the given height below the list's top.
UI* addListText(UIScrollView* list, const std::string& text, int align, float x, float fromTop) {
    UI* w = zorui::plainWidget("", list->getWidth(), 0, UIType_Plain);
    if (!w) return nullptr;
    w->setText(text, 20, eng::Size(list->getWidth(), 0), align, true);
    // The height of a wrapped text is known only after setText, so the widget starts with height 0
    // and gets its size afterwards.
    int h = 0;
    if (UIText* t = w->getUIText()) h = static_cast<int>(t->getContentSize().height);
    w->setSize(list->getWidth(), h);
    // Positions count from the bottom: in a list 300 high, a text of height 40 placed 20 below the
    // top gets y 240.
    w->setPosition(x, list->getHeight() - fromTop - h);
    list->addChild(w);
    return w;
}

}  // namespace

// Counters 1 to 3 give phase 1, 4 to 10 phase 2, and from 11 on phase 3. The first limit must
// agree with the "counter > 3" test in drawTask, where the refresh starts to need a material.
int ZORUI::taskPhase(int counter) {
    if (counter <= 0) return -1;
    if (counter <= 3) return 1;
    if (counter <= 10) return 2;
    return 3;
}

int ZORUI::getPetTaskPhase_Gift() {
    return taskPhase(Variant::instance()->getPlayerVariant(41));
}

int ZORUI::getPetTaskPhase_Kill() {
    return taskPhase(Variant::instance()->getPlayerVariant(42));
}

long long ZORUI::getPetId() const {
    const PlayerPetData* pet = zorui::fightingPet();
    return pet ? pet->petId : 0;
}

bool ZORUI::isCanOpenRenWuPage() const {
    return CHeroPet::instance()->hasPet() && OpenFunctionConfig::instance()->isFunctionOpen(kTaskFunction);
}

// Redraws just when the interaction page is the current one; otherwise nothing happens.
void ZORUI::show_HD_page() {
    if (m_currentPage == ZOR_PAGE_HUDONG) UpdatePage();
}

void ZORUI::clearHuDong() {
    UI* page = m_pages[ZOR_PAGE_HUDONG];
    for (const char* name : {"null34", "null35", "null36", "null37", "null38", "null27", "null15", "null101",
                             "null28", "null16", "null201", "null29"})
        zorui::setText(page, name, "");
}

static void showStars(UI* page, const char* prefix, int n) {
    // With n = 3, stars 1 to 3 are shown and 4 to 9 hidden; a larger n than 9 shows nine. The loop
    // must not reach 11, because "Tittle_star" with 11 is the same name as the kill task's first
    // star, "Tittle_star1" with 1.
    for (int k = 1; k <= 9; ++k) zorui::setShown(page, (prefix + std::to_string(k)).c_str(), k <= n);
}

void ZORUI::showJN_LW_Starts(int n) {
    showStars(m_pages[ZOR_PAGE_HUDONG], "Tittle_star", n);
}

void ZORUI::showJN_RW_Starts(int n) {
    showStars(m_pages[ZOR_PAGE_HUDONG], "Tittle_star1", n);
}

// Reads the first aim. Without a task or an aim, the values of the last gift task stay in place.
void ZORUI::getGiftTaskPara(const CTask* task) {
    if (!task || task->aims.empty()) return;
    const CTaskAim& aim = task->aims.front();
    m_giftType = aim.targetId;
    m_giftLevel = aim.param5;
    m_giftQuality = aim.param6;
}

void ZORUI::showItemInfo(int itemId, int need, UI* iconParent, UI* countLabel) {
    // The count is written before the item row is looked up, so it shows even for an item without
    // a row. Having 3 of 5 is red; having exactly 5 of 5 is green.
    const int have = BagState::getItemCountInBag(itemId);
    if (countLabel)
        countLabel->setText(
            SafeFormat(have < need ? "<C=255,0,0>%d / %d</C>" : "<C=0,255,0>%d / %d</C>", have, need));
    const ItemData* row = ItemCfg::instance()->findItemDataByID(itemId);
    if (!row || !iconParent) return;
    // One icon per cell: a redraw replaces the icon of the last one.
    if (UI* old = iconParent->findUI(kMaterialIcon)) iconParent->removeChild(old, true);
    UI* icon = zorui::plainWidget(kMaterialIcon, 64, 64, UIType_Plain);
    if (!icon) return;
    icon->setImageByFullPath(SafeFormat("Icon/ItemIcon/%s", row->iconFile), false);
    icon->setPosition(3, 3);
    icon->setEvent(TEventType_TouchBegan, &OnShowItemTips, zorui::intData(itemId));
    iconParent->addChild(icon);
}

// The caller must have checked that the page exists, since it is used here without a test.
void ZORUI::drawTask(bool gift) {
    UI* page = m_pages[ZOR_PAGE_HUDONG];
    auto* list = dynamic_cast<UIScrollView*>(page->findUI(gift ? "null13" : "null14"));
    const TaskRecord record = taskRecord(gift);
    // Emptied before the task is looked up, so the text of a finished task does not stay when no
    // new one follows.
    if (list) list->removeAllChildrenWithCleanup(true);
    CTask* task = CTaskMgr::GetTask(record.id);
    const char* refresh = gift ? "button_12" : "button_15";
    const char* refreshByItem = gift ? "button_16" : "button_17";
    const char* grid = gift ? "GridBase1" : "GridBase2";
    const char* count = gift ? "null32" : "null33";
    if (!task) {
        static const char* const kGiftButtons[] = {"button_12", "button_16", "button_133",
                                                   "button_13", "tishi2",    "tishi1"};
        static const char* const kKillButtons[] = {"button_15", "button_17", "button_188",
                                                   "button_14", "tishi3",    "tishi4"};
        for (const char* name : gift ? kGiftButtons : kKillButtons) zorui::setShown(page, name, false);
        if (list) addListText(list, CText::GetText(gift ? 1612 : 1613), 17, gift ? 2.f : 0.f, 0.f);
        return;
    }
    if (gift) getGiftTaskPara(task);
    if (list) {
        UI* first = addListText(list, task->getAcceptTaskDesc(), 17, gift ? 2.f : 0.f, 0.f);
        const float firstH = first ? first->getHeight() : 0.f;
        // The second text starts 20 below the first: if the first is 40 high, it begins 60 from
        // the top.
        addListText(list, CTaskMgr::instance()->getDescByTask(task), 20, -2.f, firstH + 20.f);
    }
    if (gift)
        showJN_LW_Starts(task->stars);
    else
        showJN_RW_Starts(task->stars);
    // The gift task shows reward kinds 4 and 5, the kill task kinds 1 and 3; other kinds get no
    // label.
    for (const CTaskBouns& r : task->rewards) {
        const char* label = nullptr;
        if (gift && r.kindOrItemId == 4) label = "null15";
        if (gift && r.kindOrItemId == 5) label = "null101";
        if (!gift && r.kindOrItemId == 1) label = "null16";
        if (!gift && r.kindOrItemId == 3) label = "null201";
        if (label) zorui::setText(page, label, CUtil::bigNumberToSimple(r.amount));
    }
    const int counter = Variant::instance()->getPlayerVariant(gift ? 41 : 42);
    // At counter 3 the plain button is still shown; at 4 the item button replaces it, together
    // with the material's icon and count.
    const bool byItem = counter > 3;
    zorui::setShown(page, refresh, !byItem);
    zorui::setShown(page, refreshByItem, byItem);
    zorui::setShown(page, grid, byItem);
    zorui::setShown(page, count, byItem);
    if (byItem) {
        const petTaskData* phase = PettaskCfg::instance()->getPetCfgData(taskPhase(counter));
        if (phase)
            showItemInfo(phase->Break_Material, phase->Material_Quantity, page->findUI(grid),
                         page->findUI(count));
    }
    auto enable = [page](const char* name, bool on) {
        if (UI* w = page->findUI(name)) w->setEnable(on);
    };
    const int state = task->getTaskState();
    if (gift) {
        // For the gift task any state but 0 counts as accepted, and its refresh buttons are then
        // disabled.
        const bool accepted = state != 0;
        enable("button_12", !accepted);
        enable("button_16", !accepted);
        zorui::setShown(page, "button_133", !accepted);
        zorui::setShown(page, "button_13", accepted);
        zorui::setShown(page, "tishi1", !accepted);
        zorui::setShown(page, "tishi2", accepted);
        return;
    }
    if (state == 0) {
        zorui::setShown(page, "button_188", false);
        zorui::setShown(page, "button_14", true);
        enable("button_15", true);
        enable("button_17", true);
        zorui::setShown(page, "tishi3", true);
        zorui::setShown(page, "tishi4", false);
    } else if (state == 4 || state == 3 || state == 2) {
        // Hides both refresh buttons whatever the counter chose above, so this must come after
        // that choice.
        for (const char* name : {"button_15", "button_17"}) {
            enable(name, false);
            zorui::setShown(page, name, false);
        }
        for (const char* name : {"button_188", "button_14", "tishi3", "tishi4"})
            zorui::setShown(page, name, false);
    } else if (state == 1) {
        // In state 1 the refresh button chosen above stays visible but cannot be pressed.
        enable("button_15", false);
        enable("button_17", false);
        zorui::setShown(page, "button_188", true);
        zorui::setShown(page, "button_14", false);
        zorui::setShown(page, "tishi3", false);
        zorui::setShown(page, "tishi4", true);
    }
}

void ZORUI::Update_HuDong_Page() {
    UI* page = m_pages[ZOR_PAGE_HUDONG];
    const PlayerPetData* pet = zorui::fightingPet();
    if (!page || !pet) return;
    zorui::setText(page, "null34", SafeFormat("%d / %d", pet->love, kMaxAffection));
    // An affection value without a table row leaves the two labels as they were.
    if (const PetLoveData* love = PetloveCfg::instance()->getPetCfgData(pet->love)) {
        zorui::setText(page, "null35", SafeFormat("%d", love->Atk_Rate));
        zorui::setText(page, "null36", SafeFormat("%d", love->Aloof_Exp));
    }
    drawTask(true);
    drawTask(false);
    const TaskRecord gift = taskRecord(true);
    const TaskRecord kill = taskRecord(false);
    zorui::setText(page, "null37", SafeFormat("%d / %d", gift.done, gift.limit));
    // Must follow drawTask, which may just have shown these two widgets because of the counter.
    if (gift.done == kGiftTasksMax) {
        zorui::setShown(page, "GridBase1", false);
        zorui::setShown(page, "null32", false);
    }
    zorui::setText(page, "null38", SafeFormat("%d / %d", kill.done, kill.limit));
    UI* byItem = page->findUI("button_17");
    // The button's visibility is read after drawTask, so it reflects both the counter and the
    // task's state. The material is hidden whenever its button is.
    if (kill.done == kKillTasksMax || (byItem && !byItem->isVisible())) {
        zorui::setShown(page, "GridBase2", false);
        zorui::setShown(page, "null33", false);
    }
}

void ZORUI::onLiWuShuaXinBtn(int kind) {
    const PlayerPetData* pet = zorui::fightingPet();
    // Left before the waiting window opens, so it does not appear for a request that is not sent.
    if (!pet) return;
    CWaitingUI::instance()->Open();
    pk::RefreshPetTaskQuality ask;
    ask.kind = static_cast<int8_t>(kind);
    ask.petId = pet->petId;
    ask.Send();
}

void ZORUI::onRenWuBtn(int which) {
    // 0 means the gift task and any other number the kill task.
    const TaskRecord record = taskRecord(which == 0);
    CWaitingUI::instance()->Open();
    pk::U2GS_AcceptTaskRequest ask{};
    ask.taskId = static_cast<decltype(ask.taskId)>(record.id);
    ask.Send();
}

void ZORUI::onRenWuWanChengBtn() {
    pk::U2GS_CompleteTaskRequest ask{};
    // The completion request is for the kill task; the gift task's id is not sent here.
    ask.taskId = static_cast<decltype(ask.taskId)>(taskRecord(false).id);
    ask.Send();
}

void ZORUI::openGiftBag() {
    CZORGiftBag* bag = CZORGiftBag::instance();
    bag->LoadBagUI();
    bag->CleanUpCellData();
    bag->SetUIBtn();
    bag->SetBagCell(1, &onBagItemCellClick_ZOR);
    bag->SetBagTag(2);
    // The three values were stored when the gift task was last drawn, so the page must be drawn
    // before the picker opens. Old cells are cleaned up before this load.
    bag->LoadItemBigBag(m_giftType, m_giftLevel, m_giftQuality, 0);
    zorui::setShown(bag->getEquipedCellUI(), false);
    zorui::setShown(bag->getEquipInBagCellUI(), true);
}

void ZORUI::listenToModels() {
    worldlife::listening().add(heroEvents().giftTaskMaterialLacking, [] {
        // The phase is worked out when the event arrives, so the prompt offers the material of the
        // current counter. A phase without a row opens nothing.
        const petTaskData* phase = PettaskCfg::instance()->getPetCfgData(getPetTaskPhase_Gift());
        if (!phase) return;
        CBazzarItem* prompt = CBazzarItem::instance();
        prompt->setIsUpdataUI(true);
        prompt->Open(phase->Break_Material, 0);
    });
    worldlife::listening().add(heroEvents().companionGiftGiven, [] {
        const ZORUI* window = existing();
        CZORGiftBag* bag = CZORGiftBag::instance();
        // The old cells go even when there is no window; the picker is filled again just when
        // there is one to supply the gift values.
        bag->CleanUpCellData();
        if (window) bag->LoadItemBigBag(window->m_giftType, window->m_giftLevel, window->m_giftQuality, 0);
    });
}

void ZORUI::close_HD_Gift_Bag() {
    CZORGiftBag* bag = CZORGiftBag::instance();
    bag->CleanUpBigBagCellData();
    bag->close();
}

void onBagItemCellClick_ZOR(UI* cell, void*) {
    if (!cell) return;
    CZORGiftBag* bag = CZORGiftBag::instance();
    // The cell's tag is its index in the picker, which leads to the item's id. An id of 0 means
    // there is no item to select, and the tap is ignored.
    const int index = cell->getTag();
    const long long id = bag->GetBagItemDBID(index);
    if (id == 0) return;
    bag->ClickItemSet(id);
    bag->OnShwoSelectTag(index, true);
}
