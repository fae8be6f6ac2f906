/*
 * Sells talent levels for gold, or raises three talents at once for a rewarded video, and keeps
 * the panel's texts in step. Both ways meet in TalentLevelUp, which raises the level and redraws;
 * the gold is taken before that, in OnUpClick. Levels live in the save's TalentLevelList, while
 * prices and bonuses come from the table that OnStart fetches. Until OnStart has run that table is
 * empty, and a lookup through Talent fails with a logged error.
 */
#include "game/arsenal/UpgradeManager.h"

#include "engine/core/Log.h"
#include "game/core/AudioMananger.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/SaveManangr.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(UpgradeManager);

namespace {
using kit::Play;
using kit::SetText;
using kit::Tip;
constexpr int kTalents = 6;  // the save keeps a level for each talent, bought here or not

}  // namespace

void UpgradeManager::Fields(eng::FieldList<UpgradeManager>& f) {
    EW_FIELDS(f, UpgradeManager, MainPanel, Btn_Close, Btn_UpgradeAll, Btn_UpPower, Btn_UpHp, Btn_UpGold,
              Txt_PowerLv, Txt_HpLv, Txt_GoldLv, Txt_PowerValue, Txt_HpValue, Txt_GoldValue, Txt_PowerCost,
              Txt_HpCost, Txt_GoldCost, P_Power, P_Hp, P_Gold, Btn_Power, Btn_Hp, Btn_Gold);
}

void UpgradeManager::OnStart() {
    talentDatas = Data::TalentData();
    InitEvent();
}

void UpgradeManager::OnDestroy() {
    EventManager::Removemag(UIButtonEvent::UpGradeSkill);
}

void UpgradeManager::InitEvent() {
    kit::Wire(Btn_UpPower, this, kit::Tap::Guarded, [this] { OnUpClick(kPower); });
    kit::Wire(Btn_UpHp, this, kit::Tap::Guarded, [this] { OnUpClick(kHp); });
    kit::Wire(Btn_UpGold, this, kit::Tap::Guarded, [this] { OnUpClick(kGold); });
    kit::Wire(Btn_UpgradeAll, this, kit::Tap::Guarded, [this] { OnUpAllClick(); });
    kit::Wire(Btn_Close, this, kit::Tap::Free, [this] { OnCloseClick(); });
    // The event alone gives nothing: the levels are granted when this panel's own offer confirms
    // the pay-out.
    EventManager::AddEvent(UIButtonEvent::UpGradeSkill, this, [this] {
        if (upgradeAll_.TakePayOut()) UpgradeAllCallBack();
    });
}

// Here k counts from 0, one less than the button index. The level pointer leads straight into the
// save, so writing through it changes the player's data.
bool UpgradeManager::Talent(int k, const TalentData*& row, int*& level) const {
    if (k < 0 || k >= static_cast<int>(talentDatas.size())) {
        eng::Log::Error("UpgradeManager: no talent row " + std::to_string(k));
        return false;
    }
    // A short list is padded with zeros before the pointer is taken, because growing the vector
    // afterwards could move its entries and leave the pointer dangling.
    std::vector<int>& levels = SaveManangr::Get()->PlayerInfo().TalentLevelList;
    while (static_cast<int>(levels.size()) < kTalents) levels.push_back(0);
    row = &talentDatas[static_cast<size_t>(k)];
    level = &levels[static_cast<size_t>(k)];
    return true;
}

void UpgradeManager::FreshInfo() {
    struct Line {
        int k;
        const eng::Ref<eng::Text>&lv, &value, &cost;
    };
    // The entries read are 3 for power, 0 for health and 4 for gold. A talent that cannot be
    // looked up is skipped and the other lines are still filled.
    const Line lines[3] = {{kPower - 1, Txt_PowerLv, Txt_PowerValue, Txt_PowerCost},
                           {kHp - 1, Txt_HpLv, Txt_HpValue, Txt_HpCost},
                           {kGold - 1, Txt_GoldLv, Txt_GoldValue, Txt_GoldCost}};
    for (const Line& l : lines) {
        const TalentData* row = nullptr;
        int* level = nullptr;
        if (!Talent(l.k, row, level)) continue;
        SetText(l.lv, std::to_string(*level));
        SetText(l.value, "+" + std::to_string(Bonus(*row, *level)) + "%");
        // The cost shown is for the next level. With Money 100 and AddMoney 50, a talent at level
        // 3 costs 100 + 3 * 50 = 250.
        SetText(l.cost, std::to_string(Price(*row, *level)));
    }
}

void UpgradeManager::OnUpClick(int index) {
    const TalentData* row = nullptr;
    int* level = nullptr;
    if (!Talent(index - 1, row, level)) return;
    const int price = Price(*row, *level);
    GameMananger* gm = GameMananger::_instance.get();
    // Gold equal to the price is enough. Without a game manager the purchase is refused with the
    // same tip, since the payment goes through it.
    if (!gm || SaveManangr::Get()->PlayerInfo().gold < price) {
        Tip("Sorry!Your money is not enough!");
        kit::Click();
        return;
    }
    Play(index == kGold ? Btn_Gold : index == kPower ? Btn_Power : Btn_Hp);
    gm->AddGold(-price, 0);
    TalentLevelUp(index);
}

void UpgradeManager::TalentLevelUp(int index) {
    const TalentData* row = nullptr;
    int* level = nullptr;
    // Nothing is charged or checked here, so callers settle the payment first.
    if (!Talent(index - 1, row, level)) return;
    Play(index == kGold ? P_Gold : index == kPower ? P_Power : P_Hp);
    *level += 1;
    kit::Play(DBMusic::Upgrade);
    // This counts single levels, so one video adds three.
    SaveManangr::Get()->PlayerInfo().UpgradeTalent += 1;
    FreshInfo();
}

void UpgradeManager::OnUpAllClick() {
    upgradeAll_.Ask();
}

void UpgradeManager::UpgradeAllCallBack() {
    TalentLevelUp(kHp);
    TalentLevelUp(kPower);
    TalentLevelUp(kGold);
}

void UpgradeManager::OnCloseClick() {
    // The hub that holds the sub-panel slides it out; the live hub when none is set.
    eng::GameObject* main = MainPanel.get();
    // When MainPanel is set but carries no hub component, hub is null and the tap does nothing;
    // the live hub is not tried.
    IHubPanel* hub = main ? main->GetComponent<IHubPanel>() : IHubPanel::Live();
    if (hub) hub->HideUpgrade();
}
