#pragma once
// An effect that plays a layered sprite animation at its position. The caller loads and
// starts the animation (GetAnimation(), then its LoadASprite and setAnim); the effect owns it.

#include "graphics/SFXModule.h"

class Animation;

class AnimSFX : public ISFX {
public:
    AnimSFX();
    ~AnimSFX() override;

    Animation* GetAnimation() const { return m_animation; }
    void Initialize() override {}
    void UnInitialize() override {}
    // The timed count-down, then the animation's step.
    void Update(float dt) override;
    void draw() override;
    void SetPosition(float x, float y) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setScale(float scale) override;

private:
    Animation* const m_animation;  // one reference, from construction to destruction
};
