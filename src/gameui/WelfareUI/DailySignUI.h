#pragma once
// The daily sign-in calendar (page 2 of the welfare centre): one row per day of the sign-in
// month with its rewards and the buttons that apply to the day (sign, make up for gold,
// recharge, claim the day's recharge reward). The server keeps the state; every state message
// redraws the buttons and decides whether the welfare centre pops up.

#include <map>

#include "common/Singleton.h"
#include "protocol/player_fwd.h"

class UI;
struct SignData;

enum SignKind {
    SignKind_Normal = 0,
    SignKind_MakeUp = 1,
    SignKind_RechargeAward = 3,
};

enum SignDayState {
    SignDayState_Past = -1,
    SignDayState_Today = 0,
    SignDayState_Future = 1,
};

class CSignItem {
public:
    CSignItem() = default;
    ~CSignItem();
    CSignItem(const CSignItem&) = delete;
    CSignItem& operator=(const CSignItem&) = delete;

    void initUI();
    void setData(const SignData* row);
    void setButtonShow(SignDayState state, bool isSigned, bool makeUp, bool recharged, bool awardClaimed);
    UI* root() const { return m_pRoot; }

private:
    UI* m_pRoot = nullptr;
    const SignData* m_pData = nullptr;
    UI* m_pTens = nullptr;
    UI* m_pUnits = nullptr;
    UI* m_pCells[3] = {};
};

class CDailySignUI : public Singleton<CDailySignUI, Tag_Singleton_Auto> {
public:
    virtual int getSelectedActivity() { return m_selectedActivity; }
    virtual void setSelectedActivity(int v) { m_selectedActivity = v; }
    virtual int getSelectedCopyMap() { return m_selectedCopyMap; }
    virtual void setSelectedCopyMap(int v) { m_selectedCopyMap = v; }
    virtual int getCurPanel() { return m_curPanel; }
    virtual void setCurPanel(int v) { m_curPanel = v; }
    virtual bool getIsShowInfo() { return m_isShowInfo; }
    virtual void setIsShowInfo(bool v) { m_isShowInfo = v; }
    virtual int gettodayDay() { return m_today; }
    virtual void settodayDay(int v) { m_today = v; }
    virtual ~CDailySignUI();

    UI* getUI();
    void getSignInfo();
    void uninit();
    void RelaseSignItem();
    void setButtonShow(int day, bool isSigned, bool makeUp, bool recharged, bool awardClaimed);
    void checkVIPBtnShow();
    void setInit(bool on) { m_bInfoReceived = on; }
    bool isInfoReceived() const { return m_bInfoReceived; }
    CSignItem* item(int day) const;

    static void BtnOnEnterDaySign(UI* button, void* data);
    static void onMsgEnterDaySign(UI* button, void* data);
    static void OnBtnCloseSign(UI* button, void* data);
    static void BazzarRechargeBtnUP1(UI* button, void* data);
    static void onBtnRechargeClick(UI* button, void* data);

protected:
    friend class Singleton<CDailySignUI, Tag_Singleton_Auto>;
    CDailySignUI() = default;

private:
    void init();

    int m_selectedActivity = 0;
    int m_selectedCopyMap = 0;
    int m_curPanel = 0;
    bool m_isShowInfo = false;
    int m_today = 0;
    UI* m_pRoot = nullptr;
    bool m_bInfoReceived = false;
    std::map<int, CSignItem*> m_items;
    UI* m_pVipBtn = nullptr;
};

namespace pk {
void OnGS2U_GetSigninConfig(GS2U_GetSigninConfig* msg);
void OnGS2U_PlayerSigninInfo(GS2U_PlayerSigninInfo* msg);
void OnGS2U_PlayerSignInResult(GS2U_PlayerSignInResult* msg);
}  // namespace pk
