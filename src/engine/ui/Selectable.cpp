/*
 * Works out a control's tint and pressed scale from its pointer flags and whether it is
 * interactable. The pointer handlers change one flag each and then call ApplyState, which derives
 * the whole look again. Disabled wins over pressed, and pressed over highlighted.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace tl {

std::function<void(const std::string&, const std::function<void()>&)> Selectable::tapHook;

void Selectable::Reflect(Reflector& r) {
    r("interactable", interactable);
    r("targetGraphic", targetGraphic);
    r("normalColor", normalColor);
    r("highlightedColor", highlightedColor);
    r("pressedColor", pressedColor);
    r("disabledColor", disabledColor);
    r("pressScale", pressScale);
    r("clickSound", clickSound);
}

// With a hook set, the tap's effect happens only if the hook calls `answer`.
void Selectable::Tapped(const std::function<void()>& answer) {
    if (tapHook)
        tapHook(clickSound, answer);
    else
        answer();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = node()->GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(); }

// Clearing both flags first lets ApplyState undo a held press, so the control does not come back
// pressed.
void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // The walk starts at the control's own node and passes over disabled groups. A group's own
    // flag is tested before ignoreParentGroups, so a blocked group blocks even when it ignores its
    // parents.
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
        // Acts on a change only, so repeated calls during a press do not shrink twice: at
        // pressScale 0.9, a scale of 1 stays at 0.9 and does not reach 0.81.
        if (want != scaled_) {
            if (want) {
                restScale_ = node()->localScale();
                pressedScale_ = restScale_ * pressScale;
                node()->SetLocalScale(pressedScale_);
            } else if (node()->localScale() == pressedScale_) {
                // Only undo our own shrink: a tween that scaled the control meanwhile keeps its scale.
                node()->SetLocalScale(restScale_);
            }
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
