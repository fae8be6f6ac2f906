// The hub's badges: the rank card and the counts on the meta-game's buttons.
#include "game/core/ResourceMananger.h"
#include "game/hub/UiMainPanel.h"

namespace {
void Show(const eng::Ref<eng::GameObject>& g, bool on) {
    if (eng::GameObject* o = g.get()) o->SetActive(on);
}
void SetText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (eng::Text* text = t.get()) text->text = s;
}
}  // namespace

void UiMainPanel::ComputeRedPoint() {
    InitRank();
    SetGetGunRed();
}

void UiMainPanel::InitRank() {
    SetText(text_Name, PlayerInfo->PlayerName);
    if (eng::Image* flag = image_Country.get()) {
        flag->sprite = ResourceMananger::GetCountryImage(PlayerInfo->Country);
        // The card's frame is clear until a flag is there to show.
        flag->color = eng::Color{1, 1, 1, flag->sprite.empty() ? 0.0f : 1.0f};
    }
    SetText(text_Number, std::to_string(PlayerInfo->NowRank));
    Show(IsUp, PlayerInfo->lastWave < PlayerInfo->wave);
}

void UiMainPanel::SetGetGunRed() {
    const bool diamond = PlayerInfo->DiamondTicketCount >= 1;
    const bool ad = !diamond && PlayerInfo->AdTicketCount >= 1;
    Show(GetGunRedDiamond, diamond);
    Show(GetGunRedAD, ad);
    if (diamond) SetText(GetGunCountDiamond, "x" + std::to_string(PlayerInfo->DiamondTicketCount));
    if (ad) SetText(GetGunCountAd, "x" + std::to_string(PlayerInfo->AdTicketCount));
}
