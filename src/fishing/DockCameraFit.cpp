#include "fishing/DockCameraFit.h"

#include <algorithm>
#include <cmath>

#include "core/GameStatus.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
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
    // During a cast the camera follower sizes the view.
    if (GameStatus::Fishing()) return;
    auto* cam = GetComponent<Camera>();
    if (!cam) return;
    float want = SizeFor(baseSize, minWidth, cam->aspect(), uiMargin);
    float k = easeSpeed > 0 ? std::clamp(Time::deltaTime() * easeSpeed, 0.f, 1.f) : 1.f;
    cam->orthographicSize += (want - cam->orthographicSize) * k;
    if (std::abs(want - cam->orthographicSize) < 0.001f) cam->orthographicSize = want;
}

}  // namespace tl
