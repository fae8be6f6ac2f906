#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Rect.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// A view onto content larger than itself, moved by dragging. The content does
// not drift on after a drag (no inertia); a clamped view never shows past the
// content's edges.
class ScrollRect : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<GameObject> content;
    Ref<GameObject> viewport;  // null: this object
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    // Fires with the normalised position whenever the content moved.
    UiEvent<Vec2> onValueChanged;

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetAxis(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetAxis(1, v); }
    // Moves the content by a distance in the viewport's units (clamped when so set).
    void ScrollBy(Vec2 delta);
    bool dragging() const { return dragging_; }

    // The viewport's and the content's rects, both in the viewport's space.
    Rect ViewBounds();
    Rect ContentBounds();

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    static void Fields(FieldList<ScrollRect>& f);

private:
    Transform* View();
    void SetAxis(int axis, float v);
    // Moves the content's anchored position and keeps it inside when clamped.
    void MoveContent(Vec2 anchored);
    void NotifyIfMoved();

    bool dragging_ = false;
    Vec2 pointerStart_{0};
    Vec2 contentStart_{0};
    Vec2 lastNormalized_{-1};
};

NLOHMANN_JSON_SERIALIZE_ENUM(ScrollRect::MovementType,
                             {{ScrollRect::MovementType::Unrestricted, "Unrestricted"},
                              {ScrollRect::MovementType::Clamped, "Clamped"}})

}  // namespace eng
