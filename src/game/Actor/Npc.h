#pragma once
// Non-player characters of table "npc": quest givers, shop keepers, transports and statues.
// They show a body, a two-line caption (name over title), a quest mark above the head and,
// for the statues, a glow. NPCs stand: they run no command queue or motion.

#include "game/Actor/Charactor.h"
#include "protocol/player.h"

class AnimSFX;

class CNpc : public Charactor {
public:
    static constexpr int kTagTaskMark = 1003;
    static constexpr int kTagTitle = 1010;

    static CNpc* node();
    CNpc();
    ~CNpc() override;

    bool onLookInfoNpc(const pk::LookInfoNpc* r);
    void SetShowName(const std::string& name, const std::string& title);
    using Charactor::SetShowName;
    void UpdateIcon();
    void addNpcSFX(int kind);

    void update(float dt) override;
    void draw() override;
    int getType() override { return ActorClass_NPC; }
    void DelayASpriteLoadCallBack() override;
    virtual int getDefaultIcon() const { return m_defaultIcon; }
    virtual void setDefaultIcon(int icon) { m_defaultIcon = icon; }
    virtual int getObjIDInMap() const { return m_objInMap; }
    virtual void setObjIDInMap(int id) { m_objInMap = id; }

    int getStatueMode() const { return m_statueMode; }
    const std::string& getShownTitle() const { return m_shownTitle; }
    Animation* getTaskMark() { return m_taskMark; }
    AnimSFX* getStatueEffect() const { return m_statueEffect; }
    // The caption title: markup around it dropped, set in angle brackets.
    static std::string bracketTitle(const std::string& title);
    // The caption from a name text ready to show (escaped where it must be) and a title.
    void showCaption(const std::string& shownName, const std::string& title);

private:
    void placeCaption();

    int m_defaultIcon = 0;
    int m_objInMap = 0;
    int m_statueMode = 0;
    Animation* m_taskMark = nullptr;
    AnimSFX* m_statueEffect = nullptr;
    std::string m_shownTitle;
};
