/*
 * Enters the component as its object's mask in the UI tree on creation and takes it out on
 * destruction.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTree.h"

namespace eng {

void RectMask::OnCreate() {
    transform().EnsureRect();
    UiTree::Get().Set(*gameObject(), &UiParts::mask, this);
}

void RectMask::OnDestroy() {
    UiTree::Get().Clear(*gameObject(), &UiParts::mask, this);
}

EW_COMPONENT(RectMask);

}  // namespace eng
