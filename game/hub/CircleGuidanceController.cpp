/*
 * Opens a guide step's round hole wide, then narrows it every frame until it just encloses the
 * target.
 */
#include "game/hub/CircleGuidanceController.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"

EW_COMPONENT(CircleGuidanceController);

void CircleGuidanceController::MAwake() {
    eng::Canvas* canvas = nullptr;
    eng::Vec2 centre(0);
    if (!PlaceCentre(canvas, centre)) return;
    // Half the distance between two opposite corners: a 300 by 400 target gives 500 / 2 = 250.
    _radius =
        glm::distance(WorldToCanvasPos(*canvas, _corners[0]), WorldToCanvasPos(*canvas, _corners[2])) / 2;
    _currentRadius = FarthestCorner(*canvas, centre, -1);
    if (eng::Image* mask = _material.get()) mask->SetMaterialFloat("_Slider", _currentRadius);
}

void CircleGuidanceController::OnUpdate() {
    if (_material) Shrink(_currentRadius, _radius, _shrinkVelocity, _shrinkTime, "_Slider");
}
