#pragma once
// An animation kept on a character (a player or the hero), turned with the character's
// facing and drawn behind it when it faces up. Ends itself when the character is gone or is
// no player.

#include "graphics/SFXModule.h"

class Animation;

class CFlagSFX : public ISFX {
public:
    explicit CFlagSFX(long long actorId);
    ~CFlagSFX() override;

    Animation* GetAnimation() const { return m_animation; }
    void draw() override;
    void Initialize() override {}
    void UnInitialize() override;
    void Update(float dt) override;
    void SetPosition(float x, float y) override;
    bool IsMirrored() const { return m_mirrored; }
    bool IsBehind() const { return m_behind; }

private:
    void releaseAnimation();

    long long m_actorId;
    bool m_mirrored = false;
    bool m_behind = false;
    Animation* m_animation;  // one reference; gone after UnInitialize
};
