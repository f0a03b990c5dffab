#pragma once
// LightningFlash: one flash. When switched on it flares, plays the thunder and hides itself again.
#include "engine/core/Component.h"

namespace tl {

class LightningFlash : public Component {
    TL_COMPONENT_TYPE(LightningFlash)
public:
    float life = 0.35f;
    bool sound = true;

    void OnEnable() override;
    void Reflect(Reflector& r) override {
        r("life", life);
        r("sound", sound);
    }

private:
    Routine Flare();
};

}  // namespace tl
