/*
 * Checks that a camera's mappings between world, viewport, screen and ray agree with each other
 * and with hand-worked numbers. The fixture puts one tagged camera in a fresh world on a 1280 by
 * 720 screen, and each test poses it, projects points and compares the results within a tolerance.
 * Other tests cover which camera counts as the main one, a physics cast along the aim ray, the
 * matrices used for rendering, and loading and copying camera settings.
 */
#include "engine/core/Camera.h"

#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {
namespace {

class CameraTest : public WorldFixture {
protected:
    // The pixel values in the tests (640, 720, 960) depend on this screen size.
    CameraTest() {
        Screen::SetSize(1280, 720);
        GameObject* g = GameObject::Create("Main Camera");
        g->tag = "MainCamera";
        cam_ = g->AddComponent<Camera>();
    }
    Camera* cam_;
};

TEST_F(CameraTest, WorldToScreenAndScreenToRayAgree) {
    struct Pose {
        Vec3 pos, euler;
        float fov;
        bool ortho;
    } poses[] = {{{0, 0, 0}, {0, 0, 0}, 60, false},
                 {{3, 2, -5}, {15, 40, 0}, 45, false},
                 {{-1, 8, 2}, {70, -120, 10}, 90, false},
                 {{0, 5, -5}, {30, 0, 0}, 60, true}};
    for (const auto& p : poses) {
        SCOPED_TRACE(p.fov);
        cam_->transform().SetPosition(p.pos);
        cam_->transform().SetEulerAngles(p.euler);
        cam_->fieldOfView = p.fov;
        cam_->orthographic = p.ortho;
        for (int i = 0; i < 50; ++i) {
            // A point somewhere in front of the camera.
            const Vec3 local(Random::Range(-3.0f, 3.0f), Random::Range(-2.0f, 2.0f),
                             Random::Range(2.0f, 50.0f));
            // The point is chosen in camera space, so its depth is known beforehand: whatever the
            // pose, screen.z must come back as local.z in world units. Some points lie off screen.
            // At depth 2 with a field of view of 45 the half height is about 0.83, while y reaches
            // 2, so the mappings must not clamp.
            const Vec3 world = cam_->transform().TransformPoint(local);
            const Vec3 screen = cam_->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f);
            const Ray ray = cam_->ScreenPointToRay(Vec2(screen));
            // The ray passes through the point: its distance from the ray is nil.
            const Vec3 to = world - ray.origin;
            // Taking away the part of the offset that runs along the ray leaves the perpendicular
            // distance, which needs a unit direction. The tolerance grows with range to allow for
            // float error.
            const Vec3 off = to - ray.direction * glm::dot(to, ray.direction);
            EXPECT_NEAR(glm::length(off), 0, 2e-3f * (1 + glm::length(to)));
            // The distance check alone would also pass for a point behind the origin, on the same
            // line.
            EXPECT_GT(glm::dot(to, ray.direction), 0);
            // And back: the screen point at that depth is the world point.
            EXPECT_NEAR(glm::distance(cam_->ScreenToWorldPoint(screen), world), 0, 2e-3f * (1 + local.z));
        }
    }
}

TEST_F(CameraTest, ProjectsTheFieldOfViewOntoTheScreenEdges) {
    cam_->fieldOfView = 90;  // the top edge at 45 degrees
    // The angle is the vertical one: at depth 10 the half height is 10 * tan(45) = 10, so y = 10
    // lands on the top row, 720. Screen y therefore grows upwards.
    Vec3 top = cam_->WorldToScreenPoint(Vec3(0, 10, 10));
    EXPECT_NEAR(top.x, 640, 1e-3f);
    EXPECT_NEAR(top.y, 720, 1e-3f);
    const Vec3 right = cam_->WorldToViewportPoint(Vec3(10 * 1280.0f / 720.0f, 0, 10));
    EXPECT_NEAR(right.x, 1, 1e-4f);
    // The centre ray runs along the forward axis, starting on the near plane.
    const Ray centre = cam_->ScreenPointToRay(Vec2(640, 360));
    EXPECT_NEAR(glm::distance(centre.direction, Vec3(0, 0, 1)), 0, 1e-6f);
    EXPECT_NEAR(centre.origin.z, cam_->nearClipPlane, 1e-6f);
    // A point behind the camera has a negative depth.
    EXPECT_LT(cam_->WorldToScreenPoint(Vec3(0, 0, -5)).z, 0);
    // A camera drawing into the right half maps into that half.
    cam_->rect = Rect{0.5f, 0, 0.5f, 1};
    // The viewport now spans x from 640 to 1280, so its middle is 960, and the aspect follows the
    // 640 by 720 area rather than the whole screen.
    EXPECT_NEAR(cam_->WorldToScreenPoint(Vec3(0, 0, 10)).x, 960, 1e-3f);
    EXPECT_FLOAT_EQ(cam_->aspect(), 640.0f / 720.0f);
}

TEST_F(CameraTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), cam_);
    auto* ui = GameObject::Create("UICamera")->AddComponent<Camera>();
    ui->depth = 5;
    EXPECT_EQ(Camera::main(), cam_);
    EXPECT_EQ(Camera::allCameras().back(), ui);
    cam_->SetEnabled(false);
    // The UI camera is still enabled here, but without the tag it is no fallback.
    EXPECT_EQ(Camera::main(), nullptr);
    cam_->SetEnabled(true);
    cam_->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, TheAimRayThroughTheScreenCentreFindsTheTarget) {
    cam_->transform().SetPosition(Vec3(0, 1.5f, 0));
    cam_->transform().SetEulerAngles(Vec3(0, 30, 0));
    GameObject* target = GameObject::Create("Target");
    target->layer = 8;
    target->AddComponent<BoxCollider>();
    target->transform().SetPosition(cam_->transform().TransformPoint(Vec3(0, 0, 40)));
    target->transform().SetEulerAngles(Vec3(0, 30, 0));  // square to the view
    GameObject::Create("Decoy")->AddComponent<BoxCollider>()->transform().SetPosition(
        cam_->transform().TransformPoint(Vec3(0, 0, 20)));
    RaycastHit hit;
    const Ray aim = cam_->ScreenPointToRay(Vec2(Screen::width() / 2, Screen::height() / 2));
    // Mask 256 is 1 << 8, the target's layer. The decoy stands nearer, at 20, but on another
    // layer, so the ray must pass it.
    ASSERT_TRUE(Physics::Raycast(aim, hit, 100000, 256));
    EXPECT_EQ(hit.gameObject(), target);
    // The unit box centred at 40 has its front face at 39.5, and the ray starts on the near plane,
    // not at the camera.
    EXPECT_NEAR(hit.distance, 39.5f - cam_->nearClipPlane, 1e-3f);
}

TEST_F(CameraTest, RendererMatricesMatchTheProjection) {
    cam_->transform().SetPosition(Vec3(1, 2, 3));
    cam_->transform().SetEulerAngles(Vec3(10, 20, 0));
    const Vec3 world = cam_->transform().TransformPoint(Vec3(0.5f, -0.25f, 7));
    const Vec4 clip = cam_->projectionMatrix() * cam_->viewMatrix() * Vec4(world, 1);
    const Vec3 ndc = Vec3(clip) / clip.w;
    const Vec3 v = cam_->WorldToViewportPoint(world);
    // Normalised device coordinates run from -1 to 1 and viewport ones from 0 to 1, hence v * 2 -
    // 1.
    EXPECT_NEAR(ndc.x, v.x * 2 - 1, 1e-4f);
    EXPECT_NEAR(ndc.y, v.y * 2 - 1, 1e-4f);
}

TEST_F(CameraTest, CameraFieldsComeFromPrefabJsonAndSurviveACopy) {
    GameObject* g = InstantiateSpec(Json::parse(
        R"({"name": "Cam", "components": [{"type": "Camera", "fieldOfView": 40, "nearClipPlane": 0.1,
            "farClipPlane": 500, "rect": [0, 0, 0.5, 1], "clearFlags": "SolidColor", "backgroundColor": "#102030",
            "orthographic": true, "orthographicSize": 3, "depth": 2, "cullingMask": 256}]})"));
    // The copy must carry the same values as the object built from JSON.
    for (GameObject* o : {g, Instantiate(g)}) {
        auto* c = o->GetComponent<Camera>();
        ASSERT_NE(c, nullptr);
        EXPECT_FLOAT_EQ(c->fieldOfView, 40);
        EXPECT_FLOAT_EQ(c->nearClipPlane, 0.1f);
        EXPECT_EQ(c->rect, (Rect{0, 0, 0.5f, 1}));
        EXPECT_EQ(c->clearFlags, Camera::ClearFlags::SolidColor);
        EXPECT_NEAR(c->backgroundColor.g, 0x20 / 255.0f, 1e-6f);
        EXPECT_TRUE(c->orthographic);
        EXPECT_EQ(c->cullingMask, 256);
    }
    EXPECT_EQ(log_.ErrorCount(), 0);
}

}  // namespace
}  // namespace eng::test
