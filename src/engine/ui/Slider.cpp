/*
 * Keeps a bounded value and turns it into anchors for the fill and the handle. A press or drag
 * becomes a fraction of the track in FromPointer, then a value in SetNormalizedValue, and ends in
 * SetValue, which clamps, redraws and raises the event. OnEnable and SetValueWithoutNotify clamp
 * and redraw without raising it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NamedEnum.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/MethodRegistry.h"

namespace tl {

TL_REGISTER_COMPONENT(Slider);
TL_REGISTER_METHOD(Slider, SetValue);

namespace {
const char* const kDirections[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
}

void FieldIO<SliderDirection>::Read(const Json& j, SliderDirection& v, LoadContext& ctx) {
    ReadNamed(j, v, ctx, kDirections, "slider direction");
}
void FieldIO<SliderDirection>::Write(Json& j, const SliderDirection& v) { WriteNamed(j, v, kDirections); }

void Slider::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r("minValue", minValue);
    r("maxValue", maxValue);
    r("wholeNumbers", wholeNumbers);
    r("direction", direction);
    r("fillRect", fillRect);
    r("handleRect", handleRect);
    r("value", value_);
    r("onValueChanged", onValueChanged);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Reflect stores the loaded value as it is, so it is brought into range here, without an
    // event.
    value_ = Clamp(value_);
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // std::clamp needs its bounds in order, and minValue may be the larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    v = Clamp(v);
    // Compared after clamping and rounding, so a drag with wholeNumbers raises the event only when
    // it reaches another whole number.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero. Swapped bounds work: from 10 to 0, a value of 7 gives -3
    // / -10 = 0.3.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.f, 1.f));
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    if (RectTransform* f = fillRect.get()) {
        // The fill spans the whole parent across the axis. Along it, n = 0.25 gives anchors 0 to
        // 0.25, or 0.75 to 1 when reversed.
        glm::vec2 mn(0), mx(1);
        if (reversed)
            mn[axis] = 1 - n;
        else
            mx[axis] = n;
        f->SetAnchors(mn, mx);
    }
    if (RectTransform* h = handleRect.get()) {
        glm::vec2 mn(0), mx(1);
        // Both anchors meet at one point along the axis, so the handle moves with the value and is
        // not stretched by it.
        mn[axis] = mx[axis] = reversed ? 1 - n : n;
        h->SetAnchors(mn, mx);
    }
}

void Slider::FromPointer(glm::vec2 screen) {
    // The handle's track is its parent (the handle area) when there is one, else the slider.
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.get()) track = h->parentRect();
    if (!track)
        if (RectTransform* f = fillRect.get()) track = f->parentRect();
    if (!track) track = node()->GetComponent<RectTransform>();
    glm::vec2 local;
    if (!track || !RectTransform::ScreenPointToLocalPointInRectangle(track, screen, nullptr, local)) return;
    glm::vec4 r = track->rect();
    int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    float span = axis == 0 ? r.z : r.w;
    if (span <= 0) return;
    // Measured from the track's low edge: with r.x = -100, a width of 200 and local.x = -50, n is
    // 0.25, or 0.75 after the flip for RightToLeft. Points beyond the ends are clamped in
    // SetNormalizedValue.
    float n = ((axis == 0 ? local.x - r.x : local.y - r.y)) / span;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    // Checked on each drag event, since the control may be switched off in the middle of a drag.
    if (IsInteractable()) FromPointer(e.position);
}

}  // namespace tl
