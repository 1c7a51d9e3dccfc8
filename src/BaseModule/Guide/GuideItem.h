#pragma once
// One tutorial step on screen per row of table "guide": what the player sees (through the
// module's overlay), where a tap counts and when the step ends by itself. The arrow family
// points with a labelled arrow at a window's button or at a bag item.

#include <string>
#include <utility>

#include "BaseModule/Guide/GuideModule.h"

class GuideFinishCondition;
class GuideTriggerCondition;
class UI;

// Stops the hero's automatic walk to a map point (walking to an actor goes on).
void GuideStopRouting();

class GuideItem {
public:
    explicit GuideItem(GuideModule* module) : m_pModule(module) {}
    virtual ~GuideItem();
    GuideItem(const GuideItem&) = delete;
    GuideItem& operator=(const GuideItem&) = delete;

    // Takes eGuideParam_Num cells; false (nothing kept) for any other count.
    virtual bool Initialize(const TypeDataList& params);
    virtual void UnInitialize() {}
    virtual void EnterGuide();
    virtual void ExitGuide();
    virtual void Update(float dt);
    // A point in screen coordinates, origin at the bottom left.
    virtual bool isInRect(const eng::Point&) { return false; }

    int GetGuideID() const { return m_guideId; }
    const std::pair<GuideTriggerType, int>& GetGuideKey() const { return m_key; }
    void SetGuideKey(const std::pair<GuideTriggerType, int>& key) { m_key = key; }
    GuideFinishCondition* GetFinishCondition() const { return m_pFinish; }
    GuideTriggerCondition* GetTriggerCondition() const { return m_pTrigger; }
    // The item owns both conditions from here on.
    void setConditions(GuideTriggerCondition* trigger, GuideFinishCondition* finish) {
        m_pTrigger = trigger;
        m_pFinish = finish;
    }
    int GetLastID() const { return m_lastId; }
    int GetLifeTime() const { return m_lifeTime; }
    bool GetShowAnima() const { return m_showAnima; }

protected:
    int m_guideId = 0;
    int m_side = 0;
    std::pair<GuideTriggerType, int> m_key{GuideTrigger_TaskAccept, 0};
    GuideFinishCondition* m_pFinish = nullptr;
    GuideTriggerCondition* m_pTrigger = nullptr;
    GuideModule* m_pModule;
    int m_lifeTime = 0;
    int m_levelUpper = 0;
    int m_levelDown = 0;
    float m_elapsed = 0.f;
    int m_lastId = 0;
    bool m_seen = false;
    int m_cartoon = -1;
    bool m_showAnima = false;
};

// A rectangle on the 960 x 640 design screen, moved to the real screen by the side code.
class MaskingGuideItem : public GuideItem {
public:
    using GuideItem::GuideItem;
    bool Initialize(const TypeDataList& params) override;
    void EnterGuide() override;

    int left() const { return m_left; }
    int right() const { return m_right; }
    int top() const { return m_top; }
    int bottom() const { return m_bottom; }
    const std::string& text() const { return m_text; }

protected:
    int m_left = 0;
    int m_right = 0;
    int m_top = 0;
    int m_bottom = 0;
    std::string m_text;
};

class ShortCutItemGuideItem : public MaskingGuideItem {
public:
    using MaskingGuideItem::MaskingGuideItem;
    void EnterGuide() override;
};

// A looping gesture animation at the rectangle.
class ShortCutGestureGuideItem : public MaskingGuideItem {
public:
    using MaskingGuideItem::MaskingGuideItem;
    void EnterGuide() override;
    void ExitGuide() override;
};

// A character speaking the guide text in a tip box ("GuideTips.ui").
class PromptBoxGuideItem_1 : public MaskingGuideItem {
public:
    using MaskingGuideItem::MaskingGuideItem;
    void EnterGuide() override;
    void ExitGuide() override;

private:
    UI* m_pRect = nullptr;
    UI* m_pDirector = nullptr;
    UI* m_pTipRoot = nullptr;
    UI* m_pText = nullptr;
    UI* m_pLoli1 = nullptr;
    UI* m_pLoli = nullptr;
    UI* m_pChatText = nullptr;
    UI* m_pContinue = nullptr;
};

// A box with the guide text and a continue button ("yindao1.ui") that ends the guide.
class PromptBoxGuideItem_2 : public MaskingGuideItem {
public:
    using MaskingGuideItem::MaskingGuideItem;
    void EnterGuide() override;
    void ExitGuide() override;
    UI* box() const { return m_pRoot; }

private:
    UI* m_pRoot = nullptr;
};

// An arrow with the guide text pointing into a window; closing that window abandons it.
class ArrowGuideItem : public MaskingGuideItem {
public:
    ArrowGuideItem(GuideModule* module, GuideType type) : MaskingGuideItem(module), m_type(type) {}
    bool Initialize(const TypeDataList& params) override;
    void EnterGuide() override;
    void ExitGuide() override;
    void Update(float dt) override;
    // Inclusive bounds; only once armed.
    bool isInRect(const eng::Point& p) override;
    void UseLeftArrow(bool left);

    GuideType guideType() const { return m_type; }
    const std::string& windowName() const { return m_windowName; }
    bool armed() const { return m_armed; }

protected:
    std::string m_windowName;
    std::string m_buttonName;
    GuideType m_type;
    bool m_armed = false;
    float m_watch = 0.f;
};

// An arrow at an item of the bag.
class PackageItemGuideItem : public ArrowGuideItem {
public:
    explicit PackageItemGuideItem(GuideModule* module) : ArrowGuideItem(module, GuideType_PackageItem) {}
    bool Initialize(const TypeDataList& params) override;
    void EnterGuide() override;
    void Update(float dt) override;
    int itemId() const { return m_itemId; }
    // The item's camp variant for hero equipment when the hero's camp has one.
    static int resolveItemId(int itemId);

private:
    int m_itemId = 0;
};

// An arrow at a button of a window; the button also finishes the guide when tapped.
class UIGuideItem : public ArrowGuideItem {
public:
    using ArrowGuideItem::ArrowGuideItem;
    void EnterGuide() override;
    void ExitGuide() override;
    void Update(float dt) override;
    UI* button() const { return m_pButton; }

private:
    void addHighlight();

    UI* m_pWindow = nullptr;
    UI* m_pButton = nullptr;
    bool m_setUp = false;
    float m_highlight = 0.f;
};
