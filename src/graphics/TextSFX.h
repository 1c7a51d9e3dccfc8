#pragma once
// Bitmap-font text effects. ComboSFX shows a text (the hit and kill counter) that can pop in
// from nothing; LabelSFX a floating damage number that grows, snaps back, fades and rises,
// then ends itself. Both step per update (the game runs at a fixed 40 updates a second).

#include "graphics/SFXModule.h"

namespace eng {
class LabelBMFont;
}

class ComboSFX : public ISFX {
public:
    ComboSFX();
    ~ComboSFX() override;

    void setVisible(bool visible) override;
    void draw() override;
    void UnInitialize() override {}
    void Update(float dt) override;
    void SetPosition(float x, float y) override;
    // Shows the text 100 pixels above `where`; with `zoom` it pops in from scale 0.01.
    virtual void Initialize(eng::Point& where, const char* text, const char* fontFile, bool zoom);
    using ISFX::Initialize;
    virtual void setScale(float scale) override;
    virtual void setString(const char* text);

    eng::LabelBMFont* GetLabel() const { return m_label; }
    float GetZoomScale() const { return m_scale; }
    int GetZoomStep() const { return m_zoomStep; }

private:
    eng::LabelBMFont* m_label;
    bool m_zoom = false;
    float m_scale = 0.f;
    int m_zoomStep = 0;
};

class LabelSFX : public ISFX {
public:
    LabelSFX();
    ~LabelSFX() override;

    void draw() override;
    void UnInitialize() override {}
    void Update(float dt) override;
    void SetPosition(float x, float y) override;
    // `flag` has no effect; `big` starts at scale 1.5 instead of 0.7.
    virtual void Initialize(eng::Point& where, const char* text, const char* fontFile, bool flag, bool big);
    using ISFX::Initialize;

    eng::LabelBMFont* GetLabel() const { return m_label; }
    float GetLabelScale() const { return m_scale; }
    int GetPhase() const { return m_phase; }

private:
    eng::LabelBMFont* m_label;
    eng::Point m_velocity;
    float m_elapsed = 0.f;
    float m_phaseTimer = 0.f;
    bool m_big = false;
    float m_scale = 1.f;
    int m_phase = 0;
};
