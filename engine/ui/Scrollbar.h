/*
 * Declares a draggable bar that holds its value and handle size apart from the handle object
 * showing them. The direction is split into an axis and a reversed flag, so drawing and dragging
 * share one calculation for the four directions.
 */
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// A bar whose handle covers `size` of its track at `value` along it.
class Scrollbar : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // May be null: the value still works, but nothing is drawn and drags are ignored. Its parent
    // serves as the track.
    Ref<GameObject> handleRect;
    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    float size() const { return size_; }
    // Clamps and redraws, but raises no event, unlike SetValue.
    void SetSize(float s);

    void OnEnable() override;
    void OnDrag(PointerEventData& e) override;
    static void Fields(FieldList<Scrollbar>& f);

private:
    void UpdateVisuals();
    // Index into Vec2: 0 is x, 1 is y.
    int axis() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    float value_ = 0;
    float size_ = 0.2f;
};

NLOHMANN_JSON_SERIALIZE_ENUM(Scrollbar::Direction, {{Scrollbar::Direction::LeftToRight, "LeftToRight"},
                                                    {Scrollbar::Direction::RightToLeft, "RightToLeft"},
                                                    {Scrollbar::Direction::BottomToTop, "BottomToTop"},
                                                    {Scrollbar::Direction::TopToBottom, "TopToBottom"}})

}  // namespace eng
