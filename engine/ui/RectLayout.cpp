#include "engine/ui/RectLayout.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {
namespace {

const RectData* ParentRect(const Transform& t) {
    return t.parent() ? t.parent()->rect() : nullptr;
}

int g_passes = 0;

// The canvas at the top of the chain's UI tree, if the chain has one.
Canvas* TopCanvas(const std::vector<Transform*>& chain) {
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Transform& c = **it;
        if (c.rect() && !(c.parent() && c.parent()->rect()))
            if (auto* canvas = c.gameObject()->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

void Chain(Transform& t, bool placeByGroup) {
    if (RectLayout::Pass::Running()) return;
    // Kept between calls: places are read often, and a chain is never laid out inside another.
    static std::vector<Transform*> chain;
    chain.clear();
    for (Transform* p = &t; p; p = p->parent()) chain.push_back(p);
    // Rects under no canvas (a prefab being built, a tree not yet placed) have
    // nothing to be laid out against.
    Canvas* top = TopCanvas(chain);
    if (!top) return;
    const RectLayout::Pass pass;
    Vec2 parentSize(0);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Transform& c = **it;
        Transform* parent = c.parent();
        RectData* r = c.rect();
        const RectData* pr = parent ? parent->rect() : nullptr;
        if (&c == &top->transform() && top->isRootCanvas()) {
            // A root canvas covers the screen.
            CanvasLayout::PlaceRoot(*top);
            parentSize = RectLayout::SizeFor(*r, Vec2(0));
            continue;
        }
        if (r && parent) {
            const bool fresh = !c.rectSync()->valid;
            if (fresh)
                if (auto* f = c.gameObject()->GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Fit();
            if (fresh || (placeByGroup && &c == &t))
                if (auto* g = parent->gameObject()->GetComponent<LayoutGroup>(); g && g->enabled())
                    g->SetLayout(*parent, parentSize);
        }
        RectLayout::SyncWith(c, pr, parentSize);
        parentSize = r ? RectLayout::SizeFor(*r, parentSize) : Vec2(0);
    }
}

void LayOutForRead(Transform& t) {
    Chain(t, false);
}
// An object becoming active is also placed among its siblings by its parent's
// layout group: its components start from where it shows.
void LayOutActivated(Transform& t) {
    Chain(t, true);
}

// The engine core reads and sets places through these; registered as the
// program starts, before any object exists.
[[maybe_unused]] const bool g_hooked = (Transform::SetLayoutHooks(&LayOutForRead, &LayOutActivated), true);

}  // namespace

RectLayout::Pass::Pass() {
    ++g_passes;
}
RectLayout::Pass::~Pass() {
    --g_passes;
}
bool RectLayout::Pass::Running() {
    return g_passes > 0;
}

void RectLayout::LayoutChain(Transform& t) {
    Chain(t, false);
}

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
    RectSync* e = t.rectSync();
    const bool fresh = !e->valid;
    Vec3 lp = t.storedLocalPosition();
    const Vec2 local(lp.x, lp.y);
    if (!fresh && local != e->local) {
        r->anchoredPosition = local - ref;
    } else if (fresh || r->anchoredPosition != e->anchored || ref != e->ref) {
        lp.x = ref.x + r->anchoredPosition.x;
        lp.y = ref.y + r->anchoredPosition.y;
        t.SetStoredLocalPosition(lp);
    }
    e->local = Vec2(lp.x, lp.y);
    e->anchored = r->anchoredPosition;
    e->ref = ref;
    e->valid = true;
}

void RectLayout::Sync(Transform& t) {
    const RectData* pr = ParentRect(t);
    SyncWith(t, pr, pr ? Size(*t.parent()) : Vec2(0));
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
    LayoutChain(t);
    const Rect lr = LocalRect(t);
    const Mat4 m = t.storedLocalToWorld();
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
    LayoutChain(t);
    const Mat4 m = t.storedLocalToWorld();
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
