#pragma once
// When a guide starts and when it ends: one trigger condition and one finish condition per
// guide item, and the table "guidetriggerui" of the windows whose showing starts a guide.

#include <map>
#include <string>

#include "BaseModule/Guide/GuideModule.h"

class GuideTriggerCondition {
public:
    explicit GuideTriggerCondition(GuideTriggerType type) : m_type(type) {}
    virtual ~GuideTriggerCondition() = default;
    GuideTriggerCondition(const GuideTriggerCondition&) = delete;
    GuideTriggerCondition& operator=(const GuideTriggerCondition&) = delete;

    // A new condition for the type, owned by the caller; null outside 0..8.
    static GuideTriggerCondition* CreateTriggerCondition(GuideTriggerType type);

    // Takes the two level bounds of eTriggerParam_Num cells; a shorter list changes nothing.
    virtual void Initialize(const TypeDataList& params);
    // The event's type and key match, and the hero's level lies in the window.
    virtual bool IsTriggered(GuideTriggerType type, const TypeDataList& params);
    virtual int GetTriggerKey() = 0;
    GuideTriggerType GetGuideTiggerType() const { return m_type; }
    int GetLevelDown() const { return m_levelDown; }
    int GetLevelUpper() const { return m_levelUpper; }

protected:
    // The hero exists and its level lies within the bounds (each bound 0 or less: none).
    bool heroInLevelWindow() const;

private:
    GuideTriggerType m_type;
    int m_levelDown = 0;
    int m_levelUpper = 0;
};

// The nine trigger classes differ only in their type and the cell their key comes from.
template <GuideTriggerType Type, int KeyParam>
class KeyedGuideTrigger : public GuideTriggerCondition {
public:
    KeyedGuideTrigger() : GuideTriggerCondition(Type) {}
    void Initialize(const TypeDataList& params) override {
        if (params.size() != eTriggerParam_Num) return;
        m_key = params[KeyParam].iValue;
        GuideTriggerCondition::Initialize(params);
    }
    bool IsTriggered(GuideTriggerType type, const TypeDataList& params) override {
        if (type != Type || params.empty() || params[0].iValue != m_key) return false;
        return heroInLevelWindow();
    }
    int GetTriggerKey() override { return m_key; }

private:
    int m_key = 0;
};

using TaskAcceptGuideTrigger = KeyedGuideTrigger<GuideTrigger_TaskAccept, eTriggerParam_Task>;
using TaskFinishGuideTrigger = KeyedGuideTrigger<GuideTrigger_TaskFinish, eTriggerParam_TaskOver>;
using LevelUpGuideTrigger = KeyedGuideTrigger<GuideTrigger_LevelUp, eTriggerParam_Level>;
using FinishGuideTrigger = KeyedGuideTrigger<GuideTrigger_GuideFinished, eTriggerParam_GuideID>;
using EnterInstanceTrigger = KeyedGuideTrigger<GuideTrigger_EnterInstance, eTriggerParam_Instance>;
using OpenFunctionGuideTrigger = KeyedGuideTrigger<GuideTrigger_OpenFunction, eTriggerParam_OpenFun>;
using OpenUIGuideTrigger = KeyedGuideTrigger<GuideTrigger_OpenUI, eTriggerParam_UI>;
using TaskEndGuideTrigger = KeyedGuideTrigger<GuideTrigger_TaskEnd, eTriggerParam_TaskFinish>;
using SpecialGuideTrigger = KeyedGuideTrigger<GuideTrigger_Special, eTriggerParam_Special>;

class GuideFinishCondition {
public:
    explicit GuideFinishCondition(GuideFinishType type) : m_type(type) {}
    virtual ~GuideFinishCondition() = default;
    GuideFinishCondition(const GuideFinishCondition&) = delete;
    GuideFinishCondition& operator=(const GuideFinishCondition&) = delete;

    // A new condition for 0, 1 or 2, owned by the caller; null otherwise.
    static GuideFinishCondition* CreateFinishCondition(GuideFinishType type);

    // The finish parameters are not kept.
    virtual void Initialize(const TypeDataList&) {}
    virtual bool IsFinished(GuideFinishType type, const TypeDataList& params) = 0;
    GuideFinishType GetGuideFinishType() const { return m_type; }

private:
    GuideFinishType m_type;
};

class ClickGuideFinish : public GuideFinishCondition {
public:
    ClickGuideFinish() : GuideFinishCondition(GuideFinish_Click) {}
    bool IsFinished(GuideFinishType type, const TypeDataList&) override { return type == GuideFinish_Click; }
};

class ClickItemGuideFinish : public GuideFinishCondition {
public:
    ClickItemGuideFinish() : GuideFinishCondition(GuideFinish_ClickItem) {}
    bool IsFinished(GuideFinishType type, const TypeDataList&) override {
        return type == GuideFinish_ClickItem;
    }
};

// Gesture codes are the ids of the gesture guides: an empty list (the level limit) or a code
// equal to the running guide's id ends it.
class ShortCutGestureFinish : public GuideFinishCondition {
public:
    ShortCutGestureFinish() : GuideFinishCondition(GuideFinish_ShortCutGesture) {}
    bool IsFinished(GuideFinishType type, const TypeDataList& params) override;
};

struct TriggerUIData {
    int id = 0;
    std::string UI_Name;
};

// Table "guidetriggerui": the widget names whose showing raises the open-window trigger.
class TriggerUICfg {
public:
    static TriggerUICfg* instance();
    // Reads the group's table; a missing table leaves the rows as they were.
    void init(const char* group);
    // The row of smallest id whose name equals the name exactly; null for none.
    const TriggerUIData* getTriggerUIDataByUI(const std::string& name) const;
    const std::map<int, TriggerUIData>& rows() const { return m_rows; }

private:
    TriggerUICfg();
    std::map<int, TriggerUIData> m_rows;
};
