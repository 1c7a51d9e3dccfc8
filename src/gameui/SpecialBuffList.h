#pragma once
// Special item buffs: buffs that used items give the hero for a while (or until used up). The
// server reports them; the list keeps them by buff type, shows the HUD's special-buff button
// while any is active, lists their item icons in "TS_Bufflist.ui" with the time left and the
// item's description, and drops each one when it runs out. The time left runs on the engine's
// monotonic clock, so changing the device's clock neither ends nor stretches a buff.

#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
class UIScrollView;
namespace pk {
struct GS2U_PlayerSpeItemInfo;
}

struct playerSpeItemData {
    double receivedAt = 0.0;  // engine seconds at reception
    int itemId = 0;
    int secondsLeft = 0;  // at reception
    int buffType = 0;
    // Seconds left now (may be negative once run out).
    double timeLeft() const;
};

class CSpecialBuffList : public panelroot::Life<CSpecialBuffList> {
    friend struct panelroot::LifeAccess;

public:
    // The VIP buff: its seconds feed the VIP window, it is not listed here.
    static constexpr int kVipBuffType = 52;
    static constexpr int kIconSize = 48;

    virtual ~CSpecialBuffList() = default;

    virtual bool getisOpneBuffList() const { return m_bOpenBuffList; }
    virtual void setisOpneBuffList(bool open) { m_bOpenBuffList = open; }
    virtual int getselectType() const { return m_iSelectType; }
    virtual void setselectType(int type) { m_iSelectType = type; }
    virtual bool getisSelect() const { return m_bSelect; }
    virtual void setisSelect(bool select) { m_bSelect = select; }

    void init();
    // The in-game state's teardown; builds nothing.
    static void unInit();
    void setBuffInfoVec(const pk::GS2U_PlayerSpeItemInfo* info);
    void setBuffIcon();
    void setBuffDesc(const playerSpeItemData& buff);
    void isShowBuffUI(bool show);
    const playerSpeItemData* getBuffInfoByType(int type) const;
    bool isHaveBuff() const { return !m_Buffs.empty(); }
    // Whether an active buff comes from the item (free strengthening 5047, free growth 5045).
    bool findBuffById(int itemId) const;
    void update(float dt);

    // Types 20 to 29 show no time and end only when reported with 0.
    static bool isUntimed(int type) { return type >= 20 && type <= 29; }
    // The description's time line for s seconds left (empty for an untimed type).
    static std::string timeLine(long long seconds, int type);
    // The HUD's special-buff button ("PlayerBufGrid0" of "PlayerHead.ui"), when present.
    static void showItemBuffIcon(bool show);

    static void OnBtnToLookBuffInfo(UI* widget, void* data);
    static void onBtnCloseBuffUI(UI* widget, void* data);

    UI* getRoot() const { return m_pRoot; }
    UIScrollView* getIconList() const { return m_pIconList; }
    UIScrollView* getDescView() const { return m_pDesc; }
    const std::vector<UI*>& getIcons() const { return m_Icons; }
    const std::map<int, playerSpeItemData>& getBuffs() const { return m_Buffs; }

private:
    CSpecialBuffList() = default;

    bool m_bOpenBuffList = false;
    int m_iSelectType = 0;
    bool m_bSelect = false;
    UI* m_pRoot = nullptr;
    UIScrollView* m_pIconList = nullptr;  // "null2"
    UIScrollView* m_pDesc = nullptr;      // "null3"
    std::vector<UI*> m_Icons;
    std::map<int, playerSpeItemData> m_Buffs;
    std::vector<int> m_Expired;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CSpecialBuffList::update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&CSpecialBuffList::unInit>;
};
