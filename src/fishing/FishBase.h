#pragma once
// FishBase: every swimmer (fish, drifting object, gatekeeper, festival item, chest). The table row it
// stands for, health, the red flash and jolt when hit, and the catch: reported to the run, a "+1", a
// pop and a camera shake, then the swimmer is removed (a copy hangs on the hook). Movement comes
// from the derived components.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace tl {

class Node;
class SpriteRenderer;
class Collider2D;
struct IFishConfig;

class FishBase : public Component {
    TL_COMPONENT_TYPE(FishBase)
public:
    static constexpr float kFlashTime = 0.1f;
    static constexpr int kBurstChance = 50;  // of 1..99, below this
    static constexpr float kWiggleTime = 0.3f;
    static constexpr int kHitTextSize = 64;

    std::shared_ptr<const IFishConfig> fishConfig;
    Color hitColor{1, 0, 0, 1};
    int fishType = 1;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Collider2D> fishCollider;
    bool inited = false;
    float speedAdd = 1;
    Ref<Node> iconTrans;
    int health = 0;

    void Awake() override;
    void Reflect(Reflector& r) override;

    void InitData();
    void ResetHealth();
    virtual void OnHitFish(int damage);
    void OnCaptureFish();
    // Caught and on its way out (the catch animation runs).
    bool caught() const { return caught_; }

    // Gatekeeper bookkeeping of a catch of `row` with the placed gatekeeper ids.
    static void CountSpecial(const IFishConfig& row, const std::vector<int>& gatekeeperIds);
    // The next turn of a moving swimmer (FishMove, Debris).
    virtual void GetNextPoint() {}

protected:
    // A swimmer's own clock, once a frame unless it escapes a wall: after `waitTime` runs out, a new
    // wait of 2 to 6 s and the next turn, half the time with a burst of 1 to 4 times the speed; a burst
    // decays back to 1 by the frame time.
    void Wander(float& waitTime, float dt);

private:
    Routine Flash();
    void Wiggle();
    RoutineId flash_ = 0;
    glm::vec3 iconBase_{0};
    bool caught_ = false;
};

}  // namespace tl
