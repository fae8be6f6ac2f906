/*
 * Offers the crate and reports the answer through two actions supplied by MInfo. Accepting asks
 * for a video and closes the panel, while the crate opens later, when the pay-out event reaches
 * Open.
 */
#include "game/economy/UiParadropPanel.h"

#include "engine/core/Time.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/UIEventListener.h"
#include "game/core/services/ChestLinks.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(UiParadropPanel);

void UiParadropPanel::Fields(eng::FieldList<UiParadropPanel>& f) {
    f.Add("des", &UiParadropPanel::des)
        .Add("_tipText", &UiParadropPanel::_tipText)
        .Add("_Getbutton_text", &UiParadropPanel::_Getbutton_text)
        .Add("_close", &UiParadropPanel::_close)
        .Add("_GetBitton", &UiParadropPanel::_GetBitton);
}

void UiParadropPanel::OnCreate() {
    UIType = ClassEnum::UIType::UiParadropPanel;
    if (eng::Text* t = des.get()) t->text = MyGame::GetStrLanguage(STR::Open_Paradrop);
    if (eng::Text* t = _tipText.get()) t->text = MyGame::GetStrLanguage(STR::Airdrop);
    if (eng::Text* t = _Getbutton_text.get()) t->text = MyGame::GetStrLanguage(STR::OPEN);
    // Kept while the panel exists, so a late pay-out still opens the crate.
    EventManager::AddEvent<>(UIButtonEvent::OpenParadrop, this, [this] { Open(); });
    kit::Wire(_close, this, kit::Tap::Leaves, [this] { Decline(); });
    kit::Wire(_GetBitton, this, kit::Tap::Guarded, [this] { OpenByVideo(); });
}

void UiParadropPanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::OpenParadrop);
}

// Call this for each new offer. It replaces both actions and makes video_ forget its earlier
// request, so that request doesn't carry over to the new crate.
void UiParadropPanel::MInfo(std::function<void()> decline, std::function<void()> open) {
    decline_ = std::move(decline);
    open_ = std::move(open);
    video_.Forget();
}

void UiParadropPanel::Decline() {
    if (decline_) decline_();
    Close();
}

void UiParadropPanel::OpenByVideo() {
    // The panel closes only if the request was accepted. Otherwise it stays up and the player can
    // still decline.
    if (video_.Ask()) Close();
}

void UiParadropPanel::Open() {
    // Events that don't belong to a request from this panel end here.
    if (!video_.TakePayOut()) return;
    eng::Time::SetTimeScale(1);
    // Ends the crate's flight before the reveal starts.
    if (open_) open_();
    IChestReveal::OpenParadrop(kCrate);
    Close();
}
