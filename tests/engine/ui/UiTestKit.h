/*
 * The shared ground for the UI tests: a world with a canvas, helpers that place rects and images
 * on it, and queries for where they land and what a point hits. The queries run the canvas layout
 * before they answer, so a test may change rect data and ask straight away. Code that reads a
 * transform directly gets no such layout.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "tests/support/WorldFixture.h"

namespace eng::test {

// Tests fill this by position, so the order of the members matters. `size` is added to the span
// between the anchors, and is the full size only when the anchors coincide.
struct RectSpec {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};
    Vec2 pos{0, 0};
};

// A world with a 1280x720 screen and a root canvas tagged "Canvas".
class UiFixture : public WorldFixture {
protected:
    UiFixture() {
        Screen::SetSize(1280, 720);
        canvasObject_ = GameObject::Create("Canvas");
        canvasObject_->tag = "Canvas";
        canvas_ = canvasObject_->AddComponent<Canvas>();
    }

    // A null parent means the canvas object, not the scene root.
    GameObject* MakeRect(const std::string& name, GameObject* parent, const RectSpec& s) {
        GameObject* g = GameObject::Create(name, parent ? parent : canvasObject_);
        RectData& r = g->transform().EnsureRect();
        r.anchorMin = s.anchorMin;
        r.anchorMax = s.anchorMax;
        r.pivot = s.pivot;
        r.sizeDelta = s.size;
        r.anchoredPosition = s.pos;
        return g;
    }
    // A centred square image at a canvas position (canvas units from the centre).
    Image* MakeImage(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size = Vec2(100, 100)) {
        GameObject* g = MakeRect(name, parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, pos});
        return g->AddComponent<Image>();
    }
    Rect ScreenRectOf(GameObject* g) {
        canvas_->UpdateLayout();
        return RectLayout::ScreenRect(g->transform());
    }
    // Gives the object of the graphic that is hit, or null when the point meets none.
    GameObject* Hit(Vec2 screen) {
        canvas_->UpdateLayout();
        Graphic* g = canvas_->Raycast(screen);
        return g ? g->gameObject() : nullptr;
    }

    GameObject* canvasObject_ = nullptr;
    Canvas* canvas_ = nullptr;
};

// The tolerance is absolute and applies to each of the four numbers.
inline void ExpectRectNear(const Rect& a, const Rect& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.width, b.width, tol);
    EXPECT_NEAR(a.height, b.height, tol);
}

}  // namespace eng::test
