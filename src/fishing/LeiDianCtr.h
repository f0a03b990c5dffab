#pragma once
// LeiDianCtr: the thunder strait's lightning. After a second, every 1 to 3 s it switches on each hidden
// flash with a chance of 30 in 100 (one a frame). Flashes hide themselves (LightningFlash).
#include <vector>

#include "engine/core/Component.h"

namespace tl {

class LeiDianCtr : public Component {
    TL_COMPONENT_TYPE(LeiDianCtr)
public:
    static constexpr int kChance = 30;

    std::vector<Ref<Node>> leidians;

    void Start() override;
    void Reflect(Reflector& r) override { r("leidians", leidians); }

private:
    Routine Run();
};

}  // namespace tl
