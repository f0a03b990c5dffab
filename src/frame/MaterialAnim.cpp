/*
 * Start picks a renderer and takes its material; LateUpdate then adds speed times frame time to
 * the offset and writes it to the material.
 */
#include "frame/MaterialAnim.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace tl {

TL_REGISTER_COMPONENT(MaterialAnim);

void MaterialAnim::Start() {
    Renderer* r = mRenderer ? mRenderer.get() : static_cast<Renderer*>(sRenderer.get());
    if (!r) return;
    owner_ = r;
    mat = r->material();
}

void MaterialAnim::LateUpdate() {
    // The renderer owns mat, so owner_ is checked before the raw pointer is used.
    if (!mat || !owner_) return;
    if (offsetSpeed.x * offsetSpeed.x + offsetSpeed.y * offsetSpeed.y < 1e-10f) return;
    offset += offsetSpeed * Time::deltaTime();
    // Each axis restarts at 0 instead of wrapping: 1.02 becomes 0, not 0.02.
    for (int a = 0; a < 2; ++a)
        if (offset[a] < -1 || offset[a] > 1) offset[a] = 0;
    mat->SetTextureOffset("_MainTex", offset);
}

}  // namespace tl
