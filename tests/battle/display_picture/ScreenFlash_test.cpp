// The battle display's red screen flashes as pictures: a hit on the player,
// the low-health tint and an elite's shot each redden the edges of the view
// while its middle still shows the fight. EW_PICTURE_DIR keeps the pictures.
#include <array>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "tests/battle/BattlePictureFixture.h"

namespace battle_test {
namespace {

class ScreenFlash : public BattlePictureFixture {
protected:
    // Mean and largest channel difference between two renders over the middle quarter of the view.
    struct Difference {
        double mean = 0;
        int largest = 0;
    };
    using Grid = std::vector<std::array<int, 3>>;
    Grid Middle() const {
        Grid g;
        for (int y = height() * 3 / 8; y < height() * 5 / 8; y += 4)
            for (int x = width() * 3 / 8; x < width() * 5 / 8; x += 4) g.push_back(At(x, y));
        return g;
    }
    static Difference Compare(const Grid& a, const Grid& b) {
        Difference d;
        long sum = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            for (int c = 0; c < 3; ++c) {
                const int v = std::abs(a[i][c] - b[i][c]);
                sum += v;
                d.largest = std::max(d.largest, v);
            }
        d.mean = a.empty() ? 0 : static_cast<double>(sum) / static_cast<double>(a.size() * 3);
        return d;
    }
    // The share of pixels in the four edge strips of this width that read as red.
    double RedEdges(int band) const {
        int red = 0, all = 0;
        auto count = [&](int x, int y) {
            const auto p = At(x, y);
            red += p[0] > p[1] + 50 && p[0] > p[2] + 50 ? 1 : 0;
            ++all;
        };
        for (int y = 0; y < height(); y += 3)
            for (int x = 0; x < band; x += 2) {
                count(x, y);
                count(width() - 1 - x, y);
            }
        for (int x = 0; x < width(); x += 3)
            for (int y = 0; y < band; y += 2) {
                count(x, y);
                count(x, height() - 1 - y);
            }
        return static_cast<double>(red) / all;
    }
};

TEST_F(ScreenFlash, TheEdgesReddenWhileTheMiddleStillShowsTheFight) {
    Resize(1280, 720);
    EnterBattle([](PlayerInfo& p) { p.HandA = 1; });
    Dress();
    EnemyAt(eng::Vec3(0.5f, 1.6f, 12));  // in the middle of the view
    StepSeconds(0.5);
    struct Flash {
        const char* name;
        std::function<void()> start;
        double seconds;  // until the flash is at its strongest
        eng::Ref<eng::Image> UICon::*image;
        int band;  // how far in from the screen's edges the red reaches at least
    };
    const Flash flashes[] = {
        {"flash_player_hit", [] { EventManager::Broadcast(UIButtonEvent::PlayerHit); }, 0.2,
         &UICon::playerHitImage, 24},
        // A hit at 20 of 100 health.
        {"flash_low_health", [this] { ui().ShowHpTip((50.0f - 20.0f) / 50.0f + 0.3f); }, 0,
         &UICon::_HpzTip_image, 24},
        {"flash_elite_shot", [this] { ui().HitSpnieShow(); }, 0.2, &UICon::hitSpnie, 10},
    };
    for (const Flash& f : flashes) {
        SCOPED_TRACE(f.name);
        f.start();
        if (f.seconds > 0) StepSeconds(f.seconds);
        Shot(f.name);
        const Grid lit = Middle();
        const double redLit = RedEdges(f.band);
        // The same frame without the flash.
        eng::Image* img = (ui().*f.image).get();
        ASSERT_NE(img, nullptr);
        EXPECT_FALSE(img->sprite.empty()) << "a flash without its picture paints the whole view";
        const float alpha = img->color.a;
        EXPECT_GT(alpha, 0.85f) << "the flash is near its strongest";
        img->color.a = 0;
        Render();
        const Difference d = Compare(lit, Middle());
        EXPECT_LT(d.mean, 3) << "the middle of the view is covered";
        EXPECT_LT(d.largest, 24);
        EXPECT_GT(redLit, 0.9) << "the edges are not red";
        EXPECT_LT(RedEdges(f.band), 0.05) << "the scene's own edges read as red";
        // The next flash starts from a clear view.
        StepSeconds(1);
    }
}

}  // namespace
}  // namespace battle_test
