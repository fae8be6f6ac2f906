#include <optional>

#include "game/core/UiBasic.h"
#include "game/core/UiMananger.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/support/CaseName.h"

namespace ads {
namespace {

using E = UIButtonEvent;
using A = AttributionEventType;

struct DispatchCase {
    int code;
    std::vector<Heard> heard;  // what a feature on every key hears
    std::optional<A> row;      // the row whose label the `ad` report carries
    friend void PrintTo(const DispatchCase& c, std::ostream* os) { *os << "code " << c.code; }
};

class Dispatch : public AdsFixture, public ::testing::WithParamInterface<DispatchCase> {};

// Each code pays through its own key and argument, counts the advert once,
// gives game time back and reports the advert by its row's label.
TEST_P(Dispatch, APaidVideoReachesTheKeyOfItsCode) {
    const DispatchCase& c = GetParam();
    BootWith(nullptr);
    Ear ear;
    ear.Listen();
    save()._adcount = 0;
    save().WatchAdTime = 0;
    WatchVideo(c.code);
    EXPECT_EQ(ear.heard, c.heard);
    EXPECT_EQ(save()._adcount, 1);
    EXPECT_EQ(save().WatchAdTime, 1) << "the daily task of videos watched counts it";
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(gm().WhitchAds, 0) << "the code is cleared once paid";
    if (c.row) {
        ASSERT_EQ(AdReports().size(), 1u);
        EXPECT_EQ(AdReports()[0], (IAttributionLink::Pairs{{"id", DesOf(*c.row)}, {"type", "1"}}));
        EXPECT_NE(DesOf(*c.row), "<no row>");
    } else {
        EXPECT_TRUE(AdReports().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Dispatch,
    ::testing::Values(
        DispatchCase{1, {{E::BalanceMultiAward, "int 2"}}, A::AD_BalanceMultiAward},
        DispatchCase{2, {{E::PrizeAward, ""}}, A::UnlockPrize},
        DispatchCase{3, {{E::TiLiCallBack, ""}}, std::nullopt},
        // The idle gold is paid (and the money shown) before the key is heard.
        DispatchCase{4,
                     {{E::FreshMainGold, ""}, {E::GoldAndDiamond, "bool true"}, {E::GetOfflineReward, ""}},
                     A::AD_GetOfflineReward},
        DispatchCase{5, {{E::OfflineLevelUp, ""}}, A::AD_OfflineLevelUp},
        DispatchCase{6, {{E::ParShopVideo, ""}}, A::AD_ParShopVideo},
        DispatchCase{7, {{E::HeroResurrection, ""}}, std::nullopt},
        DispatchCase{8, {{E::NormalTaskDouble, ""}}, A::AD_NormalTaskDouble},
        DispatchCase{9, {{E::TaskBoxDouble, ""}}, A::AD_TaskBoxDouble},
        DispatchCase{10, {{E::Store_AdDaimond, ""}}, A::AD_Store_AdDaimond},
        DispatchCase{11, {{E::Store_AdBox, ""}}, A::AD_Store_AdBox},
        DispatchCase{12, {{E::Store_AdGold, ""}}, A::AD_Store_AdGold}, DispatchCase{13, {}, std::nullopt},
        DispatchCase{14, {{E::VideoOpen, ""}}, A::AD_StoreOpenBox},
        DispatchCase{15, {{E::OfflineEarningsDouble, ""}}, A::AD_OfflineEarningsDouble},
        DispatchCase{16, {{E::MainBoxAwaredAd, "int 0"}}, A::AD_Main0BoxAwaredAd},
        DispatchCase{17, {{E::MainBoxAwaredAd, "int 1"}}, A::AD_Main1BoxAwaredAd},
        DispatchCase{18, {{E::MainBoxAwaredAd, "int 2"}}, A::AD_Main2BoxAwaredAd},
        DispatchCase{19, {{E::UIGetGoldPanel, ""}}, A::AD_UIGetGoldPanel},
        DispatchCase{20, {{E::AdCutWeapon, ""}}, A::AD_AdCutWeapon},
        DispatchCase{21, {{E::Isresurgence, "bool true"}}, A::AD_Isresurgence},
        DispatchCase{22, {{E::OpenParadrop, ""}}, A::AD_OpenParadrop},
        DispatchCase{23, {{E::SingInDouble, ""}}, A::AD_SingInDouble},
        DispatchCase{100, {{E::OpenBox1, ""}}, A::AD_1OpenBoxAddSpeed},
        DispatchCase{200, {{E::OpenBox2, ""}}, A::AD_2OpenBoxAddSpeed},
        DispatchCase{300, {{E::OpenBox3, ""}}, A::AD_3OpenBoxAddSpeed},
        DispatchCase{101, {{E::AdGetGun, "bool true"}}, A::Ad_GetGun},
        DispatchCase{102, {{E::UpGradeSkill, ""}}, A::Ad_UpgradeSkill},
        DispatchCase{103, {{E::FreshPrizePool, "bool true"}}, A::Ad_FreshPrizePool},
        DispatchCase{104, {{E::GetDoubleReward, ""}}, std::nullopt},
        DispatchCase{105, {{E::PurchaseAdDiamond, ""}}, A::Ad_AdDiamond},
        DispatchCase{106, {{E::AdDice, ""}}, A::Ad_GetDice},
        // The live hub answers with the diamonds and shows them.
        // The hub pays its 40 diamonds only for a video it asked for itself.
        DispatchCase{107, {{E::PurchaseAdDiamondMainScene, ""}}, A::Ad_AdDiamond},
        DispatchCase{999, {}, std::nullopt}),
    eng::test::NameCase());

// The broadcast comes first: the feature has granted when the report goes out.
TEST_F(AdsFixture, TheGrantHappensBeforeTheReport) {
    BootWith(nullptr);
    eng::GameObject* feature = eng::GameObject::Create("Store");
    size_t reportsWhenGranted = 99;
    EventManager::AddEvent<>(UIButtonEvent::Store_AdGold, feature,
                             [&] { reportsWhenGranted = AdReports().size(); });
    WatchVideo(12);
    EXPECT_EQ(reportsWhenGranted, 0u);
    EXPECT_EQ(AdReports().size(), 1u);
}

// Code 4 pays twice the idle gold before its listener hears of it.
TEST_F(AdsFixture, TheOfflineDoublingPaysTheIdleGoldTwice) {
    BootWith(nullptr);
    const int gold = save().gold;
    gm().awaredCount = 50.7f;
    int goldWhenHeard = -1;
    eng::GameObject* feature = eng::GameObject::Create("OffLine");
    EventManager::AddEvent<>(UIButtonEvent::GetOfflineReward, feature, [&] { goldWhenHeard = save().gold; });
    WatchVideo(4);
    EXPECT_EQ(goldWhenHeard, gold + 100);
    EXPECT_EQ(save().gold, gold + 100);
    EXPECT_FLOAT_EQ(gm().awaredCount, 0);
}

// A missing event-table row costs only the report; the grant stands.
TEST_F(AdsFixture, AMissingRowSkipsOnlyTheReport) {
    BootWith(nullptr);
    std::erase_if(Data::GetEventDatas(),
                  [](const EventData& r) { return r.EventName == AttributionEventType::AD_Store_AdBox; });
    Ear ear;
    ear.Listen();
    WatchVideo(11);
    EXPECT_EQ(ear.heard, (std::vector<Heard>{{UIButtonEvent::Store_AdBox, ""}}));
    EXPECT_TRUE(AdReports().empty());
    EXPECT_TRUE(log_.Contains("未包含此事件 700008"));
}

}  // namespace
}  // namespace ads

namespace ads {
namespace {

// Code 3 closes the stamina panel after its broadcast, as a hidden panel.
TEST_F(AdsFixture, TheStaminaVideoClosesItsPanel) {
    BootWith(nullptr);
    eng::GameObject* panel = eng::GameObject::Create("UIAddTiLiPanel");
    UiMananger::Get()->AddPanel(ClassEnum::UIType::UIAddTiLiPanel, panel->AddComponent<UiBasic>());
    UiMananger::SetStopGameActivity(true);
    bool openWhenHeard = false;
    EventManager::AddEvent<>(UIButtonEvent::TiLiCallBack, panel,
                             [&] { openWhenHeard = panel->activeSelf(); });
    WatchVideo(3);
    EXPECT_TRUE(openWhenHeard);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(gm()._IsStopGameActivity);
}

}  // namespace
}  // namespace ads
