#pragma once
// Gain notices ("ItemGetMain.ui"): every gain of the hero (items, money, experience,
// contribution) queues a small notice that rises through a column of three slots; a new notice
// pushes the older ones up, and 3 seconds without gains empty the column upward.

#include <cstddef>
#include <cstdint>
#include <list>

#include "UI/UI/PanelLife.h"

class UI;

// A notice's place in the column.
enum ItemMoveState {
    ItemMove_Queued = 0,   // hidden at (5, -20)
    ItemMove_ToSlot1 = 1,  // rising to y 5
    ItemMove_InSlot1 = 2,
    ItemMove_ToSlot2 = 3,  // rising to y 30
    ItemMove_InSlot2 = 4,
    ItemMove_ToTop = 5,  // rising to y 55
    ItemMove_Done = 6,   // removed at once
};

struct ItemMoveData {
    static constexpr float kSpeed = 80.f;

    UI* m_pUI = nullptr;  // not owned: the column holds it
    ItemMoveState m_eState = ItemMove_Queued;

    void ChangeState(ItemMoveState state);
    void Update(float dt, bool push);
};

class CItemGetUI : public panelroot::Life<CItemGetUI> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    static constexpr const char* kFile = "ItemGetMain.ui";
    static constexpr const char* kNoticeFile = "ItemGetUI.ui";
    static constexpr size_t kMaxNotices = 120;

    // The in-game state's teardown: unInit without building anything first.
    static void release() { object().unInit(); }
    virtual ~CItemGetUI() = default;

    void init();
    // Forgets the notices; their widgets stay with the column.
    void unInit();
    void addItem(int itemId, int count);
    // Kinds 573-576 money (sub-kind 0-3), 577 experience, 578 the Experience property, 581 guild
    // contribution. Amounts of 0 or less show nothing.
    void addExpAndMoney(int kind, int amount, int subKind);
    void update(float dt);
    void updateState();
    // 0: the touch scheme's place, 1: the pad scheme's.
    void ChangeHandleState(int8_t state);

    bool isInit() const { return m_initialised; }
    UI* getRoot() const { return m_pRoot; }
    const std::list<ItemMoveData>& notices() const { return m_Notices; }

private:
    CItemGetUI() = default;
    UI* newNotice();
    void append(UI* notice);

    std::list<ItemMoveData> m_Notices;
    UI* m_pRoot = nullptr;
    uint32_t m_uLastAddTime = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CItemGetUI::update>;
    using LeaveStep = panelroot::Step<&CItemGetUI::release>;
};
