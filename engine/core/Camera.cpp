/*
 * Keeps the enabled cameras in a list held by the World and converts points between world,
 * viewport and screen space. Camera space is the step between: ToCamera and FromCamera deal with
 * position and rotation, the viewport methods apply the lens, and the screen methods scale by
 * pixelRect. The distance in front of the camera travels along in z. The two matrices follow
 * OpenGL instead, so viewMatrix has to flip z.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace eng {
namespace {
class CameraList : public Service {
public:
    std::vector<Ref<Camera>> cameras;
};
CameraList& List() {
    return World::Get().GetService<CameraList>();
}
}  // namespace

void to_json(Json& j, const Rect& r) {
    j = Json::array({r.x, r.y, r.width, r.height});
}
void from_json(const Json& j, Rect& r) {
    // A shorter array makes at() throw before r is assigned.
    r = {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.at(3).get<float>()};
}

void Camera::OnEnable() {
    auto& v = List().cameras;
    // A camera listed twice would also come out of allCameras twice.
    for (const auto& r : v)
        if (r.get() == this) return;
    v.emplace_back(this);
}

void Camera::OnDisable() {
    // Empty references are swept out in the same pass.
    std::erase_if(List().cameras, [this](const Ref<Camera>& r) { return !r || r.get() == this; });
}

Camera* Camera::main() {
    for (const auto& r : List().cameras)
        if (Camera* c = r.get(); c && c->isActiveAndEnabled() && c->gameObject()->tag == "MainCamera")
            return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const auto& r : List().cameras)
        if (Camera* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so cameras of equal depth stay in the order they were enabled.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Rect Camera::pixelRect() const {
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    const Rect r = rect.Intersect(Rect{0, 0, 1, 1});
    // With rect (0.5, 0, 0.5, 1) on an 800 x 600 screen this gives (400, 0, 400, 600).
    return {r.x * sw, r.y * sh, r.width * sw, r.height * sh};
}

float Camera::aspect() const {
    const Rect p = pixelRect();
    // A view without height counts as square, which avoids dividing by zero.
    return p.height > 0 ? p.width / p.height : 1;
}

Vec3 Camera::ToCamera(Vec3 world) const {
    const Transform& t = transform();
    // The conjugate of a unit quaternion is its inverse, so this undoes the rotation once the
    // position is taken off.
    return glm::conjugate(t.rotation()) * (world - t.position());
}

Vec3 Camera::FromCamera(Vec3 local) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 p = ToCamera(world);
    if (orthographic) {
        // Half extents of the view: size 5 at aspect 2 gives w = 10, so p.x = 5 lands at 0.5 + 0.5
        // * 5 / 10 = 0.75.
        const float h = orthographicSize, w = orthographicSize * aspect();
        return {0.5f + 0.5f * p.x / w, 0.5f + 0.5f * p.y / h, p.z};
    }
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // A point level with the camera has no projection, so it gets the centre. Points behind have a
    // negative z, which mirrors x and y; callers must check z before using them.
    if (p.z == 0) return {0.5f, 0.5f, 0};
    return {0.5f + 0.5f * p.x / (p.z * tanHalf * aspect()), 0.5f + 0.5f * p.y / (p.z * tanHalf), p.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    const float sx = 2 * v.x - 1, sy = 2 * v.y - 1;
    if (orthographic) return FromCamera({sx * orthographicSize * aspect(), sy * orthographicSize, v.z});
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // The view widens with distance: at 90 degrees tanHalf is 1, so (1, 0.5, 10) at aspect 2
    // becomes (20, 0, 10) in camera space. With z = 0 each point collapses onto the camera's
    // position.
    return FromCamera({sx * tanHalf * aspect() * v.z, sy * tanHalf * v.z, v.z});
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    const Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    const Rect p = pixelRect();
    return {p.width > 0 ? (s.x - p.x) / p.width : 0, p.height > 0 ? (s.y - p.y) / p.height : 0, s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vec2 v) const {
    const float sx = 2 * v.x - 1, sy = 2 * v.y - 1;
    const Transform& t = transform();
    if (orthographic) {
        // Orthographic rays are parallel, so the viewport point moves the origin and not the
        // direction.
        const Vec3 o = FromCamera({sx * orthographicSize * aspect(), sy * orthographicSize, nearClipPlane});
        return Ray(o, t.rotation() * Vec3(0, 0, 1));
    }
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Starts on the near plane, like the view itself.
    const Vec3 dir(sx * tanHalf * aspect(), sy * tanHalf, 1);
    // dir has z = 1, so scaling it by nearClipPlane gives the point at exactly that depth.
    return Ray(FromCamera(dir * nearClipPlane), t.rotation() * dir);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 v = ScreenToViewportPoint(Vec3(screen, 0));
    return ViewportPointToRay(Vec2(v));
}

Mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    const Mat4 camToWorld = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    // The flip comes after the inverse, on camera-space z: a point 10 units ahead ends at z = -10.
    // It also reverses handedness, which matters for triangle winding.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(camToWorld);
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

void Camera::Fields(FieldList<Camera>& f) {
    // Member names double as JSON keys, so renaming one changes what prefabs must contain.
    EW_FIELDS(f, Camera, fieldOfView, nearClipPlane, farClipPlane, orthographic, orthographicSize, rect,
              depth, clearFlags, backgroundColor, cullingMask);
}

EW_COMPONENT(Camera);

}  // namespace eng
