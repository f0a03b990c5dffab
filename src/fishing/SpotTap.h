#pragma once
// SpotTap: the tap target of a dock spot. A tap on it sends the walker there (1 fishing, 2 scraping,
// 3 feeding).
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace tl {

class SpotTap : public Component, public PointerClickHandler {
    TL_COMPONENT_TYPE(SpotTap)
public:
    int index = 3;

    void OnPointerClick(PointerEventData& e) override;
    void Reflect(Reflector& r) override { r("index", index); }
};

}  // namespace tl
