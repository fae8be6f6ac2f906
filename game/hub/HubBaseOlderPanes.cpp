// The gold upgrades both hubs share. The first hub's layout shows none of
// these panes; the second hub's upgrade buttons run on them.
#include "engine/core/Log.h"
#include "game/core/AudioMananger.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/UiMananger.h"
#include "game/hub/HubBase.h"
#include "game/hub/HubUpgrades.h"

namespace {
using kit::GM;
using kit::Play;
using kit::Tip;
// A null effect is skipped, and one still playing is left to finish, so quick purchases in a row
// do not restart it.
void PlayOnce(eng::ParticleSystem* p) {
    if (p && !p->isPlaying()) p->Play();
}
// Counts the upgrade, and tells the tasks when it completes the daily upgrade task.
void UpgradeDone(PlayerInfo& p) {
    // Without a game manager the save's upgrade count still rises, but the empty list makes
    // CountUpgrade return false, so no task is marked and ComputeMiss is not called.
    GameMananger* gm = GM();
    std::vector<int> none;
    if (HubUpgrades::CountUpgrade(p, gm ? gm->miss : none, Data::MissionData()) && gm) gm->ComputeMiss();
}
}  // namespace

bool HubBase::BuyStatLevel(int i, int gunId, eng::ParticleSystem* fx) {
    if (!PlayerInfo) return false;
    const std::unique_ptr<GunData> gun = Data::GetGunData(gunId);
    if (!gun) {
        eng::Log::Error("HubBase: no gun " + std::to_string(gunId) + " to upgrade");
        return false;
    }
    const HubUpgrades::Stat stat = HubUpgrades::StatOf(i);
    // This is a reference into the save's own list, so raising it below is what stores the
    // purchase. Nothing before that may grow the list, or the reference would dangle.
    int& level = HubUpgrades::StatLevel(*PlayerInfo, stat, gunId);
    const HubUpgrades::Refusal why = HubUpgrades::CheckStat(*PlayerInfo, *gun, stat, level);
    if (why != HubUpgrades::Refusal::None) {
        Tip(why == HubUpgrades::Refusal::LevelMax ? STR::Tip_LevelMax : STR::Tip_MoneyNotEnough);
        PlayClik();
        return false;
    }
    PlayOnce(fx);
    // The price has to be read before the level rises: with Money 100 and MoneyAdd 50, a clip at
    // level 2 costs 200, while after the increment the same call would give 250.
    const int price = HubUpgrades::StatPrice(*gun, stat, level);
    if (GameMananger* gm = GM()) gm->AddGold(-price, 0);
    level += 1;
    UpgradeDone(*PlayerInfo);
    ReduceDiff();
    Play(DBMusic::Upgrade);
    return true;
}

bool HubBase::BuyArmourLevel(int i, eng::ParticleSystem* fx) {
    if (!PlayerInfo) return false;
    int* level = HubUpgrades::ArmourLevel(*PlayerInfo, i);
    // An unknown armour number or a level at the cap ends here without a tip or a sound; only a
    // lack of gold is told to the player.
    if (!level || *level >= HubUpgrades::kArmourLevels) return false;
    const ArmorData* row = HubUpgrades::ArmourRow(i);
    if (!row) {
        eng::Log::Error("HubBase: the armour table has no row " + std::to_string(i));
        return false;
    }
    const int price = HubUpgrades::ArmourPrice(*row, *level);
    // Gold equal to the price is enough.
    if (PlayerInfo->gold < price) {
        Tip(STR::Tip_MoneyNotEnough);
        PlayClik();
        return false;
    }
    PlayOnce(fx);
    Play(DBMusic::Upgrade);
    if (GameMananger* gm = GM()) gm->AddGold(-price, 0);
    *level += 1;
    UpgradeDone(*PlayerInfo);
    ReduceDiff();
    return true;
}

void HubBase::ReduceDiff() {
    GameMananger* gm = GM();
    const ::DiffData* d = Data::GetDiffData(1);
    // The factor lives on the game manager, so with no manager or no difficulty entry it stays as
    // it was.
    if (gm && d) gm->InitDiff = HubUpgrades::ReduceDiff(gm->InitDiff, *d);
}

void HubBase::AddTiLi() {
    Play(DBMusic::Clik);
    // The click sounds even at full stamina, but the panel opens only while a point is missing.
    if (PlayerInfo && PlayerInfo->tili < HubUpgrades::kFullStamina)
        UiMananger::Get()->OpenUi(ClassEnum::UIType::UIAddTiLiPanel);
}

void HubBase::SetJiSize(eng::Transform& rectTransform, const std::string& index) {
    eng::RectData* r = rectTransform.rect();
    if (r) r->sizeDelta.x = HubUpgrades::JiSizeWidth(r->sizeDelta.x, index);
}
