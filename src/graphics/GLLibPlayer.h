#pragma once
// Plays one anim of one sprite: advances its animation frames by their time units (100 ms
// each) and paints the current one. Does not own the sprite.

class ASprite;

class GLLibPlayer {
public:
    GLLibPlayer() = default;

    void SetSprite(ASprite* sprite) { m_sprite = sprite; }
    ASprite* GetSprite() const { return m_sprite; }
    // Restarts at frame 0 only when the anim differs or `restart`; loops -1 plays forever.
    void SetAnim(int anim, int loops, bool restart);
    int GetAnim() const { return m_anim; }
    int GetFrame() const { return m_frame; }
    bool IsEnd() const { return m_loops == 0; }
    void Update(float dt);
    void SetPos(float x, float y) {
        m_x = x;
        m_y = y;
    }
    float GetPosX() const { return m_x; }
    float GetPosY() const { return m_y; }
    void SetTransform(int flags) { m_flags = flags; }
    int GetTransform() const { return m_flags; }
    void SetAlpha(int alpha) { m_alpha = alpha; }
    void SetScale(float scale) { m_scale = scale; }
    float GetScale() const { return m_scale; }
    void SetTurn(float turn) { m_turn = turn; }
    void Render();

private:
    ASprite* m_sprite = nullptr;
    int m_anim = -1;
    int m_frame = 0;
    int m_loops = -1;
    float m_elapsed = 0.f;
    float m_x = 0.f;
    float m_y = 0.f;
    int m_flags = 0;
    int m_alpha = 255;
    float m_scale = 1.f;
    float m_turn = 0.f;
};
