/*
 * Runs a booted game frame by frame and checks its two short-lived pop-ups, the tip and the power
 * change. The tests show a pop-up through gm(), advance time with Step (frames) or StepSeconds,
 * and read position, alpha and text from the live objects. A finished pop-up is switched off and
 * moved under a child of gm()'s object, from where the next tip is taken again. The frame counts
 * assume 60 frames a second, so changing a delay or duration in the game means changing the
 * numbers here.
 */
#include "engine/core/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/flow/FlowFixture.h"

namespace flow {
namespace {

// Counts score uploads; the other overrides are empty because the interface demands them.
struct ScoreServer : ILogServer {
    int uploads = 0;
    void LogStringEvent(const std::string&, const std::string&) override {}
    void Promote() override {}
    void ModeifiScore() override { ++uploads; }
    void LogMissionPassEvent(const std::string&, int) override {}
};

class Tips : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        Boot();
    }
    // The index picks the parking place: 0 holds finished tips, 1 the finished power pop-up.
    eng::Transform& Holder(int i) { return *gm().transform().GetChild(i); }
    static float Alpha(eng::GameObject* tip) { return tip->GetComponent<eng::Image>()->color.a; }
    static float TextAlpha(eng::GameObject* tip) {
        return tip->transform().Find("Text")->gameObject()->GetComponent<eng::Text>()->color.a;
    }
    static float Y(eng::GameObject* tip) { return tip->transform().localPosition().y; }
};

TEST_F(Tips, ATipRisesAndFadesOnGameTimeThenIsParked) {
    gm().ShowTips("Hello");
    auto tips = ShownTips();
    ASSERT_EQ(tips.size(), 1u);
    eng::GameObject* tip = tips[0];
    EXPECT_EQ(TipText(tip), "Hello");
    EXPECT_EQ(tip->transform().GetSiblingIndex(), tip->transform().parent()->childCount() - 1);
    EXPECT_FLOAT_EQ(Alpha(tip), 1);
    struct Sample {
        int frame;  // frames since the tip was shown
        float y, alpha;
    };
    // 0.2 s of delay, then 0.5 s of quartic-in easing.
    const float mid = eng::EaseValue(eng::Ease::InQuart, 0.5f);
    int at = 0;
    // Frame 27 is 0.45 s, which is 0.25 s into the 0.5 s ease, so the ease is read at 0.5: 0.5^4 =
    // 0.0625 gives y 6.25 and alpha 0.9375. Frames 45 and 57 lie after the end at 0.7 s, where the
    // tip is invisible but still active.
    for (const Sample& s : {Sample{6, 0, 1}, Sample{12, 0, 1}, Sample{27, 100 * mid, 1 - mid},
                            Sample{45, 100, 0}, Sample{57, 100, 0}}) {
        // Sample frames count from the showing, so only the difference is stepped: 6, 6, 15, 18,
        // 12.
        Step(s.frame - at);
        at = s.frame;
        EXPECT_NEAR(Y(tip), s.y, 0.5f) << "frame " << s.frame;
        EXPECT_NEAR(Alpha(tip), s.alpha, 0.01f) << "frame " << s.frame;
        EXPECT_NEAR(TextAlpha(tip), s.alpha, 0.01f) << "frame " << s.frame;
        EXPECT_TRUE(tip->activeSelf());
    }
    Step(5);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_EQ(tip->transform().parent(), &Holder(0));
}

TEST_F(Tips, TwoTipsAreTwoCopiesAndTheFirstParkedOneIsReused) {
    gm().ShowTips("one");
    // At frame 30 the first tip is still up, so the second cannot reuse it and needs its own copy.
    Step(30);
    gm().ShowTips("two");
    auto tips = ShownTips();
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_NE(tips[0], tips[1]);
    EXPECT_EQ(TipText(tips[1]), "two");
    StepSeconds(1.2);
    EXPECT_TRUE(ShownTips().empty());
    ASSERT_EQ(Holder(0).childCount(), 2);
    eng::GameObject* first = Holder(0).GetChild(0)->gameObject();
    gm().ShowTips("three");
    ASSERT_EQ(ShownTips().size(), 1u);
    EXPECT_EQ(ShownTips()[0], first);
    EXPECT_EQ(TipText(first), "three");
    EXPECT_FLOAT_EQ(Alpha(first), 1);  // shown fresh, not faded
    EXPECT_FLOAT_EQ(Y(first), 0);
    EXPECT_EQ(Holder(0).childCount(), 1);
}

TEST_F(Tips, APausedGameFreezesATip) {
    gm().ShowTips("frozen");
    eng::GameObject* tip = ShownTips().at(0);
    // 20 frames are 0.33 s, past the delay, so the pause catches the tip in the middle of its
    // rise.
    Step(20);
    const float y = Y(tip);
    eng::Time::SetTimeScale(0);
    StepSeconds(3);
    EXPECT_FLOAT_EQ(Y(tip), y);
    EXPECT_TRUE(tip->activeSelf());
    eng::Time::SetTimeScale(1);
    StepSeconds(1);
    EXPECT_FALSE(tip->activeSelf());
}

TEST_F(Tips, ATipThatLeavesWithItsSceneIsNotMissed) {
    gm().ShowTips("going");
    eng::Ref<eng::GameObject> tip(ShownTips().at(0));
    world().LoadScene("BalanceScene");
    // The reference reads as empty once the old scene's objects are gone, which takes a frame.
    Step();
    EXPECT_FALSE(tip);
    StepSeconds(1.2);  // the parking step finds nothing and does nothing
    gm().ShowTips("next");
    ASSERT_EQ(ShownTips().size(), 1u);
    EXPECT_EQ(LastTip(), "next");
}

TEST_F(Tips, ThePowerPopUpCountsToTheNewValueAndPointsTheWayItWent) {
    ScoreServer server;
    eng::GameObject* owner = eng::GameObject::Create("Server");
    eng::DontDestroyOnLoad(owner);
    CoreServices::PublishLogServer(owner, &server);
    struct Case {
        int from, to;
        eng::Vec3 arrow;
    };
    // A rise leaves the arrow unturned, a fall turns it by daoVector; just the z angle is
    // compared.
    for (const Case& c : {Case{100, 140, eng::Vec3(0)}, Case{140, 100, gm().daoVector}}) {
        gm().ShowPower(c.from, c.to);
        eng::Transform& holder = Holder(1);
        eng::GameObject* canvas = eng::GameObject::FindWithTag("Canvas");
        eng::Transform* popT = canvas->transform().Find("PowerContent");
        ASSERT_NE(popT, nullptr);
        eng::GameObject* pop = popT->gameObject();
        auto* text = pop->transform().Find("Text")->gameObject()->GetComponent<eng::Text>();
        EXPECT_EQ(text->text, std::to_string(c.from));
        const eng::Vec3 e = pop->transform().Find("Power/Image")->localEulerAngles();
        EXPECT_NEAR(e.z, c.arrow.z, 0.01f);
        Step(30);
        const int half = std::stoi(text->text);
        EXPECT_TRUE(half > std::min(c.from, c.to) && half < std::max(c.from, c.to)) << half;
        EXPECT_NEAR(Alpha(pop), 1, 0.01f);  // the fade waits a second
        // 62 frames in all, just over a second: the count has reached its end value.
        Step(32);
        EXPECT_EQ(text->text, std::to_string(c.to));
        StepSeconds(0.6);
        EXPECT_FALSE(pop->activeSelf());
        EXPECT_EQ(pop->transform().parent(), &holder);
    }
    // One upload for each of the two changes, whether up or down.
    EXPECT_EQ(server.uploads, 2);
}

}  // namespace
}  // namespace flow
