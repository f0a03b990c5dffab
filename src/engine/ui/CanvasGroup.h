#pragma once
// CanvasGroup (a fade group): fades everything below it, and can make it ignore the pointer or stop its
// controls from reacting.
#include "engine/ui/UIBehaviour.h"

namespace tl {

class CanvasGroup : public UIBehaviour {
    TL_COMPONENT_TYPE(CanvasGroup)
public:
    CanvasGroup() { uiKind = kGroup; }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Reflect(Reflector& r) override {
        r("alpha", alpha);
        r("interactable", interactable);
        r("blocksRaycasts", blocksRaycasts);
        r("ignoreParentGroups", ignoreParentGroups);
    }
    void SetAlpha(float a) { alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }
};

}  // namespace tl
