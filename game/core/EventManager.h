#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/core/UIButtonEvent.h"

// The game's event bus (the observer pattern as a static holder): screens, the
// battle and the services notify each other through it without holding
// references to each other.
//
// Two channels:
// - typed: keyed by UIButtonEvent, handlers of zero to four arguments, all
//   handlers under a key normally of one argument list;
// - string: keyed by text, handlers are methods taking one untyped argument
//   (the battle's touch buttons).
//
// Every handler is bound to an owner: once the owner is destroyed the handler
// never runs again (it is dropped at the next broadcast). A handler added with
// no owner runs until its key is removed. A broadcast whose arguments do not
// fit a handler skips that handler and logs it; the others still run.
//
// The maps belong to the running world, so a new world starts with an empty
// bus; without a world every operation does nothing.
class EventManager {
public:
    template <class... A>
    using MyDele = std::function<void(A...)>;

    // ---- typed channel ----

    // Appends a handler under the key. Nothing is de-duplicated: a handler
    // added twice runs twice. Give the argument types explicitly:
    //   EventManager::AddEvent<float, float>(UIButtonEvent::PlayerHp, this, [this](float hp, float r) {...});
    template <class... A>
    static void AddEvent(UIButtonEvent key, const eng::Object* owner,
                         std::type_identity_t<MyDele<A...>> handler) {
        static_assert(sizeof...(A) <= 4, "handlers take at most four arguments");
        State* s = S();
        if (!s) return;
        if (!handler) {
            ReportEmptyHandler(key);
            return;
        }
        auto h = std::make_shared<TypedHandler<A...>>();
        h->signature = typeid(void (*)(A...));
        h->bound = owner != nullptr;
        h->owner = owner;
        h->fn = std::move(handler);
        s->MsgsDic[key].push_back(std::move(h));
    }

    // Runs the key's handlers in the order they were added, with a snapshot
    // taken now: handlers added or removed meanwhile affect later broadcasts
    // only. An absent key, or one without handlers, does nothing.
    template <class... A>
    static void Broadcast(UIButtonEvent key, const A&... args) {
        static_assert(sizeof...(A) <= 3, "a broadcast carries at most three arguments");
        using Fitting = TypedHandler<std::decay_t<A>...>;
        State* s = S();
        if (!s) return;
        auto it = s->MsgsDic.find(key);
        if (it == s->MsgsDic.end() || it->second.empty()) return;
        const std::vector<std::shared_ptr<Handler>> snapshot = it->second;
        const std::type_index sig = typeid(void (*)(std::decay_t<A>...));
        bool sawDead = false;
        for (const auto& h : snapshot) {
            if (h->bound && !h->owner) {
                sawDead = true;
                continue;
            }
            if (h->signature != sig) {
                ReportMismatch(key, sizeof...(A));
                continue;
            }
            static_cast<Fitting&>(*h).fn(args...);
        }
        if (sawDead) DropDeadHandlers(key);
    }

    // Removes the key with all its handlers; nothing when it is absent.
    static void Removemag(UIButtonEvent key);

    // Handlers under the key whose owners still exist (0 for an absent key).
    static int HandlerCount(UIButtonEvent key);
    static bool HasKey(UIButtonEvent key);

    // ---- string channel ----

    // Registers target's method under the name. The same target and method
    // registered again is held once, at the end of the list.
    template <class T>
    static void Register(const std::string& msgName, T* target, void (T::*method)(const std::any&)) {
        static_assert(std::is_base_of_v<eng::Object, T>,
                      "string-channel handlers are methods of engine objects");
        State* s = S();
        if (!s || !target || !method) return;
        auto h = std::make_shared<MethodHandler<T>>(target, method);
        auto& list = s->mRegisteredMsgs[msgName];
        std::erase_if(list, [&](const std::shared_ptr<StringHandler>& o) { return h->Same(*o); });
        list.push_back(std::move(h));
    }

    // Removes one handler; the name stays registered.
    template <class T>
    static void UnRegister(const std::string& msgName, T* target, void (T::*method)(const std::any&)) {
        State* s = S();
        if (!s || !target) return;
        auto it = s->mRegisteredMsgs.find(msgName);
        if (it == s->mRegisteredMsgs.end()) return;
        const MethodHandler<T> probe(target, method);
        std::erase_if(it->second, [&](const std::shared_ptr<StringHandler>& o) { return probe.Same(*o); });
    }

    static void UnRegisterAll(const std::string& msgName);
    // Runs the name's handlers (a snapshot) with data; nothing for an absent name.
    static void Send(const std::string& msgName, const std::any& data = {});
    static bool IsRegistered(const std::string& msgName);

private:
    struct Handler {
        virtual ~Handler() = default;
        std::type_index signature = typeid(void);
        bool bound = false;
        eng::Ref<const eng::Object> owner;
    };
    template <class... A>
    struct TypedHandler final : Handler {
        MyDele<A...> fn;
    };

    struct StringHandler {
        virtual ~StringHandler() = default;
        virtual bool Alive() const = 0;
        virtual void Call(const std::any& data) const = 0;
        virtual bool Same(const StringHandler& other) const = 0;
    };
    template <class T>
    struct MethodHandler final : StringHandler {
        MethodHandler(T* t, void (T::*m)(const std::any&)) : target(t), owner(t), method(m) {}
        bool Alive() const override { return owner.get() != nullptr; }
        void Call(const std::any& data) const override {
            if (T* t = owner.get()) (t->*method)(data);
        }
        bool Same(const StringHandler& other) const override {
            auto* o = dynamic_cast<const MethodHandler*>(&other);
            return o && o->target == target && o->method == method && o->owner.get() == owner.get();
        }
        T* target;
        eng::Ref<T> owner;
        void (T::*method)(const std::any&);
    };

    struct State : eng::Service {
        std::map<UIButtonEvent, std::vector<std::shared_ptr<Handler>>> MsgsDic;
        std::map<std::string, std::vector<std::shared_ptr<StringHandler>>> mRegisteredMsgs;
    };
    static State* S();
    static void DropDeadHandlers(UIButtonEvent key);
    static void ReportMismatch(UIButtonEvent key, std::size_t argCount);
    static void ReportEmptyHandler(UIButtonEvent key);
};
