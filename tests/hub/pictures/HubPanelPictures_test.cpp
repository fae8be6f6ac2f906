#include "game/core/GameMananger.h"
#include "tests/hub/pictures/HubPictures.h"

namespace hub {
namespace {

// The hub's badges, rank card, gun card and sliding sub-panels as pictures.
class HubPanelPictures : public HubPictures {
protected:
    static constexpr const char* kHub = "Canvas/UiMainPanel/";
    void BootBusy() {
        Boot([](PlayerInfo& p) {
            p.wave = 23;
            p.NowRank = 138211;
            p.lastWave = 20;
            p.PlayerName = "Nightjar";
            p.Country = 7;
            p.AdTicketCount = 3;
            p.DiamondTicketCount = 0;
            p.HandA = 14;
            p.weaponDatas = {{14, 7, 1}, {13, 2, 1}, {16, 3, 4}};
            p.SectionInfo_Simple = {16, 8};
            p.SectionInfo_Now = {1, 8};
            p.SectionReward = {2 | 4 | 8, 2};
        });
    }
};

TEST_F(HubPanelPictures, TheHubWithItsBadgesRankCardAndGunCard) {
    BootBusy();
    Shot("hub-badges");
    EXPECT_TRUE(Covers(std::string(kHub) + "btnStore/GetGunRedAD", {232, 69, 60}, 0.3f))
        << "the ticket badge";
}

TEST_F(HubPanelPictures, TheRouletteAndTheTalentsSlideIn) {
    BootBusy();
    Tap(std::string(kHub) + "btnStore");
    StepSeconds(0.5);
    Shot("hub-roulette");
    Tap(std::string(kHub) + "GetGunMgr/Btn_Close");
    StepSeconds(0.5);
    Tap(std::string(kHub) + "btnUpgrade");
    StepSeconds(0.5);
    Shot("hub-talents");
}

}  // namespace
}  // namespace hub
