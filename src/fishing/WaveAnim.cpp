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
    double step = std::abs(speed);
    // The first step comes at once; the later ones fall on the game clock's multiples of a step, so
    // they come in the same frame as the ambient motion's steps (an idle window redraws once for both)
    // and a late frame does not shift the ones after it.
    double now = Time::time();
    if (nextStep_ > 0 && now < nextStep_) {
        // The next step is a change of the picture: an idle window wakes for it.
        if (Time::timeScale() > 0) Time::WakeIn((nextStep_ - now) / Time::timeScale());
        return;
    }
    len = static_cast<int>(node()->childCount());
    _speed = speed;
    nextStep_ = (std::floor(now / step + 1e-6) + 1) * step;
    float move = speed;
    travelled_ += move;
    if (wrapWidth > 0 && std::abs(travelled_) >= wrapWidth) {
        move -= std::copysign(wrapWidth, travelled_);
        travelled_ -= std::copysign(wrapWidth, travelled_);
    }
    for (auto& item : items)
        if (item) item->Translate({move, 0, 0});
    if (Time::timeScale() > 0) Time::WakeIn((nextStep_ - now) / Time::timeScale());
}

}  // namespace tl
