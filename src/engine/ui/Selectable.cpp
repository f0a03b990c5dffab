#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace tl {

void Selectable::Reflect(Reflector& r) {
    r("interactable", interactable);
    r("targetGraphic", targetGraphic);
    r("normalColor", normalColor);
    r("highlightedColor", highlightedColor);
    r("pressedColor", pressedColor);
    r("disabledColor", disabledColor);
    r("pressScale", pressScale);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = node()->GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (Node* n = node(); n; n = n->parent())
        if (auto* g = n->GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

void Selectable::SetInteractable(bool on) {
    interactable = on;
    ApplyState();
}

void Selectable::ApplyState() {
    Color tint = normalColor;
    bool ok = IsInteractable();
    if (!ok)
        tint = disabledColor;
    else if (pressed_)
        tint = pressedColor;
    else if (hovered_)
        tint = highlightedColor;
    if (Graphic* g = targetGraphic.get()) g->tint = tint;
    if (pressScale != 1 && node()) {
        bool want = ok && pressed_;
        if (want != scaled_) {
            glm::vec3 s = node()->localScale();
            node()->SetLocalScale(want ? s * pressScale : s / pressScale);
            scaled_ = want;
        }
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = IsInteractable();
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyState();
}

}  // namespace tl
