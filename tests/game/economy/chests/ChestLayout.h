#pragma once
#include <optional>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Prefab.h"
#include "game/arsenal/CardPanel.h"
#include "game/core/EventManager.h"
#include "game/economy/BoxObj.h"
#include "game/economy/BoxSlotRow.h"
#include "tests/hub/HubFixture.h"

namespace chests_test {

// The hub with the slot row, the timed rewards and the airdrop crate placed on
// a test layout, the way the second hub places them.
template <class Base>
class ChestLayoutOn : public hub::HubFixtureOn<Base> {
protected:
    using Hub = hub::HubFixtureOn<Base>;
    using Base::Find;
    using Hub::hub;
    using Hub::Step;

    // Places a hub piece on the hub, at a local position or where its own rect puts it.
    eng::GameObject* Place(const std::string& prefab, std::optional<eng::Vec3> at = std::nullopt) {
        eng::GameObject* o =
            eng::Instantiate(eng::Assets::LoadPrefab("Hub/" + prefab), Find("Canvas/UiMainPanel"));
        EXPECT_NE(o, nullptr) << prefab;
        if (o && at) o->transform().SetLocalPosition(*at);
        Step();
        return o;
    }
    BoxSlotRow* Row() {
        if (!row_) {
            // The first hub lets a won chest go, having no slots; the hub this layout stands
            // in for keeps it, so only the row may answer the stored-chest event.
            EventManager::Removemag(UIButtonEvent::UiMainShowBox);
            row_ = Place("ChestSlotRow")->template GetComponent<BoxSlotRow>();
            row_->BuildSlots(hub());
        }
        return row_;
    }
    BoxObj* Slot(int i) { return Row()->Slot(i); }
    static CardPanel* Reveal() {
        return Hub::ui().template GetUibasic<CardPanel>(ClassEnum::UIType::CardShowPanel);
    }

    BoxSlotRow* row_ = nullptr;
};

}  // namespace chests_test
