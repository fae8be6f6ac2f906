/*
 * Answers ray queries through a bounding-volume tree over the registered colliders. Add and Remove
 * keep the list and bump its version; Query calls Refresh, which rebuilds the tree if it is stale,
 * then visits colliders whose boxes the ray may meet. The casts filter each one with Eligible
 * before testing its exact shape. List order is enabling order, and it breaks ties between equal
 * distances.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace eng {
namespace {
PhysicsWorld& W() {
    return World::Get().GetService<PhysicsWorld>();
}

bool Eligible(const Collider& c, int layerMask, Physics::Triggers triggers) {
    if (c.destroyPending() || !c.isActiveAndEnabled()) return false;
    if (triggers == Physics::Triggers::Ignore && c.isTrigger) return false;
    const int layer = c.layer();
    // The range test comes before the shift, which is undefined for a negative count or one of 32
    // and more.
    return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}
}  // namespace

void PhysicsWorld::Add(Collider* c) {
    // A second Add is ignored, so the transform is watched once per listed collider.
    for (const auto& r : colliders_)
        if (r.get() == c) return;
    colliders_.emplace_back(c);
    c->transform().Watch(true);
    ++listVersion_;
}

void PhysicsWorld::Remove(Collider* c) {
    const size_t before = colliders_.size();
    // Dead references are swept out as well. The others keep their order, which the tie-break
    // relies on.
    std::erase_if(colliders_, [c](const Ref<Collider>& r) { return !r || r.get() == c; });
    if (colliders_.size() == before) return;
    c->transform().Watch(false);
    ++listVersion_;
}

void PhysicsWorld::Refresh() {
    const std::uint64_t moves = Transform::WatchedMoves();
    const std::uint64_t frame = World::Get().time().frameCount;
    // listVersion_ starts one ahead of builtVersion_, so the first cast builds.
    if (builtVersion_ == listVersion_ && builtMoves_ == moves && builtFrame_ == frame) return;
    leaves_.clear();
    nodes_.clear();
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (Collider* c = colliders_[i].get())
            leaves_.push_back({c, static_cast<std::uint32_t>(i), c->WorldBounds()});
    if (!leaves_.empty()) {
        nodes_.reserve(2 * leaves_.size());
        Build(0, static_cast<std::uint32_t>(leaves_.size()));
    }
    // Read after the bounds: reading placements refreshes matrices but moves nothing.
    builtMoves_ = Transform::WatchedMoves();
    builtFrame_ = frame;
    builtVersion_ = listVersion_;
}

// Needs count of at least 1. Nodes are laid out parent, whole first subtree, second subtree, so
// the first child is always at self + 1 and only the second needs storing. Ten leaves split 5 and
// 5, then 2 and 3 each, making seven nodes.
std::uint32_t PhysicsWorld::Build(std::uint32_t first, std::uint32_t count) {
    const auto self = static_cast<std::uint32_t>(nodes_.size());
    nodes_.emplace_back();
    // centres holds lo + hi, twice each box's centre; the factor does not change which axis is
    // widest.
    Aabb box = leaves_[first].box, centres{box.lo + box.hi, box.lo + box.hi};
    for (std::uint32_t i = first; i < first + count; ++i) {
        box.Grow(leaves_[i].box);
        const Vec3 c = leaves_[i].box.lo + leaves_[i].box.hi;
        centres.Grow({c, c});
    }
    nodes_[self].box = box;
    constexpr std::uint32_t kLeafSize = 4;
    if (count <= kLeafSize) {
        // A non-zero count is what marks a leaf node for Query; inner nodes leave it 0.
        nodes_[self].first = first;
        nodes_[self].count = count;
        return self;
    }
    const Vec3 spread = centres.hi - centres.lo;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    const std::uint32_t half = count / 2;
    // Only partitions around the median, cheaper than a sort. Each leaf carries its list index, so
    // shuffling them loses nothing.
    std::nth_element(leaves_.begin() + first, leaves_.begin() + first + half, leaves_.begin() + first + count,
                     [axis](const Leaf& a, const Leaf& b) {
                         return a.box.lo[axis] + a.box.hi[axis] < b.box.lo[axis] + b.box.hi[axis];
                     });
    Build(first, half);
    const std::uint32_t right = Build(first + half, count - half);
    // Written through the index, since the recursive calls append to nodes_.
    nodes_[self].right = right;
    nodes_[self].axis = axis;
    return self;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, Triggers triggers) {
    // Written this way round so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0)) return false;
    bool any = false;
    RaycastHit best;
    best.distance = maxDistance;
    std::uint32_t bestIndex = 0;
    W().Query(
        ray,
        [&](const Collider* c, std::uint32_t index) {
            if (!Eligible(*c, layerMask, triggers)) return;
            RaycastHit h;
            // Searching only up to the best so far lets far shapes give up early. Of equal
            // distances the collider enabled first wins, whatever order the tree visits them.
            if (!c->Raycast(ray, best.distance, h)) return;
            // With hits at distance 5 from index 3 and then index 1, the second replaces the
            // first. Until there is a hit, one at exactly maxDistance is accepted.
            if (any && (h.distance > best.distance || (h.distance == best.distance && index > bestIndex)))
                return;
            best = h;
            bestIndex = index;
            any = true;
        },
        [&] { return best.distance; });
    if (any) hit = best;
    return any;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, Triggers triggers) {
    RaycastHit h;
    return Raycast(ray, h, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            Triggers triggers) {
    std::vector<std::pair<std::uint32_t, RaycastHit>> found;
    if (!(maxDistance >= 0)) return {};
    // The reach stays constant here, as a nearer hit must not prune those behind it.
    W().Query(
        ray,
        [&](const Collider* c, std::uint32_t index) {
            if (!Eligible(*c, layerMask, triggers)) return;
            RaycastHit h;
            if (c->Raycast(ray, maxDistance, h)) found.emplace_back(index, h);
        },
        [&] { return maxDistance; });
    // Nearest first; equal distances in the order the colliders were enabled.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.second.distance != b.second.distance ? a.second.distance < b.second.distance
                                                      : a.first < b.first;
    });
    std::vector<RaycastHit> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

// The pointers are not owning, so they are good only while the colliders live.
std::vector<Collider*> Physics::Colliders() {
    std::vector<Collider*> out;
    for (const auto& r : W().colliders())
        if (Collider* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

}  // namespace eng
