#include "engine/ui/CanvasGroup.h"
#include "engine/core/Node.h"

#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(CanvasGroup);

}  // namespace tl
