// The first hub after a battle: rate-us when due, the new-level banner, the
// pointing hand, the offline offer once a run, and the gift guns.
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/RectLayout.h"
#include "game/core/GameMananger.h"
#include "game/core/UiMananger.h"
#include "game/core/services/ChestLinks.h"
#include "game/core/services/CoreServices.h"
#include "game/hub/UiMainPanel.h"

namespace {
constexpr float kBannerMove = 0.5f, kBannerRest = 3;
constexpr float kHandPress = 0.4f, kHandBack = 0.1f, kHandWait = 0.5f;
constexpr float kHandPressed = 0.45f, kHandRest = 0.5f;
constexpr double kThanksDelay = 0.04, kGiftDelay = 1.5;
constexpr int kLastGiftWave = 32;
constexpr int kBoughtChest = 2;  // the crate a bought crate pack held
}  // namespace

void UiMainPanel::AfterBattle() {
    GameMananger* gm = GameMananger::_instance.get();
    if (gm && !PlayerInfo->HaveMark && gm->NeedToShowThanks) StartRoutine(ComputeToShowThanks());
    if (gm && gm->IsOpenWave) {
        OpenNewWave();
        gm->IsOpenWave = false;
    }
    if (PlayerInfo->wave >= 3 && PlayerInfo->wave <= 12) OnCLickMove();
    PopUpOffline();
    LevelPopGunPanel();
    OpenBoughtChests();
}

void UiMainPanel::OpenBoughtChests() {
    // Crates a save still holds from a pack bought before packs were granted
    // whole: this hub has no button for them, so one opens each time it comes
    // up (as many as a damaged count says would never end).
    if (PlayerInfo->_purchasingBoxCount > 0 && IChestReveal::OpenChest(kBoughtChest, 1))
        PlayerInfo->_purchasingBoxCount -= 1;
}

void UiMainPanel::PopUpOffline() {
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm) return;
    // The hub pays the absence before this run by its own rule, until the offer
    // has been dealt with; an offer taken is never worked out again.
    if (!gm->_lineIsGet) gm->Offlineearnings = gm->HubOfflineGold();
    if (gm->Offlineearnings == 0) gm->_lineIsGet = true;
    IAdManagerHost* host = CoreServices::AdManager();
    if (!host) return;
    IAdManager* ads = host->AdPlayer();
    if (gm->_lineIsGet || gm->Offlineearnings < 1 || !ads || !ads->getVideo()) return;
    gm->_lineIsGet = true;
    UiMananger::Get()->OpenUi(ClassEnum::UIType::OfflineEarningsPanel);
}

eng::Routine UiMainPanel::ComputeToShowThanks() {
    co_await eng::Wait::Seconds(kThanksDelay);
    UiMananger::Get()->OpenUi(ClassEnum::UIType::UIThanksPanel);
}

void UiMainPanel::OpenNewWave() {
    eng::GameObject* banner = _OpenNewWaveTran.get();
    if (!banner) return;
    banner->SetActive(true);
    eng::Transform& t = banner->transform();
    // In step with its rect first, or its first layout pass would put it back where the prefab has it.
    eng::RectLayout::Sync(t);
    t.SetLocalPosition(eng::Vec3(0, 0, 0));
    const float in = OffCanvasX(t, -1), out = OffCanvasX(t, 1);
    t.SetLocalPosition(eng::Vec3(in, 0, 0));
    eng::Ref<eng::GameObject> ref(banner);
    eng::Tweens::LocalMoveX(t, 0, kBannerMove)
        ->SetEase(eng::Ease::Linear)
        ->SetTarget(banner)
        ->OnComplete([ref, out] {
            // The rest in the middle is a value running down from 3 to 0.
            auto rest = std::make_shared<float>(kBannerRest);
            eng::GameObject* b = ref.get();
            if (!b) return;
            eng::Tweens::To([rest] { return *rest; }, [rest](const float& v) { *rest = v; }, 0.0f,
                            kBannerRest)
                ->SetTarget(b)
                ->OnComplete([ref, out] {
                    eng::GameObject* o = ref.get();
                    if (!o) return;
                    eng::Tweens::LocalMoveX(o->transform(), out, kBannerMove)
                        ->SetTarget(o)
                        ->OnComplete([ref] {
                            if (eng::GameObject* g = ref.get()) g->SetActive(false);
                        });
                });
        });
}

void UiMainPanel::OnCLickMove() {
    eng::GameObject* hand = _waveGuide.get();
    if (!hand) return;
    eng::Transform& t = hand->transform();
    waveguidepo = t.localPosition();
    eng::Tweens::LocalMove(t, waveguidepo + eng::Vec3(-33, 33, 0), kHandPress)
        ->SetEase(eng::Ease::OutCubic)
        ->SetTarget(hand);
    eng::Ref<eng::GameObject> ref(hand);
    eng::Tweens::Scale(t, kHandPressed, kHandPress)
        ->SetEase(eng::Ease::OutCubic)
        ->SetTarget(hand)
        ->OnComplete([this, ref] {
            eng::GameObject* h = ref.get();
            if (!h) return;
            eng::Tweens::LocalMove(h->transform(), waveguidepo, kHandBack)->SetDelay(kHandWait)->SetTarget(h);
            eng::Tweens::Scale(h->transform(), kHandRest, kHandBack)
                ->SetEase(eng::Ease::Linear)
                ->SetDelay(kHandWait)
                ->SetTarget(h)
                ->OnComplete([this] { OnCLickMove(); });
        });
}

int UiMainPanel::GiftGun(int wave) {
    switch (wave) {
        case 11:
            return 4;
        case 21:
            return 16;
        case 31:
            return 8;
        default:
            return 0;
    }
}

void UiMainPanel::LevelPopGunPanel() {
    if (PlayerInfo->wave >= kLastGiftWave) return;
    const int id = GiftGun(PlayerInfo->wave);
    if (id == 0) return;
    for (const ClassEnum::WeaponData& w : PlayerInfo->weaponDatas)
        if (w.id == id) return;
    StartRoutine("WaitSendingWeapons", WaitSendingWeapons(id));
}

eng::Routine UiMainPanel::WaitSendingWeapons(int id) {
    co_await eng::Wait::Seconds(kGiftDelay);
    INewItemPanel::Show(id, ClassEnum::TxAwaredType::Gun);
    StopRoutine("WaitSendingWeapons");
}
