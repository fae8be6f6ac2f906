#pragma once
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopAdvertising.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/UiMananger.h"
#include "game/core/services/HubLinks.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/PictureFixture.h"
#include "tests/support/Taps.h"

namespace daily_test {

// The real game booted to the hub, with the daily panels opened through the
// panel manager and driven by taps at the screen position of their parts.
// Adverts last one real second; attribution events are recorded.
template <class Base>
class DailyFixtureOn : public flow::FlowFixtureOn<Base> {
protected:
    using Fixture = flow::FlowFixtureOn<Base>;
    using Fixture::Find;
    using Fixture::Step;
    using Fixture::StepSeconds;
    using Fixture::world;

    void SetUp() override {
        Fixture::SetUp();
        eng::Settings::Set("ads.video_seconds", "1");
        CoreServices::Install(&attribution_);
    }
    // Boots to the hub, on a save written first when edit is given.
    template <class F>
    void BootWith(F edit) {
        this->SeedSave(edit);
        this->Boot();
        Step(2);
    }
    void BootToHub() {
        this->Boot();
        Step(2);
    }

    // Opens the panel of the type and steps past its pop-in.
    template <class T>
    T* Open(ClassEnum::UIType type) {
        UiMananger::Get()->OpenUi(type);
        StepSeconds(0.2);
        panelName_ = ClassEnum::UITypeName(type);
        return UiMananger::Get()->GetUibasic<T>(type);
    }
    // A part of the open panel by its path, shown or hidden.
    eng::GameObject* Part(const std::string& path) const {
        eng::GameObject* root = Find("Canvas/" + panelName_);
        eng::Transform* t = root ? root->transform().Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    bool Shown(const std::string& path) const {
        eng::GameObject* g = Part(path);
        return g && g->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) const {
        eng::GameObject* g = Part(path);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    std::string SpriteOf(const std::string& path) const {
        eng::GameObject* g = Part(path);
        auto* i = g ? g->GetComponent<eng::Image>() : nullptr;
        return i ? i->sprite : "<no image at " + path + ">";
    }
    // A tap in the middle of the part as the screen shows it; false when it is not on screen.
    bool Tap(const std::string& path) {
        eng::GameObject* g = Part(path);
        if (!g || !g->activeInHierarchy()) return false;
        eng::test::PaceTap([this](double s) { StepSeconds(s); });
        if (!eng::test::PressOn(g)) return false;
        Step();
        return true;
    }
    // Watches the video the panel asked for to its end, so the ad layer pays it out.
    void WatchVideo() { StepSeconds(1.3); }
    void SetNow(std::time_t t) { this->wallClock_.now = t; }
    std::time_t Now() const { return this->wallClock_.now; }
    std::string NowText(std::time_t offset = 0) const {
        return DateText::Format(this->wallClock_.now + offset);
    }
    eng::DesktopAdvertising& sdk() { return world().template GetService<eng::DesktopAdvertising>(); }
    static std::string Str(STR key) { return MyGame::GetStrLanguage(key); }
    int EventCount(AttributionEventType id) const {
        int n = 0;
        for (const auto& e : attribution_.events) n += e.id == id;
        return n;
    }
    // Collects what the reward pop-up shows, once it has come in, and waits for it to close.
    void CollectReward() {
        StepSeconds(2.8);
        const std::string keep = panelName_;
        panelName_ = "UIRewardPanel";
        if (!Tap("Root/Btn_GetSingle")) Tap("Root/Btn_Get");
        UiBasic* popup = UiMananger::Get()->GetUibasic(ClassEnum::UIType::UIRewardPanel);
        for (int i = 0; i < 600 && popup && popup->gameObject()->activeSelf(); ++i) Step();
        EXPECT_TRUE(popup && !popup->gameObject()->activeSelf()) << "the reward pop-up stays up";
        panelName_ = keep;
        WaitForMoneyFlight();
    }
    // Gold and diamonds fly in over every panel; taps wait until they have landed.
    void WaitForMoneyFlight() {
        UiBasic* money = UiMananger::Get()->GetUibasic(ClassEnum::UIType::UIMoneyPanel);
        for (int i = 0; i < 900 && money && money->gameObject()->activeSelf(); ++i) Step();
    }

    flow::AttributionRecorder attribution_;
    std::string panelName_;
};

using DailyFixture = DailyFixtureOn<eng::test::WorldFixture>;

}  // namespace daily_test
