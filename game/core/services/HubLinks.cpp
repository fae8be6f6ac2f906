#include "game/core/services/HubLinks.h"

#include "game/core/UiMananger.h"

namespace {
struct DefaultSettingsBattle final : ISettingsBattleLink {
    void SetLimit() override {}
    void OpenHeroExitHitPanel(std::function<void()> confirm) override {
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

ISettingsBattleLink& HubServices::SettingsBattle() {
    return g_settingsBattle ? *g_settingsBattle : g_defaultSettingsBattle;
}

bool HubServices::HasSettingsBattle() {
    return g_settingsBattle != nullptr;
}

void HubServices::Install(ISettingsBattleLink* link) {
    g_settingsBattle = link;
}
