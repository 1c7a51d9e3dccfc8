#pragma once
// The hero's aim: two ordered candidate lists (players, monsters) from which fighting picks its
// next victim, the preferred id the next attack goes to, and the current target shown in the
// target frame ("TargetUI.ui": portrait, level, life bar, name, four buff icons) and marked in
// the world by the selection marker. Players take priority over monsters.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class Actor;
class UI;
class SpecificMonster;

class Target {
public:
    static constexpr const char* kFile = "TargetUI.ui";
    static constexpr const char* kUseItemFile = "Guild_item.ui";
    static constexpr int kBuffSlots = 4;

    // Runs init while the frame is not built.
    static Target* instance();
    // The in-game state's teardown, without building anything first.
    static void release();
    // The aim itself, frame built or not: the candidates and the target that fighting and the
    // hero's navigation read every frame.
    static Target& object();
    // The object once its frame is built, else null; never builds.
    static Target* existing() { return object().m_bInit ? &object() : nullptr; }

    bool init();
    void unInit();
    bool isInit() const { return m_bInit; }

    // ---- candidates ----
    void addTarget(long long id);
    void addCurrentTarget(long long id);
    void addPlayerTarget(long long id);
    void addMonsterTarget(long long id);
    void delPlayerTarget(long long id);
    void delMonster(long long id);
    void clearPlayerList() { m_players.clear(); }
    void clearMonsterList() { m_monsters.clear(); }
    void clearCurrentTarget() { m_preferred = 0; }
    void clearTarget();
    void update_Player();
    void update_Monster();
    void update_AtkTarget();
    bool isLegal(long long id) const;
    bool isInTargetList(long long id) const;
    bool isTargetEmpty();
    void getTargetList(std::set<long long>& out) const;
    long long getRightPlayer() const;
    std::vector<long long>& getTarget_Player() { return m_players; }
    std::vector<long long>& getTarget_Monster() { return m_monsters; }
    long long getTarget();
    long long getPreferredID() const { return m_preferred; }
    float getDistance(Actor* actor) const;
    void SetHostManager(void* host) { m_host = host; }

    // ---- current target and frame ----
    void SetCurTargetID(long long id);
    long long getTargetID() const { return m_targetId; }
    int getTargetKind() const { return m_targetKind; }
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

    bool isBossKind(Actor* actor) const;
    void clipBar(UI* bar, float fraction);

    UI* m_pRoot = nullptr;
    UI* m_pPortrait = nullptr;
    UI* m_pName = nullptr;
    UI* m_pLevel = nullptr;
    UI* m_pHp = nullptr;
    UI* m_pUseItem = nullptr;
    int m_targetKind = 0;
    long long m_targetId = 0;
    bool m_bInit = false;
    long long m_preferred = 0;
    long long m_lastShown = 0;
    std::vector<long long> m_players;
    std::vector<long long> m_monsters;
    void* m_host = nullptr;
    UI* m_pBuffGrid[kBuffSlots] = {};
    UI* m_pBuffIcon[kBuffSlots] = {};
    int m_shownBuff[kBuffSlots] = {};
    static int s_useItemId;
};

// Widget callbacks of the frame.
void onTargetHeadUP(UI* ui, void* data);
void onTargetBuffListUP(UI* ui, void* data);
void onTargetClickBossDown(UI* ui, void* data);
bool onTargetBuffUIUpdate(UI* ui, float dt);
// The use-item button's decoration: the item icon in "null1" and the looping quality frame in
// "GridBase1".
void addEffectToUI(UI* widget, const std::string& icon);
// The looping quality frame "qualityIcon" (60 x 60 at 5, 5) on a widget.
void drawQualityEffectt(UI* widget);
