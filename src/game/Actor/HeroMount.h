#pragma once
// The hero's equipped mount as the server reports it, and the requests to mount and
// dismount, with a one-second guard against repeated mount-up requests. One for the whole
// run; unInit clears it when the in-game state ends. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

// One extra look the mount owns; extra1 is kept as the server sent it.
struct HeroMountLook {
    int modelId = 0;  // the MountCfg key
    int extra1 = 0;
};

struct HeroMountInfo {
    long long mountId = 0;
    int level = 0;
    bool equipped = false;
    int progress = 0;
    int modelLevel = 0;  // the MountCfg key
    std::vector<HeroMountLook> exModels;
    int extra1 = 0;
};

// One owned mount: its id, its level (the MountCfg key) and whether it is the equipped one.
struct PlayerMountData {
    signed char mountId = 0;
    signed char level = 0;
    signed char equipped = 0;
};

// The ride button and the mount window hear the mount through heroEvents() (rideAllowedChanged,
// mountChanged).
class CHeroMount {
public:
    static constexpr float kRequestSeconds = 1.f;
    static constexpr int kBathMapId = 600;

    static CHeroMount* instance();

    void OnQueryMyMountInfo(const pk::GS2U_QueryMyMountInfoResult& msg);
    void OnMountInfoUpdate(const pk::GS2U_MountInfoUpdate& msg);
    bool isEquipMount() const { return m_mount.equipped; }
    const HeroMountInfo& getMount() const { return m_mount; }
    long long getmountID() const { return m_mount.mountId; }
    // The owned mounts (no message of this protocol fills the list): the entry of a mount id,
    // and the equipped one; null when there is none.
    const PlayerMountData* getMountData(int id) const;
    const PlayerMountData* getEquipMountData() const;
    // Whether the ride button should show.
    bool rideButtonShown() const;
    // The ride button follows rideButtonShown().
    void showMianRideUI() const;
    // True when a request was sent.
    bool MountUpRequest();
    bool MountDownRequest();
    void update(float dt);
    float cooldown() const { return m_cooldown; }
    void unInit();

private:
    CHeroMount() = default;
    void take(const pk::mountInfo& info);
    // The main screen's action bar (gathering, an item used on a monster) is up.
    static bool actionBarShown();

    HeroMountInfo m_mount;
    std::vector<PlayerMountData> m_owned;
    float m_cooldown = 0.f;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CHeroMount::update, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&CHeroMount::unInit, panelroot::When::Always>;
};
