/*
 * Holds the links through which the core reaches the arsenal, attribution, the battle, advertising
 * and the log server. The first three are installed as plain pointers and fall back to built-in
 * defaults, so their getters can return references. The last two are published together with an
 * owner object and read as null without a living one, so callers must test them.
 */
#include "game/core/services/CoreServices.h"

#include "engine/core/Log.h"
#include "engine/platform/Sdk.h"
#include "game/core/Data.h"

namespace {

// Without the arsenal a gun shoots with its bare table figures.
class NoArsenal final : public IArsenalLink {
public:
    void WeaponDataMnangerGet() override {}
    GetGunData M_GetGunData(int id, bool) override {
        auto row = Data::GetGunData(id);
        if (!row) return {};
        // The third field, critEquipAdd, is left at its default of 0.
        return {row->BulletCount, row->Damage};
    }
    void AddUpWave() override {}
    float EquipKindTotal(int) override { return 0; }
};

// Looks the event's token up in the event table and tracks it with the SDK.
class TableAttribution final : public IAttributionLink {
public:
    void TrackAttributionEvent(AttributionEventType id, const Pairs& pairs) override {
        if (const EventData* row = Data::GetEventData(id)) {
            eng::sdk::Attributions().Track(row->ToKen, pairs);
            return;
        }
        // A missing row is a content error; the caller's own work goes on.
        eng::Log::Error("未包含此事件 " + std::to_string(static_cast<int>(id)));
    }
    void AddPushMessaging(eng::GameObject&) override {}
};

class NoBattle final : public IHeroChainLink {
public:
    ClassEnum::HeroData* HeroData() override { return nullptr; }
    float PlayerHp() override { return 0; }
    int HandGunId() override { return 0; }
    int RoundsInClip() override { return 0; }
};

// The interface pointer cannot tell whether its object still exists, so a reference to the owner
// is kept beside it and get() answers null once the owner is gone. The owner must therefore live
// no longer than the object behind the pointer.
template <class T>
struct Published {
    eng::Ref<const eng::Object> owner;
    T* what = nullptr;
    T* get() const { return owner ? what : nullptr; }
    void Set(const eng::Object* o, T* w) {
        owner = o;
        what = o ? w : nullptr;
    }
    void Withdraw(const eng::Object* o) {
        // Only the current publisher can clear the slot. If A publishes and a duplicate B is
        // destroyed, B's Withdraw leaves A in place.
        if (o && owner.get() == o) Set(nullptr, nullptr);
    }
};

struct State {
    NoArsenal noArsenal;
    TableAttribution tableAttribution;
    NoBattle noBattle;
    IArsenalLink* arsenal = nullptr;
    IAttributionLink* attribution = nullptr;
    IHeroChainLink* heroChain = nullptr;
    Published<IAdManagerHost> adManager;
    Published<ILogServer> logServer;
};
// Built on first use, so a module may install its link during static initialisation, whatever the
// order of the source files.
State& S() {
    static State s;
    return s;
}
}  // namespace

IArsenalLink& CoreServices::Arsenal() {
    return S().arsenal ? *S().arsenal : S().noArsenal;
}
IAttributionLink& CoreServices::Attribution() {
    return S().attribution ? *S().attribution : S().tableAttribution;
}
IHeroChainLink& CoreServices::HeroChain() {
    return S().heroChain ? *S().heroChain : S().noBattle;
}

// Installing null brings the default back. The link is not owned: it must outlive its use or be
// replaced before it is destroyed.
void CoreServices::Install(IArsenalLink* arsenal) {
    S().arsenal = arsenal;
}
void CoreServices::Install(IAttributionLink* attribution) {
    S().attribution = attribution;
}
void CoreServices::Install(IHeroChainLink* heroChain) {
    S().heroChain = heroChain;
}

IAdManagerHost* CoreServices::AdManager() {
    return S().adManager.get();
}
void CoreServices::PublishAdManager(const eng::Object* owner, IAdManagerHost* host) {
    S().adManager.Set(owner, host);
}
ILogServer* CoreServices::LogServerManager() {
    return S().logServer.get();
}
void CoreServices::PublishLogServer(const eng::Object* owner, ILogServer* server) {
    S().logServer.Set(owner, server);
}
// Tries both slots, so an owner need not say what it published, and one that published nothing
// changes nothing.
void CoreServices::Withdraw(const eng::Object* owner) {
    S().adManager.Withdraw(owner);
    S().logServer.Withdraw(owner);
}
