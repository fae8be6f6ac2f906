/*
 * Makes the overlay once and keeps it; disabling only hides it, and updates copy the sprite name
 * and the mouse position onto the image.
 */
#include "game/core/ChangeMouseCursor.h"

#include <limits>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

EW_COMPONENT(ChangeMouseCursor);

void ChangeMouseCursor::OnEnable() {
    if (!overlay_) {
        eng::GameObject* o = eng::GameObject::Create("MouseCursor", gameObject());
        auto* canvas = o->AddComponent<eng::Canvas>();
        // Canvas units are screen pixels here, and it draws above every other canvas.
        canvas->scaleMode = eng::Canvas::ScaleMode::ConstantPixelSize;
        canvas->constantScale = 1;
        canvas->sortingOrder = std::numeric_limits<int>::max();
        eng::GameObject* pic = eng::GameObject::Create("Cursor", o);
        eng::RectData& r = pic->transform().EnsureRect();
        // With both anchors at (0, 0), the mouse position serves unchanged as the anchored
        // position.
        r.anchorMin = r.anchorMax = eng::Vec2(0, 0);
        r.pivot = eng::Vec2(0, 1);
        r.sizeDelta = eng::Vec2(10, 10);
        auto* img = pic->AddComponent<eng::Image>();
        // The picture lies under the pointer, so as a raycast target it could take clicks meant
        // for the UI beneath.
        img->raycastTarget = false;
        overlay_ = o;
        cursor_ = img;
    }
    overlay_->SetActive(true);
    // Gives the picture its sprite and position now, without waiting for the next update.
    OnUpdate();
}

void ChangeMouseCursor::OnDisable() {
    if (overlay_) overlay_->SetActive(false);
}

void ChangeMouseCursor::OnUpdate() {
    eng::Image* img = cursor_.get();
    if (!img) return;
    img->sprite = mouseTexture;
    eng::RectLayout::SetAnchoredPosition(img->transform(), eng::Input::mousePosition());
}
