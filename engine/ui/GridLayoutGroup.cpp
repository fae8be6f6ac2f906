/*
 * Places children in equal cells and reports the size such a grid takes up. CellCounts turns the
 * child count and rect size into columns and rows, and both SetLayout and PreferredSize start from
 * it. SetLayout then narrows that to the cells in use, aligns the block and places each child on
 * both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"

namespace eng {

glm::ivec2 GridLayoutGroup::CellCounts(int n, Vec2 size) const {
    // A count below 1 is taken as 1, which keeps the divisions below from dividing by zero.
    const int count = std::max(constraintCount, 1);
    const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return {count, std::max(1, ceilDiv(n, count))};
        case Constraint::FixedRowCount:
            return {std::max(1, ceilDiv(n, count)), count};
        case Constraint::Flexible:
            break;
    }
    // As many whole cells as fit inside the padding (a hair of slack against rounding).
    const auto fit = [&](int axis) {
        const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
        const float step = cellSize[axis] + spacing[axis];
        if (step <= 0) return 1;
        // A row of k cells has k - 1 gaps, so adding one spacing makes it k whole steps. With
        // width 320, no padding, cells of 100 and spacing 10, 330 / 110 gives 3.
        return std::max(1, static_cast<int>(std::floor((size[axis] - pad + spacing[axis] + 0.001f) / step)));
    };
    if (startAxis == StartAxis::Horizontal) {
        const int cols = fit(0);
        return {cols, std::max(1, ceilDiv(n, cols))};
    }
    const int rows = fit(1);
    return {std::max(1, ceilDiv(n, rows)), rows};
}

void GridLayoutGroup::SetLayout(Transform& self, Vec2 size) {
    const std::vector<Transform*> kids = LayoutChildren(self);
    const int n = static_cast<int>(kids.size());
    if (n == 0) return;
    const glm::ivec2 cells = CellCounts(n, size);
    const bool horizontal = startAxis == StartAxis::Horizontal;
    const int perLine = horizontal ? cells.x : cells.y;
    // Only the cells in use count when aligning the block.
    const int usedX = horizontal ? std::min(cells.x, n) : std::min(cells.x, (n + perLine - 1) / perLine);
    // Seven children in three columns use 3 by 3 cells; two children in five columns use only 2 by
    // 1.
    const int usedY = horizontal ? std::min(cells.y, (n + perLine - 1) / perLine) : std::min(cells.y, n);
    const Vec2 required(static_cast<float>(usedX) * cellSize.x + static_cast<float>(usedX - 1) * spacing.x,
                        static_cast<float>(usedY) * cellSize.y + static_cast<float>(usedY - 1) * spacing.y);
    const Vec2 start(StartOffset(0, size.x, required.x), StartOffset(1, size.y, required.y));
    const int corner = static_cast<int>(startCorner);
    for (int i = 0; i < n; ++i) {
        int x = horizontal ? i % perLine : i / perLine;
        int y = horizontal ? i / perLine : i % perLine;
        // This relies on the order of Corner: odd values are the right-hand corners, and 2 and 3
        // the lower ones. Mirroring happens within the used cells, so a short last line sits
        // against the start corner's side.
        if (corner % 2 == 1) x = usedX - 1 - x;
        if (corner / 2 == 1) y = usedY - 1 - y;
        PlaceChild(*kids[static_cast<size_t>(i)], 0,
                   start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        PlaceChild(*kids[static_cast<size_t>(i)], 1,
                   start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

Vec2 GridLayoutGroup::PreferredSize(Transform& self) {
    const int n = static_cast<int>(LayoutChildren(self).size());
    const glm::ivec2 cells = CellCounts(std::max(n, 1), RectLayout::Size(self));
    // Each cell brings a spacing and the last one is taken off: 3 * (100 + 10) - 10 = 320. With no
    // children only the padding is returned.
    const float w = static_cast<float>(cells.x) * (cellSize.x + spacing.x) - spacing.x;
    const float h = static_cast<float>(cells.y) * (cellSize.y + spacing.y) - spacing.y;
    return {padding.left + padding.right + (n ? w : 0), padding.top + padding.bottom + (n ? h : 0)};
}

void GridLayoutGroup::Fields(FieldList<GridLayoutGroup>& f) {
    GroupFields(f);
    EW_FIELDS(f, GridLayoutGroup, cellSize, spacing, startCorner, startAxis, constraint, constraintCount);
}

EW_COMPONENT(GridLayoutGroup);

}  // namespace eng
