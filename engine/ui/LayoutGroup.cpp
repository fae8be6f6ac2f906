#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiTree.h"

namespace eng {

void to_json(Json& j, const Padding& p) {
    j = Json{{"left", p.left}, {"right", p.right}, {"top", p.top}, {"bottom", p.bottom}};
}
void from_json(const Json& j, Padding& p) {
    // Either {"left": .., "right": .., "top": .., "bottom": ..} or [left, right, top, bottom].
    if (j.is_array() && j.size() == 4) {
        p = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
        return;
    }
    p.left = j.value("left", 0.0f);
    p.right = j.value("right", 0.0f);
    p.top = j.value("top", 0.0f);
    p.bottom = j.value("bottom", 0.0f);
}

void LayoutGroup::OnCreate() {
    transform().EnsureRect();
    UiTree::Get().Set(*gameObject(), &UiParts::layout, this);
}

void LayoutGroup::OnDestroy() {
    UiTree::Get().Clear(*gameObject(), &UiParts::layout, this);
}

std::vector<Transform*> LayoutGroup::LayoutChildren(Transform& self) {
    std::vector<Transform*> out;
    for (int i = 0; i < self.childCount(); ++i) {
        Transform* c = self.GetChild(i);
        GameObject* g = c->gameObject();
        if (!g->activeSelf() || g->destroyPending() || !c->rect()) continue;
        const auto* le = g->GetComponent<LayoutElement>();
        if (le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(c);
    }
    return out;
}

float LayoutGroup::ChildPreferred(Transform& child, int axis) {
    GameObject* g = child.gameObject();
    if (const auto* le = g->GetComponent<LayoutElement>(); le && le->enabled()) {
        const float p = axis == 0 ? le->preferredWidth : le->preferredHeight;
        if (p >= 0) return p;
    }
    if (auto* group = g->GetComponent<LayoutGroup>(); group && group->enabled())
        return group->PreferredSize(child)[axis];
    // A text wants its lines: as wide as the widest, as tall as they are when
    // they wrap at the width it has now.
    if (const auto* text = g->GetComponent<Text>(); text && text->enabled())
        return axis == 0 ? text->PreferredSize(0).x : text->PreferredSize(RectLayout::Size(child).x).y;
    // Not the current rect size: a group that sizes its children would feed its
    // own result back in and grow them every pass.
    if (const auto* img = g->GetComponent<Image>(); img && img->enabled())
        if (const auto s = Image::SpriteSize(img->sprite)) return (*s)[axis];
    return 0;
}

void LayoutGroup::PlaceChild(Transform& child, int axis, float pos, float size) {
    RectData& r = child.EnsureRect();
    // Top-left anchors: x grows rightwards from the left edge, y downwards from the top.
    r.anchorMin[axis] = axis == 0 ? 0.0f : 1.0f;
    r.anchorMax[axis] = r.anchorMin[axis];
    r.sizeDelta[axis] = size;
    if (axis == 0) {
        r.anchoredPosition.x = pos + size * r.pivot.x;
    } else {
        r.anchoredPosition.y = -pos - size * (1 - r.pivot.y);
    }
}

float LayoutGroup::AlignmentFraction(int axis) const {
    // The nine anchors run row by row: upper, middle, lower; left, centre, right.
    const int a = static_cast<int>(childAlignment);
    const int column = a % 3, row = a / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float available, float required) const {
    const float start = axis == 0 ? padding.left : padding.top;
    const float inner = available - (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
    return start + (inner - required) * AlignmentFraction(axis);
}

EW_COMPONENT(LayoutElement);

}  // namespace eng
