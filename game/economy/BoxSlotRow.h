#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/services/HubLinks.h"
#include "game/core/services/HubPieceLinks.h"

class BoxObj;

// The hub's row of three chest slots, as a hub places it: its first three
// children carry the BoxObj slots. Building it binds the slots to the hub,
// publishes them in GameMananger.boxobjs and puts back every saved chest; it
// then stores the won chest (UiMainShowBox) and opens the won-chest panel
// after a won battle (UnfoldBox), whichever hub class holds it.
class BoxSlotRow : public eng::Behaviour, public IChestSlotRow {
public:
    static constexpr int kSlots = 3;

    // Binds the slots to `hub` and restores the saved chests, catching up
    // from the moment each record was written.
    void BuildSlots(IHubPanel* hub) override;
    // Stores the waiting won chest (GameMananger.boxID) in the first free slot.
    void ShowBox() override;
    // After a won battle (GameMananger.IsGameOverExit): the won-chest panel.
    void UnfoldBox() override;
    BoxObj* Slot(int i) const;

    void OnDestroy() override;

private:
    bool built_ = false;
};
