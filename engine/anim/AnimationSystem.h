#pragma once
#include <unordered_set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace eng {

// Moves every clip player, animator and particle system once a frame, after
// the late-update stage (the update-method pattern over one list), so what
// the game set during the frame is taken up the same frame.
//
// A player started during a frame does not move in that frame: time since the
// start is measured from the moment of the call, so a 1 s clip started now
// ends exactly 1 s of game time later.
class AnimationSystem : public Service {
public:
    class Client {
    public:
        virtual ~Client() = default;
        // dt is the frame's scaled or unscaled time, as the client asked.
        virtual void AnimationTick(float dt) = 0;
        virtual bool usesUnscaledTime() const = 0;
    };

    void Add(Behaviour* owner, Client* client);
    void Remove(Client* client);
    void LateTick() override;

private:
    struct Entry {
        Ref<Behaviour> owner;
        Client* client;
    };
    std::vector<Entry> clients_;
    std::unordered_set<Client*> live_;
};

}  // namespace eng
