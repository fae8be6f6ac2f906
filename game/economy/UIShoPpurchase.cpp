/*
 * Fills the strip's buy buttons from the pack table and keeps its two counters current. OnStart
 * pairs buttons with rows and gives each tap its product code, which goes to PurchaserManager once
 * the network check passes. OnUpdate compares the save with the amounts last drawn.
 */
#include "game/economy/UIShoPpurchase.h"

#include "game/core/Data.h"
#include "game/core/GameMananger.h"
#include "game/core/GameStateHelp.h"
#include "game/core/PanelKit.h"
#include "game/core/SaveManangr.h"
#include "game/economy/PurchaserManager.h"

EW_COMPONENT(UIShoPpurchase);

void UIShoPpurchase::Fields(eng::FieldList<UIShoPpurchase>& f) {
    EW_FIELDS(f, UIShoPpurchase, buttons, _stroegold_text, _stroeDia_text, _POWER_text);
}

void UIShoPpurchase::FreshCounters() {
    const ::PlayerInfo& p = SaveManangr::Get()->PlayerInfo();
    // The exact amounts are kept beside the shortened texts, so OnUpdate also notices a change
    // that the text would not show.
    shownDiamond_ = p.diamond;
    shownGold_ = p.gold;
    kit::SetText(_stroeDia_text, GameStateHelp::INTToK(p.diamond));
    kit::SetText(_stroegold_text, GameStateHelp::INTToK(p.gold));
}

void UIShoPpurchase::OnUpdate() {
    const ::PlayerInfo& p = SaveManangr::Get()->PlayerInfo();
    if (p.gold != shownGold_ || p.diamond != shownDiamond_) FreshCounters();
}

void UIShoPpurchase::OnStart() {
    FreshCounters();
    const auto& rows = Data::GetPurchasers();
    buttonDatas.clear();
    // Rows and buttons pair up to the shorter list; a button without a row is off.
    for (size_t i = 0; i < buttons.size(); ++i) {
        eng::Button* b = buttons[i].get();
        if (!b) continue;
        // With five buttons and three rows, indexes 3 and 4 are switched off.
        if (i >= rows.size()) {
            b->interactable = false;
            continue;
        }
        buttonDatas.push_back({buttons[i], rows[i].Code});
        kit::SetText((b->transform()).gameObject(), "Price", kit::PackPrice(rows[i].Price));
        if (rows[i].PurchasinType == ClassEnum::PurchasinType::Dia)
            kit::SetText((b->transform()).gameObject(), "Name", std::to_string(rows[i].DiaCount));
        // Copied for the handler, which runs long after this loop has ended.
        const std::string code = rows[i].Code;
        kit::Wire(b, this, kit::Tap::Guarded, [code] {
            kit::Play(DBMusic::Clik);
            GameMananger* gm = kit::GM();
            if (gm && gm->ComputeNetwork())
                PurchaserManager::Buy(code);
            else
                kit::Tip(STR::Tip_CheckNet);
        });
    }
}
