#pragma once
// What gathering, planting and mining keep while the hero gathers, in the game layer where the
// gather and plant actions read and set it: the gather bar's progress (the main screen's bar
// only draws it, hearing `gatherBarEvents()` while it is built), the guild war's resource point
// holders, the mine map's daily count and the plant being watered or harvested. Main thread only.

#include <map>
#include <string>
#include <vector>

#include "common/Events/ModelEvents.h"
#include "common/base/LifeStep.h"

namespace pk {
struct guildFlagInfo;
}

struct GatherBarEvents {
    // A gathering's bar goes above the other layouts of the main screen.
    ModelEvent<> raised;
    // The fraction, the text or whether the bar shows changed: the main screen draws it again.
    ModelEvent<> changed;
};

// The one set of events; never destroyed, since statics that leave them run at exit.
GatherBarEvents& gatherBarEvents();

// The action bar of gathering and of an item used on a monster: it fills from a start percent to
// 100 over a duration, by its user's frames or by itself (auto run), and calls its completion.
class GatherBar {
public:
    using CompleteFun = void (*)();

    static GatherBar& get();

    // A main screen draws the bar (set while its bar is built); without one nothing starts.
    bool isDrawn() const { return m_drawn; }
    void setDrawn(bool drawn) { m_drawn = drawn; }

    // Shows the bar at startPercent, to fill in `duration` seconds.
    void startProgress(float duration, float startPercent);
    // Adds (dir 0) or subtracts (dir 1) dt x 100 / duration percent.
    void updatePercentage(float dt, int dir);
    // Hides the bar, stops it and calls the completion.
    void completeProgress();
    // Hides the bar and stops it without the completion.
    void interruptProgress();
    // Asks the main screen to show the bar above its other layouts.
    void raise() { gatherBarEvents().raised.emit(); }
    // The auto-running bar's frame (the main screen's): full, it completes.
    void update(float dt);

    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    float getPercentage() const { return m_percent; }
    float getDuration() const { return duration; }
    bool isAutoRun() const { return autoRun; }
    void setAutoRun(bool on) { autoRun = on; }
    void setBarCompleteFun(CompleteFun fn) { barCompleteFun = fn; }
    void setDisplayText(const std::string& text);
    const std::string& displayText() const { return m_text; }
    // Hidden, empty and not drawn (the world was left).
    void reset();

private:
    void setPercentage(float percent);
    bool m_drawn = false;
    bool m_visible = false;
    float m_percent = 0.f;
    float duration = 0.f;
    bool autoRun = false;
    CompleteFun barCompleteFun = nullptr;
    std::string m_text;
};

// The cross-server guild war's resource points (map objects 701 to 707) and the guild holding
// each, as the server last reported them.
class GuildPointState {
public:
    static constexpr int kGuildWarMap = 6000;

    static GuildPointState& get();

    void setOwners(const std::vector<pk::guildFlagInfo>& flags);
    void clear() { m_owners.clear(); }
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using LeaveStep = panelroot::Step<&GuildPointState::clear, panelroot::When::Always>;
    struct Owner {
        long long ownerGuildId = 0;
        std::string ownerGuildName;
    };
    // The holder of a point, or null while nobody holds it.
    const Owner* owner(int objectId) const;
    // Whether the hero may take the resource flag of that map object: not one its own guild
    // holds (a tip says so), never without a hero.
    bool canCollect(int objectId) const;

private:
    std::map<int, Owner> m_owners;
};

// The mine map's rule: a gather there starts as mining from level 30, for at most 15 mines a day.
class MineState {
public:
    static constexpr int kMineMap = 59;
    static constexpr int kMaxMines = 15;
    static constexpr int kMinLevel = 30;

    static MineState& get();

    // The mines done today, as the server last counted them.
    int getMineNum() const { return m_mines; }
    void setMineNum(int mines) { m_mines = mines; }
    // The next world starts from no count.
    void clear() { m_mines = 0; }
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using LeaveStep = panelroot::Step<&MineState::clear, panelroot::When::Always>;
    // A gather may start as mining; on the mine map a refusal shows its tip.
    bool canMine() const;

private:
    int m_mines = 0;
};

// The plant the watering panel acts on, and the ripe plant a harvest bar collects with its
// collect type (1 the hero's own, 2 another's) until the bar is full.
class PlantState {
public:
    static PlantState& get();

    long long getSelectPlantId() const { return m_selectPlantId; }
    void setSelectPlantId(long long id) { m_selectPlantId = id; }
    // The selected plant is the hero's own guild plant: the watering panel offers the invite.
    bool getOwn() const { return m_own; }
    void setOwn(bool own) { m_own = own; }
    void setPlantInfoAndCollectType(long long plantId, int collectType);
    long long collectPlantId() const { return m_collectPlantId; }
    int collectType() const { return m_collectType; }
    // The harvest request for the kept plant (nothing without one).
    void sendCollectToServer() const;
    // The world was left: nothing is kept.
    void clear();
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using LeaveStep = panelroot::Step<&PlantState::clear, panelroot::When::Always>;

private:
    long long m_selectPlantId = 0;
    bool m_own = false;
    // Identity of the stored plant; the plant may leave the view before the bar is full.
    long long m_collectPlantId = 0;
    int m_collectType = 0;
};
