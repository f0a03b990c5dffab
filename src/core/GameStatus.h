#pragma once
// GameStatus: the game-state flags that the fishing run, the dock walker, the customers and the main
// screen share. A scene component of the game scene; each new instance replaces Instance.
#include "engine/core/Component.h"

namespace tl {

class GameStatus : public Component {
    TL_COMPONENT_TYPE(GameStatus)
public:
    static Ref<GameStatus> Instance;

    // World units per metre of depth: d metres lie 0.7·d below the water line.
    static constexpr float depthometer = 0.7f;
    // Half-width of the sea: swimmers turn back at x = ±25.
    static constexpr float horizontalLimit = 25.0f;

    bool optimize = false;
    int season = 0;
    bool isFishing = false;
    bool isTakeBack = false;
    bool needHelp = false;

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;

    // Flags read by code that may run without a game scene (tests, the start scene): false then.
    static bool Fishing() { return Instance && Instance->isFishing; }
    static bool NeedHelp() { return Instance && Instance->needHelp; }
};

}  // namespace tl
