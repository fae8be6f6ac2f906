/*
 * Finds the graphic under a screen point by carrying a ray down the canvas tree and testing it
 * against each object's rectangle in that object's own space. Visit returns the first hit and
 * tries children before their parent, last sibling first, the reverse of drawing order. Null means
 * nothing was hit.
 */
#include "engine/ui/UiRaycaster.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiTree.h"

namespace eng {
namespace {

// A ray along the view axis, carried down the tree in each object's own space,
// so each level costs one inverse placement instead of a matrix inverse.
struct LocalRay {
    Vec3 o, d;
};

// Undoes the placement in reverse: move, rotation, scale. For a child at (10, 0, 0) with scale 2,
// origin (30, 0, -1) becomes (10, 0, -0.5) and direction (0, 0, 1) becomes (0, 0, 0.5). The
// conjugate is the inverse only for a unit quaternion.
bool IntoChild(const Transform& t, const LocalRay& in, LocalRay& out) {
    const Vec3 s = t.localScale();
    if (s.x == 0 || s.y == 0 || s.z == 0) return false;  // squashed flat: nothing below can be hit
    const Quat inv = glm::conjugate(t.localRotation());
    out.o = (inv * (in.o - t.storedLocalPosition())) / s;
    out.d = (inv * in.d) / s;
    return true;
}

bool PlanePoint(const LocalRay& r, Vec2& p) {
    // Measured against the ray's length, because scaling changes that length at each level.
    if (std::fabs(r.d.z) < 1e-6f * glm::length(r.d)) return false;  // edge-on
    // Where the ray meets z = 0: in the example above k is 1 and the point is (10, 0).
    const float k = -r.o.z / r.d.z;
    p = Vec2(r.o.x + r.d.x * k, r.o.y + r.d.y * k);
    return true;
}

struct Caster {
    Vec2 screen;
    const UiTree& tree;

    Graphic* Visit(const Transform& t, const LocalRay& parentRay, Vec2 parentSize, CanvasGroup::State group) {
        const GameObject& g = *t.gameObject();
        if (!UiTree::Visible(g)) return nullptr;
        LocalRay ray;
        if (!IntoChild(t, parentRay, ray)) return nullptr;
        const RectData* r = t.rect();
        const Vec2 size = r ? RectLayout::SizeFor(*r, parentSize) : Vec2(0);
        const UiParts parts = tree.Parts(g);
        if (parts.group) group = CanvasGroup::Apply(group, *parts.group);
        Vec2 p(0);
        const bool onPlane = PlanePoint(ray, p);
        const bool inside = onPlane && r && RectLayout::LocalRectFor(*r, size).Contains(p);
        // Outside a mask the whole subtree is skipped, its children included.
        if (parts.mask && !inside) return nullptr;
        for (int i = t.childCount() - 1; i >= 0; --i)
            if (Graphic* hit = Visit(*t.GetChild(i), ray, size, group)) return hit;
        Graphic* gr = parts.graphic;
        if (gr && inside && gr->raycastTarget && group.blocksRaycasts && gr->PassesFilter(screen, p))
            return gr;
        return nullptr;
    }
};

}  // namespace

Graphic* UiRaycaster::Raycast(const Canvas& canvas, Vec2 screen) {
    const Transform& root = canvas.transform();
    LocalRay ray{Vec3(screen, -1), Vec3(0, 0, 1)};
    if (root.parent()) {
        const Mat4 inv = glm::inverse(root.parent()->storedLocalToWorld());
        // w is 1 for the point and 0 for the direction, so the parent's translation moves only the
        // origin.
        ray = {Vec3(inv * Vec4(ray.o, 1)), Vec3(inv * Vec4(ray.d, 0))};
    }
    Caster c{screen, UiTree::Get()};
    return c.Visit(root, ray, Vec2(0), CanvasGroup::State{});
}

}  // namespace eng
