#pragma once
// FishGSL: a gatekeeper (and the dragon). It holds a fixed place and may bob up and down.
#include "fishing/FishBase.h"

namespace tl {

class FishGSL : public FishBase {
    TL_COMPONENT_TYPE(FishGSL)
public:
    static constexpr float kPlaceDelay = 0.1f;

    float posX = 0, posY = 0;
    bool updown = false;
    float updownSpeed = 1;
    Ref<Node> trans;

    void Start() override;
    void LateUpdate() override;
    void Reflect(Reflector& r) override;

private:
    Routine Place();
};

}  // namespace tl
