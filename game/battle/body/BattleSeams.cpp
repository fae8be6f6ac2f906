/*
 * Keeps one process-wide slot per interface, each tied to the object that published it. Publishing
 * overwrites the slot, and reading checks that the owner is still live before handing out the
 * pointer.
 */
#include "game/battle/body/BattleSeams.h"

namespace {

template <class I>
struct Slot {
    I* impl = nullptr;
    std::uint32_t slot = 0, gen = 0;
    bool set = false;
    // The interface pointer cannot tell whether its object still exists, so the owner's slot and
    // generation are checked before it is returned.
    I* get() const { return set && eng::Object::IsLive(slot, gen) ? impl : nullptr; }
    void Put(const eng::Object* owner, I* i) {
        impl = i;
        // Publishing with a null owner or a null implementation empties the slot.
        set = owner && i;
        if (set) {
            slot = owner->slot();
            gen = owner->generation();
        }
    }
    void Drop(const eng::Object* owner) {
        // Only the current publisher can clear the slot, so an old owner withdrawing late leaves
        // its successor in place.
        if (set && owner && owner->slot() == slot && owner->generation() == gen) set = false;
    }
};

Slot<IPlayerGun> g_gun;
Slot<IBattleDisplay> g_display;
Slot<IEscortBar> g_bar;

}  // namespace

IPlayerGun* BattleSeams::Gun() {
    return g_gun.get();
}
IBattleDisplay* BattleSeams::Display() {
    return g_display.get();
}
IEscortBar* BattleSeams::EscortBar() {
    return g_bar.get();
}
void BattleSeams::Publish(const eng::Object* owner, IPlayerGun* gun) {
    g_gun.Put(owner, gun);
}
void BattleSeams::Publish(const eng::Object* owner, IBattleDisplay* display) {
    g_display.Put(owner, display);
}
void BattleSeams::Publish(const eng::Object* owner, IEscortBar* bar) {
    g_bar.Put(owner, bar);
}
void BattleSeams::Withdraw(const eng::Object* owner) {
    g_gun.Drop(owner);
    g_display.Drop(owner);
    g_bar.Drop(owner);
}
