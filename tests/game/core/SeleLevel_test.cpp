#include "game/core/SeleLevel.h"

#include "tests/support/WorldFixture.h"

namespace {

class SeleLevelTest : public eng::test::WorldFixture {
protected:
    SeleLevelTest() {
        marker_ = eng::GameObject::Create("Marker");
        marker_->SetActive(false);
        node_ = eng::GameObject::Create("Rotate", marker_);
        spot_ = eng::GameObject::Create("Spot", marker_)->AddComponent<eng::Image>();
        node_->transform().SetLocalScale(eng::Vec3(3));
        spot_->color.a = 1;
        sele_ = marker_->AddComponent<SeleLevel>();
        sele_->Rotate = node_;
        sele_->spot = spot_;
    }
    float NodeScale() const { return node_->transform().localScale().x; }
    // Steps to a time since the pulse began, in whole 1/60 s frames.
    void To(double seconds) {
        const int target = static_cast<int>(seconds * 60 + 0.5);
        Step(target - frames_);
        frames_ = target;
    }

    eng::GameObject* marker_;
    eng::GameObject* node_;
    eng::Image* spot_;
    SeleLevel* sele_;
    int frames_ = 0;
};

TEST_F(SeleLevelTest, PulsesOnItsTimeLine) {
    marker_->SetActive(true);
    EXPECT_TRUE(sele_->iscut);
    EXPECT_FLOAT_EQ(NodeScale(), 1);
    eng::Tween* first = sele_->Sequence.get();
    ASSERT_NE(first, nullptr);
    struct Row {
        double t;
        float scale;
        float alpha;
    };
    // Swell over 0.7 s, settle by 1.4 s; the spot blinks out over 0.7..1.4 s,
    // back in over 1.4..2.1 s, while the next pulse swells again.
    const Row rows[] = {{0.35, 1.1f, 1},    {0.7, 1.2f, 1}, {1.05, 1.1f, 0.5f}, {1.4, 1, 0},
                        {1.75, 1.1f, 0.5f}, {2.1, 1.2f, 1}, {2.8, 1, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.t);
        To(r.t);
        EXPECT_NEAR(NodeScale(), r.scale, 0.01);
        EXPECT_NEAR(spot_->color.a, r.alpha, 0.03);  // a pulse built mid-frame may start a frame late
        if (r.t > 1.4) {
            EXPECT_NE(sele_->Sequence.get(), first);
        }
    }
}

TEST_F(SeleLevelTest, OneEnableOnePulseAndADisableStopsIt) {
    marker_->SetActive(true);
    eng::Tween* held = sele_->Sequence.get();
    sele_->OnEnable();  // a second enable without a disable
    EXPECT_EQ(sele_->Sequence.get(), held);
    To(0.35);
    marker_->SetActive(false);
    EXPECT_FALSE(sele_->iscut);
    const float stopped = NodeScale();
    To(1.2);
    EXPECT_FLOAT_EQ(NodeScale(), stopped);

    marker_->SetActive(true);  // again from the start
    EXPECT_FLOAT_EQ(NodeScale(), 1);
    To(1.2 + 0.7);
    EXPECT_NEAR(NodeScale(), 1.2, 0.01);
}

}  // namespace
