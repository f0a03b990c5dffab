/*
 * Moves the waves in discrete steps: _speed counts down, and when it runs out all items shift
 * together.
 */
#include "fishing/WaveAnim.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/AmbientMotion.h"
#include "engine/render/SpriteRenderer.h"

namespace tl {

TL_REGISTER_COMPONENT(WaveAnim);

void WaveAnim::Update() {
    if (speed == 0 || AmbientMotion::holdStill) return;
    _speed -= Time::deltaTime();
    if (_speed > 0) {
        // The next step is a change of the picture: an idle window wakes for it.
        if (Time::timeScale() > 0) Time::WakeIn(_speed / Time::timeScale());
        return;
    }
    len = static_cast<int>(node()->childCount());
    // The same number is both the interval and the step length.
    _speed = speed;
    float step = speed;
    travelled_ += step;
    if (wrapWidth > 0 && std::abs(travelled_) >= wrapWidth) {
        // With wrapWidth 10 and speed 3, the fourth step reaches 12: the items move 3 - 10 = -7
        // and travelled_ becomes 2.
        step -= std::copysign(wrapWidth, travelled_);
        travelled_ -= std::copysign(wrapWidth, travelled_);
    }
    for (auto& item : items)
        if (item) item->Translate({step, 0, 0});
    if (Time::timeScale() > 0) Time::WakeIn(_speed / Time::timeScale());
}

}  // namespace tl
