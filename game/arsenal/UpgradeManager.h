#pragma once
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/TableRows.h"
#include "game/core/VideoOffer.h"
#include "game/core/services/HubLinks.h"

// The talents, a sub-panel that slides up over the hub: health, power and
// gold income, each raised a level at a time for a price that grows with the
// level, or all three at once for a rewarded video. Levels have no cap.
class UpgradeManager : public eng::Behaviour, public IHubSubPanel {
public:
    static constexpr int kVideoCode = 102;
    // The buttons' indices: the talent is entry index - 1 of the save's talent levels.
    static constexpr int kHp = 1, kPower = 4, kGold = 5;

    eng::Ref<eng::GameObject> MainPanel;
    eng::Ref<eng::Button> Btn_Close, Btn_UpgradeAll, Btn_UpPower, Btn_UpHp, Btn_UpGold;
    eng::Ref<eng::Text> Txt_PowerLv, Txt_HpLv, Txt_GoldLv;
    eng::Ref<eng::Text> Txt_PowerValue, Txt_HpValue, Txt_GoldValue;
    eng::Ref<eng::Text> Txt_PowerCost, Txt_HpCost, Txt_GoldCost;
    // Played when a talent gains a level, and when a level is bought.
    eng::Ref<eng::ParticleSystem> P_Power, P_Hp, P_Gold;
    eng::Ref<eng::ParticleSystem> Btn_Power, Btn_Hp, Btn_Gold;

    static void Fields(eng::FieldList<UpgradeManager>& f);

    void OnStart() override;
    void OnDestroy() override;

    void FreshInfo() override;
    void OnUpClick(int index);
    void TalentLevelUp(int index);
    void OnUpAllClick();
    // The pay-out of the talents' video (event UpGradeSkill): all three gain a level.
    void UpgradeAllCallBack();
    void OnCloseClick();

    // The price of the next level of talent k, and the bonus percent its level gives.
    static int Price(const TalentData& row, int level) { return row.Money + level * row.AddMoney; }
    static int Bonus(const TalentData& row, int level) { return level * row.Add; }

private:
    void InitEvent();
    // The row and level of talent k; false when the table or the save has none.
    bool Talent(int k, const TalentData*& row, int*& level) const;

    std::vector<TalentData> talentDatas;
    VideoOffer upgradeAll_{kVideoCode};
};
