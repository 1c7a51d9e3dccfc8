#pragma once
// Widgets of small additions to the base: UIAnimation shows an actor sprite animation inside
// a panel (layout type 7), its origin at the centre of the widget's box; UIDrawable (layout
// type 4) lets a panel draw freely after the widget's own drawing.

#include "UI/UI/UI.h"
#include "graphics/ActorType.h"

class Animation;

class UIAnimation : public UI {
public:
    UIAnimation() = default;
    ~UIAnimation() override = default;
    // New widget, autoreleased.
    static UIAnimation* node();

    // Flushes the UI batch first: the animation draws through the sprite batcher.
    void draw() override;
    // Makes the player, centred in the box (built from a layout record, after its size).
    bool init() override;
    Animation* getAnimation() const { return m_pAnimation; }
    void setAnimScaleX(float s);
    void setAnimScaleY(float s);
    // Loads the sprite and starts `anim`; an anim beyond a loaded sprite's anims starts nothing.
    void setAnimationInfo(int spriteId, ACTORTYPE kind, int anim, float scale, int loops, int sexFlag,
                          int partNumber);
    // Scales the animation so that the frame rectangle of `anim` (its body) covers width x height;
    // false, leaving the scale, while the rectangle cannot be measured.
    bool coverBox(int anim, float width, float height);

private:
    Animation* m_pAnimation = nullptr;  // a child node of the widget
};

class UIDrawable : public UI {
public:
    using DrawCallBack = void (*)(UI*);

    UIDrawable() = default;
    ~UIDrawable() override = default;
    static UIDrawable* node();

    void SetDrawCallBack(DrawCallBack fn) { m_pDrawCallBack = fn; }
    void draw() override;

private:
    DrawCallBack m_pDrawCallBack = nullptr;
};
