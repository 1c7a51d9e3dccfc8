#pragma once
// The tutorial: every guide step of table "guide", the game events that start one, the one
// guide shown at a time with its overlay, and the player actions that end it. A finished guide
// raises the guide-finished trigger with its id, so guides chain.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BaseModule/Guide/GuideHooks.h"
#include "BaseModule/Guide/GuideTypes.h"
#include "UI/UI/PanelLife.h"
#include "common/Singleton.h"
#include "engine/Geometry.h"

class ModelSubscriptions;
class UI;
class UIAnimation;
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
    // Joins the UI's touches (in the world) and shown widgets (past the intro video) for as long
    // as `run` holds them; the tutorial acts whether or not a step is open.
    static void listenToUI(ModelSubscriptions& run);

private:
    friend class Singleton<GuideModule, Tag_Singleton_Auto>;
    GuideModule();
    ~GuideModule();

    GuideItem* m_curItem = nullptr;

    // ---- module members ----
public:
    static void setHooks(const GuideModuleHooks& hooks);
    static const GuideModuleHooks& hooks();

    // Reads table "guide" of the group into items; false when the table is missing.
    bool LoadCfg(const char* group);
    // Forgets the current guide and deletes every item.
    void Destroy();
    GuideItem* CreateGuideItem(GuideType guideType, GuideTriggerType trigger, GuideFinishType finish);
    // Indexes the item by its trigger's (type, key) and by its id; a repeated (type, key) pair
    // keeps the earlier item and deletes this one (false).
    bool AddGuideItem(GuideItem* item);
    void ReleaseGuideItem(GuideItem* item);
    void ReleaseGuideItem(std::pair<GuideTriggerType, int> key);
    void SetCurGuideItem(GuideItem* item);
    GuideItem* FindGuideItemByID(int guideId) const;
    GuideItem* FindGuideItem(GuideTriggerType type, int key) const;
    size_t GuideCount() const { return mGuideItems.size(); }

    // Widget callbacks; the user data is the module.
    static void onClickButton(UI* ui, void* data);
    static void setOnclickEventForUIType(UI* ui, void* data);
    // A hidden widget became visible: a name listed in "guidetriggerui" raises trigger 6.
    void OnWidgetShown(const std::string& name);

private:
    std::map<std::pair<GuideTriggerType, int>, GuideItem*> mGuideItems;
    std::map<int, GuideItem*> mGuideItemsByID;
    // The "guidetriggerui" rows whose window-shown triggers are being handled, outermost first.
    std::vector<int> m_openUIRows;

    // ---- overlay members ----
public:
    // Builds the overlay from "Guide.ui", "yindao2.ui", "yindao3.ui" and "yindaoAnim.ui".
    int LoadUITemplate();
    bool HasOverlay() const { return m_pTemplate != nullptr; }
    UI* GetTemplateUI() const { return m_pTemplate; }
    UIAnimation* GetFocusRectAnimation() const { return m_pFocusAnim; }
    UI* GetFocusRectUI() const { return m_pFocusRect; }
    UIAnimation* GetDirectorAnimation() const { return m_pDirector; }
    UI* GetLeftArrow() const { return m_pLeftArrow; }
    UI* GetRightArrow() const { return m_pRightArrow; }
    UI* GetGestureHost() const { return m_pGestureHost; }
    // The arrow label "null11" beside a panel, or null.
    static UI* ArrowLabel(UI* panel);
    // Frames a rectangle given in screen coordinates (origin bottom left).
    void FocusRect(int left, int right, int bottom, int top);
    void FocusRect(float left, float right, float bottom, float top);
    void UseArrowPoint();
    void UseOtherPoint();
    void UpdateArrowMove(float dt);
    float GetArrowTimer() const { return m_arrowTimer; }
    const eng::Point& GetArrowAnchor() const { return m_arrowAnchor; }

private:
    void forgetOverlay();

    UI* m_pLeftArrow = nullptr;
    UI* m_pRightArrow = nullptr;
    UI* m_pGestureHost = nullptr;
    UI* m_pTemplate = nullptr;
    UI* m_pFocusRect = nullptr;
    UI* m_pDirections[4] = {nullptr, nullptr, nullptr, nullptr};
    UIAnimation* m_pFocusAnim = nullptr;
    UIAnimation* m_pDirector = nullptr;
    float m_arrowTimer = 0.5f;
    eng::Point m_arrowAnchor;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using EnterStep = panelroot::Step<&GuideModule::Initialize, panelroot::When::Always>;
    using FrameStep = panelroot::Step<&GuideModule::Update, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&GuideModule::UnInitialize, panelroot::When::Always>;
};
