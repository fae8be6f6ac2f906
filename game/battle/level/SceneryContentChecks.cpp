// The content check of the levels' props (the "Scenery" node of each level's
// "Player" model): every prop names a prop model with a footprint (its root
// box collider), and no footprint stands on a post, in the player's runs, in
// an enemy's walk or side-steps, or in the sight line from a wave's post to
// its enemies' attack spots (a prop the line passes over is fine). A post
// above the ground stands on a prop whose top is at its height.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/AssetBundle.h"
#include "engine/core/Assets.h"
#include "game/battle/level/LevelJson.h"
#include "game/core/ABFrameWork/PathTools.h"
#include "game/core/ContentValidator.h"

namespace {

using eng::Json;
using eng::Vec3;
using level_json::At;
using level_json::Child;
using level_json::Component;
using level_json::Vec;
using Problems = ContentValidator::Problems;

constexpr float kEye = 1.6f;     // the player's eye above the post
constexpr float kTarget = 1.0f;  // the point of an enemy the line must reach
constexpr float kClearance = 0.05f;
constexpr float kBody = 0.5f;  // half the width a runner or walker needs
constexpr float kPostRadius = 1.0f;
constexpr float kOnTop = 0.05f;  // how near a prop's top must be to a post standing on it

struct Prop {
    std::string name;
    Vec3 pos;
    float cosYaw = 1, sinYaw = 0, hw = 0, hd = 0, top = 0;
    // The point in the prop's own frame on the ground (x, z).
    std::pair<float, float> Local(const Vec3& p) const {
        const float dx = p.x - pos.x, dz = p.z - pos.z;
        return {dx * cosYaw - dz * sinYaw, dx * sinYaw + dz * cosYaw};
    }
    bool Holds(const Vec3& p, float grow) const {
        auto [x, z] = Local(p);
        return std::fabs(x) <= hw + grow && std::fabs(z) <= hd + grow;
    }
    // The part [t0, t1] of the segment a→b over the grown box.
    bool Crossing(const Vec3& a, const Vec3& b, float grow, float& t0, float& t1) const {
        auto [ax, az] = Local(a);
        auto [bx, bz] = Local(b);
        t0 = 0;
        t1 = 1;
        const float p[2] = {ax, az}, d[2] = {bx - ax, bz - az}, half[2] = {hw + grow, hd + grow};
        for (int i = 0; i < 2; ++i) {
            if (std::fabs(d[i]) < 1e-9f) {
                if (std::fabs(p[i]) > half[i]) return false;
                continue;
            }
            float u0 = (-half[i] - p[i]) / d[i], u1 = (half[i] - p[i]) / d[i];
            if (u0 > u1) std::swap(u0, u1);
            t0 = std::max(t0, u0);
            t1 = std::min(t1, u1);
            if (t0 > t1) return false;
        }
        return true;
    }
};

struct Post {
    std::string name;
    Vec3 pos;
    bool flagged = false;
};

// The props of a level; problems for those that name no prop model or have no footprint.
std::vector<Prop> ReadProps(const Json& player, const std::string& where, Problems& p) {
    std::vector<Prop> out;
    const Json* scenery = Child(player, "Scenery");
    if (!scenery) return out;
    for (const Json& n : scenery->value("children", Json::array())) {
        auto it = n.find("prefab");
        if (it == n.end() || !it->is_string()) continue;  // ground marks: nothing stands up
        const std::string name = n.value("name", std::string());
        eng::Prefab model = eng::Assets::LoadPrefab(it->get<std::string>());
        const Json* box = model.valid() ? Component(*model.spec, "BoxCollider") : nullptr;
        if (!box) {
            p.push_back(where + ": the prop " + name + " names no prop model with a footprint");
            continue;
        }
        const Vec3 rot = Vec(n, "rot"), scale = Vec(n, "scale", Vec3(1));
        const Vec3 size = Vec(*box, "size", Vec3(1)) * scale, centre = Vec(*box, "center") * scale;
        if (std::fabs(rot.x) > 1e-3f || std::fabs(rot.z) > 1e-3f)
            p.push_back(where + ": the prop " + name +
                        " is tipped over (props only turn about the vertical)");
        Prop prop;
        prop.name = name;
        const float yaw = glm::radians(rot.y);
        prop.cosYaw = std::cos(yaw);
        prop.sinYaw = std::sin(yaw);
        // The footprint's centre may sit off the prop's origin.
        const Vec3 at = Vec(n, "pos");
        prop.pos = at + Vec3(centre.x * prop.cosYaw + centre.z * prop.sinYaw, 0,
                             -centre.x * prop.sinYaw + centre.z * prop.cosYaw);
        prop.hw = size.x / 2;
        prop.hd = size.z / 2;
        prop.top = at.y + centre.y + size.y / 2;
        out.push_back(prop);
    }
    return out;
}

std::vector<Post> ReadPosts(const Json& player) {
    std::vector<Post> out;
    const Json* holder = Component(player, "PathPosMananger");
    if (!holder) return out;
    for (const Json& ref : holder->value("pathRedacts", Json::array())) {
        const std::string name = ref.is_string() ? ref.get<std::string>() : "";
        const Json* node = name.empty() ? nullptr : At(player, name);
        const Json* post = node ? Component(*node, "PathRedact") : nullptr;
        if (post) out.push_back({name, Vec(*node, "pos"), post->value("ActiveWave", false)});
    }
    return out;
}

class SceneryCheck {
public:
    SceneryCheck(std::vector<Prop> props, std::string where, Problems& p)
        : props_(std::move(props)), where_(std::move(where)), p_(p) {}

    void Posts(const Json& player, const std::vector<Post>& posts) {
        Vec3 prev = Vec(Child(player, "1") ? *Child(player, "1") : Json::object(), "pos");
        for (const Post& post : posts) {
            const bool raised = post.pos.y > kOnTop || prev.y > kOnTop;
            const float high = std::max(post.pos.y, prev.y) + kOnTop;
            for (const Prop& pr : props_) {
                float t0, t1;
                // A run up to or down from a ledge passes over what is no higher than its end.
                if (raised && pr.top <= high) continue;
                if (pr.Crossing(prev, post.pos, kBody, t0, t1))
                    Report(pr, "stands in the way of the run to " + post.name);
            }
            bool stands = post.pos.y <= kOnTop;
            for (const Prop& pr : props_) {
                if (!pr.Holds(post.pos, kPostRadius)) continue;
                if (post.pos.y > kOnTop && std::fabs(pr.top - post.pos.y) <= kOnTop &&
                    pr.Holds(post.pos, 0)) {
                    stands = true;
                    continue;
                }
                Report(pr, "stands on " + post.name);
            }
            if (!stands) p_.push_back(where_ + ": " + post.name + " stands in the air, on no prop");
            prev = post.pos;
        }
        if (const Json* aux = Child(player, "PlayerAuxiliary")) {
            const Vec3 base = Vec(*aux, "pos");
            for (const Json& f : aux->value("children", Json::array()))
                for (const Prop& pr : props_)
                    if (pr.Holds(base + Vec(f, "pos"), kBody))
                        Report(pr, "stands on the escorted " + f.value("name", std::string()));
        }
    }

    void Waves(const Json& waves, const std::vector<Post>& posts) {
        std::vector<const Post*> flagged;
        for (const Post& p : posts)
            if (p.flagged) flagged.push_back(&p);
        for (const Json& w : waves.value("children", Json::array())) {
            const std::string wname = w.value("name", std::string());
            const int number = wname.rfind("Wave", 0) == 0 ? std::atoi(wname.c_str() + 4) : 0;
            const Post* post = number >= 1 && number <= static_cast<int>(flagged.size())
                                   ? flagged[static_cast<size_t>(number - 1)]
                                   : nullptr;
            for (const Json& e : w.value("children", Json::array()))
                if (const Json* npc = Component(e, "Npc")) Enemy(waves, e, *npc, wname, post);
        }
    }

private:
    void Enemy(const Json& waves, const Json& e, const Json& npc, const std::string& wname,
               const Post* post) {
        const std::string who = wname + "/" + e.value("name", std::string());
        std::vector<const Json*> legs;
        for (const Json& ref : npc.value("movePosList", Json::array()))
            if (const Json* n = ref.is_string() ? At(waves, ref.get<std::string>()) : nullptr)
                legs.push_back(n);
        if (legs.empty()) return;  // the level check reports it
        Vec3 prev = Vec(e, "pos");
        for (const Json* leg : legs) {
            Walk(prev, Vec(*leg, "pos"), who + "'s walk");
            prev = Vec(*leg, "pos");
        }
        // The side-steps go along the last waypoint's right, as far as its range allows.
        const Json* data = Component(*legs.back(), "NpcTranfrom");
        const float range = data ? data->value("movePosData", Json::object()).value("eluderange", 0.0f) : 0;
        const float yaw = glm::radians(Vec(*legs.back(), "rot").y);
        const Vec3 right(std::cos(yaw), 0, -std::sin(yaw));
        const float reach = range * 1.3f * 0.5f;
        Walk(prev - right * reach, prev + right * reach, who + "'s side-steps");
        if (!post) return;
        const Vec3 eye = post->pos + Vec3(0, kEye, 0), target = prev + Vec3(0, kTarget, 0);
        for (const Prop& pr : props_) {
            float t0, t1;
            if (!pr.Crossing(eye, target, 0, t0, t1)) continue;
            const float low = std::min(eye.y + (target.y - eye.y) * t0, eye.y + (target.y - eye.y) * t1);
            if (low < pr.top + kClearance)
                Report(pr, "hides the attack spot of " + who + " from " + post->name);
        }
    }
    void Walk(const Vec3& a, const Vec3& b, const std::string& what) {
        for (const Prop& pr : props_) {
            float t0, t1;
            if (pr.Crossing(a, b, kBody, t0, t1)) Report(pr, "stands in " + what);
        }
    }
    void Report(const Prop& pr, const std::string& what) {
        p_.push_back(where_ + ": the prop " + pr.name + " " + what);
    }

    std::vector<Prop> props_;
    std::string where_;
    Problems& p_;
};

void CheckScenery(const GameDB& db, Problems& p) {
    auto players = eng::AssetBundle::LoadFromFile(ABFrameWork::PathTools::AB_PlayerPath);
    auto waves = eng::AssetBundle::LoadFromFile(ABFrameWork::PathTools::AB_WavePath);
    if (!players || !waves) return;  // the bundle check reports it
    for (const SceneData& row : *db.sceneDatas) {
        const std::string n = std::to_string(row.Scene);
        eng::Prefab player = players->LoadPrefab("Player" + n);
        eng::Prefab wave = waves->LoadPrefab("Wave" + n);
        if (!player.valid() || !wave.valid()) continue;
        const std::string where = "level " + n;
        const std::vector<Post> posts = ReadPosts(*player.spec);
        SceneryCheck check(ReadProps(*player.spec, where, p), where, p);
        check.Posts(*player.spec, posts);
        check.Waves(*wave.spec, posts);
    }
}

[[maybe_unused]] const bool registered = ContentValidator::Register(
    "levels.scenery", [](const ContentValidator::Context& c, Problems& p) { CheckScenery(c.db, p); });

}  // namespace
