// Pointer hit testing on a busy canvas, and aim-style ray casts into a crowd beside their floor.
//   build/bench/bench_ui_physics
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

#include "engine/core/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"

namespace {

struct Bed {
    eng::ManualRealClock clock;
    std::unique_ptr<eng::World> world;
    Bed() {
        eng::WorldConfig cfg;
        cfg.realClock = &clock;
        cfg.seedFromClock = false;
        cfg.seed = 12345;
        world = std::make_unique<eng::World>(cfg);
        eng::Screen::SetSize(1280, 720);
    }
};

eng::GameObject* Rect(const char* name, eng::GameObject* parent, eng::Vec2 size, eng::Vec2 pos) {
    eng::GameObject* g = eng::GameObject::Create(name, parent);
    eng::RectData& r = g->transform().EnsureRect();
    r.sizeDelta = size;
    r.anchoredPosition = pos;
    return g;
}

// 40 panels in an 8 x 5 grid, each an image holding 49 icon images (7 x 7),
// every fifth panel clipped by a mask: 2,000 images.
eng::Canvas* BuildCanvas() {
    eng::GameObject* root = eng::GameObject::Create("Canvas");
    root->tag = "Canvas";
    auto* canvas = root->AddComponent<eng::Canvas>();
    int n = 0;
    for (int py = 0; py < 5; ++py) {
        for (int px = 0; px < 8; ++px) {
            eng::GameObject* panel =
                Rect("Panel", root, {150, 130},
                     {-560 + 160.0f * static_cast<float>(px), -280 + 140.0f * static_cast<float>(py)});
            panel->AddComponent<eng::Image>();
            if ((px + py) % 5 == 0) panel->AddComponent<eng::RectMask>();
            ++n;
            for (int i = 0; i < 49; ++i) {
                eng::GameObject* icon =
                    Rect("Icon", panel, {18, 16},
                         {-63 + 21.0f * static_cast<float>(i % 7), -54 + 18.0f * static_cast<float>(i / 7)});
                icon->AddComponent<eng::Image>()->raycastTarget = (i % 3) != 0;
                ++n;
            }
        }
    }
    canvas->UpdateLayout();
    return canvas;
}

void BM_HitTestCanvas2000(benchmark::State& st) {
    Bed bed;
    eng::Canvas* canvas = BuildCanvas();
    std::vector<eng::Vec2> points;
    for (int i = 0; i < 1024; ++i)
        points.emplace_back(eng::Random::Range(0.0f, 1280.0f), eng::Random::Range(0.0f, 720.0f));
    size_t i = 0;
    int hits = 0;
    for (auto _ : st) {
        eng::Graphic* g = canvas->Raycast(points[i++ & 1023]);
        hits += g != nullptr;
        benchmark::DoNotOptimize(g);
    }
    st.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(st.iterations());
}
BENCHMARK(BM_HitTestCanvas2000)->Unit(benchmark::kMicrosecond);

// The worst case: a point over nothing, so every one of the 2,000 is looked at.
void BM_HitTestCanvas2000Miss(benchmark::State& st) {
    Bed bed;
    eng::Canvas* canvas = BuildCanvas();
    for (auto _ : st) benchmark::DoNotOptimize(canvas->Raycast(eng::Vec2(1279, 719)));
}
BENCHMARK(BM_HitTestCanvas2000Miss)->Unit(benchmark::kMicrosecond);

void BM_LayoutCanvas2000(benchmark::State& st) {
    Bed bed;
    eng::Canvas* canvas = BuildCanvas();
    for (auto _ : st) canvas->UpdateLayout();
}
BENCHMARK(BM_LayoutCanvas2000)->Unit(benchmark::kMicrosecond);

// The floor of a ray cast per collider: one slab test of a ray against an axis-aligned box.
bool Slab(const eng::Ray& r, const eng::Vec3& inv, const eng::Vec3& lo, const eng::Vec3& hi, float reach) {
    float enter = 0, exit = reach;
    for (int i = 0; i < 3; ++i) {
        float t0 = (lo[i] - r.origin[i]) * inv[i], t1 = (hi[i] - r.origin[i]) * inv[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
    }
    return enter <= exit;
}

double ThreadNs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

// n colliders (boxes, spheres, capsules; some turned, some scaled, a tenth nested under
// parents) spread in front of the origin on two layers, the crowd's depth growing with n; 1,000
// rays from a camera-like origin into it, nearest hit on layer 8. Prints the ns per ray per
// collider beside the floor's (a slab test of each ray against a box the size of each
// collider, measured in the same run) and the ratio; "ns_per_ray" grows slower than n once
// the casts skip what a ray cannot meet.
void BM_Raycast1000(benchmark::State& st) {
    Bed bed;
    using eng::Random;
    const int n = static_cast<int>(st.range(0));
    const float depth = 110.0f * static_cast<float>(n) / 500.0f;
    std::vector<std::pair<eng::Vec3, eng::Vec3>> boxes;
    for (int i = 0; i < n; ++i) {
        eng::GameObject* parent = i % 10 == 0 ? eng::GameObject::Create("Group") : nullptr;
        eng::GameObject* g = eng::GameObject::Create("Npc", parent);
        g->layer = i % 4 == 0 ? 0 : 8;
        eng::Transform& t = parent ? parent->transform() : g->transform();
        const eng::Vec3 at(Random::Range(-40.0f, 40.0f), Random::Range(-5.0f, 15.0f),
                           Random::Range(10.0f, 10.0f + depth));
        t.SetPosition(at);
        g->transform().SetLocalEulerAngles(eng::Vec3(0, Random::Range(0.0f, 360.0f), 0));
        switch (i % 3) {
            case 0:
                g->AddComponent<eng::BoxCollider>()->size = eng::Vec3(1, 2, 1);
                break;
            case 1:
                g->AddComponent<eng::SphereCollider>()->radius = 0.4f;
                break;
            default:
                g->AddComponent<eng::CapsuleCollider>();
                break;
        }
        boxes.emplace_back(at - eng::Vec3(0.7f, 1, 0.7f), at + eng::Vec3(0.7f, 1, 0.7f));
    }
    std::vector<eng::Ray> rays;
    for (int i = 0; i < 1000; ++i)
        rays.emplace_back(eng::Vec3(0, 1.5f, 0),
                          eng::Vec3(Random::Range(-0.35f, 0.35f), Random::Range(-0.1f, 0.15f), 1));
    std::vector<double> floorNs;
    int met = 0;
    for (int pass = 0; pass < 15; ++pass) {
        const double t0 = ThreadNs();
        for (const eng::Ray& r : rays) {
            const eng::Vec3 inv(1 / r.direction.x, 1 / r.direction.y, 1 / r.direction.z);
            for (const auto& [lo, hi] : boxes) met += Slab(r, inv, lo, hi, 100000);
        }
        floorNs.push_back((ThreadNs() - t0) / (1000.0 * n));
    }
    benchmark::DoNotOptimize(met);
    std::sort(floorNs.begin(), floorNs.end());
    int hits = 0;
    std::vector<double> castNs;
    for (auto _ : st) {
        const double t0 = ThreadNs();
        for (const eng::Ray& r : rays) {
            eng::RaycastHit h;
            hits += eng::Physics::Raycast(r, h, 100000, 1 << 8);
        }
        castNs.push_back((ThreadNs() - t0) / 1000.0);
    }
    std::sort(castNs.begin(), castNs.end());
    const double perRay = castNs[castNs.size() / 2];
    const double floor = floorNs[floorNs.size() / 2];
    st.counters["colliders"] = n;
    st.counters["ns_per_ray"] = perRay;
    st.counters["ns_per_collider"] = perRay / n;
    st.counters["floor_ns"] = floor;
    st.counters["x_floor"] = perRay / n / floor;
    st.counters["hit_share"] = static_cast<double>(hits) / (static_cast<double>(st.iterations()) * 1000);
}
BENCHMARK(BM_Raycast1000)->Arg(500)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
