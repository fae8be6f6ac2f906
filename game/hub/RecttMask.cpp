/*
 * Cuts a hole into a mask image and closes it onto Target. OnStart measures the target in canvas
 * units and writes the hole's centre and starting size to the material; OnUpdate then damps
 * _SliderX and _SliderY towards showX and showY. The tap test is given Target and not the sliders,
 * so the hole's current size plays no part in it.
 */
#include "game/hub/RecttMask.h"

#include <algorithm>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "engine/ui/RectLayout.h"
#include "game/hub/GuidanceController.h"
#include "game/hub/GuidanceEventPenetrate.h"

EW_COMPONENT(RecttMask);

eng::Vec3 RecttMask::GetWolrdToUi(eng::Canvas& canvas, eng::Vec2 world) {
    return eng::Vec3(GuidanceController::WorldToCanvasPos(canvas, eng::Vec3(world, 0)), 0);
}

void RecttMask::OnStart() {
    Canvas = GuidanceController::GuideCanvas();
    mask = gameObject()->GetComponent<eng::Image>();
    maskMaterial = mask;
    Camera = eng::Camera::main();
    eng::Canvas* canvas = Canvas.get();
    eng::Image* target = Target.get();
    // Leaving here keeps all extents at 0, so OnUpdate damps 0 towards 0 and writes nothing.
    if (!canvas || !target || !mask) return;
    const auto c = eng::RectLayout::GetWorldCorners(target->transform());
    // The midpoint comes from corner 0 and its neighbours' far edges: x from 2 to 6 gives 4.
    const eng::Vec3 centre =
        GetWolrdToUi(*canvas, eng::Vec2(c[0].x + (c[2].x - c[0].x) / 2, c[0].y + (c[1].y - c[0].y) / 2));
    mask->SetMaterialVector("_Center", eng::Vec4(centre.x, centre.y, 0, 0));
    auto at = [&](const eng::Vec3& w) { return GuidanceController::WorldToCanvasPos(*canvas, w); };
    showX = glm::distance(at(c[0]), at(c[3])) / 2;
    showY = glm::distance(at(c[0]), at(c[1])) / 2;
    const auto screen = eng::RectLayout::GetWorldCorners(canvas->transform());
    _SliderX = std::max(showX, glm::distance(at(screen[0]), at(screen[2]))) / 2;
    _SliderY = std::max(showY, glm::distance(at(screen[0]), at(screen[3]))) / 2;
    mask->SetMaterialFloat("_SliderX", _SliderX);
    mask->SetMaterialFloat("_SliderY", _SliderY);
}

void RecttMask::OnUpdate() {
    eng::Image* m = maskMaterial.get();
    if (!m || !Target) return;
    const float dt = eng::Time::deltaTime();
    const float x = eng::SmoothDamp(_SliderX, showX, vespeedX, speed, dt);
    const float y = eng::SmoothDamp(_SliderY, showY, vespeedY, speed, dt);
    // The material is written only when the damped value moved, so a settled hole costs no further
    // writes.
    if (x != _SliderX) m->SetMaterialFloat("_SliderX", _SliderX = x);
    if (y != _SliderY) m->SetMaterialFloat("_SliderY", _SliderY = y);
}

bool RecttMask::IsRaycastLocationValid(eng::Vec2 screen, const eng::Camera*) const {
    return GuidanceEventPenetrate::OutsideTarget(Target.get(), screen);
}
