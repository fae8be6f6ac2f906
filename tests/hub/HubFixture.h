#pragma once
#include <string>

#include "bench/support/ScriptedAimer.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManangr.h"
#include "game/core/UiMananger.h"
#include "game/hub/UiMainPanel.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/Taps.h"

namespace hub {

// The real game booted on a fresh (or seeded) data folder up to the hub,
// driven as a player would: taps at the screen position of a named object.
// On the picture fixture it also draws.
template <class Base>
class HubFixtureOn : public flow::FlowFixtureOn<Base> {
protected:
    using Flow = flow::FlowFixtureOn<Base>;
    using Base::Find;
    using Flow::Boot;
    using Flow::Step;
    static constexpr const char* kHub = "Canvas/UiMainPanel/";

    void SetUp() override {
        Flow::SetUp();
        CoreServices::Install(&attribution_);
    }
    // Boots and steps until the hub has set itself up (its start runs the frame after the scene).
    void BootToHub() {
        Boot();
        Step(2);
        ASSERT_NE(hub(), nullptr) << "no hub in the hub scene";
    }
    UiMainPanel* hub() const {
        eng::GameObject* g = Find("Canvas/UiMainPanel");
        return g ? g->GetComponent<UiMainPanel>() : nullptr;
    }
    eng::GameObject* HubPart(const std::string& path) const { return Find(kHub + path); }
    std::string TextAt(const std::string& fullPath) const {
        eng::GameObject* g = Find(fullPath);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "<no text>";
    }
    std::string HubText(const std::string& path) const { return TextAt(kHub + path); }
    bool Shown(const std::string& fullPath) const {
        eng::GameObject* g = Find(fullPath);
        return g && g->activeInHierarchy();
    }
    // A tap in the middle of the object as the screen shows it; false when it is not on screen.
    bool Tap(eng::GameObject* g) {
        if (!g || !g->activeInHierarchy()) return false;
        eng::test::PaceTap([this](double s) { this->StepSeconds(s); });
        if (!eng::test::PressOn(g)) return false;
        Step();
        return true;
    }
    bool Tap(const std::string& fullPath) { return Tap(Find(fullPath)); }
    bool TapHub(const std::string& path) { return Tap(HubPart(path)); }
    // Steps the battle (the finger on the real gun, when there is one) until the result screen loads.
    bool PlayUntilResult(battle_test::GunAimer* finger, double maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (this->world().activeSceneName() == "BalanceScene") return true;
            if (finger) finger->Tick();
            Step();
        }
        return this->world().activeSceneName() == "BalanceScene";
    }
    static UiMananger& ui() { return *UiMananger::Get(); }

    flow::AttributionRecorder attribution_;
};

using HubFixture = HubFixtureOn<eng::test::WorldFixture>;

}  // namespace hub
