// The second hub's chest slots, the pop-ups after a battle, the airdrop and
// the daily chain, the wave gifts and the guide steps of the first waves.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TweenManager.h"
#include "game/core/AudioMananger.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/GuideSteps.h"
#include "game/core/PanelKit.h"
#include "game/core/UiMananger.h"
#include "game/core/services/ChestLinks.h"
#include "game/core/services/CoreServices.h"
#include "game/core/services/GuideLinks.h"
#include "game/core/services/HubPieceLinks.h"
#include "game/hub/HubRules.h"
#include "game/hub/UiMainPanel_Copy.h"

namespace {
using ClassEnum::UIType;
using kit::GM;

constexpr int kStarterFragments = 15;

// Puts `tag` on `target` and takes it off any other object of `items` that had it.
void MoveTag(eng::GameObject* target, const std::string& tag, const std::vector<eng::GameObject*>& items) {
    for (eng::GameObject* o : items)
        if (o && o != target && o->tag == tag) o->tag.clear();
    if (target && !tag.empty()) target->tag = tag;
}
}  // namespace

bool UiMainPanel_Copy::GuideDone(int id) const {
    for (const ClassEnum::NovData& d : PlayerInfo->_novDatas)
        if (d.ID == id) return d.IsNov;
    return false;
}

void UiMainPanel_Copy::ShowBox() {
    if (boxObjs) boxObjs->ShowBox();
}

void UiMainPanel_Copy::UnfoldBox() {
    if (boxObjs) boxObjs->UnfoldBox();
}

void UiMainPanel_Copy::BalanceAwared() {
    GameMananger* gm = GM();
    if (!gm) return;
    if (gm->balanceMoney > 0) {
        HubBase::BalanceAwared();
        return;
    }
    const int w = PlayerInfo->wave;
    const bool milestone = w == 10 || w == 20 || w == 30;
    if (gm->IsGameOverExit && eng::Random::Range(0, 11) <= 5 && !milestone && w >= 4) UnfoldBox();
}

eng::Routine UiMainPanel_Copy::ComputeToShowThanks() {
    co_await eng::Wait::Seconds(0.04);
    GameMananger* gm = GM();
    if (gm && !PlayerInfo->HaveMark && gm->NeedToShowThanks) UiMananger::Get()->OpenUi(UIType::UIThanksPanel);
}

void UiMainPanel_Copy::OpenAirdrops() {
    eng::GameObject* root = gameObject();
    if (auto* crate = root->GetComponentInChildren<IAirdropCrate>(true)) crate->Info();
    AddPopWin();
}

void UiMainPanel_Copy::AddPopWin() {
    // A guide step on screen holds the pop-ups back.
    IGuideStep* guide = IGuideStep::Live();
    const bool guideShown = guide && guide->NovId() != 0;
    if (guideShown || !PlayerInfo->_iscloseNov) return;
    PopUpOffline();
    // The daily chain comes after the offline offer has been dealt with, never over it.
    StartRoutine("DailyChain", [](UiMainPanel_Copy* self) -> eng::Routine {
        co_await eng::Wait::Until([] { return !UiMananger::Get()->PopUpShown(); });
        if (self->_dailyWin) self->_dailyWin->MStart();
    }(this));
}

void UiMainPanel_Copy::PopUpOffline() {
    GameMananger* gm = GM();
    IAdManagerHost* host = CoreServices::AdManager();
    IAdManager* ads = host ? host->AdPlayer() : nullptr;
    if (!gm || !ads || gm->_lineIsGet || gm->Offlineearnings <= 0 || !ads->getVideo()) return;
    gm->_lineIsGet = true;
    UiMananger::Get()->OpenUi(UIType::OfflineEarningsPanel);
}

void UiMainPanel_Copy::LevelPopGunPanel() {
    int id = 0;
    switch (PlayerInfo->wave) {
        case 11:
            id = 4;
            break;
        case 21:
            id = 16;
            break;
        case 31:
            id = 8;
            break;
        default:
            return;
    }
    if (HubRules::OwnedGun(*PlayerInfo, id)) return;
    StartRoutine("WaitSendingWeapons", WaitSendingWeapons(id));
}

eng::Routine UiMainPanel_Copy::WaitSendingWeapons(int id) {
    co_await eng::Wait::Seconds(1.5);
    INewItemPanel::Show(id, ClassEnum::TxAwaredType::Gun);
}

void UiMainPanel_Copy::NextNov() {
    if (PlayerInfo->_iscloseNov) return;
    IGuideStep* guide = IGuideStep::Live();
    auto open = [guide](std::string_view step) {
        if (const int id = GuideSteps::Id(step); guide && id) guide->OpenNov(id);
    };
    switch (PlayerInfo->wave) {
        case 1:
            open(GuideSteps::kStartFirstLevel);
            break;
        case 2: {
            // The gun comes before the step, so the step can point at its place in the list.
            const ::NewPlayerWaveAward* award = Data::GetNewPlayerWaveAward(1);
            const int id = award ? award->AwardID : 0;
            const ::GunData* row = id ? Data::GetGunRow(id) : nullptr;
            if (row && !HubRules::OwnedGun(*PlayerInfo, id)) {
                ClassEnum::WeaponData gun(id, 1, row->Grade);
                gun.count = kStarterFragments;
                PlayerInfo->weaponDatas.push_back(gun);
                EventManager::Broadcast(UIButtonEvent::ResetWeapon);
            }
            // The look step points at the new gun's item and the take-in-hand step at
            // its picture; items are reused for other guns, so the tags move with the gun.
            std::vector<eng::GameObject*> items, icons;
            eng::GameObject *item = nullptr, *icon = nullptr;
            for (const GunItem& g : equipGameobjs) {
                if (!g) continue;
                items.push_back(g->obj.get());
                icons.push_back(g->icon ? g->icon->gameObject() : nullptr);
                if (g->id == id) {
                    item = items.back();
                    icon = icons.back();
                }
            }
            MoveTag(item, GuideSteps::TargetTag(GuideSteps::kLookAtNewGun), items);
            MoveTag(icon, GuideSteps::TargetTag(GuideSteps::kEquipNewGun), icons);
            open(GuideSteps::kLookAtNewGun);
            break;
        }
        case 3:
            open(GuideSteps::kClaimTimedCrate);
            break;
        case 4:
            // The tutorial pages end the guide, once: with them it closes for good.
            UiMananger::Get()->OpenUi(UIType::UITutorialPanel);
            PlayerInfo->_iscloseNov = true;
            break;
        default:
            break;
    }
}

void UiMainPanel_Copy::SetNovWeaponItemShowPOS() {
    eng::GridLayoutGroup* grid = _weaponMaskGridLayoutGroup.get();
    eng::Transform* parent = grid ? grid->transform().parent() : nullptr;
    if (!parent) return;
    eng::Ref<eng::GridLayoutGroup> keep = grid;
    eng::Tweens::LocalMoveX(*parent, 240, 0.3f)->SetTarget(parent->gameObject())->OnComplete([keep] {
        if (eng::GridLayoutGroup* g = keep.get()) g->SetEnabled(false);
    });
}

void UiMainPanel_Copy::ActivateRootMananger() {
    if (_MainBoxMananger) _MainBoxMananger->MStart();
}

eng::Routine UiMainPanel_Copy::ShowGreenKuang() {
    for (int step = 1; step <= 8; ++step) {
        if (eng::GameObject* frames = GreenKuang.get())
            for (eng::Image* i : frames->GetComponentsInChildren<eng::Image>(true))
                i->gameObject()->SetActive(step % 2 == 1);
        co_await eng::Wait::Seconds(0.08f);
    }
}
