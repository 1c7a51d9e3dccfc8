#pragma once
// Giving flowers to another player: up to six bundles of the flower table, an anonymity mark
// and a price check before the gift is sent. A reported gift plays the bundle's particle
// effect over the screen, once at once and then every 3 s until the bundle's count is shown.
// A node only so that it can own the repeating timer; it is never added to the scene.

#include <cstdint>
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "engine/Node.h"

class UI;
namespace pk {
struct GS2U_SendFlowerEffect;
}

class CFlowersUI : public eng::Node,
                   public panelroot::Life<CFlowersUI, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kCells = 6;
    static constexpr int kMinLevel = 30;
    static constexpr float kEffectInterval = 3.f;

    virtual int getflowerTimes() const { return m_flowerTimes; }
    virtual void setflowerTimes(int n) { m_flowerTimes = n; }
    void onEnter() override { eng::Node::onEnter(); }

    // False while "SongHua.ui" is missing (the next access tries again).
    bool init() override;
    void unInit();
    bool isInit() const { return m_initialised; }
    // Opens the panel for a receiver; refused below level 30 and for the hero itself.
    void Open(int64_t id, const std::string& name);
    void Close();
    void giveFlowers();
    // After a successful gift; nothing on screen changes.
    void UpdateUI() {}
    void setSendFlowerReturnEffectValue(const pk::GS2U_SendFlowerEffect* msg);
    void updateFlowerSendReturnEffect(float dt);

    int getSelectedFlower() const { return m_selected; }
    int64_t getReceiverId() const { return m_receiverId; }
    const std::string& getReceiverName() const { return m_receiverName; }
    int getEffectFlower() const { return m_effectFlower; }
    UI* getPanel() const { return m_pPanel; }

    static void OnFlowersItemSelect(UI* widget, void* data);
    static void OnFlowersUICloseBtnUP(UI* widget, void* data);
    static void OnChangeAnonymityState(UI* widget, void* data);
    static void OnGiveFlowerBtnUP(UI* widget, void* data);
    static void onMsgBoxGiveFlowers(enMSG answer, void* userData1, void* userData2);

private:
    // The one object holds a reference of its own: it is never freed.
    CFlowersUI() { retain(); }
    // One particle effect of the reported bundle; false without its rows.
    bool playEffect();

    int m_flowerTimes = 0;
    int m_selected = 0;
    UI* m_pSelectFrame = nullptr;  // "TargetLock1"
    UI* m_pAnonymity = nullptr;    // "ChooseUI11"
    UI* m_pPanel = nullptr;        // "SongHua.ui"
    UI* m_cells[kCells] = {};
    UI* m_pReceiverLabel = nullptr;  // "playerName"
    std::string m_receiverName;
    int64_t m_receiverId = 0;
    int m_effectFlower = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CFlowersUI::unInit, panelroot::When::Always>;
};
