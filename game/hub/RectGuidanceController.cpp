/*
 * Closes a rectangular hole onto the target, each axis on its own: MAwake measures the final and
 * starting half-extents, and OnUpdate then damps the current ones towards the final ones.
 */
#include "game/hub/RectGuidanceController.h"

#include <algorithm>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"

EW_COMPONENT(RectGuidanceController);

void RectGuidanceController::MAwake() {
    eng::Canvas* canvas = nullptr;
    eng::Vec2 centre(0);
    if (!PlaceCentre(canvas, centre)) return;
    // Corners 0 and 3 span the width, 0 and 1 the height; halving turns a target of 200 by 80
    // canvas units into offsets of 100 and 40.
    _targetOffsetX =
        glm::distance(WorldToCanvasPos(*canvas, _corners[0]), WorldToCanvasPos(*canvas, _corners[3])) / 2;
    _targetOffsetY =
        glm::distance(WorldToCanvasPos(*canvas, _corners[0]), WorldToCanvasPos(*canvas, _corners[1])) / 2;
    // The hole opens as wide as the screen, so it visibly closes in on the target.
    _currentOffsetX = std::max(_currentOffsetX, FarthestCorner(*canvas, centre, 0));
    _currentOffsetY = std::max(_currentOffsetY, FarthestCorner(*canvas, centre, 1));
    if (eng::Image* mask = _material.get()) {
        mask->SetMaterialFloat("_SliderX", _currentOffsetX);
        mask->SetMaterialFloat("_SliderY", _currentOffsetY);
    }
}

void RectGuidanceController::OnUpdate() {
    if (!_material) return;
    Shrink(_currentOffsetX, _targetOffsetX, _shrinkVelocityX, _shrinkTime, "_SliderX");
    Shrink(_currentOffsetY, _targetOffsetY, _shrinkVelocityY, _shrinkTime, "_SliderY");
}
