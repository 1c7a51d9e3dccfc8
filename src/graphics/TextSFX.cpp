/*
 * Animates two bitmap-font texts, each drawn by a label that its effect owns. Initialize sets the
 * label's text, font, place and starting scale, and Update then steps a small state machine and
 * writes the resulting scale to the label. The combo text settles at its final scale and stays,
 * while the floating label passes through numbered phases, moving all the while, until it ends its
 * own life.
 */
#include "graphics/TextSFX.h"

#include "engine/LabelBMFont.h"

namespace {

// Pop-in: grow to the first value, then settle on the second.
constexpr float kComboZoom[2] = {1.2f, 1.0f};
// With a dt of 0.025 the scale gains 0.5 per update: 0.01, 0.51, 1.01, 1.51. The fourth update
// finds it past 1.2 and only changes the step, and the fifth sets 1.0.
constexpr float kComboGrowthPerSecond = 20.f;

constexpr float kLabelRise = 150.f;
constexpr float kLabelSmall = 0.7f;
constexpr float kLabelBig = 1.5f;
constexpr float kLabelGrowthPerUpdate = 0.2f;
constexpr float kLabelGrowTime = 0.1f;
constexpr int kLabelFadePerUpdate = 10;

// A null text becomes an empty string, but a null font file fails, and both Initialize methods
// then return before changing anything else.
bool initLabel(eng::LabelBMFont* label, const char* text, const char* fontFile) {
    if (!label || !fontFile) return false;
    return label->initWithString(text ? text : "", fontFile, -1.f, eng::LabelBMFont::Left, eng::Point());
}

}  // namespace

ComboSFX::ComboSFX() : m_label(new eng::LabelBMFont()) {}

ComboSFX::~ComboSFX() {
    m_label->release();
}

void ComboSFX::Initialize(eng::Point& where, const char* text, const char* fontFile, bool zoom) {
    if (!initLabel(m_label, text, fontFile)) return;
    m_label->setVisible(true);
    SetOriginPosition(where.x, where.y + 100.f);
    if (zoom) {
        m_zoom = true;
        m_scale = 0.01f;
        m_label->setScale(0.01f);
    }
    m_label->setPosition(GetOriginPosition());
}

void ComboSFX::Update(float dt) {
    ISFX::Update(dt);
    if (!m_zoom) return;
    if (m_zoomStep == 0) {
        if (m_scale < kComboZoom[0])
            m_scale += kComboGrowthPerSecond * dt;
        else
            m_zoomStep = 1;
    } else if (m_zoomStep == 1) {
        m_scale = kComboZoom[1];
        m_zoomStep = 2;
    }
    // Written on every update while zooming is on, even after the pop-in has settled, so a scale
    // given through setScale lasts only until the next update.
    m_label->setScale(m_scale);
}

void ComboSFX::setString(const char* text) {
    if (m_label && text) m_label->setString(text);
}

void ComboSFX::setScale(float scale) {
    m_label->setScale(scale);
}

void ComboSFX::setVisible(bool visible) {
    m_label->setVisible(visible);
}

void ComboSFX::draw() {
    m_label->visit();
}

void ComboSFX::SetPosition(float x, float y) {
    ISFX::SetPosition(x, y);
    m_label->setPosition(eng::Point(x, y));
}

LabelSFX::LabelSFX() : m_label(new eng::LabelBMFont()) {}

LabelSFX::~LabelSFX() {
    m_label->release();
}

void LabelSFX::Initialize(eng::Point& where, const char* text, const char* fontFile, bool, bool big) {
    if (!initLabel(m_label, text, fontFile)) return;
    m_big = false;
    m_label->setVisible(true);
    m_velocity = eng::Point(0.f, kLabelRise);
    SetOriginPosition(where.x, where.y + 100.f);
    m_label->setPosition(GetOriginPosition());
    m_label->setScale(kLabelSmall);
    m_scale = kLabelSmall;
    if (big) {
        m_label->setScale(kLabelBig);
        m_scale = kLabelBig;
        m_big = true;
    }
    // Phase 2 grows, 3 snaps back to the starting scale, 4 fades and 5 ends the effect. A label
    // still in phase 0 has no phase step to run.
    m_phase = 2;
    m_phaseTimer = 0.f;
}

void LabelSFX::Update(float dt) {
    // Growth and fade step per update and not by dt, so an update in which no time passes must not
    // reach them.
    if (dt == 0.f) return;
    ISFX::Update(dt);
    const eng::Point step(m_velocity.x * dt, m_velocity.y * dt);
    m_elapsed += dt;
    switch (m_phase) {
        case 2:
            // A small label goes from 0.7 to 0.9, 1.1, 1.3 and on until the phase timer passes 0.1
            // seconds.
            m_scale += kLabelGrowthPerUpdate;
            m_phaseTimer += dt;
            if (m_phaseTimer > kLabelGrowTime) {
                m_phase = 3;
                m_phaseTimer = 0.f;
            }
            break;
        case 3:
            m_scale = m_big ? kLabelBig : kLabelSmall;
            m_phase = 4;
            m_phaseTimer = 0.f;
            break;
        case 4: {
            // Kept as an int so that it can fall below 0 before it is narrowed to 8 bits. From
            // 255, the 25th step leaves 5 and the 26th gives -5, which ends the fade.
            const int opacity = m_label->getOpacity() - kLabelFadePerUpdate;
            if (opacity < 0) {
                m_label->setOpacity(0);
                m_phase = 5;
            } else {
                m_label->setOpacity(static_cast<uint8_t>(opacity));
            }
            break;
        }
        default:
            break;
    }
    m_label->setScale(m_scale);
    if (m_phase == 5) {
        SetLifeTime(-1.f);
        SetLifeStyle(LifeStyle_Timed);
    }
    const eng::Point& o = GetOriginPosition();
    // The origin carries the motion and the label is then set to it; at a dt of 0.025 the rise is
    // 3.75 per update.
    SetOriginPosition(o.x + step.x, o.y + step.y);
    SetPosition(GetOriginPosition().x, GetOriginPosition().y);
}

void LabelSFX::draw() {
    m_label->visit();
}

void LabelSFX::SetPosition(float x, float y) {
    ISFX::SetPosition(x, y);
    m_label->setPosition(eng::Point(x, y));
}
