#include "game/battle/BattleSettingsLink.h"

#include "game/battle/hero/HeroBattleDisplay.h"
#include "game/battle/player/PlayerCon.h"
#include "game/core/services/HubLinks.h"

namespace {

class Link final : public ISettingsBattleLink {
public:
    void SetLimit() override {
        if (PlayerCon* con = PlayerCon::Instance()) con->SetLimit();
    }
    // The Hero display asks again; without it the player's choice to leave stands.
    void OpenHeroExitHitPanel(std::function<void()> confirm) override {
        if (HeroBattleDisplay* hero = HeroBattleDisplay::Instance()) {
            hero->OpenHeroExitHitPanel(std::move(confirm));
            return;
        }
        if (confirm) confirm();
    }
};

}  // namespace

void BattleSettingsLink::Install() {
    static Link link;
    // One already in place (the battle's own, or a test's) stays.
    if (!HubServices::HasSettingsBattle()) HubServices::Install(&link);
}
