#pragma once
// What a character is asked to do: a walk, a held direction, a dash, an attack or a skill.
// Producers (the map's path finding, the pad and keys, the shortcut bar, server move reports)
// push commands onto the character's GameCMDSystem; the character runs the queue once a frame.
// A command with the host flag came from the local player and reports itself to the server.

#include <cstddef>
#include <vector>

#include "engine/Geometry.h"

class Charactor;

enum GameCMDType {
    GameCMDType_None = 0,
    GameCMDType_Move = 2,
    GameCMDType_CommonAttack = 3,
    GameCMDType_Teleport = 5,
    GameCMDType_UseSkill = 6,
};

enum GameCMDState {
    GameCMDState_Running = 0,
    GameCMDState_Finished = 2,
};

class GameCMD {
public:
    GameCMD(long long hostId, GameCMDType type) : m_hostId(hostId), m_type(type) {}
    virtual ~GameCMD() = default;
    GameCMD(const GameCMD&) = delete;
    GameCMD& operator=(const GameCMD&) = delete;

    virtual bool CanBeExecute() = 0;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit(GameCMD* next) = 0;
    virtual void SynchrToSever(Charactor* host) = 0;

    // The registered character carrying the command, null when it is gone.
    Charactor* GetHost() const;
    long long GetHostID() const { return m_hostId; }
    GameCMDType GetGameCMDType() const { return m_type; }
    int GetGameCMDState() const { return m_state; }
    void SetIsHost(bool host) { m_isHost = host; }
    bool GetIsHost() const { return m_isHost; }

protected:
    void finish() { m_state = GameCMDState_Finished; }

private:
    long long m_hostId;
    GameCMDType m_type;
    int m_state = GameCMDState_Running;
    bool m_isHost = false;
};

// Owns every command it holds.
class GameCMDSystem {
public:
    GameCMDSystem() = default;
    ~GameCMDSystem() { CleanGameCMD(); }
    GameCMDSystem(const GameCMDSystem&) = delete;
    GameCMDSystem& operator=(const GameCMDSystem&) = delete;

    void PushGameCMD(GameCMD* cmd);
    // Looked at before everything queued in the same frame.
    void PushFirstCMD(GameCMD* cmd);
    void CleanGameCMD();
    GameCMD* GetCurGameCMD() const { return m_current; }
    size_t queuedCount() const { return m_queue.size(); }
    // Queued commands that can run replace the one in progress, the others are dropped; the
    // one in progress runs again unless it was replaced; a finished one is deleted.
    void UpdateCMDSystem();

private:
    std::vector<GameCMD*> m_queue;
    std::vector<GameCMD*> m_running;  // the queue being worked through, reused each frame
    GameCMD* m_current = nullptr;
};

// Walk along the points handed to the routing module.
class RoutingCMD : public GameCMD {
public:
    explicit RoutingCMD(long long hostId) : GameCMD(hostId, GameCMDType_Move) {}
    bool CanBeExecute() override;
    void Enter() override;
    void Execute() override {}
    void Exit(GameCMD*) override {}
    void SynchrToSever(Charactor*) override {}
};

// Walk along a held direction (0 stops).
class DirectionCMD : public GameCMD {
public:
    explicit DirectionCMD(long long hostId) : GameCMD(hostId, GameCMDType_Move) {}
    void SetDirection(int direction) { m_direction = direction; }
    int GetDirection() const { return m_direction; }
    bool CanBeExecute() override;
    void Enter() override;
    void Execute() override;
    void Exit(GameCMD*) override {}
    void SynchrToSever(Charactor* host) override;

private:
    int m_direction = 0;
};

// The dash: a host command only reports, the server's answer moves the character.
class TeleportCMD : public GameCMD {
public:
    explicit TeleportCMD(long long hostId) : GameCMD(hostId, GameCMDType_Teleport) {}
    void SetTargetPos(const eng::Point& p) { m_target = p; }
    const eng::Point& GetTargetPos() const { return m_target; }
    bool CanBeExecute() override;
    void Enter() override {}
    void Execute() override;
    void Exit(GameCMD*) override {}
    void SynchrToSever(Charactor* host) override;

private:
    eng::Point m_target;
};

// What the attack commands ask of the hero's combat; each entry may be null (no combat yet),
// which makes the attack commands finish without effect.
struct GameCMDCombat {
    // Skill checks: known in the skill table, learned and not cooling down.
    bool (*skillUsable)(int skillId) = nullptr;
    // The next combo step's skill for a normal attack, 0 for none.
    int (*nextComboSkill)() = nullptr;
    // One execute step of an attack command: attacks the current target at once, or walks to it
    // and fights it there. True when the command is done; false keeps it in progress (the attack
    // was refused, or automatic play holds a skill for a target out of its range).
    bool (*attackStep)(int skillId, bool commonAttack) = nullptr;
};
GameCMDCombat& gameCMDCombat();

class UseSkillCMD : public GameCMD {
public:
    explicit UseSkillCMD(long long hostId) : GameCMD(hostId, GameCMDType_UseSkill) {}
    void SetCurSkillID(int id) { m_skillId = id; }
    int GetCurSkillID() const { return m_skillId; }
    bool CanBeExecute() override;
    void Enter() override;
    void Execute() override;
    void Exit(GameCMD*) override {}
    void SynchrToSever(Charactor*) override {}

private:
    int m_skillId = 0;
};

class CommonAtkCMD : public GameCMD {
public:
    explicit CommonAtkCMD(long long hostId) : GameCMD(hostId, GameCMDType_CommonAttack) {}
    int GetCurSkillID() const { return m_skillId; }
    bool CanBeExecute() override;
    void Enter() override;
    void Execute() override;
    void Exit(GameCMD*) override {}
    void SynchrToSever(Charactor*) override {}

private:
    int m_skillId = 0;
};
