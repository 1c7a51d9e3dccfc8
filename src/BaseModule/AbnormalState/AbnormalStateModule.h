#pragma once
// The lasting look of buffs and debuffs on one actor (stun, freeze, poison marks, ...): up to two
// looping effects per state, one in front of the actor and one behind it, at a body location
// and widened to the actor's size. Created with the actor and deleted with it.

#include <cstddef>
#include <map>

class Actor;
class AnimSFX;
class AbnormalStateModule;

// Where on the host an effect sits; any other value is the middle.
enum SFXBodyLoaction : int {
    SFXBodyLoaction_Top = 1,
    SFXBodyLoaction_Middle = 2,
    SFXBodyLoaction_Feet = 3,
};

class AbnormalState {
public:
    explicit AbnormalState(AbnormalStateModule* module) : m_module(module) {}
    ~AbnormalState() { UnInitialize(); }
    AbnormalState(const AbnormalState&) = delete;
    AbnormalState& operator=(const AbnormalState&) = delete;

    void Initialize(int id, int frontAnim, SFXBodyLoaction frontLoc, int backAnim, SFXBodyLoaction backLoc,
                    int path);
    // Takes both effects off the host.
    void UnInitialize();
    void Update(float) {}
    int getId() const { return m_id; }
    AnimSFX* getFront() const { return m_front; }
    AnimSFX* getBack() const { return m_back; }

private:
    AnimSFX* makeEffect(int anim, SFXBodyLoaction where, bool front, int path, float hostWidth,
                        float hostHeight);

    AbnormalStateModule* m_module;
    AnimSFX* m_front = nullptr;
    AnimSFX* m_back = nullptr;
    int m_id = 0;
    int m_frontAnim = 0;
    SFXBodyLoaction m_frontLoc = SFXBodyLoaction_Middle;
    int m_backAnim = 0;
    SFXBodyLoaction m_backLoc = SFXBodyLoaction_Middle;
};

class AbnormalStateModule {
public:
    explicit AbnormalStateModule(Actor* owner) : m_owner(owner) {}
    ~AbnormalStateModule() { UnInitialize(); }
    AbnormalStateModule(const AbnormalStateModule&) = delete;
    AbnormalStateModule& operator=(const AbnormalStateModule&) = delete;

    void Initialize() {}
    Actor* getOwner() const { return m_owner; }
    Actor* GetHostActor() const { return m_owner; }
    // Null when neither pair (animation and location both non-zero) is usable; an id that
    // exists keeps its state unchanged.
    AbnormalState* AddAbnormalState(int id, int frontAnim, SFXBodyLoaction frontLoc, int backAnim,
                                    SFXBodyLoaction backLoc, int path);
    void DelAbnormalState(int id);
    AbnormalState* GetAbnormalState(int id);
    bool IsInAbnormalState(int id) { return GetAbnormalState(id) != nullptr; }
    void Update(float dt);
    void UnInitialize();
    size_t count() const { return m_states.size(); }

private:
    Actor* m_owner;
    std::map<int, AbnormalState*> m_states;
};
