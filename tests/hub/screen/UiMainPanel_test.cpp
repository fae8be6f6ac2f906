/*
 * Boots the first hub screen from a prepared save and compares what it draws, sets up and stores
 * with expected values. A test edits PlayerInfo, boots, then reads prefab parts by path, the
 * battle choice in gm(), the live save() and the save file. Input goes in as taps on hub paths or
 * as EventManager broadcasts, and stepping the world lets timed effects and scene changes happen.
 * The save has to be seeded before the boot, because the card, the milestones and the labels are
 * worked out as the hub opens. gm() and save() carry state from one hub visit to the next.
 */
#include <array>
#include <ostream>

#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/ResourceMananger.h"
#include "game/core/UIEventListener.h"
#include "game/core/services/HubLinks.h"
#include "game/economy/UIRewardPanel.h"
#include "game/hub/HubRules.h"
#include "tests/hub/HubFixture.h"
#include "tests/support/CaseName.h"

namespace hub {
namespace {

using ClassEnum::GameType;

// The helpers read the built scene, not fields of the hub, so they need a booted hub. They address
// objects by prefab path: moving a part in the prefab means changing its path here.
class HubScreen : public HubFixture {
protected:
    // Every Normal and Hard milestone bit of a section.
    static constexpr int kAllClaimed = 2 | 4 | 8 | 16 | 32 | 64;
    // The edit runs on the save before the hub exists. Changing save() after the boot is
    // different: the hub then shows the new value after a broadcast or a fresh entry.
    template <class F>
    void BootWith(F edit) {
        SeedSave(edit);
        BootToHub();
    }
    std::string StartLabel() const { return HubText("GoStartBtn/SlierButton/startGame"); }
    // Counts the lit marks without checking which ones they are, so 3 means three of Pip0 to Pip4
    // have their On child showing. While the 5Lv parent is hidden the count says nothing about the
    // level, so check the parent first.
    int LitPips() const {
        int lit = 0;
        for (int i = 0; i < 5; ++i)
            lit += Shown(std::string(kHub) + "GoStartBtn/SlierButton/startGame/5Lv/Pip" + std::to_string(i) +
                         "/On");
        return lit;
    }
    std::string CardPicture() const {
        auto* img = HubPart("SectionCard/Bg")->GetComponent<eng::Image>();
        return img->sprite;
    }
    // The filled share of the progress bar, from 0 to 1: a section has 15 levels, so ten levels
    // done give 10/15.
    float CardFill() const {
        return HubPart("SectionCard/Progress/SectionProcess")->GetComponent<eng::Image>()->fillAmount();
    }
    // Builds the expected picture through the scene table instead of a literal: the level is
    // mapped to its row, and the row's SceneName plus the suffix names the sprite. "_N" is used
    // for a Normal card and "_H" for a Hard one. Level 76 maps to row 1, so it shares level 1's
    // picture.
    static std::string PictureOf(int level, const char* suffix) {
        return ResourceMananger::GetSceneSprites(
            Data::GetSceneData(HubRules::SceneRowOfLevel(level))->SceneName + suffix);
    }
};

TEST_F(HubScreen, TheHubBootsOnAFreshFolderAndRegistersAsTheLiveHub) {
    BootToHub();
    UiMainPanel* h = hub();
    EXPECT_EQ(ui().GetUibasic(ClassEnum::UIType::UiMainPanel), h);
    // The cast makes both sides the same interface pointer; with several base classes its address
    // can differ from that of the panel itself.
    EXPECT_EQ(IHubPanel::Live(), static_cast<IHubPanel*>(h));
    EXPECT_EQ(ui().CurrntUIType, ClassEnum::UIType::UiMainPanel);
    EXPECT_EQ(IHubPanel::Live()->GetAwaredRoot(ClassEnum::AwaredType::Gold),
              &HubPart("GoldBar/Icon")->transform());
    EXPECT_EQ(IHubPanel::Live()->MiddleRoot(), &HubPart("middleRoot")->transform());
    // A fresh save starts with 500 gold, which is short enough to be written in full; 1500 would
    // already read "1.50K".
    EXPECT_EQ(HubText("GoldBar/gold"), "500");
    EXPECT_EQ(HubText("DiamondBar/Diamond"), "0");
    EXPECT_EQ(HubText("SectionCard/TypeTag/text_SectionType"), "Normal");
    EXPECT_EQ(HubText("SectionCard/text_SectionLv"), "Lv:0");
    EXPECT_EQ(CardPicture(), PictureOf(1, "_N"));
    // Two failed lookups would both give an empty name and compare equal, so the line above proves
    // something only together with this one.
    EXPECT_FALSE(CardPicture().empty());
    EXPECT_EQ(gm().gameType, GameType::Start);
    EXPECT_EQ(gm().SceneIndex, 1);
    EXPECT_EQ(gm()._isselectWave, 1);
    EXPECT_EQ(gm().SelectedSection, 1);
    EXPECT_TRUE(gm().isNewWave);
    ASSERT_TRUE(hub()->bg);
    EXPECT_TRUE(hub()->bg->isPlaying());  // the hub music
    // Loading goes on after a missing asset or path and leaves a log line, so the log is searched
    // for both messages once the boot is over.
    EXPECT_FALSE(log_.Contains("未包含")) << "the hub misses one of its assets";
    EXPECT_FALSE(log_.Contains("names no object")) << "a hub field names a path the prefab lacks";
    // Every scene field the hub's operations use is set.
    for (const eng::Ref<eng::GameObject>* f :
         {&h->rank,           &h->setting,     &h->BuildGun,    &h->Dice,          &h->zhuanpan,
          &h->startGame,      &h->GoStartBtn,  &h->btnStore,    &h->btnUpgrade,    &h->Mask,
          &h->SlierButton,    &h->R,           &h->L,           &h->ADDGlod,       &h->ADDDiamond,
          &h->ADDDiamondDown, &h->cutboxBg,    &h->_waveGuide,  &h->Reward1_value, &h->Reward2_value,
          &h->Reward3_value,  &h->Reward1_get, &h->Reward2_get, &h->Reward3_get,   &h->middleRoot})
        EXPECT_TRUE(*f);
    // These are tested for being set in a single expression, apart from the loop, because they are
    // not eng::GameObject references and cannot share its list.
    EXPECT_TRUE(h->Bg && h->text_SectionType && h->text_SectionLv && h->SectionProcess && h->gold &&
                h->Diamond);
}

// One early level with the start button it should produce. In pips, -1 stands for a hidden row,
// which is not the same as a visible row with nothing lit.
struct TrainingCase {
    int wave;
    const char* label;
    int pips;  // -1: the pips stay hidden
    bool hand;
    friend void PrintTo(const TrainingCase& c, std::ostream* os) { *os << "wave " << c.wave; }
};
class HubTraining : public HubScreen, public ::testing::WithParamInterface<TrainingCase> {};

TEST_P(HubTraining, EarlyLevelsShowTrainingPipsAndThePointingHand) {
    const TrainingCase& c = GetParam();
    BootWith([&](PlayerInfo& p) { p.wave = c.wave; });
    EXPECT_EQ(StartLabel(), c.label);
    // The sentinel turns into a visibility check: pips of -1 expects the whole row hidden, and a
    // value from 0 up expects it shown. The lit marks are counted just in the second case.
    EXPECT_EQ(Shown(std::string(kHub) + "GoStartBtn/SlierButton/startGame/5Lv"), c.pips >= 0);
    if (c.pips >= 0) {
        EXPECT_EQ(LitPips(), c.pips);
    }
    EXPECT_EQ(Shown(std::string(kHub) + "GoStartBtn/_waveGuide"), c.hand);
}
// The values sit on both sides of each change. The lit pips equal the wave up to 5, and at 6 the
// label turns to START and the row disappears. The hand is absent at 2, present from 3 to 12 and
// gone again at 13. Moving one of these limits in the hub means moving the pair of cases around
// it.
INSTANTIATE_TEST_SUITE_P(
    Waves, HubTraining,
    ::testing::Values(TrainingCase{1, "TRAINING", 1, false}, TrainingCase{2, "TRAINING", 2, false},
                      TrainingCase{3, "TRAINING", 3, true}, TrainingCase{5, "TRAINING", 5, true},
                      TrainingCase{6, "START", -1, true}, TrainingCase{12, "START", -1, true},
                      TrainingCase{13, "START", -1, false}),
    eng::test::NameCase());

// The card drawn from the saved progress, and the battle it sets up.
struct CardCase {
    const char* what;
    int wave;
    // One entry per section. An entry of simple is the next level to win inside that section, so
    // 11 means ten done and 16 means all fifteen done. The entries of claimed are bit masks: 2, 4
    // and 8 for the three Normal milestones, 14 for the three together.
    std::vector<int> simple, now, claimed;
    const char* lv;
    float fill;
    // The two differ once the scene table wraps: selectWave is the player's level number,
    // sceneIndex the row that is played. For level 76 they are 76 and 1.
    int sceneIndex, selectWave;
    bool L, R;
    // Index 0 belongs to milestone 1. An empty initializer sets the three to false.
    std::array<bool, 3> claimedMarks;
    friend void PrintTo(const CardCase& c, std::ostream* os) { *os << c.what; }
};
class HubCard : public HubScreen, public ::testing::WithParamInterface<CardCase> {};

// Seeds the progress lists, boots once and checks the card together with the battle chosen in
// gm(), since a card that shows one level while another would start is the error to catch.
TEST_P(HubCard, TheSectionCardShowsTheNewestSectionsProgressAndSetsItsBattle) {
    const CardCase& c = GetParam();
    BootWith([&](PlayerInfo& p) {
        p.wave = c.wave;
        p.SectionInfo_Simple = c.simple;
        p.SectionInfo_Now = c.now;
        // Hard progress gets one entry per section, each at 1, which means no Hard level won. The
        // list has to be as long as the Normal one.
        p.SectionInfo_Hard = std::vector<int>(c.simple.size(), 1);
        p.SectionReward = c.claimed;
    });
    EXPECT_EQ(HubText("SectionCard/TypeTag/text_SectionType"), "Normal");
    EXPECT_EQ(HubText("SectionCard/text_SectionLv"), c.lv);
    EXPECT_FLOAT_EQ(CardFill(), c.fill);
    EXPECT_EQ(CardPicture(), PictureOf(c.selectWave, "_N"));
    EXPECT_EQ(gm().gameType, GameType::Start);
    EXPECT_EQ(gm().SceneIndex, c.sceneIndex);
    EXPECT_EQ(gm()._isselectWave, c.selectWave);
    EXPECT_EQ(Shown(std::string(kHub) + "SectionCard/L"), c.L);
    EXPECT_EQ(Shown(std::string(kHub) + "SectionCard/R"), c.R);
    // A milestone has two marks, the claimed tick and its value, and exactly one of them is to be
    // visible. Testing both catches a card that shows the pair together or neither.
    for (int m = 1; m <= 3; ++m) {
        const std::string base = std::string(kHub) + "SectionCard/Progress/Rewards/Reward" +
                                 std::to_string(m) + "/Reward" + std::to_string(m);
        EXPECT_EQ(Shown(base + "_get"), c.claimedMarks[static_cast<size_t>(m - 1)]) << m;
        EXPECT_EQ(Shown(base + "_value"), !c.claimedMarks[static_cast<size_t>(m - 1)]) << m;
    }
}
// The first case stands at level 11: ten done, "Lv:10", a bar of 10/15, and masks 2|4 tick two
// marks. With nothing claimed the same progress ticks just the first mark, because one milestone
// is granted per visit although the second is reached too. At wave 16 section 2 is new, so the
// level is 0 and the left arrow appears. Wave 76 is 5 * 15 + 1, the first level of section 6, and
// plays scene row 1.
INSTANTIATE_TEST_SUITE_P(Saves, HubCard,
                         ::testing::Values(CardCase{.what = "ten done in section 1",
                                                    .wave = 11,
                                                    .simple = {11},
                                                    .now = {11},
                                                    .claimed = {2 | 4},
                                                    .lv = "Lv:10",
                                                    .fill = 10 / 15.0f,
                                                    .sceneIndex = 11,
                                                    .selectWave = 11,
                                                    .L = false,
                                                    .R = false,
                                                    .claimedMarks = {true, true, false}},
                                           // The first milestone waiting is granted as the hub opens.
                                           CardCase{.what = "nothing claimed",
                                                    .wave = 11,
                                                    .simple = {11},
                                                    .now = {11},
                                                    .claimed = {},
                                                    .lv = "Lv:10",
                                                    .fill = 10 / 15.0f,
                                                    .sceneIndex = 11,
                                                    .selectWave = 11,
                                                    .L = false,
                                                    .R = false,
                                                    .claimedMarks = {true, false, false}},
                                           CardCase{.what = "section 2 just opened",
                                                    .wave = 16,
                                                    .simple = {16, 1},
                                                    .now = {1, 1},
                                                    .claimed = {14},
                                                    .lv = "Lv:0",
                                                    .fill = 0,
                                                    .sceneIndex = 16,
                                                    .selectWave = 16,
                                                    .L = true,
                                                    .R = false,
                                                    .claimedMarks = {}},
                                           CardCase{.what = "level 76 plays row 1",
                                                    .wave = 76,
                                                    .simple = {16, 16, 16, 16, 16, 1},
                                                    .now = {1, 1, 1, 1, 1, 1},
                                                    .claimed = {14, 14, 14, 14, 14},
                                                    .lv = "Lv:0",
                                                    .fill = 0,
                                                    .sceneIndex = 1,
                                                    .selectWave = 76,
                                                    .L = true,
                                                    .R = false,
                                                    .claimedMarks = {}}),
                         eng::test::NameCase());

TEST_F(HubScreen, TheArrowsStepBetweenTheNewestSectionAndHardReplays) {
    // The three numbers for section 1 differ on purpose in kind: 16 is its finished Normal
    // progress, 4 the level to replay and 3 the Hard progress. Reading the wrong list would
    // therefore give a wrong value below.
    BootWith([](PlayerInfo& p) {
        p.wave = 20;
        p.SectionInfo_Simple = {16, 5};
        p.SectionInfo_Now = {4, 5};
        p.SectionInfo_Hard = {3, 1};
        p.SectionReward = {kAllClaimed, kAllClaimed};  // no pop-up over the card
    });
    // Section 2 starts after 15 levels and its entry is 5, so the battle is 15 + 5 = 20.
    ASSERT_EQ(gm().SceneIndex, 20);
    ASSERT_TRUE(TapHub("SectionCard/L"));
    EXPECT_EQ(hub()->section, 1);
    EXPECT_EQ(HubText("SectionCard/TypeTag/text_SectionType"), "Hard");
    // The Hard entry of section 1 is 3, the next level to win, so two are done.
    EXPECT_EQ(HubText("SectionCard/text_SectionLv"), "Lv:2");  // the Hard progress
    EXPECT_EQ(CardPicture(), PictureOf(4, "_H"));
    EXPECT_EQ(gm().gameType, GameType::Hard);
    // The replay level comes from SectionInfo_Now, where section 1 holds 4, and not from the Hard
    // progress of 3.
    EXPECT_EQ(gm().SceneIndex, 4);
    EXPECT_EQ(gm().SelectedSection, 1);
    EXPECT_FALSE(Shown(std::string(kHub) + "SectionCard/L"));
    EXPECT_TRUE(Shown(std::string(kHub) + "SectionCard/R"));

    // At section 1 the hidden arrow cannot be tapped; called anyway it clicks and changes nothing.
    StepSeconds(0.5);
    // The handler is called directly because a tap cannot reach a hidden object. The half second
    // before it lets the sound of the earlier tap run out, so the click counted below belongs to
    // this call.
    UIEventListener::Get(hub()->L.get())->OnClick.Invoke(hub()->L.get());
    EXPECT_EQ(hub()->section, 1);
    EXPECT_GE(Playing(DBMusic::Clik), 1);

    ASSERT_TRUE(TapHub("SectionCard/R"));
    EXPECT_EQ(hub()->section, 2);
    EXPECT_EQ(HubText("SectionCard/TypeTag/text_SectionType"), "Normal");
    EXPECT_EQ(gm().gameType, GameType::Start);
    EXPECT_EQ(gm().SceneIndex, 20);
    // R has its own bound: at the newest section a stray tap changes nothing.
    UIEventListener::Get(hub()->R.get())->OnClick.Invoke(hub()->R.get());
    EXPECT_EQ(hub()->section, 2);

    // The chosen section comes back with the next hub entry.
    ASSERT_TRUE(TapHub("SectionCard/L"));
    // Loading the scene builds a new hub, so the section it opens on has to come from state kept
    // outside the old one. hub() must be asked again afterwards; a pointer taken before the load
    // is stale.
    world().LoadScene("StartScene");
    Step(2);
    EXPECT_EQ(hub()->section, 1);
    EXPECT_EQ(HubText("SectionCard/TypeTag/text_SectionType"), "Hard");
}

struct StartCase {
    const char* what;
    bool hard;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.what; }
};
class HubStart : public HubScreen, public ::testing::WithParamInterface<StartCase> {};

TEST_P(HubStart, TheStartButtonLoadsTheBattleAndReportsTheStageStart) {
    const bool hard = GetParam().hard;
    // Normal play starts level 15 + 2 = 17, and the Hard replay of section 1 starts level 7. With
    // the milestones claimed no reward pop-up lies over the buttons that are tapped.
    BootWith([](PlayerInfo& p) {
        p.wave = 17;
        p.SectionInfo_Simple = {16, 2};
        p.SectionInfo_Now = {7, 2};
        p.SectionInfo_Hard = {7, 1};
        p.SectionReward = {kAllClaimed, kAllClaimed};
        p.AB = "2";
    });
    if (hard) {
        // Stepping back from the newest section is what switches the card to Hard; there is no
        // separate mode button in this test.
        ASSERT_TRUE(TapHub("SectionCard/L"));
    }
    // The clock is set before the tap, so the start time stored by the button can be compared
    // exactly.
    wallClock_.now = Local(2026, 3, 4, 10, 30);
    ASSERT_TRUE(TapHub("GoStartBtn/SlierButton"));
    EXPECT_EQ(world().activeSceneName(), "LoadScene");
    EXPECT_EQ(gm().startgametime, wallClock_.now);
    EXPECT_EQ(gm().gameType, hard ? GameType::Hard : GameType::Start);
    EXPECT_EQ(gm().SceneIndex, hard ? 7 : 17);
    // The size is asserted first: the next lines index the first event, and a second report of the
    // same start would fail here.
    ASSERT_EQ(attribution_.events.size(), 1u);
    EXPECT_EQ(attribution_.events[0].id, AttributionEventType::stage_start);
    // The id joins the mode's word and the level number, and the type repeats the save's AB value
    // "2". The order of the pairs matters in this comparison.
    EXPECT_EQ(attribution_.events[0].pairs,
              (IAttributionLink::Pairs{{"id", hard ? "困难7" : "简单17"}, {"type", "2"}}));
    // LoadScene is just a stop on the way; the battle scene named by the chosen row has to follow.
    EXPECT_TRUE(StepUntilScene(Data::GetSceneData(gm().SceneIndex)->SceneName));
}
INSTANTIATE_TEST_SUITE_P(Modes, HubStart,
                         ::testing::Values(StartCase{"normal", false}, StartCase{"hard", true}),
                         eng::test::NameCase());

TEST_F(HubScreen, WithAPanelOpenTheStartButtonDoesNothing) {
    BootToHub();
    // The flag alone stands for an open panel. The tap still lands on the button, and the button's
    // handler is what has to refuse, without loading a scene or reporting a start.
    gm()._IsStopGameActivity = true;
    ASSERT_TRUE(TapHub("GoStartBtn/SlierButton"));
    Step(2);
    EXPECT_EQ(world().activeSceneName(), "StartScene");
    EXPECT_TRUE(attribution_.events.empty());
}

TEST_F(HubScreen, AGoldChangeShowsAllDigitsUntilTheCountUpWritesTheShortForm) {
    BootWith([](PlayerInfo& p) { p.gold = 1500; });
    EXPECT_EQ(HubText("GoldBar/gold"), "1.50K");
    // Writing the save does not redraw anything; the broadcast on the next line makes the hub read
    // it.
    save().gold = 2750;
    EventManager::Broadcast(UIButtonEvent::FreshMainGold);
    EXPECT_EQ(HubText("GoldBar/gold"), "2750");
    // This starts the count-up. After 0.2 s the text is untouched, and by 0.4 s the count has
    // arrived and written 2750 as "2.75K".
    EventManager::Broadcast(UIButtonEvent::GoldAndDiamond, true);
    StepSeconds(0.2);
    EXPECT_EQ(HubText("GoldBar/gold"), "2750");  // the count-up writes only when it arrives
    StepSeconds(0.2);
    EXPECT_EQ(HubText("GoldBar/gold"), "2.75K");
    // Re-entering the hub shows the short form again.
    save().gold = 1500;
    // The broadcast leaves the long form on the label, so the short form seen after the reload
    // must come from the new hub's own first drawing.
    EventManager::Broadcast(UIButtonEvent::FreshMainGold);
    world().LoadScene("StartScene");
    Step(2);
    EXPECT_EQ(HubText("GoldBar/gold"), "1.50K");
}

// Buttons whose panels are not in the game yet log the missing panel and leave the hub as it is.
TEST_F(HubScreen, TheSettingsButtonOpensTheSettingsPanel) {
    BootToHub();
    ASSERT_TRUE(TapHub("setting"));
    ASSERT_NE(ui().GetUibasic(ClassEnum::UIType::UISettingPanel), nullptr);
    EXPECT_TRUE(ui().GetUibasic(ClassEnum::UIType::UISettingPanel)->gameObject()->activeSelf());
    // Opening the panel stops game time and raises the flag that makes the start button refuse, so
    // waits that run on scaled time do not advance while it is up.
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_TRUE(gm()._IsStopGameActivity);
}

// A milestone reached in the last battle, granted as the hub opens.
struct MilestoneCase {
    const char* what;
    int milestone;  // 1..3
    int wave;       // the newest level: the card shows its section
    bool onCard;    // the milestone's section is the one the card shows
    ClassEnum::eRewardType kind;
    int amount;
    // The milestone's bit in the section's claimed mask: 2, 4 and 8 for milestones 1 to 3.
    int bit;
    friend void PrintTo(const MilestoneCase& c, std::ostream* os) { *os << c.what; }
};
class HubMilestone : public HubScreen, public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(HubMilestone, IsGrantedClaimedAndSavedBeforeTheCardAndBadgesAreDrawn) {
    const MilestoneCase& c = GetParam();
    // The bits start at 2, so subtracting 2 sets the bits below this one: 8 - 2 = 6 = 2|4. The
    // earlier milestones have to be claimed already, because the hub grants the first one waiting.
    const int claimedBefore = c.bit - 2;  // the milestones before it: 0, 2 or 2|4
    BootWith([&](PlayerInfo& p) {
        p.wave = c.wave;
        // Above level 15 the first section is complete and the second is open, hence {16, 1};
        // below that there is one section, holding the wave itself.
        p.SectionInfo_Simple = c.wave > 15 ? std::vector<int>{16, 1} : std::vector<int>{c.wave};
        p.SectionInfo_Now = c.wave > 15 ? std::vector<int>{1, 1} : std::vector<int>{c.wave};
        p.SectionReward = {claimedBefore, 0};
        p.AdTicketCount = p.DiamondTicketCount = 0;
        // Diamonds and gold start at different amounts above zero, so a reward that replaced the
        // balance instead of adding to it would be noticed.
        p.diamond = 5;
        p.gold = 7;
    });
    auto* popup = dynamic_cast<UIRewardPanel*>(ui().GetUibasic(ClassEnum::UIType::UIRewardPanel));
    ASSERT_NE(popup, nullptr) << "the pop-up shows the milestone";
    EXPECT_EQ(popup->rewardType(), c.kind);
    EXPECT_EQ(popup->rewardCount(), c.amount);
    // The file is read while the pop-up is still open: quitting now must neither lose the reward
    // nor allow it a second time.
    const PlayerInfo disk = SavedOnDisk();
    EXPECT_EQ(disk.SectionReward[0], claimedBefore | c.bit) << "claimed on disk before any collect";
    // Compares for equality, not for at least, so the same check used after collecting also
    // catches a reward paid twice. The default branch is the ticket, whose count was seeded as 0.
    const auto granted = [&](const PlayerInfo& p) {
        switch (c.kind) {
            case ClassEnum::eRewardType::Diamond:
                return p.diamond == 5 + c.amount;
            case ClassEnum::eRewardType::Gold:
                return p.gold == 7 + c.amount;
            default:
                return p.AdTicketCount == c.amount;
        }
    };
    EXPECT_TRUE(granted(disk));
    const std::string mark = std::string(kHub) + "SectionCard/Progress/Rewards/Reward" +
                             std::to_string(c.milestone) + "/Reward" + std::to_string(c.milestone);
    // At wave 16 the card already shows section 2, whose marks say nothing about the milestone won
    // in section 1.
    if (c.onCard) {
        EXPECT_TRUE(Shown(mark + "_get")) << "the card shows it claimed";
        EXPECT_FALSE(Shown(mark + "_value"));
    }
    EXPECT_EQ(Shown(std::string(kHub) + "btnStore/GetGunRedAD"), c.kind == ClassEnum::eRewardType::AdTicket)
        << "the GUNS badge counts a ticket won here";

    // The waits let the pop-up finish appearing before it is collected, and the collecting finish
    // before the balance is read again.
    StepSeconds(2);
    popup->OnGetClick();
    StepSeconds(3);
    EXPECT_TRUE(granted(save())) << "collecting grants nothing more";
    EXPECT_EQ(save().SectionReward[0], claimedBefore | c.bit);
}
// Waves 6, 11 and 16 are the first at which five, ten and fifteen levels are done, so each case
// stands right at its milestone.
INSTANTIATE_TEST_SUITE_P(Milestones, HubMilestone,
                         ::testing::Values(MilestoneCase{"diamonds at five levels", 1, 6, true,
                                                         ClassEnum::eRewardType::Diamond, 20, 2},
                                           MilestoneCase{"gold at ten levels", 2, 11, true,
                                                         ClassEnum::eRewardType::Gold, 800, 4},
                                           MilestoneCase{"a roulette ticket at fifteen levels", 3, 16, false,
                                                         ClassEnum::eRewardType::AdTicket, 1, 8}),
                         eng::test::NameCase());

TEST_F(HubScreen, OneMilestoneIsShownPerVisitAndTheNextWaitsForTheNextVisit) {
    SeedSave([](PlayerInfo& p) {
        p.wave = 16;
        p.SectionInfo_Simple = {16, 1};
        p.SectionInfo_Now = {1, 1};
    });
    Boot();
    Step(2);
    // Fifteen levels done leave three milestones waiting, yet one visit sets just bit 2. The mask
    // list, not seeded here, now has an entry for both sections.
    EXPECT_EQ(save().SectionReward, (std::vector<int>{2, 0}));
    world().LoadScene("StartScene");
    Step(2);
    auto* popup = dynamic_cast<UIRewardPanel*>(ui().GetUibasic(ClassEnum::UIType::UIRewardPanel));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rewardType(), ClassEnum::eRewardType::Gold);
    EXPECT_EQ(popup->rewardCount(), 800);
    // The second visit adds bit 4 with its gold, and bit 8 is still waiting.
    EXPECT_EQ(save().SectionReward, (std::vector<int>{2 | 4, 0}));
}

TEST_F(HubScreen, AfterLeavingTheHubNothingReachesIt) {
    BootToHub();
    ASSERT_TRUE(TapHub("GoStartBtn/SlierButton"));
    ASSERT_EQ(world().activeSceneName(), "LoadScene");
    // The tap switches the scene name at once, but the old hub is checked after a further step,
    // when its objects are gone.
    Step();
    EXPECT_EQ(ui().GetUibasic(ClassEnum::UIType::UiMainPanel), nullptr);
    EXPECT_EQ(IHubPanel::Live(), nullptr);
    // The hub's handlers went with it: these run nothing (and touch nothing freed).
    EventManager::Broadcast(UIButtonEvent::FreshMainGold);
    EventManager::Broadcast(UIButtonEvent::GoldAndDiamond, true);
    EventManager::Broadcast(UIButtonEvent::PurchaseAdDiamondMainScene);
    // The fresh save's 0 diamonds are unchanged, so the purchase event found nobody who paid for
    // it.
    EXPECT_EQ(save().diamond, 0);
}

TEST_F(HubScreen, TheFreeDiamondsButtonAsksForAVideoAndTheVideoPays40) {
    BootToHub();
    ASSERT_TRUE(TapHub("ADDDiamondDown"));
    // The stand-in advertising layer decides whether a video is ready: either
    // the request went out with code 107 or the player saw why not.
    if (gm().WhitchAds == 107) {
        // The payment comes after the video and not with the tap, so the balance is polled up to a
        // limit.
        ASSERT_TRUE(StepUntil([&] { return save().diamond == 40; }, 5)) << "the video never paid";
    } else {
        // A refusal has to be explained by a tip and must not pay.
        EXPECT_FALSE(LastTip().empty());
        EXPECT_EQ(save().diamond, 0);
    }
}

}  // namespace
}  // namespace hub
