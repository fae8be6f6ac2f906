/*
 * Does the layout for both rows and columns by indexing sizes with a main axis and a cross axis.
 * SetLayout first measures the children along the main axis, then shares out spare room, then
 * walks along placing each one on both axes. PreferredSize measures by the same rule but leaves
 * expansion out.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"

namespace eng {

void HorizontalOrVerticalLayoutGroup::SetLayout(Transform& self, Vec2 size) {
    std::vector<Transform*> kids = LayoutChildren(self);
    if (kids.empty()) return;
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    const int main = mainAxis_, cross = 1 - mainAxis_;
    const float padMain = main == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const float padCross = cross == 0 ? padding.left + padding.right : padding.top + padding.bottom;

    std::vector<float> sizes;
    // The early return above matters here: with no children the unsigned size() - 1 would wrap
    // round.
    float total = spacing * static_cast<float>(kids.size() - 1);
    for (Transform* k : kids) {
        sizes.push_back(Controls(main) ? ChildPreferred(*k, main) : RectLayout::Size(*k)[main]);
        total += sizes.back();
    }
    // Force-expand gives every child an equal share of the spare room: a
    // controlled child grows into it, any other is aligned inside its slot.
    const float spare = size[main] - padMain - total;
    // With 400 available, no padding, two children of 100 and spacing 20, the total is 220, so
    // each gets 90 more. When children overflow, the share stays 0 and nothing shrinks.
    const float share = Expands(main) && spare > 0 ? spare / static_cast<float>(kids.size()) : 0;
    const float required = total + share * static_cast<float>(kids.size());
    float pos = StartOffset(main, size[main], required);
    const float innerCross = size[cross] - padCross;
    for (size_t i = 0; i < kids.size(); ++i) {
        Transform& k = *kids[i];
        const float slot = sizes[i] + share;
        if (Controls(main)) {
            PlaceChild(k, main, pos, slot);
        } else {
            // The child keeps its size and moves within its slot: centred with a share of 90, it
            // shifts by 45.
            PlaceChild(k, main, pos + (slot - sizes[i]) * AlignmentFraction(main), sizes[i]);
        }
        float cs = RectLayout::Size(k)[cross];
        // Force-expand on the cross axis counts only when that axis is controlled; otherwise the
        // child keeps its current size.
        if (Controls(cross)) cs = Expands(cross) ? innerCross : ChildPreferred(k, cross);
        PlaceChild(k, cross, StartOffset(cross, size[cross], cs), cs);
        pos += slot + spacing;
    }
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize(Transform& self) {
    const std::vector<Transform*> kids = LayoutChildren(self);
    const int main = mainAxis_, cross = 1 - mainAxis_;
    Vec2 out(padding.left + padding.right, padding.top + padding.bottom);
    float sum = kids.empty() ? 0 : spacing * static_cast<float>(kids.size() - 1);
    float most = 0;
    for (Transform* k : kids) {
        sum += Controls(main) ? ChildPreferred(*k, main) : RectLayout::Size(*k)[main];
        most = std::max(most, Controls(cross) ? ChildPreferred(*k, cross) : RectLayout::Size(*k)[cross]);
    }
    out[main] += sum;
    out[cross] += most;
    return out;
}

}  // namespace eng
