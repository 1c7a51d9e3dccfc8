// The guide's trigger and finish conditions and the open-window trigger table.
#include "BaseModule/Guide/GuideCondition.h"

#include "BaseModule/Guide/GuideItem.h"
#include "common/TableColumns.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"

// Returns a new object that the caller owns, or null for a type not listed.
GuideTriggerCondition* GuideTriggerCondition::CreateTriggerCondition(GuideTriggerType type) {
    switch (type) {
        case GuideTrigger_TaskAccept:
            return new TaskAcceptGuideTrigger();
        case GuideTrigger_TaskFinish:
            return new TaskFinishGuideTrigger();
        case GuideTrigger_LevelUp:
            return new LevelUpGuideTrigger();
        case GuideTrigger_GuideFinished:
            return new FinishGuideTrigger();
        case GuideTrigger_EnterInstance:
            return new EnterInstanceTrigger();
        case GuideTrigger_OpenFunction:
            return new OpenFunctionGuideTrigger();
        case GuideTrigger_OpenUI:
            return new OpenUIGuideTrigger();
        case GuideTrigger_TaskEnd:
            return new TaskEndGuideTrigger();
        case GuideTrigger_Special:
            return new SpecialGuideTrigger();
    }
    return nullptr;
}

void GuideTriggerCondition::Initialize(const TypeDataList& params) {
    // A list of any other length leaves both level bounds as they were.
    if (params.size() != eTriggerParam_Num) return;
    m_levelDown = params[eTriggerParam_LevelDown].iValue;
    m_levelUpper = params[eTriggerParam_LevelUpper].iValue;
}

bool GuideTriggerCondition::IsTriggered(GuideTriggerType type, const TypeDataList& params) {
    // The first parameter must equal the condition's own key; the emptiness test comes first so
    // that params[0] exists.
    if (type != m_type || params.empty() || params[0].iValue != GetTriggerKey()) return false;
    return heroInLevelWindow();
}

bool GuideTriggerCondition::heroInLevelWindow() const {
    const auto* hero = dynamic_cast<const Charactor*>(world::hero());
    if (!hero) return false;
    const int level = hero->getLevel();
    // Both bounds are inclusive, and a bound of 0 or less is open. With 10 and 20, levels 10 and
    // 20 pass while 9 and 21 fail; with 10 and 0 there is no upper limit. Without a hero the
    // condition does not trigger.
    if (m_levelDown > 0 && level < m_levelDown) return false;
    if (m_levelUpper > 0 && level > m_levelUpper) return false;
    return true;
}

// Like the trigger factory, hands the caller a new object to own, or null for an unlisted type.
GuideFinishCondition* GuideFinishCondition::CreateFinishCondition(GuideFinishType type) {
    switch (type) {
        case GuideFinish_Click:
            return new ClickGuideFinish();
        case GuideFinish_ShortCutGesture:
            return new ShortCutGestureFinish();
        case GuideFinish_ClickItem:
            return new ClickItemGuideFinish();
    }
    return nullptr;
}

bool ShortCutGestureFinish::IsFinished(GuideFinishType type, const TypeDataList& params) {
    if (type != GuideFinish_ShortCutGesture) return false;
    const GuideItem* current = GuideModule::instance()->GetCurGuideItem();
    if (!current) return false;
    // An empty list finishes whichever guide is current; otherwise one cell has to hold the
    // current guide's id.
    if (params.empty()) return true;
    for (const TypeData& cell : params)
        if (cell.iValue == current->GetGuideID()) return true;
    return false;
}

TriggerUICfg* TriggerUICfg::instance() {
    static TriggerUICfg cfg;
    return &cfg;
}

TriggerUICfg::TriggerUICfg() {
    init("guidetriggerui");
}

void TriggerUICfg::init(const char* group) {
    if (!group) return;
    using D = TriggerUIData;
    withTable(group, "guidetriggerui", [&](const TTable& t) {
        // Clearing here means a reload replaces the old rows instead of mixing with them. Of two
        // rows with the same id, the later one wins.
        m_rows.clear();
        forEachRow<D>(t, {{{"id", &D::id}}, {{"UI_Name", &D::UI_Name}}},
                      [&](D& row) { m_rows[row.id] = std::move(row); });
    });
}

// Rows are keyed by id, so a name needs a scan, and the first match is returned. The pointer
// refers into m_rows and is valid only until init clears the table; an unknown name gives null.
const TriggerUIData* TriggerUICfg::getTriggerUIDataByUI(const std::string& name) const {
    for (const auto& [id, row] : m_rows)
        if (row.UI_Name == name) return &row;
    return nullptr;
}
