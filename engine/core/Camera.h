#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"

namespace eng {

// A view into the world from its object's position, looking along the
// object's forward (+z) with +y up. Screen points are pixels from the
// bottom-left corner; their z is the distance in front of the camera.
class Camera : public Behaviour {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    Rect rect{0, 0, 1, 1};       // the part of the screen it draws to, in viewport units
    float depth = 0;             // cameras draw from low depth to high
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    int cullingMask = ~0;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    float aspect() const;

    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;

    // For the renderer, in OpenGL's conventions (eye space looks down -z).
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
    static void Fields(FieldList<Camera>& f);

private:
    // World to camera space (x right, y up, z forward), without the object's scale.
    Vec3 ToCamera(Vec3 world) const;
    Vec3 FromCamera(Vec3 local) const;
};

void to_json(Json& j, const Rect& r);
void from_json(const Json& j, Rect& r);

NLOHMANN_JSON_SERIALIZE_ENUM(Camera::ClearFlags, {{Camera::ClearFlags::Skybox, "Skybox"},
                                                  {Camera::ClearFlags::SolidColor, "SolidColor"},
                                                  {Camera::ClearFlags::Depth, "Depth"},
                                                  {Camera::ClearFlags::Nothing, "Nothing"}})

}  // namespace eng
