#pragma once
// Planting and watering: the watering panel "zhongzhi.ui" on a growing plant, the seed panel
// "zhongzhi1.ui" of the planting NPC, the harvest request, the guild watering invitation and
// the result of every plant operation.

#include <string>

#include "UI/UI/PanelLife.h"

class UI;
class CPlant;

// Built again once the UI manager no longer holds its root.
class CWaterPlantUI : public panelroot::Life<CWaterPlantUI, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    static CWaterPlantUI* Instance() { return instance(); }
    virtual ~CWaterPlantUI() = default;
    // The plant the panel waters, kept by the planting state (BaseModule/Navigation/GatherState.h).
    virtual long long getSelectPlantId() const;
    virtual void setSelectPlantId(long long id);

    void Init();
    void UnInit();
    // Opens or closes the panel; the invite button shows only with `inviteVisible`.
    void ShowMainUI(bool show, bool inviteVisible);
    bool isShow() const;
    // The ripe plant and how it is collected, kept by the planting state until the bar is full.
    void setPlantInfoAndCollectType(CPlant* plant, int collectType);
    void sendCollectToServer();
    // The water (tag 0) and invite (tag 1) buttons.
    void waterOperate(int tag);
    // A watering invitation: one icon at a time, the first inviter's name kept.
    void onInvite(const std::string& inviterName);
    // The reminder icon's tap: clears the pending mark and asks whether to accept.
    void onInviteIconTap();
    bool invitePending() const { return m_invitePending; }
    const std::string& inviterName() const { return m_inviterName; }
    void onResult(int seconds, int result);
    UI* getRoot() const { return m_root; }

    // Minutes (text 2346) and seconds (text 1678) of a wait; "" for 0.
    static std::string remainingTime(int seconds);

private:
    std::string m_inviterName;
    bool m_invitePending = false;
    static constexpr auto kBuildStep = &CWaterPlantUI::Init;
    static constexpr auto kReleaseStep = &CWaterPlantUI::UnInit;
    bool rootGone();
    UI* m_root = nullptr;
    UI* m_waterBtn = nullptr;
    UI* m_inviteBtn = nullptr;
};

// instance() takes the root the UI manager holds under its layout again, or builds it anew.
class CGetSeedUI : public panelroot::Life<CGetSeedUI, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    static CGetSeedUI* Instance() { return instance(); }
    static constexpr int kFirstSeed = 5169;
    virtual ~CGetSeedUI() = default;
    void Init();
    void UnInit();
    void ShowMainUI(bool show);
    bool isShow() const;
    UI* getRoot() const { return m_root; }
    int seedItem(int i) const { return i >= 0 && i < 3 ? m_seeds[i] : 0; }

private:
    CGetSeedUI() = default;
    static constexpr auto kBuildStep = &CGetSeedUI::Init;
    static constexpr auto kReleaseStep = &CGetSeedUI::UnInit;
    // The UI manager holds another root (or none) under its layout.
    bool rootGone() const;

    UI* m_root = nullptr;
    int m_seeds[3] = {0, 0, 0};
};

void OnBtnToWaterOperate(UI* button, void* data);
void OnBtnToCloseWaterPlantUI(UI* button, void* data);
void OnBtnToGetSeed(UI* button, void* data);
