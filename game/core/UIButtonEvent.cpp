/*
 * Converts events to names and back through one table built from the key list, where an event's
 * value is its index.
 */
#include "game/core/UIButtonEvent.h"

namespace {
constexpr const char* kNames[] = {
#define EW_UI_BUTTON_EVENT_NAME(name, value) #name,
    EW_UI_BUTTON_EVENTS(EW_UI_BUTTON_EVENT_NAME)
#undef EW_UI_BUTTON_EVENT_NAME
};
// Compares lengths only; it does not notice keys numbered out of order.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == kUIButtonEventCount);
}  // namespace

const char* UIButtonEventName(UIButtonEvent e) {
    const int i = static_cast<int>(e);
    return i >= 0 && i < kUIButtonEventCount ? kNames[i] : "";
}

std::optional<UIButtonEvent> UIButtonEventFromName(std::string_view name) {
    for (int i = 0; i < kUIButtonEventCount; ++i)
        if (name == kNames[i]) return static_cast<UIButtonEvent>(i);
    return std::nullopt;
}
