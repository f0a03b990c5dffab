#include "fishing/LightningFlash.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace tl {

TL_REGISTER_COMPONENT(LightningFlash);

void LightningFlash::OnEnable() { StartRoutine(Flare()); }

// Bright at once, then fading; the node hides at the end so the lightning may strike here again.
Routine LightningFlash::Flare() {
    auto* sr = GetComponent<SpriteRenderer>();
    float t = 0;
    while (t < life) {
        if (sr) sr->color.a = 1 - t / life;
        co_await NextFrame();
        t += Time::deltaTime();
    }
    if (sr) sr->color.a = 1;
    node()->SetActive(false);
}

}  // namespace tl
