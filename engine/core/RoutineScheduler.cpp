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
    if (!Advance(e)) e.dead = true;
    --running_;
    return id;
}

void RoutineScheduler::Stop(const Behaviour* owner, std::string_view name) {
    for (auto& e : entries_)
        if (e.ownerKey == owner && e.name == name) e.dead = true;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id) e.dead = true;
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& e : entries_)
        if (e.ownerKey == owner) e.dead = true;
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

bool RoutineScheduler::Ready(const Entry& e) const {
    const World::TimeState& t = World::Get().time();
    switch (e.kind) {
        case Wait::Kind::NextFrame:
            return t.frameCount > e.armedFrame;
        case Wait::Kind::EndOfFrame:
            return true;
        // A small tolerance so that sixty steps of 1/60 s count as one second.
        case Wait::Kind::Seconds:
            return t.time + 1e-9 >= e.resumeAt;
        case Wait::Kind::RealSeconds:
            return Time::realtimeSinceStartup() + 1e-9 >= e.resumeAt;
        case Wait::Kind::Until:
            return !e.until || e.until();
        case Wait::Kind::Child:
            return true;
    }
    return true;
}

void RoutineScheduler::Tick(bool endOfFrame) {
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.dead) continue;
        Behaviour* owner = e.owner.get();
        if (!owner || !owner->gameObject()->activeInHierarchy()) {
            e.dead = true;
            continue;
        }
        if ((e.kind == Wait::Kind::EndOfFrame) != endOfFrame) continue;
        if (!Ready(e)) continue;
        ++running_;
        if (!Advance(e)) e.dead = true;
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
    if (running_ > 0) return;
    bool any = false;
    for (auto& e : entries_) any = any || e.dead;
    if (!any) return;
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
