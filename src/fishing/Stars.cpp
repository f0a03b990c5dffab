/*
 * Shows the first stars of a row up to a count and sets their greyness.
 */
#include "fishing/Stars.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "frame/GrayscaleController.h"

namespace tl {

TL_REGISTER_COMPONENT(Stars);

void Stars::SetStar(int count, bool locked) {
    for (size_t i = 0; i < stars.size(); ++i) {
        // An empty slot still uses up its index.
        if (!stars[i]) continue;
        stars[i]->node()->SetActive(static_cast<int>(i) < count);
        stars[i]->SetGrayscale(locked ? 1.f : 0.f);
    }
}

}  // namespace tl
