#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/DesktopAdvertising.h"
#include "game/arsenal/UiWeaponTryOut.h"
#include "game/arsenal/WeaponDataMnanger.h"
#include "game/battle/player/PlayerCon.h"
#include "game/core/EventManager.h"
#include "game/economy/UIBalancePanel.h"
#include "tests/hub/HubFixture.h"

namespace {

// The real game: a battle's result screen after a loss, the trial offer over
// it, and the hub's next battle. Adverts last a tenth of a real second.
class TrialAfterLoss : public hub::HubFixture {
protected:
    void SetUp() override {
        hub::HubFixture::SetUp();
        eng::Settings::Set("ads.video_seconds", "0.1");
        WeaponDataMnanger::InstallLink();
        BootToHub();
        w = WeaponDataMnanger::Get();
    }
    // The result screen of a normal battle on level 5, stepped until every
    // figure and button of it is up (2.3 s).
    void Settle(bool won) {
        save().wave = 6;
        gm().IsFailure = won;
        gm().gameType = ClassEnum::GameType::Start;
        gm()._isselectWave = 5;
        world().LoadScene("BalanceScene");
        Step();
        StepSeconds(0.7);
        UIBalancePanel* panel = Result();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->figuresShown()) << "the figures come first";
        StepSeconds(1.7);
        ASSERT_TRUE(Shown("Canvas/UIBalancePanel/Buttons/Collect")) << "the result screen was stopped";
    }
    UIBalancePanel* Result() const {
        eng::GameObject* o = Find("Canvas/UIBalancePanel");
        return o ? o->GetComponent<UIBalancePanel>() : nullptr;
    }
    UiWeaponTryOut* Offer() { return ui().GetUibasic<UiWeaponTryOut>(ClassEnum::UIType::UiWeaponTryOut); }
    bool OfferShown() {
        UiWeaponTryOut* o = Offer();
        return o && o->gameObject()->activeInHierarchy();
    }
    std::string Ago(int seconds) const { return DateText::Format(wallClock_.now - seconds); }
    // Starts the next battle from the hub and waits for its player.
    PlayerCon* NextBattle() {
        EXPECT_TRUE(StepUntilScene("StartScene"));
        Step(2);
        EXPECT_TRUE(StepUntilUncovered()) << "the advert after the result screen";
        EXPECT_TRUE(TapHub("GoStartBtn/SlierButton"));
        EXPECT_TRUE(StepUntil([] { return PlayerCon::Instance() != nullptr; }));
        Step();
        return PlayerCon::Instance();
    }
    // Opens the offer as a due loss does, and lets it pop in.
    void OpenOffer() {
        w->_trialWeaponTime = "";
        w->TrialWeapon(false);
        StepSeconds(0.2);
    }
    // On the lost battle's result: the offer shows and its video is watched; the gun it offered, none if it
    // never showed.
    std::optional<int> TakeOfferOnTheResult() {
        Settle(false);
        Step();
        if (!OfferShown()) return std::nullopt;
        const int gun = Offer()->WeaponID;
        EXPECT_TRUE(Tap(Offer()->_getBtton->gameObject()));
        EXPECT_TRUE(StepUntil([&] { return !OfferShown(); }));
        return gun;
    }
    void Collect() {
        UIBalancePanel* r = Result();
        ASSERT_NE(r, nullptr);
        r->OnceGet();
        Step();
    }

    WeaponDataMnanger* w = nullptr;
};

TEST_F(TrialAfterLoss, TheOfferComesOnceTheResultIsUpAndOnlyWhenItIsDue) {
    struct Case {
        const char* name;
        bool won;
        int secondsSinceOffer;
        bool offered;
    };
    const Case cases[] = {
        {"a loss long after the last offer", false, 24 * 3600, true},
        {"a loss three minutes after one", false, 180, true},
        {"a loss within two minutes of one", false, 90, false},
        {"a win", true, 24 * 3600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Time::SetTimeScale(1);
        w->_addUpWave = 0;
        w->_trialWeaponTime = Ago(c.secondsSinceOffer);
        Settle(c.won);
        Step();
        EXPECT_EQ(OfferShown(), c.offered);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), c.offered ? 0.0f : 1.0f);
        EXPECT_EQ(w->_trialWeaponTime, c.offered ? Ago(0) : Ago(c.secondsSinceOffer));
        if (OfferShown()) Offer()->Close();
    }
}

TEST_F(TrialAfterLoss, TheOfferShowsTheGunAtFullLevelAndADeclineLeavesTheResultWorking) {
    save().weaponDatas.emplace_back(3, 3, 2);  // an owned gun shows its full-level figures too
    Settle(false);
    Step();
    ASSERT_TRUE(OfferShown());
    UiWeaponTryOut& o = *Offer();
    const int gun = o.WeaponID;
    EXPECT_EQ(w->_trialWeaponId, gun);
    const auto full = w->M_GetGunData(gun, true);
    EXPECT_EQ(o._damage_text->text, std::to_string(std::lround(full.damage)));
    EXPECT_EQ(o._bulletcount_text->text, std::to_string(full.bulletcount));
    EXPECT_EQ(o._name->text, GunTypeName(Data::GetGunData(gun)->gunType));
    EXPECT_EQ(o._Tiledes->text, MyGame::GetStrLanguage(STR::Try_Gun));

    ASSERT_TRUE(Tap(o._CloseBtton->gameObject()));
    EXPECT_FALSE(OfferShown());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    const int hand = save().HandA;
    Collect();
    PlayerCon* p = NextBattle();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mainId, hand) << "a declined offer leaves the gun in hand";
    EXPECT_FALSE(p->isTryOutGun);
}

TEST_F(TrialAfterLoss, AGunPaidForOnTheResultScreenIsTheNextBattlesGunOnce) {
    const std::optional<int> offered = TakeOfferOnTheResult();
    ASSERT_TRUE(offered) << "the offer never showed";
    const int gun = *offered;
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(WeaponDataMnanger::PendingTrialGun(), gun) << "no battle runs to take it now";
    const int hand = save().HandA;
    Collect();

    PlayerCon* p = NextBattle();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mainId, gun);
    EXPECT_TRUE(p->isTryOutGun);
    const auto full = w->M_GetGunData(gun, true);
    EXPECT_FLOAT_EQ(p->Gundamage, full.damage);
    EXPECT_EQ(p->Gunbullet, full.bulletcount);
    EXPECT_EQ(save().HandA, hand) << "a trial is not a gun of the save";
    EXPECT_EQ(WeaponDataMnanger::PendingTrialGun(), 0);

    // Lost again, within two minutes of the offer: the battle after that has
    // the player's own gun again.
    gm().GameOver(false);
    ASSERT_TRUE(StepUntilScene("BalanceScene"));
    StepSeconds(2.5);
    EXPECT_FALSE(OfferShown());
    Collect();
    p = NextBattle();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mainId, hand);
    EXPECT_FALSE(p->isTryOutGun);
}

TEST_F(TrialAfterLoss, AGunPaidForAndNotYetUsedOutlivesAQuit) {
    const std::optional<int> offered = TakeOfferOnTheResult();
    ASSERT_TRUE(offered) << "the offer never showed";
    const int gun = *offered;
    Relaunch();
    w = WeaponDataMnanger::Get();
    Step(2);
    PlayerCon* p = NextBattle();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mainId, gun);
    EXPECT_TRUE(p->isTryOutGun);
    EXPECT_EQ(WeaponDataMnanger::PendingTrialGun(), 0) << "used once";
}

TEST_F(TrialAfterLoss, APayOutDuringABattleGoesStraightIntoTheHand) {
    PlayerCon* p = NextBattle();
    ASSERT_NE(p, nullptr);
    OpenOffer();
    ASSERT_TRUE(OfferShown());
    const int gun = Offer()->WeaponID;
    ASSERT_TRUE(Tap(Offer()->_getBtton->gameObject()));
    ASSERT_TRUE(StepUntil([&] { return !OfferShown(); }));
    EXPECT_EQ(WeaponDataMnanger::PendingTrialGun(), 0);
    EXPECT_TRUE(p->isTryOutGun);
    EXPECT_EQ(p->NextChangeId, gun) << "the swap raises the trial gun";
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

// Closing gives back only the time the offer itself stopped: a scene
// description that had stopped the game before keeps it stopped.
TEST_F(TrialAfterLoss, ClosingRestartsTimeOnlyWhenTheOfferStoppedIt) {
    for (const float before : {1.0f, 0.0f}) {
        SCOPED_TRACE(before);
        eng::Time::SetTimeScale(before);
        OpenOffer();
        ASSERT_TRUE(OfferShown());
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
        ASSERT_TRUE(Tap(Offer()->_CloseBtton->gameObject()));
        EXPECT_FALSE(OfferShown());
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), before);
    }
}

}  // namespace
