// The guide module: loading, triggers, finishing and chaining.
#include "BaseModule/Guide/GuideModule.h"

#include <algorithm>
#include <array>
#include <string>

#include "BaseModule/Guide/GuideCondition.h"
#include "BaseModule/Guide/GuideEvents.h"
#include "BaseModule/Guide/GuideItem.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEvents.h"
#include "common/Session/GameStates.h"
#include "common/Session/Session.h"
#include "common/TableColumns.h"
#include "common/base/Log.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorWorld.h"
#include "game/Task/TaskMgr.h"

namespace {

GuideModuleHooks& hookTable() {
    static GuideModuleHooks hooks;
    return hooks;
}

// One row of table "guide", in the column order of the table.
struct GuideRow {
    int trigger, guideId, guideType, finishType, instanceId, triggerId, triggerUI, triggerTaskFinish,
        triggerTask, triggerTaskOver, triggerLevel, triggerOpenFun, x, y, height, width, levelUpper,
        levelDown, side, finishPar1, finishPar2, itemId, mutex, lifeTime, lastId, cartoon, showAnima;
    std::string text, uiName, buttonName;
};

// Text cells point at row-owned strings while Initialize runs; texts of any length fit.
TypeData textCell(const std::string& s) {
    TypeData d;
    d.pText = s.c_str();
    return d;
}

TypeData intCell(int v) {
    TypeData d;
    d.iValue = v;
    return d;
}

// The list holds pointers into the row and must not outlive it. Its length has to be
// eGuideParam_Num, as GuideItem::Initialize rejects other counts.
TypeDataList itemParams(const GuideRow& r) {
    TypeDataList p(eGuideParam_Num);
    p[eGuideParam_GuideID] = intCell(r.guideId);
    p[eGuideParam_X] = intCell(r.x);
    p[eGuideParam_Y] = intCell(r.y);
    p[eGuideParam_Width] = intCell(r.width);
    p[eGuideParam_Height] = intCell(r.height);
    p[eGuideParam_Side] = intCell(r.side);
    p[eGuideParam_ItemID] = intCell(r.itemId);
    p[eGuideParam_Text] = textCell(r.text);
    p[eGuideParam_UIName] = textCell(r.uiName);
    p[eGuideParam_ButtonName] = textCell(r.buttonName);
    p[eGuideParam_Mutex] = intCell(r.mutex);
    p[eGuideParam_LifeTime] = intCell(r.lifeTime);
    p[eGuideParam_LastID] = intCell(r.lastId);
    p[eGuideParam_LevelUpper] = intCell(r.levelUpper);
    p[eGuideParam_LevelDown] = intCell(r.levelDown);
    p[eGuideParam_Cartoon] = intCell(r.cartoon);
    p[eGuideParam_ShowAnima].bValue = r.showAnima > 0;
    p[eGuideParam_ShowAnima].iValue = r.showAnima > 0 ? 1 : 0;
    return p;
}

// Fills the key cell of every trigger type, and the trigger class then picks its own. A level-up
// row with trigger_leve 10, for example, gets key 10, and its other key cells go unread.
TypeDataList triggerParams(const GuideRow& r) {
    TypeDataList p(eTriggerParam_Num);
    p[eTriggerParam_Task] = intCell(r.triggerTask);
    p[eTriggerParam_TaskOver] = intCell(r.triggerTaskOver);
    p[eTriggerParam_Level] = intCell(r.triggerLevel);
    p[eTriggerParam_GuideID] = intCell(r.triggerId);
    p[eTriggerParam_Instance] = intCell(r.instanceId);
    p[eTriggerParam_OpenFun] = intCell(r.triggerOpenFun);
    p[eTriggerParam_UI] = intCell(r.triggerUI);
    p[eTriggerParam_TaskFinish] = intCell(r.triggerTaskFinish);
    // A special trigger has no column of its own: its key is the guide's id.
    p[eTriggerParam_Special] = intCell(r.guideId);
    p[eTriggerParam_LevelDown] = intCell(r.levelDown);
    p[eTriggerParam_LevelUpper] = intCell(r.levelUpper);
    return p;
}

// The fight guide's (quest id, monster data id) pairs, in the order they are tried.
constexpr std::array<std::pair<int, int>, 9> kSkillGuidePairs{
    {{7, 3}, {10, 2}, {15, 1}, {715, 268}, {718, 269}, {716, 268}, {726, 269}, {717, 268}, {727, 269}}};
// Special triggers are keyed by guide id, so this selects the guide with id 865.
constexpr int kSkillGuideSpecial = 865;

}  // namespace

void GuideModule::setHooks(const GuideModuleHooks& hooks) {
    // Replaces both callbacks together: one left empty in the argument loses its earlier value,
    // and calling an empty std::function throws.
    hookTable() = hooks;
}

const GuideModuleHooks& GuideModule::hooks() {
    return hookTable();
}

// The guides are read here, while Initialize loads just the overlay. UnInitialize and Initialize
// can thus alternate without reading the table again.
GuideModule::GuideModule() {
    LoadCfg("guide");
}

GuideModule::~GuideModule() {
    Destroy();
}

int GuideModule::Initialize() {
    const int loaded = LoadUITemplate();
    Log::PrintAndroidErrorLog("GuideModule::instance().Initialize()");
    return loaded;
}

void GuideModule::UnInitialize() {
    m_curItem = nullptr;
    // The UI framework destroys the windows with the state, so no reference may outlive it.
    forgetOverlay();
}

void GuideModule::Destroy() {
    UnInitialize();
    // mGuideItems owns the items and mGuideItemsByID holds borrowed pointers to them, so deleting
    // through the first is enough. UnInitialize has already cleared m_curItem, which would
    // otherwise dangle.
    for (auto& [key, item] : mGuideItems) delete item;
    mGuideItems.clear();
    mGuideItemsByID.clear();
}

void GuideModule::Update(float dt) {
    if (m_curItem) m_curItem->Update(dt);
    // Tested again instead of using else, because the item's Update may have just ended the guide.
    // The event goes out on every update without a guide, so subscribers must accept repeats.
    if (!m_curItem) guideEvents().taskHint.emit(true);
}

bool GuideModule::LoadCfg(const char* group) {
    if (!group) return false;
    using R = GuideRow;
    return withTable(group, "guide", [&](const TTable& t) {
        forEachRow<R>(
            t,
            {{{"trigger", &R::trigger},
              {"guide_ID", &R::guideId},
              {"guidetype", &R::guideType},
              {"finish_type", &R::finishType},
              {"instance_ID", &R::instanceId},
              {"trigger_ID", &R::triggerId},
              {"trigger_UI", &R::triggerUI},
              {"trigger_taskfinish", &R::triggerTaskFinish},
              {"trigger_task", &R::triggerTask},
              {"trigger_taskover", &R::triggerTaskOver},
              {"trigger_leve", &R::triggerLevel},
              {"trigger_openfun", &R::triggerOpenFun},
              {"guidetype_X", &R::x},
              {"guidetype_Y", &R::y},
              {"guidetype_heigh", &R::height},
              {"guidetype_wide", &R::width},
              {"levelupper", &R::levelUpper},
              {"leveldown", &R::levelDown},
              {"side", &R::side},
              {"finishtype_par1", &R::finishPar1},
              {"finishtype_par2", &R::finishPar2},
              {"item_ID", &R::itemId},
              {"mutex", &R::mutex},
              {"life_time", &R::lifeTime},
              {"last_ID", &R::lastId},
              {"cartoon", &R::cartoon},
              {"showAnima", &R::showAnima}},
             {{"guide_text", &R::text}, {"Ui_name", &R::uiName}, {"Ui_BitBten", &R::buttonName}}},
            [&](R& row) {
                // The table counts these types from 1 and the code from 0: trigger 3 in the row
                // becomes type 2. A trigger outside 1 to 9 or a finish type outside 1 to 3 yields
                // no condition, so CreateGuideItem returns null and the row is skipped.
                GuideItem* item = CreateGuideItem(static_cast<GuideType>(row.guideType - 1),
                                                  static_cast<GuideTriggerType>(row.trigger - 1),
                                                  static_cast<GuideFinishType>(row.finishType - 1));
                if (!item) return;
                if (!item->Initialize(itemParams(row))) {
                    delete item;
                    return;
                }
                // The trigger must have its parameters before AddGuideItem, which reads the key
                // from it; otherwise the guide would be filed under key 0.
                item->GetTriggerCondition()->Initialize(triggerParams(row));
                item->GetFinishCondition()->Initialize({intCell(row.finishPar1), intCell(row.finishPar2)});
                AddGuideItem(item);
            });
    });
}

GuideItem* GuideModule::CreateGuideItem(GuideType guideType, GuideTriggerType trigger,
                                        GuideFinishType finish) {
    GuideItem* item = nullptr;
    switch (guideType) {
        case GuideType_Masking:
            item = new MaskingGuideItem(this);
            break;
        case GuideType_PackageItem:
            item = new PackageItemGuideItem(this);
            break;
        case GuideType_ShortCutItem:
            item = new ShortCutItemGuideItem(this);
            break;
        case GuideType_ShortCutGesture:
            item = new ShortCutGestureGuideItem(this);
            break;
        case GuideType_PromptBox1:
            item = new PromptBoxGuideItem_1(this);
            break;
        case GuideType_PromptBox2:
            item = new PromptBoxGuideItem_2(this);
            break;
        case GuideType_UI:
        case GuideType_UI2:
            item = new UIGuideItem(this, guideType);
            break;
    }
    if (!item) return nullptr;
    GuideTriggerCondition* t = GuideTriggerCondition::CreateTriggerCondition(trigger);
    GuideFinishCondition* f = GuideFinishCondition::CreateFinishCondition(finish);
    item->setConditions(t, f);
    if (!t || !f) {
        delete item;  // owns whichever condition was made
        return nullptr;
    }
    return item;
}

// Files the guide under its trigger type and key, where the first one wins, and under its id,
// where a later one replaces the earlier. The module owns an added item. A repeated key deletes
// the item, so callers must not touch it after false, while a missing trigger condition leaves it
// undeleted.
bool GuideModule::AddGuideItem(GuideItem* item) {
    if (!item || !item->GetTriggerCondition()) return false;
    GuideTriggerCondition* t = item->GetTriggerCondition();
    const std::pair<GuideTriggerType, int> key{t->GetGuideTiggerType(), t->GetTriggerKey()};
    if (mGuideItems.count(key)) {
        Log::GetInstance()->info_out("GuideModule: guide %d repeats trigger %d key %d, skipped",
                                     item->GetGuideID(), static_cast<int>(key.first), key.second);
        delete item;
        return false;
    }
    item->SetGuideKey(key);
    mGuideItems[key] = item;
    mGuideItemsByID[item->GetGuideID()] = item;
    return true;
}

void GuideModule::ReleaseGuideItem(GuideItem* item) {
    if (!item) return;
    ReleaseGuideItem(item->GetGuideKey());
}

void GuideModule::ReleaseGuideItem(std::pair<GuideTriggerType, int> key) {
    auto it = mGuideItems.find(key);
    if (it == mGuideItems.end()) return;
    GuideItem* item = it->second;
    mGuideItems.erase(it);
    auto byId = mGuideItemsByID.find(item->GetGuideID());
    // Another guide with the same id may have taken this entry over, so it is erased just when it
    // still points at the item being released.
    if (byId != mGuideItemsByID.end() && byId->second == item) mGuideItemsByID.erase(byId);
    if (m_curItem == item) m_curItem = nullptr;
    delete item;
}

void GuideModule::SetCurGuideItem(GuideItem* item) {
    m_curItem = item;
    m_arrowTimer = 0.5f;
}

GuideItem* GuideModule::FindGuideItemByID(int guideId) const {
    auto it = mGuideItemsByID.find(guideId);
    return it == mGuideItemsByID.end() ? nullptr : it->second;
}

GuideItem* GuideModule::FindGuideItem(GuideTriggerType type, int key) const {
    auto it = mGuideItems.find({type, key});
    return it == mGuideItems.end() ? nullptr : it->second;
}

void GuideModule::HandleTriggerEvent(GuideTriggerType type, const TypeDataList& params) {
    // Items draw through the overlay: without it (outside the world) no guide starts.
    if (params.size() != 1 || !HasOverlay()) return;
    GuideItem* item = FindGuideItem(type, params[0].iValue);
    // The new guide is checked before the running one is exited, so an event that does not qualify
    // leaves the screen as it is. A level-up event with 10 looks up that type and key, and then
    // the hero's level bounds must hold as well.
    if (!item || !item->GetTriggerCondition()->IsTriggered(type, params)) return;
    if (m_curItem) m_curItem->ExitGuide();
    // Set before EnterGuide, since ExitGuide has cleared it and the second prompt box reads the
    // current id while entering.
    m_curItem = item;
    Log::GetInstance()->info_out("GuideModule start %d", item->GetGuideID());
    item->EnterGuide();
}

// Ends the running guide when its condition accepts the event, then raises the trigger that chains
// guides: after guide 12 ends, the guide whose trigger_ID is 12 may start. The id is read first
// because ExitGuide clears m_curItem. Exiting before the trigger keeps the old guide from hiding
// the new one's overlay.
void GuideModule::HandleFinishEvent(GuideFinishType type, const TypeDataList& params) {
    if (!m_curItem || !m_curItem->GetFinishCondition()->IsFinished(type, params)) return;
    const int id = m_curItem->GetGuideID();
    m_curItem->ExitGuide();
    Log::GetInstance()->info_out("GuideModule finish %d", id);
    trigger(GuideTrigger_GuideFinished, id);
}

// Stops whatever guide is running, not just the named one; an unknown id changes nothing. The
// named item is made current and exited too, which clears m_curItem again. Unlike
// HandleFinishEvent, this raises no guide-finished trigger, so chained guides do not start.
void GuideModule::FinishGuideItem(int guideId) {
    GuideItem* item = FindGuideItemByID(guideId);
    if (!item) return;
    if (m_curItem) m_curItem->ExitGuide();
    m_curItem = item;
    item->ExitGuide();
    Log::GetInstance()->info_out("GuideModule end %d", guideId);
}

void GuideModule::EnterSkillGuide(long long actorId) {
    Actor* actor = world::findActor(actorId);
    if (!actor || actor->getType() != ActorClass_Monster) return;
    // Several quests share a monster, so a failed test moves on to the next pair. For data id 268
    // the quests 715, 716 and 717 are tried in that order, and the first one in progress with
    // nothing counted for its first aim raises the trigger. The return keeps it to one trigger per
    // call.
    for (const auto& [taskId, monsterId] : kSkillGuidePairs) {
        if (actor->getDataID() != monsterId) continue;
        const CTask* task = CTaskMgr::GetTask(taskId);
        if (!task || task->state != TASKSTATE_IN_PROGRESS) continue;
        if (!task->aims.empty() && task->aims[0].haveCount > 0) continue;
        trigger(GuideTrigger_Special, kSkillGuideSpecial);
        return;
    }
}

bool GuideModule::ccTouchBegan(const eng::Point&) {
    return false;
}

bool GuideModule::ccTouchMoved(const eng::Point&) {
    return false;
}

bool GuideModule::ccTouchEnd(const eng::Point& location) {
    // isInRect is false unless an item overrides it, as the arrow guides do. A hit is offered as
    // an item click, which guides with another finish type ignore.
    if (m_curItem && m_curItem->isInRect(location)) finish(GuideFinish_ClickItem);
    return false;
}

void GuideModule::listenToUI(ModelSubscriptions& run) {
    run.add(uiEvents().touch, [](int phase, const eng::Point& at) {
        if (Session::get().gameState() != GAME_STATE_GAME) return;
        GuideModule* module = GuideModule::instance();
        if (phase == 0) module->ccTouchBegan(at);
        if (phase == 1) module->ccTouchMoved(at);
        if (phase == 2) module->ccTouchEnd(at);
    });
    // Windows shown up to the intro video are not tutorial steps.
    run.add(uiEvents().widgetShown, [](UI* widget) {
        // The comparison relies on the order of the state constants: the cutscene state and those
        // numbered below it are skipped.
        if (!widget || Session::get().gameState() <= GAME_STATE_CUTSCENE) return;
        GuideModule::instance()->OnWidgetShown(widget->getName());
    });
}

void GuideModule::onClickButton(UI*, void* data) {
    if (auto* module = static_cast<GuideModule*>(data)) module->finish(GuideFinish_Click);
}

void GuideModule::setOnclickEventForUIType(UI* ui, void* data) {
    auto* module = static_cast<GuideModule*>(data);
    if (!module || !ui || !module->m_curItem) return;
    // A button still carrying an earlier guide's id has no effect on the current one.
    if (ui->getGuideID() == module->m_curItem->GetGuideID()) module->finish(GuideFinish_ClickItem);
}

void GuideModule::OnWidgetShown(const std::string& name) {
    const TriggerUIData* row = TriggerUICfg::instance()->getTriggerUIDataByUI(name);
    if (!row) return;
    // Starting a guide shows its overlay windows, and these may be listed too. A row shown again
    // while its own trigger is handled would restart the same guides without end; any other
    // listed window still starts its guide.
    if (std::find(m_openUIRows.begin(), m_openUIRows.end(), row->id) != m_openUIRows.end()) return;
    const int id = row->id;
    // The list works as a stack because starting a guide can call back into this method. Say row 3
    // is being handled: its window shown again is ignored, while a window of row 5 is pushed,
    // handled and popped before row 3 goes on. Nested calls pop what they push, so pop_back
    // removes this call's own row.
    m_openUIRows.push_back(id);
    trigger(GuideTrigger_OpenUI, id);
    m_openUIRows.pop_back();
}
