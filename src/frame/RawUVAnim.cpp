/*
 * Advances the offset by speed times frame time and writes it as the rectangle's origin, keeping
 * its size.
 */
#include "frame/RawUVAnim.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace tl {

TL_REGISTER_COMPONENT(RawUVAnim);

void RawUVAnim::LateUpdate() {
    uvOffset += speed * Time::deltaTime();
    // Past 1 or -1 an axis restarts at 0, dropping the excess.
    for (int a = 0; a < 2; ++a)
        if (uvOffset[a] < -1 || uvOffset[a] > 1) uvOffset[a] = 0;
    if (RawImage* i = img.get()) i->uvRect = {uvOffset.x, uvOffset.y, i->uvRect.z, i->uvRect.w};
}

}  // namespace tl
