#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/ui/Text.h"

namespace eng {

class Transform;

// Space kept free inside a layout group's rect, in canvas units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Padding&) const = default;
};
void to_json(Json& j, const Padding& p);
void from_json(const Json& j, Padding& p);

// Places the active children of its object. Placed children get top-left
// anchors, a size delta of their size and an anchored position, as if set by
// hand; the canvas layout runs every group before the pointer and the renderer
// look at the rects.
class LayoutGroup : public Behaviour {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Sets the children's rects inside this object's rect of the given size.
    virtual void SetLayout(Transform& self, Vec2 size) = 0;
    // The size that holds every child with the padding and spacing.
    virtual Vec2 PreferredSize(Transform& self) = 0;

    // The children this group places, in sibling order: active, with rect
    // data, and not marked to be ignored.
    static std::vector<Transform*> LayoutChildren(Transform& self);
    // The size a group that controls its children's sizes gives a child: its
    // layout element's preferred size, its own group's, its text's, its
    // sprite's, or none.
    static float ChildPreferred(Transform& child, int axis);
    // Puts a child at pos from the parent's left (axis 0) or top (axis 1) edge.
    static void PlaceChild(Transform& child, int axis, float pos, float size);
    // Where the surplus space goes: 0 start, 0.5 middle, 1 end, from the left or the top.
    float AlignmentFraction(int axis) const;
    // The start of content of a given size along an axis, inside the padding.
    float StartOffset(int axis, float available, float required) const;

    void OnCreate() override;
    void OnDestroy() override;

    template <class T>
    static void GroupFields(FieldList<T>& f) {
        EW_FIELDS(f, LayoutGroup, padding, childAlignment);
    }
};

}  // namespace eng
