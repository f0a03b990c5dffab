#include "frame/RandomSprite.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(RandomSprite);

void RandomSprite::Start() {
    if (sprites.empty()) return;  // the scene is meant to give at least one
    const SpritePtr& s = sprites[Random::Range(0, static_cast<int>(sprites.size()))];
    if (SpriteRenderer* r = spriteRenderer.get()) r->sprite = s;
    if (Image* i = image.get()) i->sprite = s;
}

}  // namespace tl
