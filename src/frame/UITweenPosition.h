#pragma once
// UITweenPosition: moves its node from beginPosition to targetPosition (local unless uselocal is off),
// starting when enabled. With tagetObj the target is that node's position, followed while it moves.
#include <glm/vec3.hpp>

#include "frame/UITweenClassic.h"

namespace tl {

class Node;

class UITweenPosition : public UITweenClassic {
    TL_COMPONENT_TYPE(UITweenPosition)
public:
    bool uselocal = true;
    glm::vec3 beginPosition{0}, targetPosition{0};
    Ref<Node> tagetObj;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void Update() override;
    void SetBeginPoint(float x, float y, float z) { beginPosition = {x, y, z}; }
    void SetEndPoint(float x, float y, float z) { targetPosition = {x, y, z}; }

protected:
    void Apply() override;
    void SetToStart() override { SetPos(beginPosition); }
    void BeforePlay() override;

private:
    glm::vec3 TargetPos() const;
    void SetPos(const glm::vec3& p);
};

}  // namespace tl
