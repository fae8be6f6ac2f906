/*
 * Runs the life of game objects: activation, the frame, deferred destruction and scene loading.
 * Step calls the stages in a fixed order and leaves queued destruction and scene loads to its end,
 * when no pass over the behaviours is running. updateList_ holds the behaviours that have been
 * enabled; one that leaves has its slot set to null, so passes in progress keep their indexes, and
 * the gaps are closed at the end of the frame. The flags created_, enableCalled_ and started_ on
 * the components keep a stage from running twice.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TweenManager.h"

namespace eng {
namespace {
World* g_current = nullptr;

// Visits every object of a tree, parents before children.
template <class F>
void Walk(GameObject* obj, F&& f) {
    // The child count is read again on each turn, so children added by f are visited too.
    f(obj);
    for (int i = 0; i < obj->transform().childCount(); ++i)
        Walk(obj->transform().GetChild(i)->gameObject(), f);
}
}  // namespace

// Clocks passed in the config are borrowed and must outlive the world; the world makes its own
// only where none is given.
World::World(WorldConfig cfg)
    : active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      tweens_(std::make_unique<TweenManager>()),
      routines_(std::make_unique<RoutineScheduler>()) {
    if (!cfg.realClock) ownReal_ = std::make_unique<SystemRealClock>();
    if (!cfg.wallClock) ownWall_ = std::make_unique<SystemWallClock>();
    realClock_ = cfg.realClock ? cfg.realClock : ownReal_.get();
    wallClock_ = cfg.wallClock ? cfg.wallClock : ownWall_.get();
    time_.realStart = realClock_->Seconds();
    if (cfg.seedFromClock) {
        Random::Seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    } else {
        Random::Seed(cfg.seed);
    }
    // Worlds nest: the destructor puts the previous one back, so they must be destroyed in the
    // reverse order of their making.
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    // Run the destroy stages while everything they may touch still exists.
    for (Scene* s : {active_.get(), persistent_.get()}) {
        while (!s->roots_.empty()) DestroyNow(s->roots_.back().get());
    }
    // Only after the objects, because tearing them down still calls StopAll on the routines and
    // may reach the tweens.
    routines_.reset();
    tweens_.reset();
    // Services go in reverse order, so a later one can still use an earlier one while it shuts
    // down.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
        for (auto& [k, v] : services_)
            if (v.get() == *it) v.reset();
    }
    g_current = previous_;
}

// Needs a living world; Current gives null where there may be none.
World& World::Get() {
    return *g_current;
}
World* World::Current() {
    return g_current;
}

void World::SetWallClock(WallClock* c) {
    wallClock_ = c ? c : ownWall_.get();
}

// ---------------------------------------------------------------- life cycle

void World::PlaceRoot(std::unique_ptr<GameObject> obj, Scene* scene) {
    GameObject* raw = obj.get();
    raw->transform_.parent_ = nullptr;
    raw->transform_.Moved();
    // Set before OnActivationChanged, which takes a root's parent state from scene_->live_. While
    // a scene is being built live_ is false, so its roots stay inactive until DoLoad activates
    // them.
    raw->scene_ = scene;
    scene->roots_.push_back(std::move(obj));
    OnActivationChanged(raw);
}

void World::OnActivationChanged(GameObject* obj) {
    bool parentActive;
    if (Transform* p = obj->transform().parent()) {
        parentActive = p->gameObject()->activeInHierarchy();
    } else {
        parentActive = obj->scene_ && obj->scene_->live_;
    }
    RefreshActive(obj, parentActive);
}

// Brings an object and its children in line with its own switch and its parent's state. Switching
// on a child of an inactive parent gives true && false, so nothing runs until the parent comes on.
// The children are passed the state read back after the stages, since a stage may have switched
// the object again.
void World::RefreshActive(GameObject* obj, bool parentActive) {
    const bool now = obj->activeSelf_ && parentActive;
    // No change here means no change below, so the subtree can be skipped.
    if (now == obj->activeInHierarchy_) return;
    obj->activeInHierarchy_ = now;
    if (now) {
        // Placed before its components hear of it, so they read where it is shown.
        obj->transform_.NotifyActivated();
        CreateAndEnable(obj);
    } else {
        for (size_t i = 0; i < obj->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(obj->components_[i].get());
            if (b && b->enableCalled_) LeaveActive(b);
            // Routines are stopped for disabled behaviours as well, not only for those that were
            // just switched off.
            if (b) routines_->StopAll(b);
        }
    }
    // Index loop: a stage may add children.
    for (int i = 0; i < obj->transform_.childCount(); ++i)
        RefreshActive(obj->transform_.GetChild(i)->gameObject(), obj->activeInHierarchy_);
}

// Each component is created and enabled before the next one is looked at. The loop ends early if a
// stage switches the object off; components not reached are picked up at the next activation.
void World::CreateAndEnable(GameObject* obj) {
    for (size_t i = 0; i < obj->components_.size() && obj->activeInHierarchy_; ++i) {
        Component* c = obj->components_[i].get();
        if (c->destroyPending_) continue;
        if (!c->created_) {
            // Set before the call, so that a stage which leads back here does not create the
            // component twice.
            c->created_ = true;
            c->OnCreate();
        }
        auto* b = dynamic_cast<Behaviour*>(c);
        // Everything is tested after OnCreate, which may have disabled the behaviour or its
        // object.
        if (b && b->enabled_ && !b->enableCalled_ && obj->activeInHierarchy_) EnterActive(b);
    }
}

void World::OnComponentAdded(Component* c) {
    GameObject* obj = c->gameObject();
    // Nothing is lost by returning: CreateAndEnable runs these stages when the object becomes
    // active.
    if (!obj->activeInHierarchy_) return;
    if (!c->created_) {
        c->created_ = true;
        c->OnCreate();
    }
    auto* b = dynamic_cast<Behaviour*>(c);
    if (b && b->enabled_ && !b->enableCalled_ && obj->activeInHierarchy_) EnterActive(b);
}

void World::OnBehaviourEnabledChanged(Behaviour* b) {
    GameObject* obj = b->gameObject();
    if (!obj || !obj->activeInHierarchy_) return;
    if (b->enabled_ && !b->enableCalled_) {
        // A sibling's stage can enable a behaviour before CreateAndEnable reaches it, so it is
        // created first here; the loop then finds the flags set and moves on.
        if (!b->created_) {
            b->created_ = true;
            b->OnCreate();
        }
        EnterActive(b);
    } else if (!b->enabled_ && b->enableCalled_) {
        LeaveActive(b);
    }
}

// The flag and the list entry come before OnEnable, so a behaviour that disables itself there is
// taken out properly by LeaveActive. One that has already started is not queued again, so OnStart
// runs once however often it is switched on.
void World::EnterActive(Behaviour* b) {
    b->enableCalled_ = true;
    b->updateIndex_ = static_cast<int>(updateList_.size());
    updateList_.push_back(b);
    if (!b->started_) startList_.push_back(b);
    b->OnEnable();
}

void World::LeaveActive(Behaviour* b) {
    b->enableCalled_ = false;
    if (b->updateIndex_ >= 0) {
        // The stored index finds the slot without a search; erasing it would shift entries under a
        // running ForEachLive.
        updateList_[static_cast<size_t>(b->updateIndex_)] = nullptr;
        b->updateIndex_ = -1;
        ++deadInUpdateList_;
    }
    // A behaviour switched off before its start must not be started; enabling it again puts it
    // back in the list.
    startList_.erase(std::remove(startList_.begin(), startList_.end(), b), startList_.end());
    b->OnDisable();
}

// Closes the gaps in place and keeps the order: [A, null, B] becomes [A, B], and B's index changes
// from 2 to 1. Must not run during a pass over the list, as it moves entries.
void World::CompactUpdateList() {
    if (deadInUpdateList_ == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < updateList_.size(); ++r) {
        Behaviour* b = updateList_[r];
        if (!b) continue;
        b->updateIndex_ = static_cast<int>(w);
        updateList_[w++] = b;
    }
    updateList_.resize(w);
    deadInUpdateList_ = 0;
}

template <class F>
void World::ForEachLive(F&& f) {
    // The length is fixed up front, so behaviours enabled during a pass join from the next one.
    // Slots are read one by one, so a behaviour switched off during the pass is skipped.
    const size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = updateList_[i]) f(b);
}

// ---------------------------------------------------------------- destruction

void World::QueueDestroy(Object* obj, float delay) {
    if (auto* g = dynamic_cast<GameObject*>(obj)) {
        // Only immediate requests are marked; an object with a delay lives on as normal until its
        // time comes.
        if (delay <= 0) g->destroyPending_ = true;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (delay <= 0) c->destroyPending_ = true;
    } else {
        return;
    }
    // The due time is in scaled game time, so a time scale of 0 holds delayed destruction back.
    // The Ref lets the queue notice an object that has gone by another way.
    destroyQueue_.push_back({Ref<Object>(obj), time_.time + std::max(0.0f, delay)});
}

// Works in two passes: the whole tree is disabled before the first OnDestroy runs, so no destroy
// stage meets a sibling or child that is still enabled. Components that were never created get no
// OnDestroy.
void World::TearDown(GameObject* root) {
    Walk(root, [&](GameObject* g) {
        g->activeInHierarchy_ = false;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(g->components_[i].get());
            if (!b) continue;
            if (b->enableCalled_) LeaveActive(b);
            routines_->StopAll(b);
        }
    });
    Walk(root, [&](GameObject* g) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->created_) {
                c->created_ = false;
                c->OnDestroy();
            }
        }
    });
}

void World::DestroyNow(GameObject* obj) {
    TearDown(obj);
    // Looked up after TearDown, whose stages may have changed the list.
    auto& sib = obj->transform_.Siblings();
    auto it = std::find_if(sib.begin(), sib.end(), [obj](const auto& p) { return p.get() == obj; });
    if (it != sib.end()) {
        // Taken out before the erase, so the destructor runs when the list is whole again.
        std::unique_ptr<GameObject> dead = std::move(*it);
        sib.erase(it);
    }
}

// The same order as for a tree: disable, stop routines, destroy stage, then free.
void World::DestroyNow(Component* c) {
    GameObject* g = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->enableCalled_) LeaveActive(b);
        routines_->StopAll(b);
    }
    if (c->created_) {
        c->created_ = false;
        c->OnDestroy();
    }
    auto& v = g->components_;
    auto it = std::find_if(v.begin(), v.end(), [c](const auto& p) { return p.get() == c; });
    if (it != v.end()) {
        std::unique_ptr<Component> dead = std::move(*it);
        v.erase(it);
    }
}

void World::RunDestroyQueue() {
    // A destroy stage may destroy more; bounded so a loop of them cannot hang the frame.
    for (int pass = 0; pass < 8 && !destroyQueue_.empty(); ++pass) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& d : destroyQueue_) (d.at <= time_.time + 1e-9 ? due : later).push_back(d);
        // Replaced before any stage runs, so requests made by a destroy stage land in the new
        // queue and the next pass picks them up. Those left after eight passes wait for the next
        // frame.
        destroyQueue_ = std::move(later);
        if (due.empty()) break;
        for (auto& d : due) {
            Object* o = d.obj.get();
            // Already gone, for example together with its parent earlier in this batch.
            if (!o) continue;
            if (auto* g = dynamic_cast<GameObject*>(o)) {
                DestroyNow(g);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyNow(c);
            }
        }
    }
}

// Acts on the root, so the whole tree moves with it. Only ownership changes hands; no activation
// stage runs.
void World::MakePersistent(GameObject* obj) {
    GameObject* root = obj->transform().root()->gameObject();
    if (root->scene_ == persistent_.get()) return;
    auto& sib = root->transform_.Siblings();
    auto it = std::find_if(sib.begin(), sib.end(), [root](const auto& p) { return p.get() == root; });
    if (it == sib.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    sib.erase(it);
    root->scene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(owned));
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

bool World::HasScene(const std::string& name) const {
    return builders_.count(name) || SceneFileExists(name);
}

// Loading destroys the objects that a frame is still walking over, so inside a frame the name is
// kept for the end of Step. A second call in the same frame replaces the first.
void World::LoadScene(const std::string& name) {
    if (inFrame_) {
        pendingLoad_ = name;
    } else {
        DoLoad(name);
    }
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: it is not among the game's scenes");
        // Marked done as well, so a caller waiting on isDone does not wait for ever.
        op->failed = true;
        op->isDone = true;
        return op;
    }
    asyncLoads_.push_back({name, op, 0});
    return op;
}

void World::DoLoad(const std::string& name) {
    // Tested before anything is torn down: an unknown name leaves the current scene running.
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: it is not among the game's scenes");
        return;
    }
    tweens_->Step(0, 0);  // let tweens notice dead targets before the scene goes
    while (!active_->roots_.empty()) DestroyNow(active_->roots_.back().get());
    active_ = std::make_unique<Scene>(name);
    // Keeps the new roots inactive while they are built, so the whole scene exists before the
    // first OnCreate runs.
    active_->live_ = false;
    auto b = builders_.find(name);
    if (b != builders_.end()) {
        b->second();
    } else {
        LoadSceneFile(name);
    }
    active_->live_ = true;
    // Every object's created and enabled stages, in scene order. The roots are
    // taken first: an object that keeps itself across loads leaves this list
    // in its created stage, and must not make the next one be skipped.
    std::vector<Ref<GameObject>> roots;
    roots.reserve(active_->roots_.size());
    for (const auto& r : active_->roots_) roots.emplace_back(r.get());
    for (const auto& r : roots)
        if (GameObject* g = r.get()) OnActivationChanged(g);
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->OnSceneLoaded(name);
    Assets::ReleaseUnused();
}

void World::RunPendingLoads() {
    for (size_t i = 0; i < asyncLoads_.size();) {
        AsyncLoad& a = asyncLoads_[i];
        if (a.op->progress >= 0.9f && a.op->allowSceneActivation) {
            // Copied out because the erase ends the life of a, and loading may add to asyncLoads_.
            // The index stays put, since the next entry moves into this place.
            auto op = a.op;
            std::string name = a.name;
            asyncLoads_.erase(asyncLoads_.begin() + static_cast<long>(i));
            DoLoad(name);
            op->progress = 1;
            op->isDone = true;
            continue;
        }
        ++i;
    }
    if (!pendingLoad_.empty()) {
        // Emptied before loading, so a LoadScene call made by the new scene's stages is kept for
        // the next frame rather than wiped.
        std::string name = std::move(pendingLoad_);
        pendingLoad_.clear();
        DoLoad(name);
    }
}

// ---------------------------------------------------------------- frame

void World::Step(double dt) {
    inFrame_ = true;
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(dt);
    t.deltaTime = static_cast<float>(dt) * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += dt;

    // Index loops: a service's hook may create another service.
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->EarlyUpdate();
    // Background loads climb a third of the way each frame and wait at 0.9.
    for (auto& a : asyncLoads_) {
        ++a.frames;
        a.op->progress = std::min(0.9f, 0.3f * static_cast<float>(a.frames));
    }

    t.fixedAccumulator += t.deltaTime;
    // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. At most ten
    // run per frame, and the rest stays in the accumulator.
    for (int guard = 0; t.fixedAccumulator + 1e-7 >= t.fixedDeltaTime && guard < 10; ++guard) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        ForEachLive([](Behaviour* b) {
            if (b->started_) b->OnFixedUpdate();
        });
    }

    std::vector<Behaviour*> starting;
    // Swapped out, so behaviours enabled by an OnStart collect in the emptied list and start next
    // frame.
    starting.swap(startList_);
    for (Behaviour* b : starting) {
        // Skip any that were switched off (they leave this list) or already started.
        if (b->enableCalled_ && !b->started_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            b->OnStart();
        }
    }
    ForEachLive([](Behaviour* b) {
        if (b->started_) b->OnUpdate();
    });
    routines_->TickUpdate();
    // Tweens move after OnUpdate and before OnLateUpdate, so late updates see this frame's tweened
    // values.
    tweens_->Step(t.deltaTime, t.unscaledDeltaTime);
    ForEachLive([](Behaviour* b) {
        if (b->started_) b->OnLateUpdate();
    });
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->LateTick();
    routines_->TickEndOfFrame();
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->EndFrame();
    // Destruction comes before loads, and the list is compacted after both, because each of them
    // leaves null slots.
    RunDestroyQueue();
    RunPendingLoads();
    CompactUpdateList();
    inFrame_ = false;
}

// Unlike the update stages, this also reaches behaviours whose OnStart has not run yet.
void World::AppPause(bool paused) {
    ForEachLive([paused](Behaviour* b) { b->OnAppPause(paused); });
}
void World::AppFocus(bool focused) {
    ForEachLive([focused](Behaviour* b) { b->OnAppFocus(focused); });
}
void World::AppQuit() {
    ForEachLive([](Behaviour* b) { b->OnAppQuit(); });
}

}  // namespace eng
