#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

// UI placement data, resolved against the canvas by the UI layout.
struct RectData {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0, 0};
};

// What the UI layout last saw of a rect: its local and anchored positions and
// the anchor reference it resolved against (RectLayout::SyncWith keeps it).
struct RectSync {
    Vec2 local{0}, anchored{0}, ref{0};
    bool valid = false;  // false until the rect is first laid out
};

// Placement in the hierarchy. Each transform owns its children's objects, so
// the tree is the ownership: destroying a parent destroys its children.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    Transform* root();

    // Local placement. A UI object's local position follows its rect data, so
    // reading it, or any world placement, first lays out the object's chain
    // (see SetLayoutHooks); so does the first move of a rect never laid out,
    // which the layout would otherwise put back at its anchors.
    const Vec3& localPosition() const {
        Resolve();
        return localPosition_;
    }
    void SetLocalPosition(const Vec3& p) {
        if (rect_ && !rect_->sync.valid) Resolve();
        localPosition_ = p;
        Moved();
    }
    const Quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q) {
        localRotation_ = glm::normalize(q);
        Moved();
    }
    Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vec3& e) {
        localRotation_ = EulerToQuat(e);
        Moved();
    }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s) {
        localScale_ = s;
        Moved();
    }

    // World placement. The matrix is kept until this transform or one above it moves.
    const Mat4& localToWorld() const {
        Resolve();
        return storedLocalToWorld();
    }
    Mat4 worldToLocal() const;
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    void SetEulerAngles(const Vec3& e) { SetRotation(EulerToQuat(e)); }
    Vec3 lossyScale() const;
    Vec3 forward() const { return Forward(rotation()); }
    Vec3 right() const { return Right(rotation()); }
    Vec3 up() const { return Up(rotation()); }
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
    void LookAt(const Vec3& worldTarget, const Vec3& up = Vec3(0, 1, 0));
    void Translate(const Vec3& delta, bool worldSpace = false);
    // Adds Euler degrees in local space.
    void Rotate(const Vec3& eulerDegrees);

    // Hierarchy.
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Finds a descendant by a relative path of names ("Power/Image").
    Transform* Find(std::string_view path) const;
    // Finds a descendant with this exact name at any depth, depth first.
    Transform* FindDeep(std::string_view name) const;
    bool IsChildOf(const Transform* other) const;
    // nullptr re-parents to the scene root of this object's scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Takes ownership of a detached object as the last child, without running
    // any stage (the prefab builder activates the finished tree itself).
    void AdoptChild(std::unique_ptr<GameObject> child);

    RectData* rect() { return rect_ ? &rect_->data : nullptr; }
    const RectData* rect() const { return rect_ ? &rect_->data : nullptr; }
    RectData& EnsureRect();
    // Null for an object without rect data.
    RectSync* rectSync() { return rect_ ? &rect_->sync : nullptr; }

    // The layout's own view: the local position and world matrix as they
    // stand, with no layout first. For the layout passes and for the walks that
    // run right after one (drawing, hit tests).
    const Vec3& storedLocalPosition() const { return localPosition_; }
    void SetStoredLocalPosition(const Vec3& p) {
        localPosition_ = p;
        Moved();
    }
    const Mat4& storedLocalToWorld() const {
        if (worldDirty_) RefreshWorld();
        return world_;
    }

    // The UI layer lays rects out through these (the engine core knows no UI):
    // resolve brings an object's chain up to date before its place is read or
    // first set; activated runs as an object becomes active, before its
    // components hear of it. Objects without rect data, and without a parent
    // that has some, never call them.
    using LayoutHook = void (*)(Transform&);
    static void SetLayoutHooks(LayoutHook resolve, LayoutHook activated);
    void NotifyActivated();

    // Asks that moves of this transform (or above it) also count in WatchedMoves(): ray
    // casts keep their shapes' placements while that number stays the same.
    void Watch(bool on) { on ? ++watchers_ : --watchers_; }
    static std::uint64_t WatchedMoves() { return watchedMoves_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class World;
    std::vector<std::unique_ptr<GameObject>>& Siblings();
    // Lays out this object's chain when it is a UI object (or a child of one).
    void Resolve() const;
    // The local placement or the parent changed: this world matrix and those below are stale.
    // Public setters and re-parenting call it; the scene code calls it after placing an object.
    void Moved();
    void RefreshWorld() const;

    struct RectState {
        RectData data;
        RectSync sync;
    };

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    std::unique_ptr<RectState> rect_;
    mutable Mat4 world_{1};
    // Set here implies set on every descendant, so marking stops at the first one already set.
    mutable bool worldDirty_ = true;
    std::uint16_t watchers_ = 0;
    static inline std::uint64_t watchedMoves_ = 0;
};

}  // namespace eng
