#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/RectLayout.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/PictureFixture.h"

namespace hub {

// The hub's screens as pictures. With EW_PICTURE_DIR set to a folder the pictures
// are also written there for a person to look at.
class HubPictures : public flow::FlowFixtureOn<eng::test::PictureFixture> {
protected:
    // Boots to the hub, on a save written first when `edit` is given.
    void Boot(std::function<void(PlayerInfo&)> edit = nullptr) {
        if (edit) SeedSave(edit);
        FlowFixtureOn::Boot();
        Step(3);
    }
    // Every screen draws something; the loading page may still be a plain colour.
    void Shot(const std::string& name, bool screen = true) {
        Render();
        if (screen) {
            EXPECT_TRUE(NotBlank()) << name;
        }
        EXPECT_TRUE(SaveShot(name));
    }
    void Tap(const std::string& path) {
        eng::GameObject* g = Find(path);
        ASSERT_NE(g, nullptr) << path;
        eng::EventSystem::current().UpdateLayouts();
        const eng::Vec2 at = eng::RectLayout::ScreenRect(g->transform()).center();
        eng::Input::PointerDown(0, at);
        eng::Input::PointerUp(0, at);
        Step();
    }
    // Pixels of a screen rect (top-left origin) close to a colour.
    int Near(eng::Rect r, std::array<int, 3> rgb, int tol = 40) const {
        return CountNear(static_cast<int>(r.x), static_cast<int>(height() - r.y - r.height),
                         static_cast<int>(r.width), static_cast<int>(r.height), rgb, tol);
    }
    eng::Rect ScreenOf(const std::string& path) {
        eng::GameObject* g = Find(path);
        if (!g) {
            ADD_FAILURE() << "no object " << path;
            return {};
        }
        eng::EventSystem::current().UpdateLayouts();
        return eng::RectLayout::ScreenRect(g->transform());
    }
    // Whether at least `share` of an object's screen rect is close to a colour.
    ::testing::AssertionResult Covers(const std::string& path, std::array<int, 3> rgb, float share,
                                      int tol = 40) {
        const eng::Rect r = ScreenOf(path);
        const int n = Near(r, rgb, tol);
        if (r.width > 0 && n >= static_cast<int>(r.width * r.height * share))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << path << ": " << n << " of " << r.width * r.height << " pixels near the colour";
    }
    // Whether every channel of `now` is at most `factor` of `before`.
    static ::testing::AssertionResult Darker(std::array<int, 3> now, std::array<int, 3> before,
                                             float factor) {
        for (size_t i = 0; i < 3; ++i)
            if (now[i] > before[i] * factor)
                return ::testing::AssertionFailure()
                       << "channel " << i << ": " << now[i] << " after, " << before[i] << " before";
        return ::testing::AssertionSuccess();
    }
    // The pixel at the centre of an object's screen rect.
    std::array<int, 3> CentreOf(const std::string& path) {
        const eng::Vec2 c = ScreenOf(path).center();
        return At(static_cast<int>(c.x), static_cast<int>(height() - c.y));
    }
};

}  // namespace hub
