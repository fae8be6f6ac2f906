#pragma once
#include <functional>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"

// The airdrop offer (panel type UiParadropPanel): open the crate for a
// rewarded video (ad code 22), which reveals its equipment cards, or decline
// and let it drift on.
class UiParadropPanel : public UiBasic {
public:
    static constexpr int kVideoCode = 22;
    static constexpr int kCrate = 2;

    eng::Ref<eng::Text> des, _tipText, _Getbutton_text;
    eng::Ref<eng::GameObject> _close, _GetBitton;
    static void Fields(eng::FieldList<UiParadropPanel>& f);

    // The decline and open actions; either may be empty.
    void MInfo(std::function<void()> decline, std::function<void()> open);
    // The video's pay-out.
    void Open();
    void Decline();
    void OpenByVideo();

    void OnCreate() override;
    void RemoveEeve() override;

private:
    std::function<void()> decline_, open_;
    VideoOffer video_{kVideoCode, false};
};
