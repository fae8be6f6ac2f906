#pragma once
#include <functional>
#include <utility>
#include <vector>

// A list of callbacks run together, in the order added. A run takes a copy
// first, so a callback that clears or adds to the list changes later runs only.
template <class... A>
class Multicast {
public:
    using Fn = std::function<void(A...)>;

    void Add(Fn f) {
        if (f) fns_.push_back(std::move(f));
    }
    Multicast& operator+=(Fn f) {
        Add(std::move(f));
        return *this;
    }
    void Clear() { fns_.clear(); }
    bool empty() const { return fns_.empty(); }
    int size() const { return static_cast<int>(fns_.size()); }
    void Invoke(A... args) const {
        const std::vector<Fn> run = fns_;
        for (const Fn& f : run) f(args...);
    }

private:
    std::vector<Fn> fns_;
};
