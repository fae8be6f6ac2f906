/*
 * Works out how canvas units map to screen pixels, and keeps the canvases in order for layout,
 * drawing and pointer hits. OnEnable enters a canvas in a registry shared through the World, and
 * OnDisable takes it out. RootCanvases filters and sorts that registry anew on each call, and the
 * registry's own layout and raycast walk the result. BuildDrawList refreshes the layout itself,
 * while Raycast relies on an earlier UpdateLayout.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRaycaster.h"

namespace eng {

// The modes are stored by name. A name that is not listed reads as the first pair, so the order of
// the pairs decides the fallback.
NLOHMANN_JSON_SERIALIZE_ENUM(Canvas::RenderMode,
                             {{Canvas::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                              {Canvas::RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Canvas::ScaleMode,
                             {{Canvas::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                              {Canvas::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}})

namespace {
// The enabled canvases, in the order they were enabled, and the event system's
// view of them. It registers on creation, which makes the event system first
// and so the last to go: the pointer it keeps never outlives this registry.
class CanvasRegistry : public Service, public PointerRaycaster {
public:
    CanvasRegistry() { EventSystem::current().SetRaycaster(this); }

    void UpdateLayouts() override {
        for (Canvas* c : Canvas::RootCanvases()) c->UpdateLayout();
    }
    GameObject* Raycast(Vec2 screen) const override {
        // The roots come back to front, so they are walked in reverse: the first hit is the
        // top-most, and a canvas is asked only when those above it had none.
        const auto roots = Canvas::RootCanvases();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            if (Graphic* g = (*it)->Raycast(screen)) return g->gameObject();
        return nullptr;
    }

    std::vector<Ref<Canvas>> canvases;
    // Only ever counts up, so a canvas that is enabled again goes above the others of its
    // sortingOrder.
    std::uint64_t counter = 0;
};
CanvasRegistry& Registry() {
    return World::Get().GetService<CanvasRegistry>();
}
}  // namespace

// The result stays above zero for a screen with a size, which matters because size() and
// ScreenToCanvas divide by it. That is why a constant scale or reference resolution of zero or
// less falls back to 1.
float Canvas::scaleFactor() const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantScale > 0 ? constantScale : 1;
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blend in log space, so a screen twice as wide and half as tall scales by one at 0.5.
    const float lw = std::log2(sw / referenceResolution.x);
    const float lh = std::log2(sh / referenceResolution.y);
    const float m = Clamp01(matchWidthOrHeight);
    // For a 1920x720 screen and a 1280x720 reference the ratios are 1.5 and 1: match 0 gives 1.5,
    // match 1 gives 1, and 0.5 gives about 1.22.
    return std::exp2(lw + (lh - lw) * m);
}

Vec2 Canvas::size() const {
    return Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / scaleFactor();
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* top = this;
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (auto* c = p->gameObject()->GetComponent<Canvas>()) top = c;
    // The climb does not stop at the first canvas found, so the outermost one wins, or this one
    // when there is none above.
    return top;
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    return screen / scaleFactor();
}
Vec2 Canvas::CanvasToScreen(Vec2 p) const {
    return p * scaleFactor();
}

void Canvas::UpdateLayout() {
    CanvasLayout::Update(*this);
}

Graphic* Canvas::Raycast(Vec2 screen) const {
    return UiRaycaster::Raycast(*this, screen);
}

std::vector<UiDrawItem> Canvas::BuildDrawList() {
    UpdateLayout();
    std::vector<UiDrawItem> out;
    UiDrawList::Collect(*this, out);
    return out;
}

Canvas* Canvas::Main() {
    GameObject* g = GameObject::FindWithTag("Canvas");
    return g ? g->GetComponent<Canvas>() : nullptr;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (auto& r : Registry().canvases)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Enable orders are unique, so the tie-break leaves no two canvases equal.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->enableOrder_ < b->enableOrder_;
    });
    return out;
}

void Canvas::OnCreate() {
    transform().EnsureRect();
}

void Canvas::OnEnable() {
    CanvasRegistry& reg = Registry();
    enableOrder_ = ++reg.counter;
    reg.canvases.push_back(Ref<Canvas>(this));
    // Laid out at once, so its rects are usable before the next layout pass.
    UpdateLayout();
}

void Canvas::OnDisable() {
    // Entries whose canvas is already gone are swept out along with this one.
    std::erase_if(Registry().canvases, [this](const Ref<Canvas>& r) { return !r || r.get() == this; });
}

void Canvas::Fields(FieldList<Canvas>& f) {
    EW_FIELDS(f, Canvas, renderMode, worldCamera, scaleMode, referenceResolution, matchWidthOrHeight,
              constantScale, sortingOrder);
}

EW_COMPONENT(Canvas);

}  // namespace eng
