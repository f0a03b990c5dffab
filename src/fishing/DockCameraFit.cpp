#include "fishing/DockCameraFit.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"

namespace tl {

TL_REGISTER_COMPONENT(DockCameraFit);

float DockCameraFit::SizeFor(float base, float width, float aspect) {
    return aspect > 0 ? std::max(base, width / (2 * aspect)) : base;
}

void DockCameraFit::LateUpdate() {
    if (auto* cam = GetComponent<Camera>())
        cam->orthographicSize = SizeFor(baseSize, minWidth, cam->aspect());
}

}  // namespace tl
