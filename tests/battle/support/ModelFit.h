#pragma once
// What a player sees of a model against what his shots can hit: rays cast
// from one side through a grid over the model, each tested against the drawn
// triangles and against the model's hit boxes on the aim layer.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Meshes.h"

namespace battle_test {

struct Silhouette {
    int drawn = 0;  // rays that meet something drawn
    int hit = 0;    // rays that meet a hit box
    int both = 0;
    // The rectangles, across the view, of the rays that meet each.
    eng::Vec2 drawnLo{std::numeric_limits<float>::max()}, drawnHi{-std::numeric_limits<float>::max()};
    eng::Vec2 hitLo{std::numeric_limits<float>::max()}, hitHi{-std::numeric_limits<float>::max()};
    // Of what is drawn, the share a shot can hit.
    float DrawnHittable() const { return drawn ? static_cast<float>(both) / static_cast<float>(drawn) : 0; }
    // How far the hit boxes reach past the drawn model's outline on any side (0 when within it).
    float HitOverhang() const {
        if (!hit) return 0;
        const eng::Vec2 below = drawnLo - hitLo, beyond = hitHi - drawnHi;
        return std::max({0.0f, below.x, below.y, beyond.x, beyond.y});
    }
};

// The box round what is drawn under a root, in world space.
struct Box3 {
    eng::Vec3 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
    void Add(eng::Vec3 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bool empty() const { return lo.x > hi.x; }
    eng::Vec3 size() const { return empty() ? eng::Vec3(0) : hi - lo; }
};

class ModelFit {
public:
    static constexpr int kAimLayer = 8;

    // Takes the drawn parts and hit boxes as they are now.
    explicit ModelFit(eng::GameObject& root) {
        for (eng::MeshRenderer* m : root.GetComponentsInChildren<eng::MeshRenderer>()) {
            if (!m->isActiveAndEnabled()) continue;
            const eng::MeshData& mesh = Mesh(m->mesh);
            const eng::Mat4 w = m->transform().localToWorld();
            Part part;
            part.name = m->gameObject()->name;
            part.kind = m->mesh;
            part.toLocal = m->transform().worldToLocal();
            for (const eng::Vec3& p : mesh.positions) {
                part.tris.push_back(eng::Vec3(w * eng::Vec4(p, 1)));
                part.bounds.Add(part.tris.back());
            }
            drawnBounds_.Add(part.bounds.lo);
            drawnBounds_.Add(part.bounds.hi);
            parts_.push_back(std::move(part));
        }
        for (eng::Collider* c : root.GetComponentsInChildren<eng::Collider>())
            if (c->isActiveAndEnabled() && c->layer() == kAimLayer) colliders_.push_back(c);
    }

    const Box3& drawnBounds() const { return drawnBounds_; }
    // The drawn model's extent along the three axes of a node (its right, up
    // and forward): a long thin thing measured along its own length.
    eng::Vec3 ExtentsAlong(const eng::Transform& t) const {
        const eng::Vec3 axes[3] = {t.right(), t.up(), t.forward()};
        eng::Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        for (const Part& p : parts_)
            for (const eng::Vec3& v : p.tris)
                for (int a = 0; a < 3; ++a) {
                    const float d = glm::dot(v, axes[a]);
                    lo[a] = std::min(lo[a], d);
                    hi[a] = std::max(hi[a], d);
                }
        return parts_.empty() ? eng::Vec3(0) : hi - lo;
    }
    bool hasHitBoxes() const { return !colliders_.empty(); }
    // The drawn model's reach along a line: the nearest and farthest distance
    // from origin along dir (a unit vector) of anything drawn.
    eng::Vec2 Span(const eng::Vec3& origin, const eng::Vec3& dir) const {
        eng::Vec2 s(std::numeric_limits<float>::max(), -std::numeric_limits<float>::max());
        for (const Part& p : parts_)
            for (const eng::Vec3& v : p.tris) {
                const float d = glm::dot(v - origin, dir);
                s = eng::Vec2(std::min(s.x, d), std::max(s.y, d));
            }
        return s;
    }
    // The drawn parts no one can see, each lying wholly inside another
    // ("Spinner in Motor1"): a part grown past its size swallows what sits on it.
    std::vector<std::string> HiddenParts() const {
        std::vector<std::string> out;
        for (const Part& inner : parts_)
            for (const Part& outer : parts_) {
                if (&inner == &outer || !Holds(outer, inner)) continue;
                out.push_back(inner.name + " in " + outer.name);
                break;
            }
        return out;
    }
    // The drawn parts that touch no other part, for a model held in one piece:
    // a part cut short leaves what sat at its end hanging in the air.
    std::vector<std::string> LooseParts(float gap = 0.01f) const {
        const auto touch = [gap](const Box3& a, const Box3& b) {
            return glm::all(glm::lessThanEqual(a.lo, b.hi + gap)) &&
                   glm::all(glm::lessThanEqual(b.lo, a.hi + gap));
        };
        std::vector<std::string> out;
        for (const Part& p : parts_) {
            bool touches = parts_.size() < 2;
            for (const Part& q : parts_) touches = touches || (&p != &q && touch(p.bounds, q.bounds));
            if (!touches) out.push_back(p.name);
        }
        return out;
    }

    // Rays along dir (a unit vector) through a grid of cell-sized squares
    // over the drawn model and a margin round it.
    Silhouette From(eng::Vec3 dir, float cell = 0.02f, float margin = 0.3f) const {
        Silhouette s;
        if (drawnBounds_.empty()) return s;
        const eng::Vec3 up = std::fabs(dir.y) > 0.9f ? eng::Vec3(0, 0, 1) : eng::Vec3(0, 1, 0);
        const eng::Vec3 u = glm::normalize(glm::cross(up, dir)), v = glm::cross(dir, u);
        const eng::Vec3 centre = (drawnBounds_.lo + drawnBounds_.hi) * 0.5f;
        const float reach = glm::length(drawnBounds_.size()) * 0.5f + margin;
        const int n = static_cast<int>(std::ceil(2 * reach / cell));
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const eng::Vec3 at = centre + u * (-reach + (static_cast<float>(i) + 0.5f) * cell) +
                                     v * (-reach + (static_cast<float>(j) + 0.5f) * cell);
                const eng::Ray ray(at - dir * (reach + 1), dir);
                const bool drawn = MeetsDrawn(ray, 2 * reach + 2);
                const bool hit = MeetsHitBox(ray, 2 * reach + 2);
                const eng::Vec2 p(static_cast<float>(i) * cell, static_cast<float>(j) * cell);
                if (drawn) {
                    s.drawnLo = glm::min(s.drawnLo, p);
                    s.drawnHi = glm::max(s.drawnHi, p);
                }
                if (hit) {
                    s.hitLo = glm::min(s.hitLo, p);
                    s.hitHi = glm::max(s.hitHi, p);
                }
                s.drawn += drawn;
                s.hit += hit;
                s.both += drawn && hit;
            }
        }
        return s;
    }

private:
    struct Part {
        std::string name;
        eng::MeshKind kind;
        eng::Mat4 toLocal;
        std::vector<eng::Vec3> tris;
        Box3 bounds;
    };

    // Whether a world point lies in the solid a part's mesh closes (on its surface counts).
    static bool Inside(const Part& part, const eng::Vec3& world) {
        constexpr float e = 1e-3f;
        const eng::Vec3 p(part.toLocal * eng::Vec4(world, 1));
        const float across = p.x * p.x + p.z * p.z;
        switch (part.kind) {
            case eng::MeshKind::Box:
                return std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)}) <= 0.5f + e;
            case eng::MeshKind::Sphere:
                return glm::length(p) <= 0.5f + e;
            case eng::MeshKind::Cylinder:
                return across <= (0.5f + e) * (0.5f + e) && std::fabs(p.y) <= 1 + e;
            case eng::MeshKind::Capsule:
                return glm::length(eng::Vec3(p.x, std::max(0.0f, std::fabs(p.y) - 0.5f), p.z)) <= 0.5f + e;
            case eng::MeshKind::Plane:
            case eng::MeshKind::Quad:
                return false;  // no solid: nothing hides in a sheet
        }
        return false;
    }
    static bool Holds(const Part& outer, const Part& inner) {
        for (const eng::Vec3& v : inner.tris)
            if (!Inside(outer, v)) return false;
        return !inner.tris.empty();
    }

    static const eng::MeshData& Mesh(eng::MeshKind kind) {
        static std::map<eng::MeshKind, eng::MeshData> cache;
        auto it = cache.find(kind);
        if (it == cache.end()) it = cache.emplace(kind, eng::BuildMesh(kind)).first;
        return it->second;
    }

    static bool MeetsBox(const eng::Ray& r, const Box3& b, float len) {
        float t0 = 0, t1 = len;
        for (int a = 0; a < 3; ++a) {
            if (std::fabs(r.direction[a]) < 1e-9f) {
                if (r.origin[a] < b.lo[a] || r.origin[a] > b.hi[a]) return false;
                continue;
            }
            float n = (b.lo[a] - r.origin[a]) / r.direction[a], f = (b.hi[a] - r.origin[a]) / r.direction[a];
            if (n > f) std::swap(n, f);
            t0 = std::max(t0, n);
            t1 = std::min(t1, f);
            if (t0 > t1) return false;
        }
        return true;
    }

    // Möller and Trumbore's ray and triangle test, either face.
    static bool MeetsTriangle(const eng::Ray& r, const eng::Vec3& a, const eng::Vec3& b, const eng::Vec3& c) {
        const eng::Vec3 e1 = b - a, e2 = c - a, p = glm::cross(r.direction, e2);
        const float det = glm::dot(e1, p);
        if (std::fabs(det) < 1e-12f) return false;
        const float inv = 1 / det;
        const eng::Vec3 s = r.origin - a;
        const float u = glm::dot(s, p) * inv;
        if (u < 0 || u > 1) return false;
        const eng::Vec3 q = glm::cross(s, e1);
        const float v = glm::dot(r.direction, q) * inv;
        if (v < 0 || u + v > 1) return false;
        return glm::dot(e2, q) * inv >= 0;
    }

    bool MeetsDrawn(const eng::Ray& r, float len) const {
        for (const Part& p : parts_) {
            if (!MeetsBox(r, p.bounds, len)) continue;
            for (size_t i = 0; i + 2 < p.tris.size(); i += 3)
                if (MeetsTriangle(r, p.tris[i], p.tris[i + 1], p.tris[i + 2])) return true;
        }
        return false;
    }

    bool MeetsHitBox(const eng::Ray& r, float len) const {
        eng::RaycastHit h;
        for (const eng::Collider* c : colliders_)
            if (c->Raycast(r, len, h)) return true;
        return false;
    }

    std::vector<Part> parts_;
    std::vector<const eng::Collider*> colliders_;
    Box3 drawnBounds_;
};

}  // namespace battle_test
