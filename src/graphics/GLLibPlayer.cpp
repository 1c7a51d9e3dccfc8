#include "graphics/GLLibPlayer.h"

#include "graphics/ASprite.h"

void GLLibPlayer::SetAnim(int anim, int loops, bool restart) {
    if (anim != m_anim || restart) {
        m_frame = 0;
        m_elapsed = 0.f;
    }
    m_anim = anim;
    m_loops = loops;
}

void GLLibPlayer::Update(float dt) {
    if (!m_sprite || !m_sprite->IsDataLoaded() || m_anim < 0 || m_anim >= m_sprite->GetAnimNumber()) return;
    if (m_loops == 0) return;
    const int count = m_sprite->GetAFrames(m_anim);
    if (count <= 0) return;
    if (m_frame >= count) m_frame = 0;
    m_elapsed += dt;
    // One frame per step at most: a stall does not fast-forward.
    const float t = static_cast<float>(m_sprite->GetAFrameTime(m_anim, m_frame)) * 0.1f;
    if (m_elapsed <= t) return;
    m_elapsed -= t;
    if (m_elapsed > t) m_elapsed = 0.f;
    if (++m_frame < count) return;
    if (m_loops > 0 && --m_loops == 0) {
        m_frame = count - 1;
        return;
    }
    m_frame = 0;
}

void GLLibPlayer::Render() {
    if (!m_sprite || !m_sprite->IsDataLoaded() || m_anim < 0) return;
    if (m_turn != 0.f) {
        ASprite::rotateCenterX = m_x;
        ASprite::rotateCenterY = m_y;
    }
    m_sprite->PaintAFrame(m_anim, m_frame, m_x, m_y, m_flags, 0.f, 0.f, m_scale, m_scale, m_alpha, 0, false);
}
