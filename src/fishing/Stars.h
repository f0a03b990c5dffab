#pragma once
// Stars: a row of star pictures showing a kind's stars; greyed out when the kind is locked.
#include <vector>

#include "engine/core/Component.h"

namespace tl {

class GrayscaleController;

class Stars : public Component {
    TL_COMPONENT_TYPE(Stars)
public:
    std::vector<Ref<GrayscaleController>> stars;

    void Reflect(Reflector& r) override { r("stars", stars); }
    // Star i (from 0) shows when i < count; all grey when locked.
    void SetStar(int count, bool locked);
};

}  // namespace tl
