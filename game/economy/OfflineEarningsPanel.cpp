/*
 * Offers the pending offline gold through three buttons that all lead to Pay: two pay it once, the
 * third asks for a video whose event leads to DoubleGet. OnStart reads the amount and wires the
 * buttons at the first opening, and Active renews the amount at later ones. paid_ is the shared
 * latch: reading an amount opens it and the first payment shuts it.
 */
#include "game/economy/OfflineEarningsPanel.h"

#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/PanelKit.h"
#include "game/core/Saturating.h"

EW_COMPONENT(OfflineEarningsPanel);

void OfflineEarningsPanel::Fields(eng::FieldList<OfflineEarningsPanel>& f) {
    EW_FIELDS(f, OfflineEarningsPanel, _goldCount_text, _get_button, _double_button, _close_button);
}

void OfflineEarningsPanel::OnCreate() {
    UIType = ClassEnum::UIType::OfflineEarningsPanel;
}

void OfflineEarningsPanel::OnStart() {
    GameMananger* gm = kit::GM();
    count = gm ? gm->Offlineearnings : 0;
    paid_ = false;
    kit::SetText(_goldCount_text, std::to_string(count));
    kit::Wire(_get_button, this, kit::Tap::Guarded, [this] {
        kit::Play(DBMusic::Clik);
        Pay(1);
    });
    kit::Wire(_close_button, this, kit::Tap::Guarded, [this] {
        kit::Play(DBMusic::Clik);
        Pay(1);
    });
    kit::Wire(_double_button, this, kit::Tap::Guarded, [this] {
        kit::Play(DBMusic::Clik);
        double_.Ask();
    });
    AddEeve();
}

void OfflineEarningsPanel::Active() {
    UiBasic::Active();
    // A later opening in the same run offers what is pending then.
    if (started()) {
        GameMananger* gm = kit::GM();
        count = gm ? gm->Offlineearnings : 0;
        paid_ = false;
        kit::SetText(_goldCount_text, std::to_string(count));
    }
}

void OfflineEarningsPanel::AddEeve() {
    EventManager::AddEvent(UIButtonEvent::OfflineEarningsDouble, this, [this] {
        if (double_.TakePayOut()) DoubleGet();
    });
}

void OfflineEarningsPanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::OfflineEarningsDouble);
}

void OfflineEarningsPanel::DoubleGet() {
    Pay(2);
}

void OfflineEarningsPanel::Pay(int times) {
    // One pay-out per offer: a second press in the same frame pays nothing more.
    if (paid_) return;
    // Set before anything else, so a video pay-out that follows a plain collect finds nothing left
    // to pay.
    paid_ = true;
    Close();
    GameMananger* gm = kit::GM();
    if (!gm) return;
    // A plain int product could overflow: 2 * 1500000000 is beyond 2147483647.
    gm->AddGold(SaturatingMul(times, count), 0);
    gm->Offlineearnings = 0;
}
