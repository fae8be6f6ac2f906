#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

namespace eng {

// Base of everything a weak handle can point at. Each live object holds a slot
// in a generation table; destroying it bumps the slot's generation so every
// handle taken earlier reads null from then on.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return gen_; }

    // Inline: every weak handle read and every routine's owner check each frame asks it.
    static bool IsLive(std::uint32_t slot, std::uint32_t gen) {
        const Slots& t = table_;
        return slot < t.gens.size() && t.gens[slot] == gen;
    }

private:
    struct Slots {
        std::vector<std::uint32_t> gens;
        std::vector<std::uint32_t> free;
    };
    static inline Slots table_;
    std::uint32_t slot_;
    std::uint32_t gen_;
};

// Weak handle: reads as null once its object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {
        Reset(o.get());
    }

    T* get() const { return (ptr_ && Object::IsLive(slot_, gen_)) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void Reset(T* p = nullptr) {
        ptr_ = p;
        if (p) {
            const Object* o = p;
            slot_ = o->slot();
            gen_ = o->generation();
        }
    }

private:
    T* ptr_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t gen_ = 0;
};

}  // namespace eng
