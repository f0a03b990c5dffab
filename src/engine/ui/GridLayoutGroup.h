#pragma once
// GridLayoutGroup: children in equal cells.
#include <glm/vec2.hpp>
#include "engine/ui/LayoutGroup.h"

namespace tl {

// Cells of cellSize, filled row by row (startAxis 0) or column by column (1) from the top-left.
// constraint: 0 as many columns as fit, 1 fixed column count, 2 fixed row count.
class GridLayoutGroup : public LayoutGroup {
    TL_COMPONENT_TYPE(GridLayoutGroup)
public:
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0};
    int startAxis = 0;
    int constraint = 0;
    int constraintCount = 2;

    void Reflect(Reflector& r) override;
    glm::vec2 ContentSize() override;

protected:
    void DoArrange(const std::vector<RectTransform*>& children) override;
    uint64_t ParamHash() const override;

private:
    // Columns and rows for n children in a rectangle `width` wide.
    glm::ivec2 Grid(int n, float width, float height) const;
};

}  // namespace tl
