#pragma once
// GameCheck: guard of the game scene. Opened without the start-up (no table loader), it sends the
// program back to the start scene; otherwise it warms up the listed templates, one per frame.
#include <vector>

#include "engine/core/Component.h"

namespace tl {

class Node;

class GameCheck : public Component {
    TL_COMPONENT_TYPE(GameCheck)
public:
    std::vector<Ref<Node>> preloads;
    // Resource paths of further templates to warm up, after `preloads`.
    std::vector<std::string> preloadPaths;

    void Awake() override;
    void OnEnable() override;
    void Reflect(Reflector& r) override;

    bool sentBack() const { return sentBack_; }
    int created() const { return created_; }

private:
    Routine DoCreate();
    bool sentBack_ = false;
    bool enabledOnce_ = false;
    int created_ = 0;
};

}  // namespace tl
