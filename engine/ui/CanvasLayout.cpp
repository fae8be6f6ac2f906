#include "engine/ui/CanvasLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiTree.h"

namespace eng {
namespace {

struct Parts {
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
};
Parts Find(const GameObject& g) {
    Parts p;
    for (const auto& c : g.components()) {
        if (c->destroyPending()) continue;
        if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get()); f && f->enabled()) p.fitter = f;
        if (auto* l = dynamic_cast<LayoutGroup*>(c.get()); l && l->enabled()) p.group = l;
    }
    return p;
}

// Children first: a parent's preferred size is made of its children's sizes.
void Fit(Transform& t) {
    if (!UiTree::Visible(*t.gameObject())) return;
    for (int i = 0; i < t.childCount(); ++i) Fit(*t.GetChild(i));
    if (auto* f = Find(*t.gameObject()).fitter) f->Fit();
}

void Place(Transform& t, Vec2 size) {
    if (auto* group = Find(*t.gameObject()).group) group->SetLayout(t, size);
    for (int i = 0; i < t.childCount(); ++i) {
        Transform& c = *t.GetChild(i);
        if (!UiTree::Visible(*c.gameObject())) continue;
        RectLayout::SyncWith(c, t.rect(), size);
        Place(c, c.rect() ? RectLayout::SizeFor(*c.rect(), size) : Vec2(0));
    }
}

}  // namespace

void CanvasLayout::Update(Canvas& canvas) {
    Transform& root = canvas.transform();
    RectData& r = root.EnsureRect();
    if (canvas.isRootCanvas()) {
        const float s = canvas.scaleFactor();
        const Vec2 screen = canvas.CanvasToScreen(canvas.size());
        r.anchorMin = r.anchorMax = Vec2(0);
        r.pivot = Vec2(0.5f);
        r.sizeDelta = canvas.size();
        r.anchoredPosition = screen * 0.5f;
        root.SetLocalPosition(Vec3(screen * 0.5f, 0));
        root.SetLocalRotation(Quat(1, 0, 0, 0));
        root.SetLocalScale(Vec3(s, s, 1));
    }
    Fit(root);
    Place(root, RectLayout::Size(root));
}

}  // namespace eng
