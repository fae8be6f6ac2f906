#pragma once
#include <array>

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

namespace eng {

// Resolves the rect data of UI objects (anchors, pivot, size delta, anchored
// position) against their parents, up to the canvas.
//
// A UI object's place is kept in two forms: the rect data and the transform's
// local position. Layout keeps them in step both ways: after the anchored
// position (or a parent's size) changes the local position follows, and after
// something moves the local position (a local-move tween, a re-parent that keeps
// the world place) the anchored position follows.
//
// On a screen-space canvas world space is screen space: x and y in pixels from
// the bottom-left corner of the screen.
class RectLayout {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The size of the object's rect in its own units (zero for an object without rect data).
    static Vec2 Size(const Transform& t);
    static Vec2 SizeFor(const RectData& r, Vec2 parentSize) {
        return parentSize * (r.anchorMax - r.anchorMin) + r.sizeDelta;
    }
    // The rect in the object's own space: the pivot is at the origin.
    static Rect LocalRect(const Transform& t);
    static Rect LocalRectFor(const RectData& r, Vec2 size) {
        return {-r.pivot.x * size.x, -r.pivot.y * size.y, size.x, size.y};
    }
    // Where anchored position zero lies, in the parent's space.
    static Vec2 AnchorReference(const RectData& r, const RectData* parent, Vec2 parentSize);

    // Brings the local position and the anchored position of one object in step.
    static void Sync(Transform& t);
    static void SyncWith(Transform& t, const RectData* parentRect, Vec2 parentSize);
    // Lays out the chain from the root down to t, so that t's place is the one
    // the player will see: a root canvas is put on the screen, each rect is
    // synced against its parent, and a rect never laid out before is first
    // sized by its content size fitter and placed by its parent's layout group.
    // Reading a UI object's place runs this by itself (see Transform's layout
    // hooks), as does an object's activation; inside a layout pass it does nothing.
    static void LayoutChain(Transform& t);

    // Held by a layout pass over many rects: reads of places made inside it
    // take the rects as they stand instead of starting a layout of their own.
    class Pass {
    public:
        Pass();
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        static bool Running();
    };

    static Vec2 GetAnchoredPosition(Transform& t);
    // Sets the anchored position and moves the object at once.
    static void SetAnchoredPosition(Transform& t, Vec2 p);
    static void SetAnchoredPositionX(Transform& t, float x);
    static void SetAnchoredPositionY(Transform& t, float y);
    // Sets size delta so that the rect has this size along the axis.
    static void SetSizeWithCurrentAnchors(Transform& t, Axis axis, float size);
    static void SetSize(Transform& t, Vec2 size);

    // The rect's corners in world (screen) space: bottom-left, top-left, top-right, bottom-right.
    static std::array<Vec3, 4> GetWorldCorners(Transform& t);
    // The screen-space box around the corners.
    static Rect ScreenRect(Transform& t);
    // Maps a screen point into the rect's own space (the plane z = 0 of the
    // object); false when the object is seen edge-on or squashed flat.
    static bool ScreenPointToLocalPoint(Transform& t, Vec2 screen, Vec2& local);
    static bool ContainsScreenPoint(Transform& t, Vec2 screen);
    // The world point on the rect's plane under a screen point.
    static bool ScreenPointToWorldPoint(Transform& t, Vec2 screen, Vec3& world);
};

}  // namespace eng
