#pragma once
// The tutorial: every guide step of table "guide", the game events that start one, the one
// guide shown at a time with its overlay, and the player actions that end it. A finished guide
// raises the guide-finished trigger with its id, so guides chain.

#include <vector>

#include "common/Singleton.h"
#include "engine/Geometry.h"

class UI;
class GuideItem;

// One parameter cell of the guide system.
struct TypeData {
    int iValue = 0;
    bool bValue = false;
    const char* pText = nullptr;
};
using TypeDataList = std::vector<TypeData>;

enum GuideTriggerType {
    GuideTrigger_TaskAccept = 0,
    GuideTrigger_TaskFinish = 1,
    GuideTrigger_LevelUp = 2,
    GuideTrigger_GuideFinished = 3,
    GuideTrigger_EnterInstance = 4,
    GuideTrigger_OpenFunction = 5,
    GuideTrigger_OpenUI = 6,
    GuideTrigger_TaskEnd = 7,
    GuideTrigger_Special = 8,
};

enum GuideFinishType {
    GuideFinish_Click = 0,
    GuideFinish_ShortCutGesture = 1,
    GuideFinish_ClickItem = 2,
};

class GuideModule : public Singleton<GuideModule, Tag_Singleton_Auto> {
public:
    int Initialize();
    void UnInitialize();
    void Update(float dt);

    void HandleTriggerEvent(GuideTriggerType type, const TypeDataList& params);
    void HandleFinishEvent(GuideFinishType type, const TypeDataList& params);
    // The one-integer forms the game's trigger points use.
    void trigger(GuideTriggerType type, int param) { HandleTriggerEvent(type, {TypeData{param}}); }
    void finish(GuideFinishType type, int param) { HandleFinishEvent(type, {TypeData{param}}); }
    void finish(GuideFinishType type) { HandleFinishEvent(type, {}); }
    void FinishGuideItem(int guideId);
    void EnterSkillGuide(long long actorId);

    bool IsInGuide() const { return m_curItem != nullptr; }
    GuideItem* GetCurGuideItem() const { return m_curItem; }

    // Touch hooks of the UI touch hub; they only listen (false).
    bool ccTouchBegan(const eng::Point& location);
    bool ccTouchMoved(const eng::Point& location);
    bool ccTouchEnd(const eng::Point& location);

private:
    friend class Singleton<GuideModule, Tag_Singleton_Auto>;
    GuideModule();
    ~GuideModule();

    GuideItem* m_curItem = nullptr;

    // ---- module members ----

    // ---- overlay members ----
};
