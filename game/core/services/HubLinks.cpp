/*
 * Connects the hub, the reward pop-up and the settings panel to classes the core does not name.
 * Panels are looked up by type in UiMananger and cast to their interface, so a panel lacking the
 * interface counts as absent. The battle link is a plain pointer with a default behind it.
 */
#include "game/core/services/HubLinks.h"

#include <utility>

#include "game/core/UiMananger.h"

namespace {
struct DefaultSettingsBattle final : ISettingsBattleLink {
    void SetLimit() override {}
    void OpenHeroExitHitPanel(std::function<void()> confirm) override {
        // Calling an empty std::function throws, so a missing callback is skipped.
        if (confirm) confirm();
    }
};
DefaultSettingsBattle g_defaultSettingsBattle;
ISettingsBattleLink* g_settingsBattle = nullptr;
}  // namespace

IHubPanel* IHubPanel::Live() {
    UiMananger* m = UiMananger::_instance();
    return m ? dynamic_cast<IHubPanel*>(m->GetUibasic(ClassEnum::UIType::UiMainPanel)) : nullptr;
}

bool IRewardPopup::Offer(ClassEnum::eRewardType type, int count, bool canDouble,
                         std::function<void()> onClose) {
    UiMananger* m = UiMananger::Get();
    m->OpenUi(ClassEnum::UIType::UIRewardPanel);
    auto* popup = dynamic_cast<IRewardPopup*>(m->GetUibasic(ClassEnum::UIType::UIRewardPanel));
    // On false onClose was not kept and will not run, so the caller has to carry on by itself.
    if (!popup) return false;
    popup->InitReward(type, count, canDouble, std::move(onClose));
    return true;
}

bool IRewardPopup::OfferGranted(ClassEnum::eRewardType type, int count, bool canDouble,
                                std::function<void()> onClose) {
    UiMananger* m = UiMananger::Get();
    m->OpenUi(ClassEnum::UIType::UIRewardPanel);
    auto* popup = dynamic_cast<IRewardPopup*>(m->GetUibasic(ClassEnum::UIType::UIRewardPanel));
    // Only the display is lost here; the reward was granted before the call.
    if (!popup) return false;
    popup->ShowGranted(type, count, canDouble, std::move(onClose));
    return true;
}

ISettingsBattleLink& HubServices::SettingsBattle() {
    return g_settingsBattle ? *g_settingsBattle : g_defaultSettingsBattle;
}

bool HubServices::HasSettingsBattle() {
    return g_settingsBattle != nullptr;
}

void HubServices::Install(ISettingsBattleLink* link) {
    g_settingsBattle = link;
}
