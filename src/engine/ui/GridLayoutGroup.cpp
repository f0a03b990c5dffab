/*
 * Places children in equal cells, row by row or column by column, inside the padded rectangle.
 * Grid decides the number of columns and rows for both ContentSize, which reports the room needed,
 * and DoArrange, which positions the children, so the two agree for the same size and child count.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/RectTransform.h"

namespace tl {

TL_REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::Reflect(Reflector& r) {
    LayoutGroup::Reflect(r);
    r("cellSize", cellSize);
    r("spacing", spacing);
    r("startAxis", startAxis);
    r("constraint", constraint);
    r("constraintCount", constraintCount);
}

// Extends the base hash with the grid's fields. Floats are scaled by 1024 before truncation, so
// 0.5 counts as 512 and smaller differences than 1/1024 may go unnoticed.
uint64_t GridLayoutGroup::ParamHash() const {
    uint64_t h = LayoutGroup::ParamHash();
    for (float f : {cellSize.x, cellSize.y, spacing.x, spacing.y})
        h = h * 1099511628211ull + uint64_t(f * 1024);
    return h * 1099511628211ull + uint64_t(startAxis + 4 * constraint + 16 * constraintCount);
}

// Constraint 1 fixes the columns and 2 the rows; otherwise as many cells as fit along startAxis,
// with at least one. Width 320, cells of 100 and spacing 10 give 330.001 / 110, so 3 columns, and
// 7 children then need (7 + 2) / 3 = 3 rows. The 0.001 keeps an exact fit from rounding down.
glm::ivec2 GridLayoutGroup::Grid(int n, float width, float height) const {
    int count = std::max(1, constraintCount);
    int cols = 1, rows = 1;
    if (constraint == 1) {
        cols = count;
        rows = (n + cols - 1) / cols;
    } else if (constraint == 2) {
        rows = count;
        cols = (n + rows - 1) / rows;
    } else if (startAxis == 0) {
        cols = std::max(
            1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = (n + cols - 1) / cols;
    } else {
        rows = std::max(
            1, static_cast<int>(std::floor((height + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
        cols = (n + rows - 1) / rows;
    }
    return {std::max(cols, 1), std::max(rows, 1)};
}

glm::vec2 GridLayoutGroup::ContentSize() {
    auto* self = node()->GetComponent<RectTransform>();
    glm::vec2 size = self ? self->size() : glm::vec2(0);
    int n = static_cast<int>(Children().size());
    glm::ivec2 g = Grid(n, size.x - padding.x - padding.y, size.y - padding.z - padding.w);
    // Grid returns at least 1 by 1, so without children the size is reduced to the padding here.
    if (n == 0) g = {0, 0};
    return {padding.x + padding.y + g.x * cellSize.x + std::max(0, g.x - 1) * spacing.x,
            padding.z + padding.w + g.y * cellSize.y + std::max(0, g.y - 1) * spacing.y};
}

void GridLayoutGroup::DoArrange(const std::vector<RectTransform*>& kids) {
    auto* self = node()->GetComponent<RectTransform>();
    glm::vec2 size = self->size();
    glm::vec2 inner(size.x - padding.x - padding.y, size.y - padding.z - padding.w);
    int n = static_cast<int>(kids.size());
    if (n == 0) return;
    glm::ivec2 g = Grid(n, inner.x, inner.y);
    // A single unfinished line is aligned by the cells it really fills: 2 children in 3 columns
    // make a block 210 wide, not 320.
    int usedCols = std::min(g.x, startAxis == 0 ? n : g.x);
    int usedRows = std::min(g.y, startAxis == 1 ? n : g.y);
    glm::vec2 block(usedCols * cellSize.x + (usedCols - 1) * spacing.x,
                    usedRows * cellSize.y + (usedRows - 1) * spacing.y);
    int an = static_cast<int>(childAlignment);
    // The alignment number is read as a 3 by 3 table: the remainder 0, 1 or 2 shifts the block by
    // none, half or all of the spare width, and the quotient does the same for height.
    float ox = padding.x + (inner.x - block.x) * (an % 3) * 0.5f;
    float oy = padding.z + (inner.y - block.y) * (an / 3) * 0.5f;
    for (int i = 0; i < n; ++i) {
        // With startAxis 0 and 3 columns, child 4 lands in column 1, row 1.
        int col = startAxis == 0 ? i % g.x : i / g.y;
        int row = startAxis == 0 ? i / g.x : i % g.y;
        Place(kids[i], ox + col * (cellSize.x + spacing.x), oy + row * (cellSize.y + spacing.y), cellSize);
    }
}

}  // namespace tl
