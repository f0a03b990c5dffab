#include "fishing/FishGSL.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace tl {

TL_REGISTER_COMPONENT(FishGSL);

void FishGSL::Reflect(Reflector& r) {
    FishBase::Reflect(r);
    r("posX", posX);
    r("posY", posY);
    r("updown", updown);
    r("updownSpeed", updownSpeed);
}

// The fixed place replaces the random one the population gave, a moment after the start.
Routine FishGSL::Place() {
    co_await Wait(kPlaceDelay);
    if (trans) trans->SetLocalPosition({posX, posY, 0});
}

void FishGSL::Start() {
    trans = node();
    inited = true;
    StartRoutine(Place());
}

void FishGSL::LateUpdate() {
    if (!updown || !inited || !trans) return;
    trans->SetLocalPosition({posX, posY + std::sin(static_cast<float>(Time::time())) * updownSpeed, 0});
}

}  // namespace tl
