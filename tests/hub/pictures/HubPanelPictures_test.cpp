/*
 * Boots the hub on prepared saves, drives it to a chosen moment, takes a picture and checks a few
 * colours on screen. The colour checks catch a missing badge, button or frame, while the panels
 * are found through their scene paths or the UI manager. Each wait puts the picture at a set point
 * of an animation, either after it has ended or, for the rank-up, while it is still running.
 */
#include "game/core/GameMananger.h"
#include "game/core/UiMananger.h"
#include "game/server/RankPanel.h"
#include "game/server/UIPlayerDataPanel.h"
#include "game/server/UiRankingPanel.h"
#include "tests/hub/pictures/HubPictures.h"

namespace hub {
namespace {

// The hub's badges, rank card, gun card and sliding sub-panels as pictures.
class HubPanelPictures : public HubPictures {
protected:
    static constexpr const char* kHub = "Canvas/UiMainPanel/";
    // A save with something to show in every corner: tickets for the badge, a rank and name for
    // the card, and a gun in hand, 14, that is also in the list of owned guns.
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

TEST_F(HubPanelPictures, TheMilestoneTeaserOffersItsGun) {
    BootBusy();  // at level 23 the teaser shows the MG 34 of level 30
    // The teaser's colour is read before the tap, so a frame has to be drawn first.
    Render();
    EXPECT_TRUE(Covers(std::string(kHub) + "LevelGunShow/Plate", {228, 167, 70}, 0.3f)) << "the gold plate";
    Tap(std::string(kHub) + "LevelGunShow");
    StepSeconds(0.5);
    Shot("gun-unlock");
    const std::string w = "Canvas/UIUnlockPanel/Window/";
    EXPECT_TRUE(Covers(w + "btn_Yes", {72, 176, 74}, 0.4f)) << "the green buy button";
    // The gun picture over its card: grey metal where the bare card would be blue.
    EXPECT_GT(Near(ScreenOf(w + "image_Weapon"), {115, 118, 122}, 24), 400) << "the gun picture";
}

TEST_F(HubPanelPictures, TheRouletteAndTheTalentsSlideIn) {
    BootBusy();
    Tap(std::string(kHub) + "btnStore");
    // The slide takes about a third of a second and a mask holds back taps until it ends, so each
    // wait here must outlast it before the next tap.
    StepSeconds(0.5);
    Shot("hub-roulette");
    Tap(std::string(kHub) + "GetGunMgr/Btn_Close");
    StepSeconds(0.5);
    Tap(std::string(kHub) + "btnUpgrade");
    StepSeconds(0.5);
    Shot("hub-talents");
}

TEST_F(HubPanelPictures, TheLocalBoardMidRankUp) {
    Boot([](PlayerInfo& p) {
        // The two ranks differ by 5, which gives the board a climb to play.
        p.totalRank = 140005;
        p.NowRank = 140000;
        p.lastWave = 1;
        p.wave = 40;
        p.PlayerName = "Nightjar";
        p.Country = 7;
        p.IsModifyPlayerData = true;
    });
    Tap(std::string(kHub) + "rank");
    // Short enough to catch the climb in progress, as rankingUp() confirms below; a longer wait
    // could miss the green gain.
    StepSeconds(0.7);
    Shot("rank-board");
    EXPECT_TRUE(Covers("Canvas/RankPanel/Window/MyRankBar", {224, 160, 48}, 0.05f)) << "the own row's frame";
    auto* board = UiMananger::Get()->GetUibasic<RankPanel>(ClassEnum::UIType::RankPanel);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->rankingUp());
    EXPECT_GT(Near(ScreenOf("Canvas/RankPanel/Window/MyRank/Gain"), {76, 196, 96}, 40), 30) << "the green +N";
}

TEST_F(HubPanelPictures, TheServerBoardAndTheProfileEditor) {
    Boot([](PlayerInfo& p) { p.IsModifyPlayerData = true; });
    Tap(std::string(kHub) + "rank");
    StepSeconds(0.5);
    auto* local = UiMananger::Get()->GetUibasic<RankPanel>(ClassEnum::UIType::RankPanel);
    ASSERT_NE(local, nullptr);
    local->Btn_Online->Press();
    UiRankingPanel* online = local->online();
    ASSERT_NE(online, nullptr);
    // No rank server answers here: the reply a server would send is handed to the board.
    ClassEnum::RankData reply;
    reply.user_rank_data = {"me", "_0005_6", "Nightjar", "5120", "120"};
    const char* names[] = {"Falcon", "Osprey", "Kite", "Merlin", "Harrier", "Condor"};
    // The scores fall by 900 a row, from 99000 at index 0 to 68400 at index 34, so the reply is
    // already in ranking order. Names repeat every six rows, and the index added to them keeps
    // each one distinct.
    for (int i = 0; i < 35; ++i)
        reply.rank_data.push_back(
            {"d" + std::to_string(i), "_000" + std::to_string(i % 9) + "_" + std::to_string(i % 9 + 1),
             std::string(names[i % 6]) + std::to_string(i), std::to_string(99000 - 900 * i)});
    // The reply has to be in place before OnBoard runs, because the board is given no data in the
    // call itself.
    GameMananger::_instance.get()->rankData = reply;
    online->OnBoard();
    StepSeconds(3.6);
    Shot("server-board");
    // Of the 35 rows sent, 31 entries are shown. The check also guards the read of index 29 below,
    // where the separator sits.
    ASSERT_EQ(online->shownCount(), 31);
    EXPECT_GT(Near(eng::RectLayout::ScreenRect(online->datas()[29].obj->transform()), {86, 101, 122}, 20),
              800)
        << "the separator";
    // Both boards are closed before the editor opens, so neither one is left in its picture.
    online->Close();
    local->Close();
    UiMananger::Get()->OpenUi(ClassEnum::UIType::UiPlayerDataPanel);
    StepSeconds(0.5);
    Shot("profile-editor");
    EXPECT_TRUE(Covers("Canvas/UiPlayerDataPanel/Window/okButton", {76, 168, 92}, 0.4f)) << "the OK button";
}

}  // namespace
}  // namespace hub
