#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children in a grid of equal cells, filled row by row (or column by column)
// from the start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    // Flexible fits as many columns as the width allows.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout(Transform& self, Vec2 size) override;
    Vec2 PreferredSize(Transform& self) override;

    static void Fields(FieldList<GridLayoutGroup>& f);

private:
    // Columns and rows for n children in a rect of this size.
    glm::ivec2 CellCounts(int n, Vec2 size) const;
};

NLOHMANN_JSON_SERIALIZE_ENUM(GridLayoutGroup::Corner, {{GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
                                                       {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
                                                       {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
                                                       {GridLayoutGroup::Corner::LowerRight, "LowerRight"}})
NLOHMANN_JSON_SERIALIZE_ENUM(GridLayoutGroup::StartAxis,
                             {{GridLayoutGroup::StartAxis::Horizontal, "Horizontal"},
                              {GridLayoutGroup::StartAxis::Vertical, "Vertical"}})
NLOHMANN_JSON_SERIALIZE_ENUM(GridLayoutGroup::Constraint,
                             {{GridLayoutGroup::Constraint::Flexible, "Flexible"},
                              {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
                              {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"}})

}  // namespace eng
