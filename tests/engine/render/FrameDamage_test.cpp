/*
 * Checks how changed screen areas are gathered into a few boxes to redraw, and how two ordered
 * lists are compared to find what differs. The box tests feed a new FrameDamage through Add, take
 * the result from Boxes and use Covers to show that joining lost none of the added area. The list
 * test runs DiffInOrder with letters as items and collects what its two callbacks report.
 */
#include "engine/render/FrameDamage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

const PixelBox kScreen{0, 0, 1280, 720};

bool Covers(const std::vector<PixelBox>& boxes, const PixelBox& want) {
    // Every pixel of want lies in some box (checked on its corners and centre: boxes are
    // joined whole, so a part of a box is never dropped).
    const int xs[] = {want.x0, want.x1 - 1, (want.x0 + want.x1) / 2};
    const int ys[] = {want.y0, want.y1 - 1, (want.y0 + want.y1) / 2};
    for (int x : xs)
        for (int y : ys) {
            bool in = false;
            for (const PixelBox& b : boxes) in = in || (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1);
            if (!in) return false;
        }
    return true;
}

TEST(FrameDamage, BoxesAreJoinedWhenCloseKeptApartWhenFarAndAllWhenMany) {
    struct Case {
        const char* what;
        std::vector<PixelBox> added;
        size_t boxes;  // how many come out
        bool whole;
    };
    // The chain's first two boxes lie 30 pixels apart; the third lands between them and leaves 10
    // on either side, the same gap that the case above joins. Six scattered boxes become one, but
    // their union is a strip of 1010 by 10, not the screen. A box of 1000 by 600 is about 65
    // percent of the screen and does become all of it. The box ending at (0, 0) holds no screen
    // pixel, since x1 and y1 are exclusive.
    const Case cases[] = {
        {"nothing", {}, 0, false},
        {"one", {{10, 10, 50, 40}}, 1, false},
        {"two far apart", {{10, 10, 50, 40}, {900, 600, 950, 650}}, 2, false},
        {"two touching", {{10, 10, 50, 40}, {50, 10, 90, 40}}, 1, false},
        {"two a few pixels apart", {{10, 10, 50, 40}, {60, 10, 90, 40}}, 1, false},
        {"a chain that joins step by step", {{0, 0, 10, 10}, {40, 0, 50, 10}, {20, 0, 30, 10}}, 1, false},
        {"six scattered",
         {{0, 0, 10, 10},
          {200, 0, 210, 10},
          {400, 0, 410, 10},
          {600, 0, 610, 10},
          {800, 0, 810, 10},
          {1000, 0, 1010, 10}},
         1,
         false},
        {"most of the screen", {{0, 0, 1000, 600}}, 1, true},
        {"off the screen", {{1300, 800, 1400, 900}, {-50, -50, 0, 0}}, 0, false},
        {"empty ones", {{10, 10, 10, 40}, {10, 10, 40, 10}}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameDamage d(kScreen);
        for (const PixelBox& b : c.added) d.Add(b);
        const auto out = d.Boxes();
        EXPECT_EQ(out.size(), c.boxes);
        EXPECT_EQ(out.size() == 1 && out[0] == kScreen, c.whole);
        for (const PixelBox& b : c.added) {
            // Boxes clipped to nothing are skipped: Covers would probe x1 - 1, which lies outside
            // an empty box.
            if (!b.Intersect(kScreen).empty()) {
                EXPECT_TRUE(Covers(out, b.Intersect(kScreen)));
            }
        }
        // Clipping a returned box must leave it unchanged, so none may reach past the screen.
        for (const PixelBox& b : out) EXPECT_EQ(b.Intersect(kScreen), b);
    }
}

TEST(FrameDamage, ManyBoxesStayBoundedAndCovered) {
    FrameDamage d(kScreen);
    std::vector<PixelBox> added;
    for (int i = 0; i < 1000; ++i) {
        // For i = 40 the corner is (1480 % 1200, 2120 % 700) = (280, 20). No box reaches past
        // (1202, 702), so Covers can look for them unclipped.
        const PixelBox b{(i * 37) % 1200, (i * 53) % 700, (i * 37) % 1200 + 3, (i * 53) % 700 + 3};
        added.push_back(b);
        d.Add(b);
    }
    const auto out = d.Boxes();
    EXPECT_LE(out.size(), 4u);
    for (const PixelBox& b : added) EXPECT_TRUE(Covers(out, b));
}

TEST(FrameDamage, ListsInOrderGiveOnlyTheItemsThatChanged) {
    // Letters stand for items; a changed letter is a changed item.
    struct Case {
        std::string before, now, changedBefore, changedNow;
    };
    // Trimming only the common front and back would report "cdef" for the second case, so equal
    // lengths are compared in place. For "aaaa" to "aaa" the front already matches three items;
    // matching the back over them again would hide the one removed.
    const Case cases[] = {
        {"abcdef", "abcdef", "", ""},   {"abcdef", "abXdeY", "cf", "XY"},  // same length: item by item
        {"abcdef", "abcXdef", "", "X"},                                    // one put in
        {"abcdef", "abdef", "c", ""},                                      // one taken out
        {"abcdef", "Xabcdef", "", "X"},                                    // at the front
        {"abcdef", "abcdefX", "", "X"},                                    // at the back
        {"", "abc", "", "abc"},         {"abc", "", "abc", ""},
        {"aaaa", "aaa", "a", ""},  // repeats: front and back may not overlap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + " -> " + c.now);
        std::string gotBefore, gotNow;
        DiffInOrder(
            c.before.size(), c.now.size(), [&](size_t i, size_t j) { return c.before[i] == c.now[j]; },
            [&](size_t i) { gotBefore += c.before[i]; }, [&](size_t j) { gotNow += c.now[j]; });
        EXPECT_EQ(gotBefore, c.changedBefore);
        EXPECT_EQ(gotNow, c.changedNow);
    }
}

}  // namespace
}  // namespace eng
