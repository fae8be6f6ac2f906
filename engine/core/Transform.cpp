/*
 * Keeps each object's local placement and builds world matrices from it on demand. Setters store
 * local values and mark the matrices below as stale; readers rebuild a stale one from the parent
 * chain and cache it. World setters first convert into the parent's space. For UI objects a hook
 * brings the layout up to date before a position or matrix is read. Re-parenting and reordering
 * move owning pointers between sibling lists, so the objects themselves stay at the same address.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace eng {
namespace {
Transform::LayoutHook g_resolve = nullptr;
Transform::LayoutHook g_activated = nullptr;
}  // namespace

void Transform::SetLayoutHooks(LayoutHook resolve, LayoutHook activated) {
    g_resolve = resolve;
    g_activated = activated;
}

void Transform::Resolve() const {
    // A plain child of a rect needs this too, since its world place depends on the parent's. With
    // no hook set, nothing is laid out.
    if (!g_resolve || (!rect_ && !(parent_ && parent_->rect_))) return;
    // Layout is a cache of the rect data: bringing it up to date is no change
    // a reader could see, and no transform is ever made const.
    g_resolve(const_cast<Transform&>(*this));
}

void Transform::NotifyActivated() {
    if (g_activated && (rect_ || (parent_ && parent_->rect_))) g_activated(*this);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Scale applies first, then rotation, then translation. Fetching the parent's matrix refreshes the
// parent first, which keeps the rule that a stale transform has only stale descendants.
void Transform::RefreshWorld() const {
    const Mat4 m = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                   glm::scale(Mat4(1), localScale_);
    world_ = parent_ ? parent_->storedLocalToWorld() * m : m;
    worldDirty_ = false;
}

void Transform::Moved() {
    if (worldDirty_) return;
    worldDirty_ = true;
    // Counted only on the change from fresh to stale: two moves with no matrix read between them
    // count once.
    if (watchers_) ++watchedMoves_;
    for (const auto& c : children_) c->transform_.Moved();
}

Mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

Vec3 Transform::position() const {
    Resolve();
    return parent_ ? Vec3(parent_->storedLocalToWorld() * Vec4(localPosition_, 1)) : localPosition_;
}

void Transform::SetPosition(const Vec3& p) {
    // Laid out first, so a rect never laid out keeps this place, not its anchors'.
    Resolve();
    // With a parent at x 10 and scale 2, world x 14 is stored as local x 2.
    localPosition_ = parent_ ? Vec3(glm::inverse(parent_->storedLocalToWorld()) * Vec4(p, 1)) : p;
    Moved();
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quat& q) {
    // Takes the parent's turn out: world yaw 120 under a parent at yaw 90 leaves local yaw 30.
    // Normalising stops rounding errors from building up over repeated turns.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    Moved();
}

// Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1, 1), an unscaled child
// turned 90 degrees about z still reports (2, 1, 1).
Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::TransformPoint(const Vec3& p) const {
    return Vec3(localToWorld() * Vec4(p, 1));
}
Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    return Vec3(worldToLocal() * Vec4(p, 1));
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    SetRotation(LookRotation(target - position(), up));
}

void Transform::Translate(const Vec3& d, bool worldSpace) {
    if (worldSpace) {
        SetPosition(position() + d);
    } else {
        // Only the rotation is applied to the step, so the object's scale does not stretch the
        // distance.
        SetPosition(position() + rotation() * d);
    }
}

void Transform::Rotate(const Vec3& e) {
    localRotation_ = glm::normalize(localRotation_ * EulerToQuat(e));
    Moved();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &children_[static_cast<size_t>(index)]->transform();
}

// Takes the first match at each level and does not go back to try a later sibling of the same
// name. An empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& c : cur->children_) {
            if (c->name == part && !c->destroyPending()) {
                next = &c->transform();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name == name) return &c->transform();
        if (Transform* t = c->transform().FindDeep(name)) return t;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

std::vector<std::unique_ptr<GameObject>>& Transform::Siblings() {
    if (parent_) return parent_->children_;
    Scene* s = owner_->scene_;
    // An object with neither parent nor scene gets this shared empty list, so callers must find
    // the object in it before changing anything.
    static std::vector<std::unique_ptr<GameObject>> none;
    return s ? s->roots_ : none;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: '" + owner_->name + "' cannot become a child of its own descendant");
        return;
    }
    // The world pose is read while the old parent is still linked, as it is worked out through
    // that parent.
    const Vec3 wp = position();
    const Quat wr = rotation();
    const Vec3 ws = lossyScale();
    Scene* oldScene = owner_->scene();

    auto& sib = Siblings();
    auto it = std::find_if(sib.begin(), sib.end(), [this](const auto& p) { return p.get() == owner_; });
    if (it == sib.end()) return;  // not placed anywhere yet
    // Holds the object between the two lists; erasing a slot that still owned it would destroy
    // this transform in the middle of the call.
    std::unique_ptr<GameObject> self = std::move(*it);
    sib.erase(it);

    if (parent) {
        parent_ = parent;
        // Only a root stores its scene; a child has null here.
        owner_->scene_ = nullptr;
        parent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        Scene* s = oldScene ? oldScene : &World::Get().activeScene();
        owner_->scene_ = s;
        s->roots_.push_back(std::move(self));
    }
    Moved();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // Divides out the new parent's scale: world scale 2 under a parent of 4 becomes local 0.5.
        // An axis where the parent's scale is zero gets 0 instead of a division by zero.
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        SetLocalScale(
            Vec3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0));
    }
    World::Get().OnActivationChanged(owner_);
}

int Transform::GetSiblingIndex() const {
    auto& sib = const_cast<Transform*>(this)->Siblings();
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == owner_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& sib = Siblings();
    const int cur = GetSiblingIndex();
    // The index is also 0 when the object was not found, so the slot is checked before it is
    // moved.
    if (sib.empty() || sib[static_cast<size_t>(cur)].get() != owner_) return;
    index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    auto self = std::move(sib[static_cast<size_t>(cur)]);
    sib.erase(sib.begin() + cur);
    // The index is the final place: moving A to 2 in A, B, C leaves B, C after the erase, and the
    // insert at the end gives B, C, A.
    sib.insert(sib.begin() + index, std::move(self));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::AdoptChild(std::unique_ptr<GameObject> child) {
    child->transform_.parent_ = this;
    child->scene_ = nullptr;
    child->transform_.Moved();
    children_.push_back(std::move(child));
}

RectData& Transform::EnsureRect() {
    // A new rect starts with its sync not valid, so the next SetLocalPosition lays it out before
    // storing the place.
    if (!rect_) rect_ = std::make_unique<RectState>();
    return rect_->data;
}

}  // namespace eng
