// The first hub's part of the older panes: the upgrade buttons, the stamina
// countdown, the mode carousel's arrows and level view, and the keys it
// answers with nothing to do.
#include "engine/core/TweenManager.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/UIEventListener.h"
#include "game/hub/HubUpgrades.h"
#include "game/hub/UiMainPanel.h"

// The check matters because UpgradeAndShow takes whatever is not 1 for the damage button when it
// picks the particles.
void UiMainPanel::PlayClikUpgrade(int i) {
    if (i == 1 || i == 2) UpgradeAndShow(i);
}

void UiMainPanel::UpgradeAndShow(int i) {
    if (!PlayerInfo) return;
    // A page number other than 1 or 2 counts as an empty page here, so the upgrade goes to the gun
    // in hand instead of indexing past the array.
    const GunItem page = WhitchWeaponPage == 1 || WhitchWeaponPage == 2
                             ? SaveEquip[static_cast<size_t>(WhitchWeaponPage - 1)]
                             : nullptr;
    const int id = page ? page->id : PlayerInfo->HandA;
    BuyStatLevel(i, id, (i == 1 ? sizebuttonPar : damagebuttonPar).get());
}

// The new time is saved before the countdown restarts, because ComputeRecoverTime parses its end
// time once, at its start. Stopping the old routine by name keeps two countdowns from running
// together.
void UiMainPanel::TiLiADCallBack() {
    if (!PlayerInfo) return;
    PlayerInfo->RecoverTime = HubUpgrades::RecoverSooner(PlayerInfo->RecoverTime, DateText::Now());
    StopRoutine("ComputeRecoverTime");
    StartRoutine("ComputeRecoverTime", ComputeRecoverTime());
}

// The loop's test reads the saved time afresh each frame, while the minutes and seconds come from
// the end time parsed here. If the time is already due, the loop is skipped and stamina is filled
// at once.
eng::Routine UiMainPanel::ComputeRecoverTime() {
    FutureTime = DateText::Parse(PlayerInfo->RecoverTime).value_or(0);
    while (!HubUpgrades::StaminaDue(PlayerInfo->RecoverTime, DateText::Now())) {
        nowTime = DateText::Now();
        scend = static_cast<double>(FutureTime - nowTime);
        // With 125 seconds left this gives 2 minutes and 5 seconds.
        minuteShow = static_cast<int>(scend / 60);
        secendShow = static_cast<int>(scend) % 60;
        co_await eng::Wait::NextFrame();
    }
    // Stamina is set to full in one step when the time is due; nothing is added along the way.
    PlayerInfo->tili = HubUpgrades::kFullStamina;
}

void UiMainPanel::GameSortInfo() {
    if (carouselWired_) return;  // one click sound per tap, however often this runs
    carouselWired_ = true;
    for (const eng::Ref<eng::GameObject>* arrow : {&gameL, &gameR})
        if (eng::GameObject* a = arrow->get())
            UIEventListener::Get(a)->OnClick += [this](eng::GameObject*) { PlayClik(); };
}

void UiMainPanel::CutGamePanel() {
    // The earlier pop-in is finished first, so that it can't go on writing the scale while the new
    // one runs.
    if (eng::Tween* running = gameConSeq.get()) running->Complete();
    GameMananger* gm = GameMananger::_instance.get();
    eng::GameObject* view = levelCon.get();
    // Only Hero mode writes currgametype; in the other modes, or without a game manager, it keeps
    // its value and the view pops in.
    if (gm && gm->gameType == ClassEnum::GameType::Hero) {
        currgametype = ClassEnum::GameType::Hero;
        if (view) view->SetActive(false);
        return;
    }
    if (!view) return;
    eng::Transform& t = view->transform();
    // The scale goes to zero before the view is switched on, so it doesn't appear at full size
    // ahead of the tween.
    t.SetLocalScale({0, 0, 0});
    view->SetActive(true);
    eng::Sequence* seq = eng::Tweens::NewSequence();
    seq->Append(eng::Tweens::Scale(t, 1.0f, 0.15f)->SetEase(eng::Ease::Linear)->SetTarget(view));
    seq->SetTarget(view);
    gameConSeq = seq;
}

void UiMainPanel::AddOlderPaneEvents() {
    using E = UIButtonEvent;
    // The guide, store and chest screens post these for the second hub; here nothing answers.
    for (E key : {E::NextNov, E::UnfoldBox, E::CutTooggle, E::XuSetStoreRed, E::SetNovWeaponItemShowPOS,
                  E::ResetStoreBoxShow, E::ShowGetPar_Gun})
        EventManager::AddEvent(key, this, [] {});
}
