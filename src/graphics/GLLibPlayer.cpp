/*
 * Steps through a sprite's animation by elapsed time and paints the current aframe. SetSprite must
 * come before SetAnim, because it clears the animation; Update then moves the aframe and Render
 * draws it without changing the playback state. Without a sprite or an animation the queries
 * return -1, 0 or false, and updating and painting do nothing.
 */
#include "graphics/GLLibPlayer.h"

#include "graphics/ASprite.h"

GLLibPlayer::GLLibPlayer() {
    Reset();
}

GLLibPlayer::GLLibPlayer(ASprite* sprite, int x, int y) {
    // Reset clears the sprite and position, so it has to run before both are set.
    Reset();
    SetPos(static_cast<float>(x), static_cast<float>(y));
    SetSprite(sprite);
}

GLLibPlayer::~GLLibPlayer() {
    m_sprite = nullptr;
}

void GLLibPlayer::Reset() {
    m_x = m_y = 0.f;
    m_angle = 0.f;
    m_transform = 0;
    m_elapsed = 0;
    m_aframe = 0;
    m_sprite = nullptr;
    m_anim = -1;
    m_scaleX = m_scaleY = 1.f;
    m_alpha = 255;
    m_blendColorSet = false;
    m_loopsLeft = 1;
    m_over = true;
}

void GLLibPlayer::SetBlendColor(int r, int g, int b) {
    m_blendColorSet = true;
    if (m_sprite) m_sprite->SetBlendColor(r, g, b);
}

void GLLibPlayer::ResetBlendColor() {
    m_blendColorSet = false;
    if (m_sprite) m_sprite->ResetBlendColor();
}

void GLLibPlayer::SetSprite(ASprite* sprite) {
    m_sprite = sprite;
    // Even if this leaves m_over false, IsAnimOver still reports true, because the animation is
    // -1.
    SetAnim(-1, -1, false);
}

void GLLibPlayer::SetAnim(int anim, int loops, bool restart) {
    if (anim != m_anim || restart) {
        m_anim = anim;
        SetFrame(0);
        m_over = false;
    }
    // Counts the repeats after the first pass: loops 3 stores 2, 1 stores 0, and 0 or -1 store a
    // negative number, which never runs out. Asking for the current animation without restart
    // changes only this count, so a finished one stays over.
    m_loopsLeft = loops - 1;
}

int GLLibPlayer::SetFrame(int aframe) {
    m_aframe = aframe;
    const int n = GetNbFrame();
    if (m_anim == -1 || n <= 0) return -1;
    m_elapsed = 0;
    // The double modulo also wraps negatives: with 4 aframes, -1 gives 3 and 5 gives 1.
    m_aframe = ((aframe % n) + n) % n;
    return m_aframe;
}

int GLLibPlayer::GetAnimFrame() const {
    if (!playing()) return -1;
    return m_sprite->GetAnimFrame(m_anim, m_aframe);
}

int GLLibPlayer::GetNbanim() const {
    return m_sprite ? m_sprite->GetAnimNumber() : -1;
}

int GLLibPlayer::GetNbFrame() const {
    if (!playing()) return -1;
    return m_sprite->GetAFrames(m_anim);
}

int GLLibPlayer::GetDuration() const {
    if (!playing()) return 0;
    return m_sprite->GetAFrameTime(m_anim, m_aframe) * m_timeUnit;
}

void GLLibPlayer::Update(float dt) {
    if (m_over || !playing()) return;
    const int d = GetDuration();
    // The time is tested before dt is added, so a step shows up one update later. With a 100 ms
    // aframe and 60 ms updates, elapsed reads 60, then 120; the third update steps, carries 20
    // over and ends at 80.
    if (m_elapsed >= d) {
        m_elapsed -= d;
        if (m_aframe < GetNbFrame() - 1) {
            ++m_aframe;
        } else if (m_loopsLeft != 0) {
            if (m_loopsLeft > 0) --m_loopsLeft;
            m_aframe = 0;
        } else {
            // The aframe stays on the last one, so a finished animation keeps painting its final
            // picture.
            m_over = true;
        }
    }
    m_elapsed += static_cast<int>(dt * 1000.f);
}

void GLLibPlayer::EndAnim() {
    if (m_over || !playing()) return;
    const int last = GetNbFrame() - 1;
    // An endless animation ends only when its last aframe has no time.
    if (m_loopsLeft < 0 && m_sprite->GetAFrameTime(m_anim, last < 0 ? 0 : last) != 0) return;
    m_aframe = last < 0 ? 0 : last;
    m_over = true;
}

void GLLibPlayer::Render() {
    if (!playing()) return;
    // The rotation centre is static in ASprite, shared by all sprites, so it is set right before
    // painting.
    if (m_angle != 0.f) {
        ASprite::rotateCenterX = m_x;
        ASprite::rotateCenterY = m_y;
    }
    m_sprite->PaintAFrame(m_anim, m_aframe, m_x, m_y, m_transform, 0.f, 0.f, m_scaleX, m_scaleY, m_alpha,
                          static_cast<int>(m_angle), false);
}

bool GLLibPlayer::HasMakerInfo(int marker) const {
    if (!playing()) return false;
    return m_sprite->GetNumFrameMarkers(m_sprite->GetAnimFrame(m_anim, m_aframe), marker) > 0;
}
