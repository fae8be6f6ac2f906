#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameDB.h"
#include "game/core/STR.h"
#include "tests/game/flow/FlowFixture.h"

namespace flow {
namespace {

// Long tips in both string tables, each in a box at the tip's font size, drawn
// over the hub: every line has to stay inside its box.
class TipPictures : public FlowFixtureOn<eng::test::PictureFixture> {
protected:
    struct Box {
        int x, y, w, h;  // pixels, top-left origin
    };
    static constexpr Box kChinese{60, 120, 420, 220};
    static constexpr Box kEnglish{700, 120, 420, 220};

    void SetUp() override {
        FlowFixtureOn::SetUp();
        if (IsSkipped()) return;
        eng::Settings::Set("language", "ChineseSimplified");
        Boot();
        auto* board = eng::GameObject::Create("TipBoard");
        board->AddComponent<eng::Canvas>()->sortingOrder = 5000;
        Panel(board, {0, 0, width(), height()}, eng::Color{0, 0, 0, 1});
        for (const Box& b : {kChinese, kEnglish}) Panel(board, b, eng::Color{0.1f, 0.16f, 0.3f, 1});
    }
    // Two loading hints as one tip, from one table.
    static std::string LongTip(const std::vector<std::string>& table, const std::string& between) {
        return table.at(static_cast<size_t>(STR::Hitf)) + between + table.at(static_cast<size_t>(STR::Hitb));
    }
    template <class T = eng::Image>
    T* Panel(eng::GameObject* parent, const Box& b, eng::Color color) {
        auto* g = eng::GameObject::Create("Box", parent);
        eng::RectData& r = g->transform().EnsureRect();
        r.anchorMin = r.anchorMax = r.pivot = eng::Vec2(0, 1);
        r.sizeDelta = eng::Vec2(static_cast<float>(b.w), static_cast<float>(b.h));
        r.anchoredPosition = eng::Vec2(static_cast<float>(b.x), static_cast<float>(-b.y));
        T* t = g->AddComponent<T>();
        t->color = color;
        return t;
    }
    void Tip(const Box& b, const std::string& text) {
        auto* t = Panel<eng::Text>(eng::GameObject::Find("TipBoard"), b, eng::Color{1, 1, 1, 1});
        t->text = text;
        t->fontSize = 26;  // as the tip prefab draws it
        t->alignment = eng::TextAnchor::MiddleCenter;
    }
    // Rows of the box holding letters, grouped into the lines they form.
    int Lines(const Box& b) const {
        int lines = 0;
        bool inLine = false;
        for (int y = b.y; y < b.y + b.h; ++y) {
            const bool lit = CountNear(b.x, y, b.w, 1, {255, 255, 255}, 60) > 0;
            if (lit && !inLine) ++lines;
            inLine = lit;
        }
        return lines;
    }
};

TEST_F(TipPictures, LongTipsWrapInsideTheirBoxInChineseAndEnglish) {
    ASSERT_EQ(MyGame::LanguageFor(MyGame::SystemLanguageName()), "CH");
    const std::string chinese = LongTip(MyGame::GameDB->strTableCN, "");
    const std::string english = LongTip(MyGame::GameDB->strTableEN, " ");
    Tip(kChinese, chinese);
    Tip(kEnglish, english);
    Step();
    Render();
    SaveShot("long_tips");

    const int letters = CountNear(0, 0, width(), height(), {255, 255, 255}, 60);
    int inside = 0;
    for (const Box& b : {kChinese, kEnglish}) {
        inside += CountNear(b.x, b.y, b.w, b.h, {255, 255, 255}, 60);
        EXPECT_GE(Lines(b), 3) << "wider than three box widths on one line";
        // Centred: the letters reach both sides of the box about equally.
        int left = 0, right = 0;
        for (int x = b.x; x < b.x + b.w && !left; ++x)
            left = CountNear(x, b.y, 1, b.h, {255, 255, 255}, 60) ? x : 0;
        for (int x = b.x + b.w - 1; x >= b.x && !right; --x)
            right = CountNear(x, b.y, 1, b.h, {255, 255, 255}, 60) ? x : 0;
        EXPECT_NEAR(left - b.x, b.x + b.w - 1 - right, 3);
        EXPECT_LT(left - b.x, 40) << "the widest line fills the box";
    }
    EXPECT_GT(inside, 2000);
    EXPECT_EQ(letters, inside) << "no letter outside its box";
}

}  // namespace
}  // namespace flow
