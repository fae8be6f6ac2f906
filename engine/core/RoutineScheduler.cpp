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
    const size_t i = entries_.size();
    Entry& e = entries_.emplace_back();
    hot_.emplace_back();
    e.owner = owner;
    e.ownerKey = owner;
    e.name = std::move(name);
    e.id = nextId_++;
    e.stack.push_back(routine.Release());
    const RoutineId id = e.id;
    // Runs at once up to its first wait, like any call.
    ++running_;
    if (!Advance(i)) Kill(i);
    --running_;
    return id;
}

void RoutineScheduler::Kill(size_t i) {
    if (hot_[i].dead) return;
    hot_[i].dead = true;
    ++dead_;
}

void RoutineScheduler::Stop(const Behaviour* owner, std::string_view name) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].ownerKey == owner && entries_[i].name == name) Kill(i);
}

void RoutineScheduler::Stop(RoutineId id) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id) Kill(i);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].ownerKey == owner) Kill(i);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id) return !hot_[i].dead;
    return false;
}

void RoutineScheduler::Arm(size_t i, Wait& w) {
    const World::TimeState& t = World::Get().time();
    Hot& h = hot_[i];
    Entry& e = entries_[i];
    h.kind = w.kind;
    e.until = {};
    switch (w.kind) {
        case Wait::Kind::NextFrame:
            h.armedFrame = t.frameCount;
            break;
        case Wait::Kind::EndOfFrame:
            h.armedFrame = t.frameCount;
            endOfFrameWaiting_ = true;
            break;
        case Wait::Kind::Seconds:
            h.resumeAt = t.time + w.seconds;
            break;
        case Wait::Kind::RealSeconds:
            h.resumeAt = Time::realtimeSinceStartup() + w.seconds;
            break;
        case Wait::Kind::Until:
            e.until = std::move(w.until);
            break;
        case Wait::Kind::Child:
            break;
    }
}

bool RoutineScheduler::Advance(size_t i) {
    Entry& e = entries_[i];  // a deque: stays put while the routine starts others
    while (!e.stack.empty()) {
        Routine::Handle h = e.stack.back();
        h.resume();
        if (hot_[i].dead) return false;  // it stopped itself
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
        Arm(i, p.wait);
        // A condition already true does not hold the routine for a frame.
        if (hot_[i].kind == Wait::Kind::Until && e.until && e.until()) continue;
        return true;
    }
    return false;
}

bool RoutineScheduler::OwnerActive(size_t i) const {
    const Behaviour* owner = entries_[i].owner.get();
    return owner && owner->gameObject()->activeInHierarchy();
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
        const Hot h = hot_[i];
        if (h.dead || (h.kind == Wait::Kind::EndOfFrame) != endOfFrame) continue;
        bool ready = true;
        switch (h.kind) {
            case Wait::Kind::NextFrame:
                ready = t.frameCount > h.armedFrame;
                break;
            // A small tolerance so that sixty steps of 1/60 s count as one second.
            case Wait::Kind::Seconds:
                ready = t.time + 1e-9 >= h.resumeAt;
                break;
            case Wait::Kind::RealSeconds:
                if (realNow < 0) realNow = Time::realtimeSinceStartup();
                ready = realNow + 1e-9 >= h.resumeAt;
                break;
            case Wait::Kind::Until:
                // The condition may look through its owner: asked only while the owner lives.
                if (!OwnerActive(i)) {
                    Kill(i);
                    continue;
                }
                ready = !entries_[i].until || entries_[i].until();
                break;
            case Wait::Kind::EndOfFrame:
            case Wait::Kind::Child:
                break;
        }
        if (!ready) continue;
        // Switching an object off or destroying it stops its routines at once; this catches
        // an owner that went some other way before its routine runs again.
        if (!OwnerActive(i)) {
            Kill(i);
            continue;
        }
        ++running_;
        if (!Advance(i)) Kill(i);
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
    std::vector<Hot> keptHot;
    keptHot.reserve(hot_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (hot_[i].dead) {
            Free(entries_[i]);
        } else {
            kept.push_back(std::move(entries_[i]));
            keptHot.push_back(hot_[i]);
        }
    }
    entries_.swap(kept);
    hot_.swap(keptHot);
}

}  // namespace eng
