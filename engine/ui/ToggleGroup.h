#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"

namespace eng {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Behaviour {
public:
    // When false, the toggle that is on cannot be switched off by the player or the code.
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Turns every toggle off, whatever allowSwitchOff says.
    void SetAllTogglesOff(bool sendCallback = true);
    // Called by a toggle that turned on: the others go off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

    // A group that may not be all off starts with its first toggle on.
    void OnStart() override;
    static void Fields(FieldList<ToggleGroup>& f) { EW_FIELDS(f, ToggleGroup, allowSwitchOff); }

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace eng
