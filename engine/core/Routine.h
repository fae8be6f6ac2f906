#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace eng {

using RoutineId = std::uint64_t;

// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Until, Child };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> until;

    static Wait NextFrame() { return {}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame, 0, {}}; }
    // Game seconds: these stand still while the time scale is 0.
    static Wait Seconds(double s) { return {Kind::Seconds, s, {}}; }
    static Wait RealSeconds(double s) { return {Kind::RealSeconds, s, {}}; }
    // Checked once a frame after the update stage; resumes the frame it holds.
    //
    // g++ 12 destroys a lambda temporary of a co_await expression twice, so a
    // condition written inside the co_await may capture only plain values and
    // pointers. One that must own something (a shared_ptr, a string) is built
    // first with UntilFn into a named local, then awaited: co_await std::move(w).
    template <class F>
    static Wait Until(F f) {
        static_assert(std::is_trivially_destructible_v<F>,
                      "a condition awaited in place may capture only plain values and pointers; "
                      "build it with Wait::UntilFn into a named local first (g++ 12 destroys it twice)");
        return UntilFn(std::function<bool()>(std::move(f)));
    }
    template <class F>
    static Wait While(F f) {
        static_assert(std::is_trivially_destructible_v<F>,
                      "a condition awaited in place may capture only plain values and pointers; "
                      "build it with Wait::WhileFn into a named local first (g++ 12 destroys it twice)");
        return WhileFn(std::function<bool()>(std::move(f)));
    }
    static Wait UntilFn(std::function<bool()> f) { return {Kind::Until, 0, std::move(f)}; }
    static Wait WhileFn(std::function<bool()> f) {
        return UntilFn([f = std::move(f)] { return !f(); });
    }
};

// The return type of a routine: a C++20 coroutine that awaits Wait values or
// other routines (which then run to their end before it carries on). Pass state
// in as parameters: a coroutine lambda's captures die with the lambda object.
class Routine {
public:
    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> child;
        bool failed = false;
        std::string error;  // what the exception that ended it said

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {
            failed = true;
            try {
                throw;
            } catch (const std::exception& e) {
                error = e.what();
            } catch (...) {
                error = "an exception that is no std::exception";
            }
        }

        std::suspend_always await_transform(Wait w) {
            wait = std::move(w);
            return {};
        }
        std::suspend_always await_transform(Routine r) {
            child = r.Release();
            wait = Wait{Wait::Kind::Child, 0, {}};
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

}  // namespace eng
