#pragma once
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class Behaviour;

// Drives every running routine once a frame (after the update stage) and once
// more at the end of the frame for those waiting on it.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();

    RoutineId Start(Behaviour* owner, std::string name, Routine routine);
    void Stop(const Behaviour* owner, std::string_view name);
    void Stop(RoutineId id);
    void StopAll(const Behaviour* owner);
    bool IsRunning(RoutineId id) const;

    void TickUpdate();
    void TickEndOfFrame();
    int count() const { return static_cast<int>(entries_.size()); }

private:
    // What each frame's check reads, kept apart from the rest in one tight array (hot_,
    // beside entries_ index for index), so a waiting routine costs a few bytes a frame.
    struct Hot {
        double resumeAt = 0;
        std::uint64_t armedFrame = 0;
        Wait::Kind kind = Wait::Kind::NextFrame;
        bool dead = false;
    };
    struct Entry {
        Ref<Behaviour> owner;
        const Behaviour* ownerKey = nullptr;
        std::string name;
        RoutineId id = 0;
        std::vector<Routine::Handle> stack;  // innermost routine last
        std::function<bool()> until;
    };
    // Resumes the innermost routine until it waits on something; false when all done.
    // By index: a routine may start others, which grows hot_.
    bool Advance(size_t i);
    void Arm(size_t i, Wait& w);
    void Tick(bool endOfFrame);
    void Kill(size_t i);
    bool OwnerActive(size_t i) const;
    void Compact();
    static void Free(Entry& e);

    // A deque keeps references to entries valid while a running routine starts others.
    std::deque<Entry> entries_;
    std::vector<Hot> hot_;
    RoutineId nextId_ = 1;
    int running_ = 0;
    int dead_ = 0;
    // Some routine waits for the end of the frame: only then does that pass look at them all.
    bool endOfFrameWaiting_ = false;
};

}  // namespace eng
