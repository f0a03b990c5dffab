#pragma once
// WaveAnim: surface waves that step by `speed` units along x every `speed` seconds, and wrap back by
// `wrapWidth` once they have stepped that far (0: no wrap). After the first step, which comes at once,
// the steps fall on the game clock's multiples of `speed` seconds.
#include <vector>

#include "engine/core/Component.h"

namespace tl {

class WaveAnim : public Component {
    TL_COMPONENT_TYPE(WaveAnim)
public:
    float speed = 0;
    std::vector<Ref<Node>> items;
    float _speed = 0;
    int len = 0;
    float wrapWidth = 0;

    void Update() override;
    void Reflect(Reflector& r) override {
        r("speed", speed);
        r("items", items);
        r("wrapWidth", wrapWidth);
    }

private:
    float travelled_ = 0;
    double nextStep_ = 0;  // game time of the next step
};

}  // namespace tl
