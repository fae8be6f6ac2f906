#include "engine/ui/RectLayout.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiTree.h"

namespace eng {
namespace {

const RectData* ParentRect(const Transform& t) {
    return t.parent() ? t.parent()->rect() : nullptr;
}

}  // namespace

Vec2 RectLayout::Size(const Transform& t) {
    const RectData* r = t.rect();
    if (!r) return Vec2(0);
    const Vec2 parentSize = ParentRect(t) ? Size(*t.parent()) : Vec2(0);
    return SizeFor(*r, parentSize);
}

Rect RectLayout::LocalRect(const Transform& t) {
    const RectData* r = t.rect();
    if (!r) return {};
    return LocalRectFor(*r, Size(t));
}

Vec2 RectLayout::AnchorReference(const RectData& r, const RectData* parent, Vec2 parentSize) {
    const Vec2 parentMin = parent ? -parent->pivot * parentSize : Vec2(0);
    return parentMin + parentSize * (r.anchorMin + (r.anchorMax - r.anchorMin) * r.pivot);
}

void RectLayout::SyncWith(Transform& t, const RectData* parentRect, Vec2 parentSize) {
    RectData* r = t.rect();
    // A root rect (the canvas) places itself; there is nothing to resolve against.
    if (!r || !t.parent()) return;
    const Vec2 ref = AnchorReference(*r, parentRect, parentSize);
    RectSyncEntry* e = &UiTree::Get().Sync(*t.gameObject());
    const bool fresh = !e->valid;
    Vec3 lp = t.localPosition();
    const Vec2 local(lp.x, lp.y);
    if (!fresh && local != e->local) {
        r->anchoredPosition = local - ref;
    } else if (fresh || r->anchoredPosition != e->anchored || ref != e->ref) {
        lp.x = ref.x + r->anchoredPosition.x;
        lp.y = ref.y + r->anchoredPosition.y;
        t.SetLocalPosition(lp);
    }
    e->local = Vec2(t.localPosition().x, t.localPosition().y);
    e->anchored = r->anchoredPosition;
    e->ref = ref;
    e->valid = true;
}

void RectLayout::Sync(Transform& t) {
    const RectData* pr = ParentRect(t);
    SyncWith(t, pr, pr ? Size(*t.parent()) : Vec2(0));
}

void RectLayout::SyncChain(Transform& t) {
    std::vector<Transform*> chain;
    for (Transform* p = &t; p; p = p->parent()) chain.push_back(p);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) Sync(**it);
}

Vec2 RectLayout::GetAnchoredPosition(Transform& t) {
    if (!t.rect()) return Vec2(0);
    Sync(t);
    return t.rect()->anchoredPosition;
}

void RectLayout::SetAnchoredPosition(Transform& t, Vec2 p) {
    RectData& r = t.EnsureRect();
    Sync(t);  // take in any pending local move first, so it is not mistaken for this one
    r.anchoredPosition = p;
    Sync(t);
}

void RectLayout::SetAnchoredPositionX(Transform& t, float x) {
    SetAnchoredPosition(t, Vec2(x, GetAnchoredPosition(t).y));
}
void RectLayout::SetAnchoredPositionY(Transform& t, float y) {
    SetAnchoredPosition(t, Vec2(GetAnchoredPosition(t).x, y));
}

void RectLayout::SetSizeWithCurrentAnchors(Transform& t, Axis axis, float size) {
    RectData& r = t.EnsureRect();
    const int i = static_cast<int>(axis);
    const Vec2 parentSize = ParentRect(t) ? Size(*t.parent()) : Vec2(0);
    r.sizeDelta[i] = size - parentSize[i] * (r.anchorMax[i] - r.anchorMin[i]);
}

void RectLayout::SetSize(Transform& t, Vec2 size) {
    SetSizeWithCurrentAnchors(t, Axis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(t, Axis::Vertical, size.y);
}

std::array<Vec3, 4> RectLayout::GetWorldCorners(Transform& t) {
    SyncChain(t);
    const Rect lr = LocalRect(t);
    const Mat4 m = t.localToWorld();
    auto w = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
    return {w(lr.x, lr.y), w(lr.x, lr.y + lr.height), w(lr.x + lr.width, lr.y + lr.height),
            w(lr.x + lr.width, lr.y)};
}

Rect RectLayout::ScreenRect(Transform& t) {
    const auto c = GetWorldCorners(t);
    Vec2 lo(c[0]), hi(c[0]);
    for (const Vec3& p : c) {
        lo = glm::min(lo, Vec2(p));
        hi = glm::max(hi, Vec2(p));
    }
    return Rect::MinMax(lo, hi);
}

bool RectLayout::ScreenPointToLocalPoint(Transform& t, Vec2 screen, Vec2& local) {
    SyncChain(t);
    const Mat4 m = t.localToWorld();
    if (std::fabs(glm::determinant(m)) < 1e-12f) return false;
    const Mat4 inv = glm::inverse(m);
    // Cast along the view axis and meet the object's own plane.
    const Vec3 o(inv * Vec4(screen, 0, 1));
    const Vec3 d(inv * Vec4(0, 0, 1, 0));
    if (std::fabs(d.z) < 1e-6f * glm::length(d)) return false;  // edge-on
    const float k = -o.z / d.z;
    local = Vec2(o.x + d.x * k, o.y + d.y * k);
    return true;
}

bool RectLayout::ScreenPointToWorldPoint(Transform& t, Vec2 screen, Vec3& world) {
    Vec2 local;
    if (!ScreenPointToLocalPoint(t, screen, local)) return false;
    world = t.TransformPoint(Vec3(local, 0));
    return true;
}

bool RectLayout::ContainsScreenPoint(Transform& t, Vec2 screen) {
    Vec2 local;
    return ScreenPointToLocalPoint(t, screen, local) && LocalRect(t).Contains(local);
}

}  // namespace eng
