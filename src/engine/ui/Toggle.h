#pragma once
// Toggle: a check box. A click flips isOn; `graphic` (the check mark) shows while on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace tl {

class Toggle : public Selectable, public PointerClickHandler {
    TL_COMPONENT_TYPE(Toggle)
public:
    bool isOn = true;
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    void Reflect(Reflector& r) override {
        Selectable::Reflect(r);
        r("isOn", isOn);
        r("graphic", graphic);
        r("onValueChanged", onValueChanged);
    }
    void OnEnable() override;
    void OnPointerClick(PointerEventData& e) override;
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

private:
    void Show();
};

}  // namespace tl
