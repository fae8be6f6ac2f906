/*
 * Scrolls content behind a view by changing the content's anchored position. Drags, ScrollBy and
 * the normalised setters all end in MoveContent, which applies the axis locks, clamps when so set
 * and then calls NotifyIfMoved. Positions are judged in the view's space: ViewBounds and
 * ContentBounds supply the two rects, and normalizedPosition turns them into a fraction of the
 * hidden length. lastNormalized_ is shared by MoveContent and the late update check, so a position
 * already reported is not reported again while it stays the same.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"

namespace eng {

void ScrollRect::OnCreate() {
    transform().EnsureRect();
}

Transform* ScrollRect::View() {
    return viewport ? &viewport->transform() : &transform();
}

Rect ScrollRect::ViewBounds() {
    RectLayout::LayoutChain(*View());
    return RectLayout::LocalRect(*View());
}

// Takes the content's world corners into the view's space and boxes them, so turned or scaled
// content still gives an upright rect. Without content the result is a default Rect.
Rect ScrollRect::ContentBounds() {
    GameObject* c = content.get();
    if (!c) return {};
    Transform* view = View();
    const auto corners = RectLayout::GetWorldCorners(c->transform());
    const Mat4 toView = view->worldToLocal();
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (const Vec3& w : corners) {
        const Vec2 p(toView * Vec4(w, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo, hi);
}

Vec2 ScrollRect::normalizedPosition() {
    const Rect view = ViewBounds(), cont = ContentBounds();
    Vec2 out(0);
    for (int a = 0; a < 2; ++a) {
        // With the view at 0..100 and the content at -50..250, 200 units are hidden and the result
        // is 50 / 200 = 0.25. Content no longer than the view reads as exactly 0 or 1, which also
        // avoids dividing by zero.
        const float hidden = cont.size()[a] - view.size()[a];
        if (hidden <= 0) {
            out[a] = view.min()[a] > cont.min()[a] ? 1.0f : 0.0f;
        } else {
            out[a] = (view.min()[a] - cont.min()[a]) / hidden;
        }
    }
    return out;
}

void ScrollRect::SetAxis(int axis, float v) {
    GameObject* c = content.get();
    if (!c) return;
    const Rect view = ViewBounds(), cont = ContentBounds();
    const float hidden = cont.size()[axis] - view.size()[axis];
    // With 200 units hidden, v = 0.25 puts the content's low edge 50 units below the view's.
    const float targetMin = view.min()[axis] - v * hidden;
    Vec2 anchored = RectLayout::GetAnchoredPosition(c->transform());
    // The content's own scale turns view units into its parent's units.
    const float scale = c->transform().localScale()[axis];
    anchored[axis] += (targetMin - cont.min()[axis]) / (scale != 0 ? scale : 1);
    MoveContent(anchored);
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetAxis(0, p.x);
    SetAxis(1, p.y);
}

void ScrollRect::MoveContent(Vec2 anchored) {
    GameObject* c = content.get();
    if (!c) return;
    Transform& ct = c->transform();
    // Must be read before the move: NotifyIfMoved only records while lastNormalized_ is still (-1,
    // -1), so the first move would otherwise raise no event.
    if (lastNormalized_ == Vec2(-1)) lastNormalized_ = normalizedPosition();  // where it started
    const Vec2 before = RectLayout::GetAnchoredPosition(ct);
    if (!horizontal) anchored.x = before.x;
    if (!vertical) anchored.y = before.y;
    RectLayout::SetAnchoredPosition(ct, anchored);
    if (movementType == MovementType::Clamped) {
        // Pull the content back until the view lies inside it; content smaller
        // than the view keeps its start edge (left, top) at the view's.
        const Rect view = ViewBounds(), cont = ContentBounds();
        // The rects were measured after the move. A view at 0..100 with content at 10..310 has a
        // gap of 10 at the low edge, so fix becomes -10.
        Vec2 fix(0);
        for (int a = 0; a < 2; ++a) {
            if (cont.size()[a] <= view.size()[a]) {
                fix[a] = a == 0 ? view.min().x - cont.min().x : view.max().y - cont.max().y;
            } else if (cont.min()[a] > view.min()[a]) {
                fix[a] = view.min()[a] - cont.min()[a];
            } else if (cont.max()[a] < view.max()[a]) {
                fix[a] = view.max()[a] - cont.max()[a];
            }
        }
        // A locked axis is not corrected either, even when its content lies off the edge.
        if (!horizontal) fix.x = 0;
        if (!vertical) fix.y = 0;
        if (fix != Vec2(0)) {
            const Vec3 s = ct.localScale();
            RectLayout::SetAnchoredPosition(ct,
                                            RectLayout::GetAnchoredPosition(ct) +
                                                Vec2(s.x != 0 ? fix.x / s.x : 0, s.y != 0 ? fix.y / s.y : 0));
        }
    }
    NotifyIfMoved();
}

void ScrollRect::ScrollBy(Vec2 delta) {
    if (!content) return;
    MoveContent(RectLayout::GetAnchoredPosition(content->transform()) + delta);
}

// The new position is stored before Invoke, so a listener that moves the content again is compared
// with it and not with the old one.
void ScrollRect::NotifyIfMoved() {
    const Vec2 n = normalizedPosition();
    if (n == lastNormalized_) return;
    const bool first = lastNormalized_ == Vec2(-1);
    lastNormalized_ = n;
    if (!first) onValueChanged.Invoke(n);
}

// Catches changes that did not pass through MoveContent, such as a resized view. They are reported
// here but not clamped.
void ScrollRect::OnLateUpdate() {
    if (content) NotifyIfMoved();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != 0 || !content) return;
    Vec2 local;
    // From where the press was: the content follows the finger from its first touch.
    if (!RectLayout::ScreenPointToLocalPoint(*View(), e.pressPosition, local)) return;
    dragging_ = true;
    pointerStart_ = local;
    contentStart_ = RectLayout::GetAnchoredPosition(content->transform());
}

// Measures from the start of the drag in the view's space, which does not travel with the content:
// a start at 40 and a pointer now at 25 give contentStart_ - 15, however many events came between.
void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    Vec2 local;
    if (!RectLayout::ScreenPointToLocalPoint(*View(), e.position, local)) return;
    MoveContent(contentStart_ + (local - pointerStart_));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::Fields(FieldList<ScrollRect>& f) {
    EW_FIELDS(f, ScrollRect, content, viewport, horizontal, vertical, movementType);
}

EW_COMPONENT(ScrollRect);

}  // namespace eng
