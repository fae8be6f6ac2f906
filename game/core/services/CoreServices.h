#pragma once
#include "engine/core/Object.h"
#include "game/core/services/AdsLinks.h"
#include "game/core/services/ArsenalLinks.h"
#include "game/core/services/BattleLinks.h"
#include "game/core/services/ServerLinks.h"

// Where the game core finds the subsystems built above it (the service-locator
// pattern): the core calls through these interfaces and never names the
// subsystems' classes. Each service has a do-little default so the core runs
// on its own; the subsystem that owns the real one installs it, tests install
// fakes. Installed objects are not owned; nullptr goes back to the default.
class CoreServices {
public:
    static IArsenalLink& Arsenal();
    static IAttributionLink& Attribution();
    static IHeroChainLink& HeroChain();

    static void Install(IArsenalLink* arsenal);
    static void Install(IAttributionLink* attribution);
    static void Install(IHeroChainLink* heroChain);

    // Scene objects that publish themselves when they are created. Each reads
    // null when nothing was published or its owner is gone.
    static IAdManagerHost* AdManager();
    static void PublishAdManager(const eng::Object* owner, IAdManagerHost* host);
    static ILogServer* LogServerManager();
    static void PublishLogServer(const eng::Object* owner, ILogServer* server);
    // Withdraws a publication only while it is this owner's (a duplicate going
    // away cannot unpublish the live one).
    static void Withdraw(const eng::Object* owner);
};
