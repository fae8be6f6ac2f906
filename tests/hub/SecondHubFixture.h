#pragma once
#include <string>

#include "engine/platform/Settings.h"
#include "game/core/UiMananger.h"
#include "game/economy/UIStoreGiftBags.h"
#include "game/hub/UiMainPanel_Copy.h"
#include "tests/hub/HubFixture.h"

namespace hub {

// Past wave 4 the gift-bag offer opens over the second hub once a run, and a player closes
// it first: its close button while it is up, else null.
inline eng::GameObject* GiftBagClose() {
    auto* bag = UiMananger::Get()->GetUibasic<UIStoreGiftBags>(ClassEnum::UIType::UIStoreGiftBags);
    if (!bag || !bag->gameObject()->activeInHierarchy() || !bag->_close_Button.get()) return nullptr;
    return bag->_close_Button->gameObject();
}

// The real game booted to the second hub (the setting hub=UiMainPanel_Copy).
template <class Base>
class SecondHubFixtureOn : public HubFixtureOn<Base> {
protected:
    using Hub = HubFixtureOn<Base>;
    using Base::Find;
    static constexpr const char* kHub2 = "Canvas/UiMainPanel_Copy/";

    void SetUp() override {
        Hub::SetUp();
        ASSERT_TRUE(eng::Settings::Set("hub", "UiMainPanel_Copy"));
    }
    void BootToHub2() {
        this->Boot();
        this->Step(2);
        ASSERT_NE(hub2(), nullptr) << "no second hub in the hub scene";
        CloseGiftBag();
    }
    void CloseGiftBag() {
        if (eng::GameObject* close = GiftBagClose()) {
            ASSERT_TRUE(this->Tap(close));
            this->Step(2);
        }
    }
    template <class F>
    void BootWith(F edit) {
        this->SeedSave(edit);
        BootToHub2();
    }
    UiMainPanel_Copy* hub2() const {
        eng::GameObject* g = Find("Canvas/UiMainPanel_Copy");
        return g ? g->GetComponent<UiMainPanel_Copy>() : nullptr;
    }
    eng::GameObject* Part2(const std::string& path) const { return Find(kHub2 + path); }
    std::string Text2(const std::string& path) const { return this->TextAt(kHub2 + path); }
    bool Shown2(const std::string& path) const { return this->Shown(kHub2 + path); }
    bool Tap2(const std::string& path) { return this->Tap(Part2(path)); }
    std::string Sprite2(const std::string& path) const {
        eng::GameObject* g = Part2(path);
        auto* img = g ? g->GetComponent<eng::Image>() : nullptr;
        return img ? img->sprite : "<no image>";
    }
    // The level button i (1..11) of the selector.
    static std::string Level(int i) { return "LevelCard/levelCon/" + std::to_string(i) + "/"; }
};

using SecondHubFixture = SecondHubFixtureOn<eng::test::WorldFixture>;

}  // namespace hub
