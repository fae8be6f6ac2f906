#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/render/GlRenderer.h"

namespace eng {

// The parts of the screen that changed between two frames, gathered as boxes and
// handed out as a few: boxes that touch or nearly touch are joined, many become
// one around them all, and most of the screen becomes all of it.
class FrameDamage {
public:
    explicit FrameDamage(PixelBox screen) : screen_(screen) {}
    // Clipped to the screen; an empty box adds nothing.
    void Add(const PixelBox& box);
    void AddWhole() { whole_ = true; }
    bool whole() const { return whole_; }
    bool empty() const { return !whole_ && boxes_.empty(); }
    // The boxes to draw again, in no particular order; the screen alone when whole.
    std::vector<PixelBox> Boxes() const;

private:
    PixelBox screen_;
    bool whole_ = false;
    std::vector<PixelBox> boxes_;
};

// Compares two lists drawn in order and adds the places that changed. Lists of
// one length are compared item by item; otherwise the items kept at the front
// and at the back are matched and everything between them changed.
void DiffInOrder(size_t before, size_t now, const std::function<bool(size_t, size_t)>& same,
                 const std::function<void(size_t)>& addBefore, const std::function<void(size_t)>& addNow);

}  // namespace eng
