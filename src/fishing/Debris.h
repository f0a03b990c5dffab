#pragma once
// Debris: a drifting object. It drifts left and right where it faces, turns back at the sea's edges
// and at walls, keeping its own tilt; no depth band, no surface rule.
#include "fishing/FishBase.h"

namespace tl {

class Debris : public FishBase {
    TL_COMPONENT_TYPE(Debris)
public:
    Ref<Node> moveTagert;
    float speed = 1;
    float deltaTime = 0;
    float waitTime = 0;
    float sinSpeed = 1;
    int direction = 1;

    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void Reflect(Reflector& r) override;

    void GetNextPoint() override;

private:
    void Face(int dir);
};

}  // namespace tl
