#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace eng {

void ContentSizeFitter::OnCreate() {
    transform().EnsureRect();
    UiTree::Get().Set(*gameObject(), &UiParts::fitter, this);
}

void ContentSizeFitter::OnDestroy() {
    UiTree::Get().Clear(*gameObject(), &UiParts::fitter, this);
}

void ContentSizeFitter::Fit() {
    Vec2 preferred;
    if (auto* group = gameObject()->GetComponent<LayoutGroup>(); group && group->enabled()) {
        preferred = group->PreferredSize(transform());
    } else if (auto* text = gameObject()->GetComponent<Text>(); text && text->enabled()) {
        // Its lines at the width it has, or on one line when the width is fitted too.
        const float wrap = horizontalFit == FitMode::Unconstrained ? RectLayout::Size(transform()).x : 0;
        preferred = text->PreferredSize(wrap);
    } else {
        return;
    }
    // Without minimum sizes of their own, children's minimum is their preferred size.
    if (horizontalFit != FitMode::Unconstrained)
        RectLayout::SetSizeWithCurrentAnchors(transform(), RectLayout::Axis::Horizontal, preferred.x);
    if (verticalFit != FitMode::Unconstrained)
        RectLayout::SetSizeWithCurrentAnchors(transform(), RectLayout::Axis::Vertical, preferred.y);
}

void ContentSizeFitter::Fields(FieldList<ContentSizeFitter>& f) {
    EW_FIELDS(f, ContentSizeFitter, horizontalFit, verticalFit);
}

EW_COMPONENT(ContentSizeFitter);

}  // namespace eng
