#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

// One floating number over an enemy: red or white damage that scatters and
// fades, or a gold pay-out that rises with its coin. The display keeps these
// pooled for the whole battle; IsOpen marks a free one.
class TextMove : public eng::Behaviour {
public:
    static void Fields(eng::FieldList<TextMove>& f);

    void MStart();
    void Move(float damage, eng::Vec3 pos, bool isGold, bool isHead);
    eng::Vec3 ScreeToUiPos();
    eng::Vec3 ScreeToUiPos2(eng::Vec3 pos);

    // The numbers' text: "- 35" for damage, "+60" for gold.
    static std::string DamageText(float damage);
    static std::string GoldText(float damage);
    static constexpr eng::Color kGold{0.93333334f, 0.7254902f, 0, 1};

    bool IsOpen = true;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::Camera> UiCamera;
    eng::Ref<eng::GameObject> Rect;
    eng::Vec3 Screen{0};
    eng::Vec3 _start_pos{0};
    eng::Ref<eng::CanvasGroup> _Gold;

private:
    eng::Vec3 MapToRect(eng::Vec3 world);
};
