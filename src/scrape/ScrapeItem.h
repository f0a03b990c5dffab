#pragma once
// ScrapeItem: the root of one scrape model (a fish's scale grid, an urchin's spines or a customer's
// barnacles). It fits its picture, slides in and out, and rate-limits the feedback of its tiles: one
// stroke hits many tiles in the same frame, and each would otherwise play its own sound and tip.
#include <string>

#include "engine/core/Component.h"

namespace tl {

class FishScalesTilemap;

class ScrapeItem : public Component {
    TL_COMPONENT_TYPE(ScrapeItem)
public:
    static constexpr float kTipDelay = 1, kPopDelay = 0.01f, kCrackDelay = 0.2f, kNeedUpgradeDelay = 0.5f;
    static constexpr float kTipOffset = 200;

    float cameraSize = 5;
    float scaleX = 1, scaleY = 1;
    float offsetX = 0, offsetY = 0;
    Ref<Node> trans;
    Ref<Node> scale;
    Ref<FishScalesTilemap> fishScalesTilemap;
    float deltaTime = 0;
    float tipDelay = kTipDelay;
    float soundDelay1 = kPopDelay;
    float soundDelay2 = kCrackDelay;
    float soundDelay3 = kNeedUpgradeDelay;
    // A stroke pops a scale nearly every frame. The first pop of a stroke plays at full volume and the
    // ones that follow it within popStreakGap seconds at a softer, varying volume, so a long stroke
    // sounds like a crackle running under the knife rather than a machine gun.
    float popStreakGap = 0.12f;
    float popStreakMin = 0.3f, popStreakMax = 0.55f;
    float lastPopVolume = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Reflect(Reflector& r) override;

    void SetFit();
    void MoveIn();
    // Switches the tiles off and slides the model away, then destroys it: scaled (worked) to the meat
    // pile at the top left, unworked out to the right.
    void MoveOut(bool scaled);
    // Each returns whether it went through the throttle.
    bool ShowTip(const std::string& str);
    bool PlaySoundScrape();
    bool PlaySoundCrack();
    bool PlaySoundNeedUpgrade();
    // Lowers the throttles by one frame's time (Update does it with the frame time).
    void Tick(float dt);

private:
    float sincePop_ = 1e9f;
};

}  // namespace tl
