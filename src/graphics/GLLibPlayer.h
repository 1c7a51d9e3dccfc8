#pragma once
// Plays one animation of one sprite outside an actor: keeps the current animation frame
// (aframe) and the time spent in it, steps at most one aframe per update once the aframe's
// time (in 100 ms steps) has passed, loops a given number of times and paints the current
// aframe. The sprite belongs to the sprite cache; the player owns nothing.

class ASprite;

class GLLibPlayer {
public:
    GLLibPlayer();
    GLLibPlayer(ASprite* sprite, int x, int y);
    ~GLLibPlayer();

    // Position, angle, transform, aframe and time 0; no sprite, no animation; scale 1; alpha
    // 255; loops 1; over. Keeps the time unit.
    void Reset();

    void SetPos(float x, float y) {
        m_x = x;
        m_y = y;
    }
    float GetPosX() const { return m_x; }
    float GetPosY() const { return m_y; }
    void SetScale(float s) { m_scaleX = m_scaleY = s; }
    void SetScale(float sx, float sy) {
        m_scaleX = sx;
        m_scaleY = sy;
    }
    float GetScale() const { return m_scaleX; }
    void SetAlpha(int alpha) { m_alpha = alpha; }
    int GetAlpha() const { return m_alpha; }
    void ResetAlpha() { m_alpha = 255; }
    void SetTransform(int flags) { m_transform = flags; }
    int GetTransform() const { return m_transform; }
    // Paints turned clockwise by whole degrees about the player's position.
    void SetAngle(float degrees) { m_angle = degrees; }
    float GetAngle() const { return m_angle; }
    ASprite* GetSprite() const { return m_sprite; }
    int GetAnim() const { return m_anim; }
    int GetFrame() const { return m_aframe; }
    int GetElapsed() const { return m_elapsed; }
    int GetLoopsLeft() const { return m_loopsLeft; }
    void SetTimeUnit(int ms) { m_timeUnit = ms; }

    // The colour lives in the sprite, so it tints every user of that sprite.
    void SetBlendColor(int r, int g, int b);
    void ResetBlendColor();
    bool IsBlendColorSet() const { return m_blendColorSet; }

    // Stores the sprite and clears the animation (endless, no restart).
    void SetSprite(ASprite* sprite);
    // A different anim (or `restart`) starts at aframe 0; the loop count is always taken:
    // 1 plays once, n plays n times, 0 or -1 play endlessly.
    void SetAnim(int anim, int loops, bool restart);
    // Wraps to the animation's aframe count; -1 without an animation or aframes.
    int SetFrame(int aframe);

    int GetAnimFrame() const;
    int GetNbanim() const;
    int GetNbFrame() const;
    // The current aframe's time in milliseconds; 0 without a sprite or animation.
    int GetDuration() const;
    bool IsAnimOver() const { return m_over || m_anim == -1; }
    // Same as IsAnimOver (the layered animation asks it this way).
    bool IsEnd() const { return IsAnimOver(); }

    // dt in seconds.
    void Update(float dt);
    void EndAnim();
    void Render();
    // Whether the sprite frame shown now carries the marker.
    bool HasMakerInfo(int marker) const;

private:
    bool playing() const { return m_sprite && m_anim != -1; }

    float m_x = 0.f;
    float m_y = 0.f;
    float m_angle = 0.f;
    int m_transform = 0;
    ASprite* m_sprite = nullptr;
    int m_anim = -1;
    int m_aframe = 0;
    int m_elapsed = 0;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    int m_alpha = 255;
    bool m_blendColorSet = false;
    int m_loopsLeft = 1;
    bool m_over = true;
    int m_timeUnit = 100;
};
