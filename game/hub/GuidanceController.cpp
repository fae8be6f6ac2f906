/*
 * Computes where the guide's hole sits and eases its size down, handing both to the mask image's
 * material. PlaceCentre turns the target's world corners into a centre in canvas units and stores
 * the mask image and the filter. Shrink writes through that stored image, so without an earlier
 * successful PlaceCentre its value moves but nothing reaches the material.
 */
#include "game/hub/GuidanceController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "engine/ui/RectLayout.h"
#include "game/hub/GuidanceEventPenetrate.h"

eng::Canvas* GuidanceController::GuideCanvas() {
    eng::GameObject* g = eng::GameObject::Find("Canvas");
    return g ? g->GetComponent<eng::Canvas>() : nullptr;
}

eng::Vec2 GuidanceController::WorldToCanvasPos(eng::Canvas& canvas, eng::Vec3 world) {
    eng::Vec2 local(0);
    eng::RectLayout::ScreenPointToLocalPoint(canvas.transform(), eng::Vec2(world.x, world.y), local);
    return local;
}

float GuidanceController::FarthestCorner(eng::Canvas& canvas, eng::Vec2 from, int parity) {
    const auto corners = eng::RectLayout::GetWorldCorners(canvas.transform());
    float far = 0;
    for (int i = 0; i < 4; ++i) {
        // Corner indexes run round the rectangle, so parity 0 compares 0 with 2, one diagonal, and
        // parity 1 compares 1 with 3.
        if (parity >= 0 && i % 2 != parity) continue;
        far = std::max(far, glm::distance(from, WorldToCanvasPos(canvas, corners[static_cast<size_t>(i)])));
    }
    return far;
}

bool GuidanceController::PlaceCentre(eng::Canvas*& canvas, eng::Vec2& centre) {
    canvas = GuideCanvas();
    eng::Image* target = Target.get();
    if (!canvas || !target) return false;
    _material = gameObject()->GetComponent<eng::Image>();
    // Every step hands the filter its target, so taps reach the control of a
    // circle step as they do a rectangle step's.
    _eventPenetrate = gameObject()->GetComponent<GuidanceEventPenetrate>();
    if (GuidanceEventPenetrate* p = _eventPenetrate.get()) p->SetTargetImage(target);
    _corners = eng::RectLayout::GetWorldCorners(target->transform());
    // Corners 0 and 3 span the width, 0 and 1 the height: x from 100 to 300 and y from 200 to 260
    // give (200, 230).
    const eng::Vec3 mid(_corners[0].x + (_corners[3].x - _corners[0].x) / 2,
                        _corners[0].y + (_corners[1].y - _corners[0].y) / 2, 0);
    centre = WorldToCanvasPos(*canvas, mid);
    if (eng::Image* mask = _material.get()) mask->SetMaterialVector("_Center", eng::Vec4(centre, 0, 0));
    return true;
}

void GuidanceController::Shrink(float& current, float end, float& velocity, float smoothTime,
                                const char* parameter) {
    // The velocity carries over from frame to frame, so the caller keeps a separate one for each
    // value it shrinks.
    const float next = eng::SmoothDamp(current, end, velocity, smoothTime, eng::Time::deltaTime());
    if (eng::Approximately(next, current)) return;
    current = next;
    if (eng::Image* mask = _material.get()) mask->SetMaterialFloat(parameter, current);
}
