#include "core/GameStatus.h"

#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(GameStatus);

Ref<GameStatus> GameStatus::Instance;

void GameStatus::Awake() {
    Instance = this;
    // The desktop build is the shipped program: there is no development editor to keep the slow path for.
    optimize = true;
}

void GameStatus::OnDestroy() {
    if (Instance == this) Instance.Reset();
}

void GameStatus::Reflect(Reflector& r) {
    r("season", season);
    r("isFishing", isFishing);
    r("isTakeBack", isTakeBack);
    r("needHelp", needHelp);
}

}  // namespace tl
