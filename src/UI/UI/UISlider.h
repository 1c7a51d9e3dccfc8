#pragma once
// The settings panel's slider: a float value between a minimum and a maximum, set by touching
// or dragging along the track and reported to a handler on every change.

#include <string>

#include "UI/UI/UI.h"

enum SliderEventType { SliderEventType_ValueChanged = 1 };

class ISliderEventHandler {
public:
    virtual ~ISliderEventHandler() = default;
    virtual void HandleSliderEvent(UI* slider, SliderEventType type) = 0;
};

class UISlider : public UI {
public:
    UISlider() = default;
    ~UISlider() override = default;

    // New autoreleased slider. A non-zero size is kept; a zero size takes the track image's.
    static UISlider* createSlider(const std::string& track, const std::string& progress,
                                  const std::string& thumb, const eng::Size& size,
                                  const eng::Size& progressSize, ISliderEventHandler* handler);
    void initWithFile(const std::string& track, const std::string& progress, const std::string& thumb,
                      const eng::Size& progressSize);

    void OnEvent(TEventType type, eng::Touch* touch) override;

    virtual float getValue() { return value; }
    // Clamped into [minimum, maximum]; lays out and tells the handler.
    virtual void setValue(float v);
    virtual float getMinimumValue() { return minimumValue; }
    virtual void setMinimumValue(float v);
    virtual float getMaximumValue() { return maximumValue; }
    virtual void setMaximumValue(float v);
    virtual float getMinimumAllowedValue() { return minimumAllowedValue; }
    virtual void setMinimumAllowedValue(float v) { minimumAllowedValue = v; }
    virtual float getMaximumAllowedValue() { return maximumAllowedValue; }
    virtual void setMaximumAllowedValue(float v) { maximumAllowedValue = v; }
    // Thumb at the value, progress clipped to it.
    virtual void needsLayout();

    // The value a touch at x (slider space) gives.
    float valueAt(float x) const;
    UI* getProgress() const { return progress; }
    UI* getThumb() const { return thumb; }

private:
    float value = 0.f;
    float minimumValue = 0.f;
    float maximumValue = 0.f;
    float minimumAllowedValue = 0.f;
    float maximumAllowedValue = 0.f;
    UI* progress = nullptr;
    UI* thumb = nullptr;
    ISliderEventHandler* handler = nullptr;
};
