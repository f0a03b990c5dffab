#include "fishing/DockCameraFit.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"

namespace tl {

TL_REGISTER_COMPONENT(DockCameraFit);

float DockCameraFit::SizeFor(float base, float width, float aspect, float uiMargin) {
    if (aspect <= 0) return base;
    // The menus keep their size in screen-height units, so they take a larger share of a narrow screen.
    float screenWidth = aspect * 1080.f;
    float free = std::max(screenWidth - uiMargin, screenWidth * 0.25f);
    float visible = width * screenWidth / free;
    return std::max(base, visible / (2 * aspect));
}

void DockCameraFit::LateUpdate() {
    if (auto* cam = GetComponent<Camera>())
        cam->orthographicSize = SizeFor(baseSize, minWidth, cam->aspect(), uiMargin);
}

}  // namespace tl
