#include "engine/render/FrameDamage.h"

#include <algorithm>

namespace eng {
namespace {
// Boxes this close are joined: two draws beat one only when they save real area.
constexpr int kJoinGap = 16;
// More boxes than this are drawn as the one box around them.
constexpr size_t kMaxBoxes = 4;
// Gathered boxes before they are folded into one while adding.
constexpr size_t kMaxGathered = 256;

bool Near(const PixelBox& a, const PixelBox& b) {
    return a.x0 - kJoinGap < b.x1 && b.x0 - kJoinGap < a.x1 && a.y0 - kJoinGap < b.y1 &&
           b.y0 - kJoinGap < a.y1;
}
}  // namespace

void FrameDamage::Add(const PixelBox& box) {
    if (whole_) return;
    const PixelBox b = box.Intersect(screen_);
    if (b.empty()) return;
    if (boxes_.size() >= kMaxGathered) {
        PixelBox all = b;
        for (const PixelBox& o : boxes_) all = all.Union(o);
        boxes_.assign(1, all);
        return;
    }
    boxes_.push_back(b);
}

std::vector<PixelBox> FrameDamage::Boxes() const {
    if (whole_) return {screen_};
    std::vector<PixelBox> out = boxes_;
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < out.size() && !joined; ++i)
            for (size_t j = i + 1; j < out.size() && !joined; ++j)
                if (Near(out[i], out[j])) {
                    out[i] = out[i].Union(out[j]);
                    out.erase(out.begin() + static_cast<long>(j));
                    joined = true;
                }
    }
    if (out.size() > kMaxBoxes) {
        PixelBox all = out.front();
        for (const PixelBox& b : out) all = all.Union(b);
        out.assign(1, all);
    }
    long area = 0;
    for (const PixelBox& b : out) area += b.area();
    // Past most of the screen, one whole draw costs less than several scissored ones.
    if (area * 10 > screen_.area() * 6) return {screen_};
    return out;
}

void DiffInOrder(size_t before, size_t now, const std::function<bool(size_t, size_t)>& same,
                 const std::function<void(size_t)>& addBefore, const std::function<void(size_t)>& addNow) {
    if (before == now) {
        for (size_t i = 0; i < now; ++i)
            if (!same(i, i)) {
                addBefore(i);
                addNow(i);
            }
        return;
    }
    size_t front = 0;
    while (front < before && front < now && same(front, front)) ++front;
    size_t back = 0;
    while (back < before - front && back < now - front && same(before - 1 - back, now - 1 - back)) ++back;
    for (size_t i = front; i < before - back; ++i) addBefore(i);
    for (size_t i = front; i < now - back; ++i) addNow(i);
}

}  // namespace eng
