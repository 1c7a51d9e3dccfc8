#pragma once
// The online-time reward: the server names the next award of the chain and the seconds already
// counted toward it; the client counts the rest down, lights the gameplay menu's online-reward
// entry when the award is due and lets the player claim it from a small window.

#include <string>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
struct OnlineAwardInfo;

class COnlineAwardUI : public panelroot::Life<COnlineAwardUI> {
    friend struct panelroot::LifeAccess;

public:
    virtual bool getOnlineUIIsOpenTag() { return m_bOnlineUIIsOpen; }
    virtual void setOnlineUIIsOpenTag(bool on) { m_bOnlineUIIsOpen = on; }
    virtual bool getIsBegineCaculateTime() { return m_bIsBegineCaculateTime; }
    virtual void setIsBegineCaculateTime(bool on) { m_bIsBegineCaculateTime = on; }
    virtual int getAwardType() { return m_nAwardType; }
    virtual void setAwardType(int type) { m_nAwardType = type; }
    virtual bool gettimeToAwardTag() { return m_bTimeToAward; }
    virtual void settimeToAwardTag(bool on) { m_bTimeToAward = on; }

    void init();
    void uninit();
    void update(float dt);
    void IsShowMainUI(bool show);
    bool IsShow() const { return m_bIsBegineCaculateTime; }
    void SetAwardTypeData(int awardTag, int onlineTime);
    void UpDateAwardItem();
    static std::string IntToTime(float seconds);

    float remainTime() const { return m_fRemainTime; }
    bool isInit() const { return m_initialised; }
    UI* mainUI() const { return m_pMainUI; }
    // Whether the gameplay menu's online-reward entry should be lit.
    bool hintOn() const { return m_bHint; }
    void setHint(bool on);

    static void OnBtnSendAwardRequest(UI* widget, void* data);
    static void OnBtnCloseOnlineUI(UI* widget, void* data);

private:
    COnlineAwardUI() = default;

    bool m_bOnlineUIIsOpen = false;
    bool m_bIsBegineCaculateTime = false;
    int m_nAwardType = 0;
    bool m_bTimeToAward = false;
    UI* m_pMainUI = nullptr;
    UI* m_pGrid[2] = {};
    UI* m_pTimeText = nullptr;
    const OnlineAwardInfo* m_pAwardData = nullptr;
    float m_fRemainTime = 0.f;
    bool m_bHint = false;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&COnlineAwardUI::update>;
    using LeaveStep = panelroot::Step<&COnlineAwardUI::uninit>;
};

namespace pk {
void OnGS2U_OnlineCountBegin(GS2U_OnlineCountBegin* msg);
void OnGS2U_AccOnlinePrice(GS2U_AccOnlinePrice* msg);
}  // namespace pk
