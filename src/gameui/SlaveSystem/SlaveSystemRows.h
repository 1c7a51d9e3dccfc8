#pragma once
// The rows of the coolie window's lists: a base with the slide-in animation and the fight
// precondition, and one class per list kind. Each row loads its own layout under the list area,
// which owns the panel; the window owns the row objects.

#include <cstdint>
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "gameui/SlaveSystem/SlaveSystemProtocol.h"

class UI;

enum SlaveSystemAnimState {
    SlaveSystemAnimState_Idle = 0,
    SlaveSystemAnimState_RunIn = 1,
    SlaveSystemAnimState_Shown = 2,
    SlaveSystemAnimState_RunOut = 3,
    SlaveSystemAnimState_Removed = 4,
};

extern int gSlaveSystemHuDongListWidth;
extern int gSlaveSystemHuDongListHeight;
extern int gSlaveSystemHuDongHeightSpaceY;
extern int gSlaveSystemPageMaxCount;

class CUIMoveAnim {
public:
    // Pixels a slide moves per frame.
    static constexpr float kStep = 40.f;

    virtual ~CUIMoveAnim() = default;
    virtual void Init(pk::SlaveSystemCharacterData& record, UI* list) = 0;
    virtual void update(float dt);
    virtual void RunInScreen();
    virtual UI* GetMainUI() = 0;
    virtual std::string GetName() { return m_strName; }
    virtual void RunOutScreen();
    virtual void UnInitialize() = 0;
    virtual void SetWaitTime(float seconds) { m_fWaitTime = seconds; }
    virtual void ChangeState(SlaveSystemAnimState state);
    // Whether a fight action may start now; shows its own tip when not.
    virtual bool isCondition();
    virtual long long GetTargetId() { return m_llTargetId; }

    SlaveSystemAnimState state() const { return m_eState; }
    bool isInteractRow() const { return m_bInteractRow; }
    bool isInit() const { return m_bIsInit; }

protected:
    // Loads the layout under the list area; null when either is missing.
    UI* loadPanel(const char* file, UI* list);
    // The steps every player row shares: id and name kept, "name", "level" and the head filled.
    void fillPlayer(const pk::SlaveSystemCharacterData& record);
    void forget();

    SlaveSystemAnimState m_eState = SlaveSystemAnimState_Idle;
    bool m_bInteractRow = false;
    int8_t m_cKind = 0;
    UI* m_pMainUI = nullptr;
    float m_fTime = 0;
    float m_fWaitTime = 0;
    long long m_llTargetId = 0;
    bool m_bIsInit = false;
    std::string m_strName;
};

// A player that can be caught.
class CCatchSlaveUI : public CUIMoveAnim {
public:
    ~CCatchSlaveUI() override = default;
    void Init(pk::SlaveSystemCharacterData& record, UI* list) override;
    void update(float dt) override;
    UI* GetMainUI() override { return m_pMainUI; }
    void UnInitialize() override { forget(); }
    void SendToCatchTarget(SlaveSystemInfo action);
    static void CCatchSlaveUIBtn(UI* button, void* row);

private:
    int m_cStatus = 0;
};

// A guild member held as a coolie.
class CSaveGuildPlayer : public CUIMoveAnim {
public:
    ~CSaveGuildPlayer() override = default;
    void Init(pk::SlaveSystemCharacterData& record, UI* list) override;
    void update(float dt) override;
    UI* GetMainUI() override { return m_pMainUI; }
    void UnInitialize() override { forget(); }
    void SendToHelpOther(SlaveSystemInfo action);
    static void CHelpGuildPlayerBtnFun(UI* button, void* row);
};

// A player the hero may ask for help.
class CCHelpSlave : public CUIMoveAnim {
public:
    ~CCHelpSlave() override = default;
    void Init(pk::SlaveSystemCharacterData& record, UI* list) override;
    void update(float dt) override;
    UI* GetMainUI() override { return m_pMainUI; }
    void UnInitialize() override { forget(); }
    void SendToHelpMe(SlaveSystemInfo action);
    static void CCSaveSlaveBtnFun(UI* button, void* row);
};

// A free coolie place on the coolie page.
class CCatchEmty : public CUIMoveAnim {
public:
    ~CCatchEmty() override = default;
    void Init(pk::SlaveSystemCharacterData& record, UI* list) override;
    void update(float dt) override;
    UI* GetMainUI() override { return m_pMainUI; }
    void UnInitialize() override { forget(); }
};

// An empty candidates tab pointing to the ladder.
class CShowRankUI : public CUIMoveAnim {
public:
    ~CShowRankUI() override = default;
    void Init(pk::SlaveSystemCharacterData& record, UI* list) override;
    void update(float dt) override;
    UI* GetMainUI() override { return m_pMainUI; }
    void UnInitialize() override { forget(); }
    static void ShowRankBtnFun(UI* button, void* data);
};

// An empty enemies (id 0), rescue (1) or ask-for-help (other) list.
class CNoHaveDuoPuZhiDiList : public CUIMoveAnim {
public:
    ~CNoHaveDuoPuZhiDiList() override = default;
    void Init(pk::SlaveSystemCharacterData& record, UI* list) override;
    void update(float dt) override;
    UI* GetMainUI() override { return m_pMainUI; }
    void UnInitialize() override { forget(); }
    const std::string& layout() const { return m_layout; }

private:
    std::string m_layout;
};

// A player near the hero.
class CZhuaBuZhouWeiPlayer : public CUIMoveAnim {
public:
    ~CZhuaBuZhouWeiPlayer() override = default;
    void Init(pk::SlaveSystemCharacterData& record, UI* list) override;
    void update(float dt) override;
    UI* GetMainUI() override { return m_pMainUI; }
    void UnInitialize() override { forget(); }
    static void CCZhuaBuZhouWeiPlayerBtn(UI* button, void* row);
};

// Nobody near the hero.
class CZhouWeiMeiYouPlayer : public CUIMoveAnim {
public:
    ~CZhouWeiMeiYouPlayer() override = default;
    void Init(pk::SlaveSystemCharacterData& record, UI* list) override;
    void update(float dt) override;
    UI* GetMainUI() override { return m_pMainUI; }
    void UnInitialize() override { forget(); }
};

// The interaction partner with its countdown: the hero's master, or one of its coolies.
class CInteractUI : public CUIMoveAnim {
public:
    CInteractUI() { m_bInteractRow = true; }
    ~CInteractUI() override = default;
    void Init(pk::SlaveSystemCharacterData& record, UI* list) override;
    void update(float dt) override;
    UI* GetMainUI() override { return m_pMainUI; }
    void UnInitialize() override;
    void ChangeState(SlaveSystemAnimState state) override;
    static void InteractUIBtnFun(UI* button, void* row);
    void SendToInteracte(SlaveSystemListBtn kind);
    static std::string IntToTime(int seconds);
    void ResetTime();
    float remainTime() const { return m_fRemainTime; }

private:
    UI* m_release = nullptr;
    UI* m_action = nullptr;
    UI* m_countdown = nullptr;
    float m_fRemainTime = 0;
};

// One of the hero's coolies with served time and experience.
class CSlaveCommonUI : public CUIMoveAnim {
public:
    static constexpr int kDaySeconds = 86400;

    ~CSlaveCommonUI() override = default;
    void Init(pk::SlaveSystemCharacterData& record, UI* list) override;
    void update(float dt) override;
    UI* GetMainUI() override { return m_pMainUI; }
    void UnInitialize() override;
    void ChangeState(SlaveSystemAnimState state) override;
    static void SlaveCommonUIBtnFun(UI* button, void* row);
    void SendToShameSlave(SlaveSystemListBtn kind);
    static std::string IntToTime(int seconds);
    void ResetExp(int exp, int seconds);
    // Whole hours left of the day's service, a started hour counting whole.
    int hoursLeft() const;
    float serveTime() const { return m_fServeTime; }

private:
    UI* m_time = nullptr;
    UI* m_exp = nullptr;
    float m_fServeTime = 0;
};

// The player the latest coolie action aimed at, and its name.
extern int64_t gSlaveSystemTargetID;
extern std::string gSlaveTargetName;

// Box answers. The coolie-row boxes carry the button's tag and find their row again by the
// player id kept when the box opened: a list refresh in between leaves them nothing to act on.
void gCatchTarget(enMSG answer, void* action, void*);
void gAskShifangNuli2(enMSG answer, void* tag, void*);
void gAskShifangNuli(enMSG answer, void* tag, void*);
void gAskTiQujingyan(enMSG answer, void* tag, void*);
void gAskHaoFeiYuanBao(enMSG answer, void* tag, void*);
