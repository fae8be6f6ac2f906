#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Lays children out in one row (horizontal) or one column (vertical).
// Without child control each child keeps its own size; with it, children take
// their preferred size, and force-expand shares out the rest of the row.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    void SetLayout(Transform& self, Vec2 size) override;
    Vec2 PreferredSize(Transform& self) override;

    template <class T>
    static void LinearFields(FieldList<T>& f) {
        GroupFields(f);
        using B = HorizontalOrVerticalLayoutGroup;
        EW_FIELDS(f, B, spacing, childControlWidth, childControlHeight, childForceExpandWidth,
                  childForceExpandHeight, reverseArrangement);
    }

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    int mainAxis_;
};

}  // namespace eng
