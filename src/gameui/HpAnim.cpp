/*
 * Moves life bars by clipping two stacked widgets: SetPerLife sets the front clip at once, and
 * Update then walks the back clip towards it frame by frame. CHpAnim keeps one AnimHp per type,
 * passes frames and new values on to it, and owns the AnimHp objects but not their widgets. A bar
 * has to be registered with AddHpAndBack before SetPerLife has an effect for its type.
 */
#include "gameui/HpAnim.h"

#include "UI/UI/UI.h"

void AnimHp::SetPerLife(float p) {
    if (!m_pFront || !m_pBack || !m_pFront->getClip() || !m_pBack->getClip()) return;
    const float w = static_cast<float>(m_pFront->getWidth());
    const float h = static_cast<float>(m_pFront->getHeight());
    if (m_bRight) {
        // A right-anchored bar empties from the left, so the clip's left edge moves and its width
        // stays w: with w 200 and p 0.75 it starts at x 50. A smaller x therefore means more life.
        const eng::Rect front(w * (1.f - p), 0.f, w, h);
        m_pFront->SetClip(front);
        if (m_pBack->getClip()->origin.x > front.origin.x)
            m_pBack->SetClip(front);
        else
            m_bTrailing = true;
    } else {
        const eng::Rect front(0.f, 0.f, w * p, h);
        m_pFront->SetClip(front);
        // A gain pulls the back bar along at once; a loss leaves it where it is and starts the
        // trail. With w 200, going from 0.75 to 0.5 sets the front to 100 while the back walks
        // down from 150.
        if (front.size.width > m_pBack->getClip()->size.width)
            m_pBack->SetClip(front);
        else
            m_bTrailing = true;
    }
}

void AnimHp::Update(float) {
    updateAddBack();
    updateSubtractBack();
}

void AnimHp::updateSubtractBack() {
    if (!m_bTrailing) return;
    if (!m_pFront || !m_pBack || !m_pFront->getClip() || !m_pBack->getClip()) {
        m_bTrailing = false;
        return;
    }
    const eng::Rect front = *m_pFront->getClip();
    const eng::Rect back = *m_pBack->getClip();
    if (m_bRight) {
        // Both edges are cut to whole units so that single steps meet exactly; comparing the raw
        // floats could miss equality and keep the trail running.
        int x = static_cast<int>(back.origin.x);
        const int target = static_cast<int>(front.origin.x);
        if (x < target)
            ++x;
        else if (x > target)
            --x;
        m_pBack->SetClip(eng::Rect(static_cast<float>(x), 0.f, back.size.width, back.size.height));
        if (x == target) m_bTrailing = false;
    } else {
        int width = static_cast<int>(back.size.width);
        const int target = static_cast<int>(front.size.width);
        if (width < target)
            ++width;
        else if (width > target)
            --width;
        m_pBack->SetClip(eng::Rect(0.f, 0.f, static_cast<float>(width), back.size.height));
        if (width == target) m_bTrailing = false;
    }
}

void AnimHp::updateAddBack() {
    if (!m_bRefilling) return;
    if (!m_pFront || !m_pBack || !m_pFront->getClip() || !m_pBack->getClip()) {
        m_bRefilling = false;
        return;
    }
    const eng::Rect front = *m_pFront->getClip();
    int width = static_cast<int>(front.size.width);
    const int target = static_cast<int>(m_pBack->getClip()->size.width);
    if (width < target)
        ++width;
    else if (width > target)
        --width;
    m_pFront->SetClip(eng::Rect(0.f, 0.f, static_cast<float>(width), front.size.height));
    if (width == target) m_bRefilling = false;
}

CHpAnim* CHpAnim::instance() {
    static CHpAnim anim;
    if (!anim.m_bInit) anim.Init();
    return &anim;
}

void CHpAnim::Init() {
    m_bars.clear();
    m_bInit = true;
}

void CHpAnim::UnInit() {
    for (auto& [type, bar] : m_bars) delete bar;
    m_bars.clear();
    m_bInit = false;
}

void CHpAnim::Update(float dt) {
    for (auto& [type, bar] : m_bars) bar->Update(dt);
}

void CHpAnim::AddHpAndBack(AnimHpType type, UI* front, UI* back, bool rightAnchored) {
    if (!front || !back) return;
    auto it = m_bars.find(type);
    // Registering a type again, say for newly loaded widgets, frees the old bar first, since the
    // map holds plain owning pointers.
    if (it != m_bars.end()) {
        delete it->second;
        m_bars.erase(it);
    }
    m_bars[type] = new AnimHp(front, back, rightAnchored);
}

void CHpAnim::SetPerLife(AnimHpType type, float fraction) {
    if (AnimHp* b = bar(type)) b->SetPerLife(fraction);
}

AnimHp* CHpAnim::bar(AnimHpType type) const {
    auto it = m_bars.find(type);
    return it == m_bars.end() ? nullptr : it->second;
}
