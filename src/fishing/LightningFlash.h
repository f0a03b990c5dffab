#pragma once
// LightningFlash: one flash. When switched on it flares and hides itself again. It makes no sound: the
// thunder is the sea area's (Area2), which keeps it away from casts and the scraping screen.
#include "engine/core/Component.h"

namespace tl {

class LightningFlash : public Component {
    TL_COMPONENT_TYPE(LightningFlash)
public:
    float life = 0.35f;

    void OnEnable() override;
    void Reflect(Reflector& r) override { r("life", life); }

private:
    Routine Flare();
};

}  // namespace tl
