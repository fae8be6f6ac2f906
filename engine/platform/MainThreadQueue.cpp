#include "engine/platform/MainThreadQueue.h"

#include <algorithm>

namespace eng {

MainThreadQueue::Id MainThreadQueue::PostAfterRealSeconds(double seconds, std::function<void()> fn) {
    return PostAt(World::Get().realClock().Seconds() + std::max(0.0, seconds), std::move(fn));
}

MainThreadQueue::Id MainThreadQueue::PostAt(double realSeconds, std::function<void()> fn) {
    const Id id = next_++;
    items_.push_back({id, realSeconds, std::move(fn)});
    return id;
}

void MainThreadQueue::Cancel(Id id) {
    items_.erase(std::remove_if(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; }),
                 items_.end());
}

bool MainThreadQueue::IsPending(Id id) const {
    return std::any_of(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; });
}

void MainThreadQueue::EarlyUpdate() {
    const double now = World::Get().realClock().Seconds();
    // Take the due ones out first: a callback may post or cancel others.
    std::vector<Item> due;
    for (auto it = items_.begin(); it != items_.end();) {
        if (it->at < 0 || it->at <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = items_.erase(it);
        } else {
            ++it;
        }
    }
    // In posting order, so callbacks keep the order the SDK gave them.
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) { return a.id < b.id; });
    for (auto& item : due)
        if (item.fn) item.fn();
}

}  // namespace eng
