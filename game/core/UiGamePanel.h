#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// An empty screen component with a button and a text that nothing uses.
class UiGamePanel : public eng::Behaviour {
public:
    eng::Ref<eng::Button> OnClick;
    eng::Ref<eng::Text> text;

    static void Fields(eng::FieldList<UiGamePanel>& f) { EW_FIELDS(f, UiGamePanel, OnClick, text); }
};
