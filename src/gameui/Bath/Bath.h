#pragma once
// The bath on map 600: while the hero is there it wears the bath costume, an info panel shows
// the 30-minute bath clock and four award totals, and a bar of four buttons acts on the current
// target (soap, splash, chop, massage). The server decides every interaction; its result puts
// bubbles over both characters and starts the button's cooldown.

#include <cstdint>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
class CProgressBar;

constexpr int BATH_MAP_ID = 600;

// The op types of U2GS_RequestBathe.
enum BathOp : int {
    BathOp_Splash = 1,
    BathOp_Massage = 3,
    BathOp_Soap = 4,
    BathOp_Chop = 5,
};

class CBath : public panelroot::Life<CBath, panelroot::Rebuild::Never, panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
    virtual ~CBath() = default;

    void init();
    void unInit();
    bool isInit() const { return m_initialised; }
    bool isDressedForBath() const { return m_bInBath; }
    void update(float dt);
    void enterBathMap(int mapId);
    void interactiveResult(pk::GSU2_RequestBathe* msg);
    void updateBathInfo(pk::GSU2_BatheAward* msg);
    void updateBathCount(int index, int value);
    bool isInBathMap() const;
    void setBathInfo();
    void showBathInfo(bool show);
    void setTargetID(int64_t id) { m_targetID = id; }
    int64_t getTargetID() const { return m_targetID; }

    // The slot (0 to 3) of an op type, -1 for one without a button.
    static int slotOfOp(int opType);
    float bathTime() const { return m_fBathTime; }
    void setBathTime(float seconds) { m_fBathTime = seconds; }
    float cooldownLeft(int slot) const { return slot >= 0 && slot < 4 ? m_fCDLeft[slot] : 0.f; }
    int total(int i) const;
    UI* infoUI() const { return m_pInfoUI; }
    UI* buttonUI() const { return m_pButtonUI; }

    static void onSoap(UI* widget, void*);
    static void onSplash(UI* widget, void*);
    static void onChop(UI* widget, void*);
    static void onMassage(UI* widget, void*);
    static void onShowBathInfo(UI*, void*);
    static void onExitBath(UI*, void*);
    static void MsgForceInteractive(enMSG answer, void* data1, void* data2);

private:
    CBath() = default;
    void request(UI* button, int opType);
    void restoreLook(int mapId);

    UI* m_pInfoUI = nullptr;
    UI* m_pButtonUI = nullptr;
    CProgressBar* m_pCDBar[4] = {};
    float m_fBathTime = 0.f;
    int32_t m_nExp1 = 0, m_nYueli1 = 0, m_nExp2 = 0, m_nYueli2 = 0;
    float m_fCDLeft[4] = {};
    int64_t m_targetID = 0;
    int m_forceOp = 0;
    bool m_bInBath = false;  // the hero is dressed for the bath
public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CBath::update>;
};
