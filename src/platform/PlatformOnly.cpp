/*
 * Switches off its node when the platform name differs; an empty platformName matches the phone
 * release.
 */
#include "platform/PlatformOnly.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "platform/PlatformFeatures.h"

namespace tl {

TL_REGISTER_COMPONENT(PlatformOnly);

void PlatformOnly::Awake() {
    if (PlatformFeatures::Name() != platformName) node()->SetActive(false);
}

}  // namespace tl
