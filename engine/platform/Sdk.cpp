/*
 * Routes each SDK request either to an object installed by the caller or to the desktop service in
 * the current World. The accessors decide anew on each call through Pick, so an Install takes
 * effect on the next access, but a reference fetched earlier still points to the old object.
 */
#include "engine/platform/Sdk.h"

#include "engine/platform/DesktopAdvertising.h"
#include "engine/platform/DesktopAttribution.h"
#include "engine/platform/DesktopDeepLink.h"
#include "engine/platform/DesktopDevices.h"
#include "engine/platform/DesktopPurchases.h"
#include "engine/platform/DesktopSocial.h"

namespace eng::sdk {
namespace {
struct Installed {
    Advertising* ads = nullptr;
    Attribution* attribution = nullptr;
    SocialNetwork* social = nullptr;
    InAppPurchase* purchases = nullptr;
    Vibration* vibration = nullptr;
    DeepLinkPlugin* deepLinks = nullptr;
    PushMessaging* push = nullptr;
    DeviceIdentity* identity = nullptr;
};
Installed g;

template <class Stand, class I>
I& Pick(I* installed) {
    if (installed) return *installed;
    return World::Get().GetService<Stand>();
}
}  // namespace

Advertising& Ads() {
    return Pick<DesktopAdvertising>(g.ads);
}
Attribution& Attributions() {
    return Pick<DesktopAttribution>(g.attribution);
}
SocialNetwork& Social() {
    return Pick<DesktopSocial>(g.social);
}
InAppPurchase& Purchases() {
    return Pick<DesktopPurchases>(g.purchases);
}
// Vibrator, Push and Identity share the one DesktopDevices service, yet each can be replaced
// separately.
Vibration& Vibrator() {
    return Pick<DesktopDevices>(g.vibration);
}
DeepLinkPlugin& DeepLinks() {
    return Pick<DesktopDeepLink>(g.deepLinks);
}
PushMessaging& Push() {
    return Pick<DesktopDevices>(g.push);
}
DeviceIdentity& Identity() {
    return Pick<DesktopDevices>(g.identity);
}

void Install(Advertising* a) {
    g.ads = a;
}
void Install(Attribution* a) {
    g.attribution = a;
}
void Install(SocialNetwork* s) {
    g.social = s;
}
void Install(InAppPurchase* p) {
    g.purchases = p;
}
void Install(Vibration* v) {
    g.vibration = v;
}
void Install(DeepLinkPlugin* d) {
    g.deepLinks = d;
}
void Install(PushMessaging* p) {
    g.push = p;
}
void Install(DeviceIdentity* d) {
    g.identity = d;
}

}  // namespace eng::sdk
