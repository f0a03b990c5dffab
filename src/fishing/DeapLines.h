#pragma once
// DeapLines: depth marker lines; line i (from 0) sits at local (0, -ratio * (i + 1)). The layout is
// redone whenever the spacing or the number of lines changes.
#include <vector>

#include "engine/core/Component.h"

namespace tl {

class DeapLines : public Component {
    TL_COMPONENT_TYPE(DeapLines)
public:
    std::vector<Ref<Node>> lines;
    float ratio = 10;
    float _ratio = 0;
    int lineCount = 0;

    void Awake() override { Layout(); }
    void Update() override { Layout(); }
    void Reflect(Reflector& r) override {
        r("lines", lines);
        r("ratio", ratio);
    }
    void Layout();
};

}  // namespace tl
