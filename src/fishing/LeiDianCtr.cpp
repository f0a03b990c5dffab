/*
 * One endless routine keeps relighting hidden flashes at random.
 */
#include "fishing/LeiDianCtr.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(LeiDianCtr);

void LeiDianCtr::Start() {
    for (auto& f : leidians)
        if (f) f->SetActive(false);
    StartRoutine(Run());
}

Routine LeiDianCtr::Run() {
    co_await Wait(1);
    for (;;) {
        float pause = Random::Range(1.f, 3.f);
        for (auto& f : leidians) {
            // A lit flash is skipped without waiting a frame, so a pass with five hidden flashes
            // takes five frames, plus the pause.
            if (!f || f->activeSelf()) continue;
            if (Random::Range(0, 100) < kChance) f->SetActive(true);
            co_await EndOfFrame();
        }
        co_await Wait(pause);
    }
}

}  // namespace tl
