#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/World.h"

namespace eng {

// Calls that the SDK stand-ins deliver later, between frames on the main
// thread, the way a phone SDK posts its callbacks: at the next frame, or
// once the real clock reaches a moment (adverts run on real time because
// the game stops game time while one is up).
class MainThreadQueue : public Service {
public:
    using Id = std::uint64_t;
    Id Post(std::function<void()> fn) { return PostAt(-1, std::move(fn)); }
    Id PostAfterRealSeconds(double seconds, std::function<void()> fn);
    Id PostAt(double realSeconds, std::function<void()> fn);
    void Cancel(Id id);
    bool IsPending(Id id) const;
    size_t pendingCount() const { return items_.size(); }

    void EarlyUpdate() override;

private:
    struct Item {
        Id id;
        double at;  // real seconds; -1: next frame
        std::function<void()> fn;
    };
    std::vector<Item> items_;
    Id next_ = 1;
};

}  // namespace eng
