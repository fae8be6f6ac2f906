#include "game/battle/BattleSettingsLink.h"

#include "game/battle/player/PlayerCon.h"
#include "game/core/services/HubLinks.h"

namespace {

class Link final : public ISettingsBattleLink {
public:
    void SetLimit() override {
        if (PlayerCon* con = PlayerCon::Instance()) con->SetLimit();
    }
    // The Hero exit dialog belongs to the Hero display; until it is up the
    // player's choice to leave stands.
    void OpenHeroExitHitPanel(std::function<void()> confirm) override {
        if (confirm) confirm();
    }
};

}  // namespace

void BattleSettingsLink::Install() {
    static Link link;
    // One already in place (the battle's own, or a test's) stays.
    if (!HubServices::HasSettingsBattle()) HubServices::Install(&link);
}
