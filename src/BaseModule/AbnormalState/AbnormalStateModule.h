#pragma once
// The abnormal-state effects of one actor (stun, freeze, poison marks, ...), created with the
// actor and deleted with it. The states themselves come with the combat module.

class Actor;

class AbnormalStateModule {
public:
    explicit AbnormalStateModule(Actor* owner) : m_owner(owner) {}
    ~AbnormalStateModule() = default;
    AbnormalStateModule(const AbnormalStateModule&) = delete;
    AbnormalStateModule& operator=(const AbnormalStateModule&) = delete;

    Actor* getOwner() const { return m_owner; }

private:
    Actor* m_owner;
};
