#pragma once
// Selectable: base of the controls. Tints its target graphic by state (normal, highlighted, pressed,
// disabled) and, with pressScale below 1, shrinks a little while pressed. Not interactable, or under a
// CanvasGroup that is not, it ignores the pointer. A control that answers taps runs its answer through
// Tapped(), which gives the tap its sound.
#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace tl {

class Selectable : public UIBehaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // default: the graphic on the same node
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressScale = 1;
    // Played when the control is tapped; empty: the game's default soft click.
    std::string clickSound;

    // Set by the game: runs `answer` (what the tap does) and gives the tap its sound. The engine has
    // no sounds of its own, so without a hook taps are silent.
    static std::function<void(const std::string& sound, const std::function<void()>& answer)> tapHook;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    void SetInteractable(bool on);
    bool pressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void ApplyState();
    void Tapped(const std::function<void()>& answer);

private:
    bool pressed_ = false, hovered_ = false;
    bool scaled_ = false;
    glm::vec3 restScale_{1}, pressedScale_{1};
};

}  // namespace tl
