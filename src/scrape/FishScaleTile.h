#pragma once
// FishScaleTile: sits on the object a scale grid places in each filled cell and sizes that object (its
// collider) to the grid's cell.
#include "engine/core/Component.h"

namespace tl {

class FishScaleTile : public Component {
    TL_COMPONENT_TYPE(FishScaleTile)
public:
    void Awake() override;
};

}  // namespace tl
