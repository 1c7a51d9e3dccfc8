#pragma once
// The login queue: while the game server is full it reports the player's place; the panel
// "LineUp.ui" shows the place and an estimated wait, closes when the place becomes 0 and lets
// the player give up and return to the login screen.

#include <functional>
#include <string>

#include "UI/UI/PanelLife.h"

class UI;
namespace pk {
struct GS2U_LoginQueueResult;
}

class ZORLoginQueue : public panelroot::Life<ZORLoginQueue> {
    friend struct panelroot::LifeAccess;

public:
    // Estimated seconds of waiting per place.
    static constexpr int kSecondsPerPlace = 10;

    void init();
    void unInit();
    // The in-game state's teardown: unInit without building anything first.
    static void release() { object().unInit(); }
    // Closes the panel if it was built; builds nothing (the kick-out, also outside the world).
    static void close() { object().show(false); }
    void show(bool visible);
    void reseveQueueMessage(const pk::GS2U_LoginQueueResult* msg);
    void updateUI();
    static void onBtnClick_QueueCancel(UI* widget, void* data);

    bool isShown() const { return m_bShow; }
    int place() const { return m_iPlace; }
    UI* getRoot() const { return m_pRoot; }
    // The wait line for a place: text 1333 with the seconds up to 50, else text 1332 with
    // the whole minutes.
    static std::string waitText(int place);

private:
    ZORLoginQueue() = default;

    UI* m_pPlaceLabel = nullptr;  // "null1"
    UI* m_pWaitLabel = nullptr;   // "null2"
    UI* m_pRoot = nullptr;
    int m_iPlace = 0;
    bool m_bShow = false;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&ZORLoginQueue::release>;
};
