#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class ToggleGroup;

// An on/off switch. Clicking flips it; in a group, turning one on turns the
// others off, and the last one on stays on unless the group allows switch-off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> graphic;  // the check mark, shown while on
    // Fires on every change, whether the player or the code made it.
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;
    static void Fields(FieldList<Toggle>& f);

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace eng
