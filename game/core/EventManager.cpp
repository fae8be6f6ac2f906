/*
 * Looks up the handler maps of the current world, then counts, sweeps and removes handlers in
 * them, and sends messages by text name. The maps are fetched through S() on every operation, so
 * no pointer to them outlives a change of world. An owner's destruction does not touch the lists;
 * its handlers stay as dead entries until a sweep.
 */
#include "game/core/EventManager.h"

#include <algorithm>

#include "engine/core/Log.h"

EventManager::State* EventManager::S() {
    eng::World* w = eng::World::Current();
    return w ? &w->GetService<State>() : nullptr;
}

void EventManager::Removemag(UIButtonEvent key) {
    if (State* s = S()) s->MsgsDic.erase(key);
}

// Ownerless handlers count too: one live, one dead and one ownerless handler give 2.
int EventManager::HandlerCount(UIButtonEvent key) {
    State* s = S();
    if (!s) return 0;
    auto it = s->MsgsDic.find(key);
    if (it == s->MsgsDic.end()) return 0;
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                          [](const auto& h) { return !h->bound || h->owner; }));
}

bool EventManager::HasKey(UIButtonEvent key) {
    State* s = S();
    return s && s->MsgsDic.count(key) > 0;
}

// Looks the key up again, as a handler may have removed it during the broadcast. An emptied list
// keeps its key, so HasKey still answers true.
void EventManager::DropDeadHandlers(UIButtonEvent key) {
    State* s = S();
    if (!s) return;
    auto it = s->MsgsDic.find(key);
    if (it == s->MsgsDic.end()) return;
    std::erase_if(it->second, [](const std::shared_ptr<Handler>& h) { return h->bound && !h->owner; });
}

void EventManager::ReportMismatch(UIButtonEvent key, std::size_t argCount) {
    eng::Log::Error(std::string("EventManager: a handler of ") + UIButtonEventName(key) +
                    " does not take the broadcast's arguments (" + std::to_string(argCount) +
                    " given); it was skipped");
}

void EventManager::ReportEmptyHandler(UIButtonEvent key) {
    eng::Log::Error(std::string("EventManager: an empty handler was added under ") + UIButtonEventName(key) +
                    "; it was ignored");
}

void EventManager::UnRegisterAll(const std::string& msgName) {
    if (State* s = S()) s->mRegisteredMsgs.erase(msgName);
}

void EventManager::Send(const std::string& msgName, const std::any& data) {
    State* s = S();
    if (!s) return;
    auto it = s->mRegisteredMsgs.find(msgName);
    if (it == s->mRegisteredMsgs.end()) return;
    // The copy shares the handlers, so one that unregisters itself still exists until its call
    // returns.
    const auto snapshot = it->second;
    bool sawDead = false;
    for (const auto& h : snapshot) {
        if (!h->Alive()) {
            sawDead = true;
            continue;
        }
        h->Call(data);
    }
    if (!sawDead) return;
    // A handler may have called UnRegisterAll, which leaves the first iterator invalid, so the
    // name is searched again.
    if (auto again = s->mRegisteredMsgs.find(msgName); again != s->mRegisteredMsgs.end())
        std::erase_if(again->second, [](const std::shared_ptr<StringHandler>& h) { return !h->Alive(); });
}

bool EventManager::IsRegistered(const std::string& msgName) {
    State* s = S();
    return s && s->mRegisteredMsgs.count(msgName) > 0;
}
