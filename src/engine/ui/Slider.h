#pragma once
// Slider: a value between minValue and maxValue, shown by a fill rectangle and a handle and set by
// pressing or dragging anywhere on the slider. wholeNumbers rounds it.
//
// Prefab: {"type": "Slider", "fillRect": "@Fill Area/Fill", "handleRect": "@Handle Area/Handle",
// "minValue": 0, "maxValue": 1, "value": 0.5, "onValueChanged": "@Canvas:Settings.SetVolume"}
// The fill is stretched from the slider's start to the value; the handle sits at the value.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace tl {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
TL_DECLARE_FIELD_IO(SliderDirection);

class Slider : public Selectable, public DragHandler {
    TL_COMPONENT_TYPE(Slider)
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect, handleRect;
    UIEvent<float> onValueChanged;

    void Reflect(Reflector& r) override;
    void OnEnable() override;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    float Clamp(float v) const;
    void UpdateVisuals();
    void FromPointer(glm::vec2 screen);
    float value_ = 0;
};

}  // namespace tl
