#pragma once
// ScrollRect: a scroll view. Dragging moves `content` inside `viewport` (default: its own rectangle);
// released, it glides on (inertia, slowed by decelerationRate per second) and springs back inside the
// bounds (elastic: pulled past them with rubber-band resistance; clamped: never past them). Runs on
// real time so it scrolls in a paused game. normalizedPosition: (0, 0) bottom-left .. (1, 1) top-right.
//
// Prefab: {"type": "ScrollRect", "content": "@Viewport/Content", "viewport": "@Viewport",
// "horizontal": false, "vertical": true}
#include <glm/vec2.hpp>

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace tl {

enum class MovementType { Unrestricted, Elastic, Clamped };
TL_DECLARE_FIELD_IO(MovementType);

class ScrollRect : public UIBehaviour, public DragHandler, public PointerDownHandler, public ScrollHandler {
    TL_COMPONENT_TYPE(ScrollRect)
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40;
    UIEvent<> onValueChanged;

    void Reflect(Reflector& r) override;
    void OnDisable() override;
    void LateUpdate() override;

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    void SetHorizontalNormalizedPosition(float x);
    void ScrollToTop() { SetVerticalNormalizedPosition(1); }
    void StopMovement() { velocity_ = glm::vec2(0); }
    glm::vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

private:
    RectTransform* View() const;
    // Content and view bounds (min, max) in the view's local space.
    void Bounds(glm::vec2& cmin, glm::vec2& cmax, glm::vec2& vmin, glm::vec2& vmax) const;
    // How far the content must move to be back inside, for the content moved by delta.
    glm::vec2 Offset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 p);
    glm::vec2 ContentPos() const;
    bool LocalPointer(glm::vec2 screen, glm::vec2& out) const;

    bool dragging_ = false;
    glm::vec2 pointerStart_{0}, contentStart_{0};
    glm::vec2 velocity_{0}, prevPos_{0};
    glm::vec2 springVelocity_{0};
    bool hasPrev_ = false;
};

}  // namespace tl
