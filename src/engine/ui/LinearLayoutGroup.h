/*
 * Holds the settings and overrides that a row and a column of children have in common. A derived
 * class picks its direction through the axis number it hands to the protected constructor.
 */
#pragma once
// LinearLayoutGroup: the shared rules of the horizontal and vertical groups.
#include "engine/ui/LayoutGroup.h"

namespace tl {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false, controlChildHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    bool reverseArrangement = false;

    void Reflect(Reflector& r) override;
    glm::vec2 ContentSize() override;

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}
    void DoArrange(const std::vector<RectTransform*>& children) override;
    uint64_t ParamHash() const override;
    int axis_;
};

}  // namespace tl
