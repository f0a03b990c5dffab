#pragma once
// Reusable copies of object templates under one pool root. A copy is free while it is inactive; users
// hand a copy back simply by deactivating it.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace tl {

class PoolManager : public Component {
    TL_COMPONENT_TYPE(PoolManager)
public:
    static inline Ref<PoolManager> Instance;

    int maxCount = 2000;

    void Awake() override;
    void Start() override;
    void Reflect(Reflector& r) override { r("maxCount", maxCount); }

    // An active copy of the template under the pool root, or nullptr when its pool is full.
    Node* GetObj(const Node* tmpl);

private:
    std::map<std::string, std::vector<Ref<Node>>> pools;
};

}  // namespace tl
