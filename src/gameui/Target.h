#pragma once
// The target frame ("TargetUI.ui": portrait, level, life bar, name, four buff icons) and the
// selection marker in the world, drawing the hero's aim (TargetState, game layer): it reads the
// model and hears its events while built. The aim's calls stay here under their own names for the
// panels that reach the aim through the frame.

#include <set>
#include <string>
#include <vector>

#include "BaseModule/Target/TargetState.h"
#include "UI/UI/PanelLife.h"
#include "common/Events/ModelEvents.h"

class Actor;
class UI;
class SpecificMonster;

// Built again when the UI manager holds another root under its file (a new UI layer); until then
// `existing()` answers null, so the model's events never reach widgets that are gone.
class Target : public panelroot::Life<Target, panelroot::Rebuild::WhenRootGoneOnAsk> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kFile = "TargetUI.ui";
    static constexpr const char* kUseItemFile = "Guild_item.ui";
    static constexpr int kBuffSlots = 4;

    // Leaving the world releases the frame and forgets the aim, which outlives the frame.
    static void leaveWorld() {
        releaseIfBuilt();
        aim().leaveWorld();
    }
    using LeaveStep = panelroot::Step<&Target::leaveWorld>;

    bool init();
    void unInit();
    bool isInit() const { return m_initialised; }

    // ---- candidates: the aim itself lives in TargetState, built frame or not ----
    static TargetState& aim() { return TargetState::get(); }
    void addTarget(long long id) { aim().addTarget(id); }
    void addCurrentTarget(long long id) { aim().addCurrentTarget(id); }
    void addPlayerTarget(long long id) { aim().addPlayerTarget(id); }
    void addMonsterTarget(long long id) { aim().addMonsterTarget(id); }
    void delPlayerTarget(long long id) { aim().delPlayerTarget(id); }
    void delMonster(long long id) { aim().delMonster(id); }
    void clearPlayerList() { aim().clearPlayerList(); }
    void clearMonsterList() { aim().clearMonsterList(); }
    void clearCurrentTarget() { aim().clearCurrentTarget(); }
    void clearTarget() { aim().clearTarget(); }
    void update_Player() { aim().update_Player(); }
    void update_Monster() { aim().update_Monster(); }
    void update_AtkTarget() { aim().update_AtkTarget(); }
    bool isLegal(long long id) const { return aim().isLegal(id); }
    bool isInTargetList(long long id) const { return aim().isInTargetList(id); }
    bool isTargetEmpty() { return aim().isTargetEmpty(); }
    void getTargetList(std::set<long long>& out) const { aim().getTargetList(out); }
    long long getRightPlayer() const { return aim().getRightPlayer(); }
    std::vector<long long>& getTarget_Player() { return aim().getTarget_Player(); }
    std::vector<long long>& getTarget_Monster() { return aim().getTarget_Monster(); }
    long long getTarget() { return aim().getTarget(); }
    long long getPreferredID() const { return aim().getPreferredID(); }
    float getDistance(Actor* actor) const { return aim().getDistance(actor); }
    void SetHostManager(void* host) { aim().SetHostManager(host); }

    // ---- current target and frame ----
    void SetCurTargetID(long long id) { aim().SetCurTargetID(id); }
    long long getTargetID() const { return aim().getTargetID(); }
    int getTargetKind() const { return aim().getTargetKind(); }
    long long getLastShownID() const { return m_lastShown; }
    void update();
    void updataTargetHP();
    void updataTargetBuff(float dt);
    void HideTargetInfo();
    void targetDeath() { HideTargetInfo(); }
    void showUseItemButton(SpecificMonster* monster);
    void hiteUseItemButton();
    static int useItemId() { return s_useItemId; }

    UI* getRoot() const { return m_pRoot; }
    UI* getPortrait() const { return m_pPortrait; }
    UI* getBuffGrid(int i) const { return i >= 0 && i < kBuffSlots ? m_pBuffGrid[i] : nullptr; }
    UI* getBuffIcon(int i) const { return i >= 0 && i < kBuffSlots ? m_pBuffIcon[i] : nullptr; }

    // The number a buff icon shows for `left` seconds: hours above an hour, minutes above a
    // minute, else seconds; empty for a buff without a countdown.
    static std::string buffTimeText(int arrive, int duration, long long now);
    // The name without its level suffix: "Wolf LV10" gives "Wolf"; a name starting with the
    // suffix stays whole.
    static std::string nameWithoutLevel(const std::string& name);

private:
    Target() = default;

    // The UI manager no longer holds this frame's root under its file.
    bool rootGone() const;
    void showName(long long id);
    void clipBar(UI* bar, float fraction);
    // The model's events, heard while the frame is built.
    static void onTargetChanged(long long id);
    static void onTargetVanishing();
    static void onRefresh();
    static void onUseItemOffered(Actor* monster);

    UI* m_pRoot = nullptr;
    UI* m_pPortrait = nullptr;
    UI* m_pName = nullptr;
    UI* m_pLevel = nullptr;
    UI* m_pHp = nullptr;
    UI* m_pUseItem = nullptr;
    long long m_lastShown = 0;
    UI* m_pBuffGrid[kBuffSlots] = {};
    UI* m_pBuffIcon[kBuffSlots] = {};
    int m_shownBuff[kBuffSlots] = {};
    ModelSubscriptions m_events;
    static int s_useItemId;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&Target::updataTargetHP>;
};

enum enMSG : int;

// Widget callbacks of the frame.
void onTargetHeadUP(UI* ui, void* data);
void onTargetBuffListUP(UI* ui, void* data);
void onTargetClickBossDown(UI* ui, void* data);
// The answer to "walk to the one who hands out the item?": YES queues the walk and the talk.
void AgreeBuildRef(enMSG answer, void* data1, void* data2);
bool onTargetBuffUIUpdate(UI* ui, float dt);
// The use-item button's decoration: the item icon in "null1" and the looping quality frame in
// "GridBase1".
void addEffectToUI(UI* widget, const std::string& icon);
// The looping quality frame "qualityIcon" (60 x 60 at 5, 5) on a widget.
void drawQualityEffectt(UI* widget);
