/*
 * Enforces the one-on rule over a list of weak references that toggles add themselves to and
 * remove themselves from. A toggle turning on calls NotifyToggleOn, which writes the others' state
 * directly instead of going back through their Set.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace eng {

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Lifted for the loop, since Set would otherwise refuse to turn off the last toggle, then
    // restored.
    allowSwitchOff = true;
    // Copy: a callback may move toggles between groups.
    const auto list = toggles_;
    for (const auto& r : list) {
        if (Toggle* t = r.get()) sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // A copy, because a callback may register or unregister toggles during the loop.
    const auto list = toggles_;
    for (const auto& r : list) {
        Toggle* t = r.get();
        if (!t || t == toggle || !t->isOn()) continue;
        // Switched off directly: the group rule would refuse it while it is the one on.
        t->isOn_ = false;
        t->UpdateGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (const auto& r : toggles_)
        if (r.get() == toggle) return;
    toggles_.push_back(Ref<Toggle>(toggle));
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Drops references to destroyed toggles as well.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& r) { return !r || r.get() == toggle; });
}

void ToggleGroup::OnStart() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const auto& r : toggles_) {
        if (Toggle* t = r.get(); t && t->isActiveAndEnabled()) {
            // Fires the toggle's event, whose listeners may change toggles_, so the loop must end
            // right after.
            t->SetIsOn(true);
            return;
        }
    }
}

EW_COMPONENT(ToggleGroup);

}  // namespace eng
