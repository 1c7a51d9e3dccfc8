#pragma once
// The limited-time activity push panel ("huodong.ui"): the event's activities, one row each
// ("huodong1.ui") with its rewards, progress, claim and jump buttons, and a track of five point
// awards. The HUD's event button asks the server for the live state, whose answer opens it.

#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
class UIScrollView;
namespace pk {
struct activeOneUi;
struct activeOnePonitUi;
struct GS2U_ActiveLimitTimeUi;
struct GS2U_ActiveRealData;
}  // namespace pk

// One activity of the event.
struct activeOneInfo {
    activeOneInfo() = default;
    explicit activeOneInfo(const pk::activeOneUi& row);
    ~activeOneInfo() {}

    int id = 0;
    int target = 0;
    int itemId1 = 0;
    int itemCount1 = 0;
    int itemId2 = 0;
    int itemCount2 = 0;
    int shownNumber = 0;  // shown as is in the row's "null3"
    int pictureId = 0;    // the panel's picture "Origin/wen/<n>.wen"
    int claimed = 0;
    int progress = 0;
};

// The activity kind encoded in an id: (id mod 10000) div 100.
int activityTypeOf(int activityId);
// The title text number of an activity kind, 0 for none.
int activityTitleText(int type);

// One row of the list. The widgets sit in the panel's list; the row keeps its root alive
// until it is deleted.
class CActivePushList {
public:
    CActivePushList();
    ~CActivePushList();
    CActivePushList(const CActivePushList&) = delete;
    CActivePushList& operator=(const CActivePushList&) = delete;

    void Init();
    void SetData(const activeOneInfo& info);
    UI* getRoot() const { return m_root; }
    int getTarget() const { return m_target; }

private:
    UI* m_root = nullptr;
    UI* m_title = nullptr;
    UI* m_cells[2] = {nullptr, nullptr};
    UI* m_claimButton = nullptr;
    UI* m_jumpButton = nullptr;
    UI* m_claimed = nullptr;
    int m_target = 0;
};

// Built again by instance() once the UI manager no longer holds its layout.
class CActivePushZOR : public panelroot::Life<CActivePushZOR, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    static CActivePushZOR* Instance() { return instance(); }
    static constexpr int kSlots = 5;

    virtual ~CActivePushZOR();

    virtual int getnowPoint() { return m_nowPoint; }
    virtual void setnowPoint(int points) { m_nowPoint = points; }

    void Init();
    void UnInit();
    void showMainUI(bool show);
    bool isShow() const;

    void SetActiveListInfo(const pk::GS2U_ActiveLimitTimeUi* msg);
    void SortActiveList();
    void setDesTxt(int start, int end);
    void setAwaredInfo(const std::vector<pk::activeOnePonitUi>& awards);
    void UpdateAvtiveDetailInfo(const pk::GS2U_ActiveRealData* msg);
    void ActiveFileter();
    void UpdateActiveList();
    void UpdateOneListInfo(int id);
    void setNowPointInfo(int points);
    void setAwaredTagInfo(const std::vector<int>& taken);
    void RelaseActsList();

    UI* getRoot() const { return m_root; }
    const std::vector<activeOneInfo>& getActivities() const { return m_activities; }
    const std::multimap<int, CActivePushList*>& getRows() const { return m_rows; }
    const int* getPointsNeeded() const { return m_pointsNeeded; }
    int getPictureId() const { return m_pictureId; }

private:
    CActivePushZOR();
    static constexpr auto kBuildStep = &CActivePushZOR::Init;
    static constexpr auto kReleaseStep = &CActivePushZOR::UnInit;
    bool rootGone();
    void showPicture(int pictureId);

    int m_nowPoint = 0;
    UI* m_root = nullptr;
    UI* m_timeText = nullptr;  // "null3"
    UI* m_picture = nullptr;   // "null2"
    int m_pictureId = 0;
    UI* m_cells[kSlots] = {};
    UI* m_takenMarks[kSlots] = {};
    UI* m_reachedMarks[kSlots] = {};
    UI* m_pointTexts[kSlots] = {};
    std::multimap<int, CActivePushList*> m_rows;
    std::vector<activeOneInfo> m_activities;
    int m_pointsNeeded[kSlots] = {};
    bool m_slotFilled[kSlots] = {};
    bool m_pointsKnown = false;
    std::vector<int> m_awardIds;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order): the event's
    // activities and points go whether or not the panel was built.
    using LeaveStep = panelroot::Step<&CActivePushZOR::UnInit, panelroot::When::Always>;
};

// The row and panel buttons: tag 0 claims the row's activity, 1 jumps to its feature, 2 claims
// the point awards.
void OnBtnToRepose(UI* widget, void* data);
void OnBtnCloseActiveUI(UI* widget, void* data);
// Where a jump button leads: the feature panel and the unlock function it needs (-1: none).
enum class PushJump {
    None,
    Recharge,
    GoldShop,
    Welfare,
    Ladder,
    Daily,
    VipWelfare,
    Mount,
    CompanionWheel,
    CompanionShop,
    Wings,
    Guild,
    Expedition,
};
struct PushJumpTarget {
    PushJump to = PushJump::None;
    int function = -1;
};
PushJumpTarget pushJumpOf(int k);
// The jump index of an activity kind (kind - 1, the wing kinds sharing one).
int pushJumpIndexOfType(int type);
// Opens the feature panel of jump index k; a locked feature shows text 1190. False when
// nothing opens.
bool OpenUIByType(int k);
