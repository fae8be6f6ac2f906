#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

// A list of listeners of one widget event (a click, a value change). Listeners
// may be bound to an owner: once the owner is gone they are skipped and dropped,
// so a destroyed screen never hears a later click.
template <class... Args>
class UiEvent {
public:
    using Fn = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id AddListener(Fn fn) { return Add(std::move(fn), nullptr); }
    Id AddListener(Object* owner, Fn fn) { return Add(std::move(fn), owner); }
    void RemoveListener(Id id) {
        for (auto& l : listeners_)
            if (l.id == id) l.fn = nullptr;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.fn = nullptr;
        Compact();
    }
    int listenerCount() const {
        int n = 0;
        for (const auto& l : listeners_)
            if (l.fn && l.Alive()) ++n;
        return n;
    }

    // Listeners added while it runs wait for the next call; removed ones are skipped.
    void Invoke(Args... args) {
        ++invoking_;
        const size_t n = listeners_.size();
        for (size_t i = 0; i < n; ++i) {
            if (!listeners_[i].fn || !listeners_[i].Alive()) continue;
            Fn f = listeners_[i].fn;  // the listener may remove itself
            f(args...);
        }
        --invoking_;
        Compact();
    }

private:
    struct Listener {
        Id id;
        Fn fn;
        bool bound;
        std::uint32_t slot, gen;
        bool Alive() const { return !bound || Object::IsLive(slot, gen); }
    };
    Id Add(Fn fn, Object* owner) {
        Listener l{++nextId_, std::move(fn), owner != nullptr, owner ? owner->slot() : 0u,
                   owner ? owner->generation() : 0u};
        listeners_.push_back(std::move(l));
        return nextId_;
    }
    void Compact() {
        if (invoking_ > 0) return;
        std::erase_if(listeners_, [](const Listener& l) { return !l.fn || !l.Alive(); });
    }
    std::vector<Listener> listeners_;
    Id nextId_ = 0;
    int invoking_ = 0;
};

}  // namespace eng
