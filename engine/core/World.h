#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace eng {

class TweenManager;
class RoutineScheduler;

// A subsystem of the platform that needs the frame (input, network, audio,
// animation). Services are created on first use and live as long as the world.
class Service {
public:
    virtual ~Service() = default;
    virtual void EarlyUpdate() {}  // before the fixed and update stages
    virtual void LateTick() {}     // after the late-update stage
    virtual void EndFrame() {}     // after end-of-frame routines
    virtual void OnSceneLoaded(const std::string& /*name*/) {}
};

// Progress of a background load. Progress climbs to 0.9 and stays there until
// activation is allowed; then the load completes and progress reads 1.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    bool failed = false;
};

struct WorldConfig {
    RealClock* realClock = nullptr;  // null: the system's
    WallClock* wallClock = nullptr;  // null: the system's
    std::uint64_t seed = 0;
    bool seedFromClock = true;
};

// The running game: scenes, time, the behaviour lists and the frame loop.
// One world is current at a time; the static accessors of the engine read it.
class World {
public:
    explicit World(WorldConfig cfg = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Get();
    static World* Current();

    // Runs one frame of dt real seconds.
    void Step(double dt);

    // --- scenes ---
    using SceneBuilder = std::function<void()>;
    // A scene made by code instead of a file (tests, generated levels).
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Loads at the end of the current frame (at once when no frame is running).
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    const std::string& activeSceneName() const { return active_->name(); }

    // --- time ---
    struct TimeState {
        float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, timeScale = 1;
        double time = 0, unscaledTime = 0, realStart = 0, fixedAccumulator = 0;
        std::uint64_t frameCount = 0;
        int targetFrameRate = -1;
    };
    TimeState& time() { return time_; }
    RealClock& realClock() { return *realClock_; }
    WallClock& wallClock() { return *wallClock_; }
    void SetWallClock(WallClock* c);
    bool inFrame() const { return inFrame_; }

    // --- application events ---
    void AppPause(bool paused);
    void AppFocus(bool focused);
    void AppQuit();

    TweenManager& tweens() { return *tweens_; }
    RoutineScheduler& routines() { return *routines_; }

    template <class T>
    T& GetService() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto s = std::make_unique<T>();
        T& ref = *s;
        services_[std::type_index(typeid(T))] = std::move(s);
        serviceOrder_.push_back(&ref);
        return ref;
    }
    template <class T>
    T* FindService() {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // --- life cycle plumbing used by GameObject, Behaviour and the prefab loader ---
    // The prefab loader builds a tree detached (so no stage runs) and places it
    // whole; placing runs the stages in tree order.
    void PlaceRoot(std::unique_ptr<GameObject> obj, Scene* scene);
    void OnComponentAdded(Component* c);
    void OnActivationChanged(GameObject* obj);
    void OnBehaviourEnabledChanged(Behaviour* b);
    void QueueDestroy(Object* obj, float delay);
    void DestroyNow(GameObject* obj);
    void DestroyNow(Component* c);
    void MakePersistent(GameObject* obj);

private:
    void RefreshActive(GameObject* obj, bool parentActive);
    void EnterActive(Behaviour* b);
    void LeaveActive(Behaviour* b);
    void CreateAndEnable(GameObject* obj);
    void TearDown(GameObject* obj);
    void RunDestroyQueue();
    void RunPendingLoads();
    void DoLoad(const std::string& name);
    void CompactUpdateList();
    template <class F>
    void ForEachLive(F&& f);

    TimeState time_;
    std::unique_ptr<RealClock> ownReal_;
    std::unique_ptr<WallClock> ownWall_;
    RealClock* realClock_;
    WallClock* wallClock_;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::map<std::string, SceneBuilder> builders_;
    std::string pendingLoad_;
    struct AsyncLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        int frames = 0;
    };
    std::vector<AsyncLoad> asyncLoads_;

    std::vector<Behaviour*> updateList_;
    std::vector<Behaviour*> startList_;
    int deadInUpdateList_ = 0;

    struct PendingDestroy {
        Ref<Object> obj;
        double at;
    };
    std::vector<PendingDestroy> destroyQueue_;

    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::map<std::type_index, std::unique_ptr<Service>> services_;
    std::vector<Service*> serviceOrder_;

    bool inFrame_ = false;
    World* previous_ = nullptr;
};

}  // namespace eng
