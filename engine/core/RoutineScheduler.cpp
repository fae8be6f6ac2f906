#include "engine/core/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) Free(e);
}

void RoutineScheduler::Free(Entry& e) {
    for (auto it = e.stack.rbegin(); it != e.stack.rend(); ++it) it->destroy();
    e.stack.clear();
}

RoutineId RoutineScheduler::Start(Behaviour* owner, std::string name, Routine routine) {
    if (!routine.valid()) return 0;
    if (!owner || !owner->gameObject()->activeInHierarchy()) {
        Log::Error("Routine '" + name + "' could not start: its object is inactive");
        return 0;
    }
    Entry& e = entries_.emplace_back();
    e.owner = owner;
    e.ownerKey = owner;
    e.name = std::move(name);
    e.id = nextId_++;
    e.stack.push_back(routine.Release());
    const RoutineId id = e.id;
    // Runs at once up to its first wait, like any call.
    ++running_;
    if (!Advance(e)) Kill(e);
    --running_;
    return id;
}

void RoutineScheduler::Kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    ++dead_;
}

void RoutineScheduler::Stop(const Behaviour* owner, std::string_view name) {
    for (auto& e : entries_)
        if (e.ownerKey == owner && e.name == name) Kill(e);
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id) Kill(e);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& e : entries_)
        if (e.ownerKey == owner) Kill(e);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const auto& e : entries_)
        if (e.id == id) return !e.dead;
    return false;
}

void RoutineScheduler::Arm(Entry& e, Wait& w) {
    const World::TimeState& t = World::Get().time();
    e.kind = w.kind;
    e.until = {};
    switch (w.kind) {
        case Wait::Kind::NextFrame:
            e.armedFrame = t.frameCount;
            break;
        case Wait::Kind::EndOfFrame:
            e.armedFrame = t.frameCount;
            endOfFrameWaiting_ = true;
            break;
        case Wait::Kind::Seconds:
            e.resumeAt = t.time + w.seconds;
            break;
        case Wait::Kind::RealSeconds:
            e.resumeAt = Time::realtimeSinceStartup() + w.seconds;
            break;
        case Wait::Kind::Until:
            e.until = std::move(w.until);
            break;
        case Wait::Kind::Child:
            break;
    }
}

bool RoutineScheduler::Advance(Entry& e) {
    while (!e.stack.empty()) {
        Routine::Handle h = e.stack.back();
        h.resume();
        if (e.dead) return false;  // it stopped itself
        auto& p = h.promise();
        if (p.failed) {
            Log::Error("Routine '" + e.name + "' stopped on an unexpected error: " + p.error);
            return false;
        }
        if (h.done()) {
            h.destroy();
            e.stack.pop_back();
            continue;  // the parent carries on at once
        }
        if (p.wait.kind == Wait::Kind::Child) {
            e.stack.push_back(std::exchange(p.child, {}));
            p.wait = Wait{};
            continue;
        }
        Arm(e, p.wait);
        // A condition already true does not hold the routine for a frame.
        if (e.kind == Wait::Kind::Until && e.until && e.until()) continue;
        return true;
    }
    return false;
}

void RoutineScheduler::Tick(bool endOfFrame) {
    if (endOfFrame) {
        if (!endOfFrameWaiting_) {
            Compact();
            return;
        }
        endOfFrameWaiting_ = false;  // a routine that waits for it again sets it again
    }
    const World::TimeState& t = World::Get().time();
    double realNow = -1;  // read once, when a routine waits on real time
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.dead) continue;
        Behaviour* owner = e.owner.get();
        if (!owner || !owner->gameObject()->activeInHierarchy()) {
            Kill(e);
            continue;
        }
        if ((e.kind == Wait::Kind::EndOfFrame) != endOfFrame) continue;
        bool ready = true;
        switch (e.kind) {
            case Wait::Kind::NextFrame:
                ready = t.frameCount > e.armedFrame;
                break;
            // A small tolerance so that sixty steps of 1/60 s count as one second.
            case Wait::Kind::Seconds:
                ready = t.time + 1e-9 >= e.resumeAt;
                break;
            case Wait::Kind::RealSeconds:
                if (realNow < 0) realNow = Time::realtimeSinceStartup();
                ready = realNow + 1e-9 >= e.resumeAt;
                break;
            case Wait::Kind::Until:
                ready = !e.until || e.until();
                break;
            case Wait::Kind::EndOfFrame:
            case Wait::Kind::Child:
                break;
        }
        if (!ready) continue;
        ++running_;
        if (!Advance(e)) Kill(e);
        --running_;
    }
    Compact();
}

void RoutineScheduler::TickUpdate() {
    Tick(false);
}
void RoutineScheduler::TickEndOfFrame() {
    Tick(true);
}

void RoutineScheduler::Compact() {
    if (running_ > 0 || dead_ == 0) return;
    dead_ = 0;
    std::deque<Entry> kept;
    for (auto& e : entries_) {
        if (e.dead) {
            Free(e);
        } else {
            kept.push_back(std::move(e));
        }
    }
    entries_.swap(kept);
}

}  // namespace eng
