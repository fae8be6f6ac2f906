/*
 * Lays out a canvas in two walks over its tree: Fit sets sizes from the leaves up, then Place sets
 * positions from the root down. Place has to come second because it reads the sizes Fit left
 * behind.
 */
#include "engine/ui/CanvasLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiTree.h"

namespace eng {
namespace {

// Children first: a parent's preferred size is made of its children's sizes.
void Fit(const UiTree& tree, Transform& t) {
    // Leaves out the whole subtree, as Place does for hidden children.
    if (!UiTree::Visible(*t.gameObject())) return;
    for (int i = 0; i < t.childCount(); ++i) Fit(tree, *t.GetChild(i));
    if (auto* f = tree.Parts(*t.gameObject()).fitter) f->Fit();
}

// size is the size of t, against which its children are resolved. The group runs before the loop,
// so the children are read as it left them.
void Place(const UiTree& tree, Transform& t, Vec2 size) {
    if (auto* group = tree.Parts(*t.gameObject()).layout) group->SetLayout(t, size);
    for (int i = 0; i < t.childCount(); ++i) {
        Transform& c = *t.GetChild(i);
        if (!UiTree::Visible(*c.gameObject())) continue;
        RectLayout::SyncWith(c, t.rect(), size);
        // A child without a rect hands a zero size to its own children.
        Place(tree, c, c.rect() ? RectLayout::SizeFor(*c.rect(), size) : Vec2(0));
    }
}

}  // namespace

// A 1920x1080 screen at scale 1.5 gives a sizeDelta of 1280x720, a position of (960, 540) and a
// local scale of 1.5.
void CanvasLayout::PlaceRoot(Canvas& canvas) {
    Transform& root = canvas.transform();
    RectData& r = root.EnsureRect();
    const float s = canvas.scaleFactor();
    const Vec2 screen = canvas.CanvasToScreen(canvas.size());
    r.anchorMin = r.anchorMax = Vec2(0);
    r.pivot = Vec2(0.5f);
    r.sizeDelta = canvas.size();
    r.anchoredPosition = screen * 0.5f;
    root.SetStoredLocalPosition(Vec3(screen * 0.5f, 0));
    root.SetLocalRotation(Quat(1, 0, 0, 0));
    root.SetLocalScale(Vec3(s, s, 1));
}

void CanvasLayout::Update(Canvas& canvas) {
    const RectLayout::Pass pass;
    Transform& root = canvas.transform();
    root.EnsureRect();
    if (canvas.isRootCanvas()) PlaceRoot(canvas);
    const UiTree& tree = UiTree::Get();
    Fit(tree, root);
    Place(tree, root, RectLayout::Size(root));
}

}  // namespace eng
