#pragma once
#include "engine/core/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiBasic.h"
#include "game/core/VideoOffer.h"

// The hub's offer of the gold earned while the game was away
// (GameMananger.Offlineearnings): collected once, or twice for a rewarded
// video (ad code 15). Every way out pays and clears the amount.
class OfflineEarningsPanel : public UiBasic {
public:
    static constexpr int kVideoCode = 15;

    eng::Ref<eng::Text> _goldCount_text;
    eng::Ref<eng::Button> _get_button, _double_button, _close_button;
    static void Fields(eng::FieldList<OfflineEarningsPanel>& f);

    int count = 0;  // the amount on offer, read when the panel starts

    void OnCreate() override;
    void OnStart() override;
    void Active() override;
    void AddEeve() override;
    void RemoveEeve() override;
    // Event OfflineEarningsDouble: the video paid.
    void DoubleGet();

private:
    // Pays `times` the amount once, clears it and closes.
    void Pay(int times);
    bool paid_ = true;  // nothing is on offer until the panel has read the amount
    VideoOffer double_{kVideoCode, false};
};
