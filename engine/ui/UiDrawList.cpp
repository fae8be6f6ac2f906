/*
 * Flattens a canvas's object tree into a list of graphics with their screen corners, alpha and
 * clip rectangle worked out. Collect starts a recursive walk at the canvas root; each Visit places
 * its object, emits its graphic and then passes its matrix, size, group state and clip down to the
 * children. Items are appended to out, which is not cleared first.
 */
#include "engine/ui/UiDrawList.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace eng {
namespace {

// Scales first, then rotates, then moves, so a child's offset is not affected by its own scale.
Mat4 LocalMatrix(const Transform& t) {
    return glm::translate(Mat4(1), t.storedLocalPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(Mat4(1), t.localScale());
}

struct Walker {
    std::vector<UiDrawItem>& out;
    int sortingOrder;
    const UiTree& tree;
    Mat4 canvasToScreen{1};

    // Group and clip are taken by value: a change made here reaches the children but not the
    // siblings.
    void Visit(Transform& t, const Mat4& parentWorld, Vec2 parentSize, CanvasGroup::State group, bool clipped,
               Rect clip) {
        GameObject& g = *t.gameObject();
        if (!UiTree::Visible(g)) return;
        const Mat4 world = parentWorld * LocalMatrix(t);
        const RectData* r = t.rect();
        const Vec2 size = r ? RectLayout::SizeFor(*r, parentSize) : Vec2(0);
        const Rect lr = r ? RectLayout::LocalRectFor(*r, size) : Rect{};
        const UiParts parts = tree.Parts(g);
        if (parts.group) group = CanvasGroup::Apply(group, *parts.group);

        auto corner = [&](float x, float y) { return Vec2(world * Vec4(x, y, 0, 1)); };
        const std::array<Vec2, 4> corners = {corner(lr.x, lr.y), corner(lr.x, lr.y + lr.height),
                                             corner(lr.x + lr.width, lr.y + lr.height),
                                             corner(lr.x + lr.width, lr.y)};
        // Emitted before the mask narrows clip, so a mask's own graphic is cut only by the masks
        // above it.
        if (parts.graphic) Emit(*parts.graphic, corners, lr, world, group.alpha, clipped, clip);
        if (parts.mask) {
            Vec2 lo = corners[0], hi = corners[0];
            for (const Vec2& p : corners) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            // The upright box around the four corners: a 100 by 100 mask turned 45 degrees clips
            // to a box about 141 wide. Nested masks intersect.
            const Rect box = Rect::MinMax(lo, hi);
            clip = clipped ? clip.Intersect(box) : box;
            clipped = true;
        }
        for (int i = 0; i < t.childCount(); ++i) Visit(*t.GetChild(i), world, size, group, clipped, clip);
    }

    void Emit(const Graphic& gr, const std::array<Vec2, 4>& corners, const Rect& lr, const Mat4& world,
              float groupAlpha, bool clipped, const Rect& clip) {
        UiDrawItem item;
        item.graphic = &gr;
        item.image = dynamic_cast<const Image*>(&gr);
        item.text = dynamic_cast<const Text*>(&gr);
        item.corners = corners;
        item.localRect = lr;
        item.localToScreen = world;
        item.canvasToScreen = canvasToScreen;
        // The length of the matrix's y column, which rotation leaves unchanged: a pure scale of 2
        // gives 2.
        item.pixelsPerUnit = glm::length(Vec3(world[1]));
        item.alpha = groupAlpha * gr.canvasAlpha();
        item.color = gr.color;
        // Group alpha 0.5 and canvas alpha 0.5 give item.alpha 0.25; a colour alpha of 0.8 then
        // becomes 0.2.
        item.color.a *= item.alpha;
        item.clipped = clipped;
        item.clipRect = clip;
        item.sortingOrder = sortingOrder;
        if (item.alpha <= 0) return;
        if (clipped && (clip.width <= 0 || clip.height <= 0)) return;
        out.push_back(item);
    }
};

}  // namespace

void UiDrawList::Collect(Canvas& canvas, std::vector<UiDrawItem>& out) {
    Walker w{out, canvas.sortingOrder, UiTree::Get()};
    Transform& root = canvas.transform();
    const Mat4 parent = root.parent() ? root.parent()->storedLocalToWorld() : Mat4(1);
    w.canvasToScreen = parent * LocalMatrix(root);
    w.Visit(root, parent, Vec2(0), CanvasGroup::State{}, false, Rect{});
}

}  // namespace eng
