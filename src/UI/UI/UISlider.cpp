/*
 * Turns touches along a track into a value and shows it with a thumb and a clipped progress image.
 * OnEvent converts the touch to slider space, valueAt maps it to a value, and setValue clamps it,
 * lays out the parts and calls the handler. Building the slider ends in setValue too, so the
 * handler is called before createSlider has returned.
 */
#include "UI/UI/UISlider.h"

#include <algorithm>

#include "UI/UI/UIData.h"
#include "UI/UI/UIWidgetImage.h"

UISlider* UISlider::createSlider(const std::string& track, const std::string& progressImage,
                                 const std::string& thumbImage, const eng::Size& size,
                                 const eng::Size& progressSize, ISliderEventHandler* handler) {
    UISlider* s = new UISlider();
    s->autorelease();
    s->handler = handler;
    s->m_nType = UIType_Plain;
    s->setIsEnlarge(true);
    // The size must be settled before initWithFile, which centres the parts by it.
    if (size.width != 0.f || size.height != 0.f) {
        s->setSize(static_cast<int>(size.width), static_cast<int>(size.height));
        uiSetImage(s, track, false);
    } else {
        uiSetImage(s, track, true);
    }
    s->initWithFile(track, progressImage, thumbImage, progressSize);
    return s;
}

void UISlider::initWithFile(const std::string&, const std::string& progressImage,
                            const std::string& thumbImage, const eng::Size& progressSize) {
    UIData record;
    record.width = static_cast<int32_t>(progressSize.width);
    record.height = static_cast<int32_t>(progressSize.height);
    // The progress image keeps the given size unless it is zero.
    record.keepSize = (record.width != 0 || record.height != 0) ? 1 : 0;
    progress = record.createUI();
    uiSetImage(progress, progressImage, record.keepSize == 0);
    progress->setPosition((m_nWidth - progress->getWidth()) / 2, (m_nHeight - progress->getHeight()) / 2);
    progress->setIgnoreTouch(true);

    UIData thumbRecord;
    thumbRecord.keepSize = 0;
    thumb = thumbRecord.createUI();
    uiSetImage(thumb, thumbImage, true);
    thumb->setPosition(-(thumb->getWidth() / 2), (m_nHeight - thumb->getHeight()) / 2);
    thumb->setIgnoreTouch(true);

    addChild(progress, 0);
    addChild(thumb, 2);
    // The range is needed before setValue clamps to it. The allowed limits are not set here;
    // setMinimumValue and setMaximumValue set them with the range.
    minimumValue = 0.f;
    maximumValue = 1.f;
    setValue(0.f);
}

void UISlider::setValue(float v) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    value = std::clamp(v, minimumValue, std::max(minimumValue, maximumValue));
    needsLayout();
    if (handler) handler->HandleSliderEvent(this, SliderEventType_ValueChanged);
}

void UISlider::setMinimumValue(float v) {
    minimumValue = minimumAllowedValue = v;
    // Keeps the range above zero: a minimum of 5 over a maximum of 1 moves the maximum to 6. The
    // setValue that follows clamps the old value and also tells the handler.
    if (v >= maximumValue) maximumValue = v + 1.f;
    setValue(value);
}

void UISlider::setMaximumValue(float v) {
    maximumValue = maximumAllowedValue = v;
    if (v <= minimumValue) minimumValue = v - 1.f;
    setValue(value);
}

void UISlider::needsLayout() {
    if (!progress || !thumb) return;
    float range = maximumValue - minimumValue;
    float r = range > 0.f ? (value - minimumValue) / range : 0.f;
    // The thumb is centred on the value: with width 200, range 0 to 10, value 4 and a thumb 20
    // wide, r is 0.4, the thumb sits at 70 and the clip is 80 wide.
    thumb->setPosition(m_nWidth * r - thumb->getWidth() / 2, thumb->getPositionY(), false);
    progress->SetClip(eng::Rect(0.f, 0.f, m_nWidth * r, static_cast<float>(m_nHeight)));
}

float UISlider::valueAt(float x) const {
    float w = static_cast<float>(m_nWidth);
    // A finger beyond either end counts as that end.
    float cx = std::clamp(x, 0.f, std::max(w, 0.f));
    float v = w > 0.f ? minimumValue + (maximumValue - minimumValue) * cx / w : minimumValue;
    v = std::min(v, maximumAllowedValue);
    v = std::max(v, minimumAllowedValue);
    return v;
}

void UISlider::OnEvent(TEventType type, eng::Touch* touch) {
    if (touch && (type == TEventType_TouchBegan || type == TEventType_TouchMoved))
        setValue(valueAt(convertTouchToNodeSpace(touch).x));
    UI::OnEvent(type, touch);
}
