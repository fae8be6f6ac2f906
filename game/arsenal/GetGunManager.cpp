/*
 * Runs a gun roulette with two tabs, one paid for through ads and the other with diamonds, either
 * of which can also be paid with a ticket. Once the payment is taken, GetGun draws the prize,
 * grants it and saves, and only then starts Spin, which plays the animation towards a result
 * already fixed. Spin ends in the reward pop-up, whose callback redraws the tabs and takes the
 * mask down. Tapping an owned gun puts it in hand instead. The save record is the shared state
 * behind all of this, and lastGun_ carries the prize's id from GetGun to Spin.
 */
#include "game/arsenal/GetGunManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/core/AudioMananger.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/RewardGrant.h"
#include "game/core/SaveManangr.h"
#include "game/core/UiMananger.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(GetGunManager);

namespace {
using kit::Play;
using kit::Show;
using kit::Tip;
// Gives a pointer into the record's own list, meant for use at once; null means the gun is not
// owned.
const ClassEnum::WeaponData* Owned(const PlayerInfo& p, int id) {
    for (const ClassEnum::WeaponData& w : p.weaponDatas)
        if (w.id == id) return &w;
    return nullptr;
}
}  // namespace

void GetGunManager::Fields(eng::FieldList<GetGunManager>& f) {
    EW_FIELDS(f, GetGunManager, AdGunID, DiamondGunID, AdGunBtns, DiamondGunBtns, TogAd, TogDiamond, Btn_Ad,
              Btn_TicketAd, Btn_Diamond, Btn_TicketDiamond, Btn_Close, GoAdTicketCount, GoDiamondTicketCount,
              AdTicketCount, DiamondTicketCount, AdGunRoot, DiamondGunRoot, Image_Select, Mask, MainPanel);
}

::PlayerInfo& GetGunManager::Save() const {
    return SaveManangr::Get()->PlayerInfo();
}

void GetGunManager::OnStart() {
    InitEvent();
}

void GetGunManager::OnDestroy() {
    // The handler added in InitEvent captures this, so the event must not reach it once the
    // component is gone.
    EventManager::Removemag(UIButtonEvent::AdGetGun);
}

void GetGunManager::InitEvent() {
    auto wireTab = [this](const std::vector<eng::Ref<eng::Button>>& btns, const std::vector<int>& ids,
                          bool ad) {
        // Button i belongs to id i, and the shorter list sets the end. An empty button reference
        // is skipped without shifting the pairs after it.
        for (size_t i = 0; i < btns.size() && i < ids.size(); ++i)
            if (eng::Button* b = btns[i].get()) {
                const int id = ids[i];
                eng::Transform* t = &b->transform();
                b->onClick.AddListener(this, [this, t, ad, id] { OnGunClick(t, ad, id); });
            }
    };
    wireTab(AdGunBtns, AdGunID, true);
    wireTab(DiamondGunBtns, DiamondGunID, false);
    kit::Wire(Btn_Close, this, kit::Tap::Free, [this] { OnCloseClick(); });
    if (eng::Toggle* t = TogAd.get())
        t->onValueChanged.AddListener(this, [this](bool on) { OnToggleChange(true, on); });
    if (eng::Toggle* t = TogDiamond.get())
        t->onValueChanged.AddListener(this, [this](bool on) { OnToggleChange(false, on); });
    kit::Wire(Btn_Ad, this, kit::Tap::Guarded, [this] { OnAdClick(); });
    kit::Wire(Btn_Diamond, this, kit::Tap::Guarded, [this] { OnDiamondClick(); });
    kit::Wire(Btn_TicketAd, this, kit::Tap::Guarded, [this] { OnTicketClick(true); });
    kit::Wire(Btn_TicketDiamond, this, kit::Tap::Guarded, [this] { OnTicketClick(false); });
    EventManager::AddEvent<bool>(UIButtonEvent::AdGetGun, this, [this](bool isAd) {
        // The event alone earns nothing: a gun is given only when spin_ has a pay-out to hand
        // over.
        if (spin_.TakePayOut()) GetGun(isAd);
    });
}

// ---- drawing ----

void GetGunManager::SetUsingImage(eng::GameObject* marker) {
    // One marker is remembered for both tabs, so putting a gun of one tab in hand clears the mark
    // on the other. Hiding the old one first matters when both are the same object: it ends up
    // shown.
    if (eng::GameObject* old = _gunUsing.get()) old->SetActive(false);
    _gunUsing = marker;
    if (marker) marker->SetActive(true);
}

void GetGunManager::DrawTab(const std::vector<eng::Ref<eng::Button>>& btns, const std::vector<int>& ids) {
    const PlayerInfo& p = Save();
    for (size_t i = 0; i < btns.size() && i < ids.size(); ++i) {
        eng::Button* b = btns[i].get();
        if (!b) continue;
        const ClassEnum::WeaponData* w = Owned(p, ids[i]);
        // A gun not owned yet is tinted black, leaving only its outline, and reads "Lv:0".
        if (auto* icon = kit::Get<eng::Image>(kit::Of(b), "GunIcon"))
            icon->color = w ? eng::Color{1, 1, 1, 1} : eng::Color{0, 0, 0, 1};
        if (auto* lv = kit::Get<eng::Text>(kit::Of(b), "GunLv"))
            lv->text = "Lv:" + std::to_string(w ? w->lv : 0);
        eng::GameObject* using_ = kit::Object(kit::Of(b), "Using");
        // The marker of the gun in hand goes through SetUsingImage so that it is remembered and
        // can be turned off later.
        if (w && ids[i] == p.HandA)
            SetUsingImage(using_);
        else if (!w && using_)
            using_->SetActive(false);
    }
}

void GetGunManager::ShowTabParts(bool isAd, bool on) {
    const int tickets = isAd ? Save().AdTicketCount : Save().DiamondTicketCount;
    Show(isAd ? GoAdTicketCount : GoDiamondTicketCount, on);
    Show(isAd ? AdGunRoot : DiamondGunRoot, on);
    // The ticket button and the ordinary pay button stand in for each other: with 1 ticket the
    // first shows, with 0 the second. With on false both are hidden.
    Show((isAd ? Btn_TicketAd : Btn_TicketDiamond).get(), on && tickets >= 1);
    Show((isAd ? Btn_Ad : Btn_Diamond).get(), on && tickets < 1);
}

void GetGunManager::DrawTicketCounts() {
    const PlayerInfo& p = Save();
    if (eng::Text* t = AdTicketCount.get()) t->text = "X" + std::to_string(p.AdTicketCount);
    if (eng::Text* t = DiamondTicketCount.get()) t->text = "X" + std::to_string(p.DiamondTicketCount);
}

void GetGunManager::FreshInfo() {
    DrawTicketCounts();
    DrawTab(AdGunBtns, AdGunID);
    DrawTab(DiamondGunBtns, DiamondGunID);
    // Without a TogAd the diamond tab is the one drawn.
    const bool ad = TogAd && TogAd->isOn();
    ShowTabParts(ad, true);
    ShowTabParts(!ad, false);
}

void GetGunManager::OnToggleChange(bool isAD, bool isOn) {
    ShowTabParts(isAD, isOn);
}

// ---- taps ----

void GetGunManager::OnGunClick(eng::Transform* btn, bool, int GunId) {
    kit::Click();
    PlayerInfo& p = Save();
    // Neither the gun already in hand nor one that is not owned changes anything.
    if (GunId == p.HandA || !Owned(p, GunId)) return;
    p.HandA = GunId;
    if (eng::Transform* using_ = btn ? btn->Find("Using") : nullptr) SetUsingImage(using_->gameObject());
}

void GetGunManager::OnAdClick() {
    // No gun is given here; it follows when AdGetGun arrives and its handler takes the pay-out.
    spin_.Ask();
}

void GetGunManager::OnDiamondClick() {
    kit::Click();
    PlayerInfo& p = Save();
    if (p.diamond < kDiamondPrice) {
        Tip(STR::TiP_DiamondNotEnough);
        return;
    }
    // Asked before the diamonds are taken, because GetGun returns without a prize on an empty tab
    // and the price would already be gone.
    if (!HasPrizes(false)) return;
    p.diamond -= kDiamondPrice;
    EventManager::Broadcast(UIButtonEvent::FreshMainDiamond);
    GetGun(false);
}

void GetGunManager::OnTicketClick(bool isAd) {
    PlayerInfo& p = Save();
    // A reference into the save record, so the decrement below is the payment itself.
    int& tickets = isAd ? p.AdTicketCount : p.DiamondTicketCount;
    // The ticket buttons show only while a ticket is held; a stray call spends nothing.
    if (tickets < 1 || !HasPrizes(isAd)) return;
    tickets -= 1;
    DrawTicketCounts();  // the ticket is gone now, not when the spin has shown its gun
    GetGun(isAd);
}

void GetGunManager::OnCloseClick() {
    kit::Click();
    // The hub that holds the sub-panel slides it out; the live hub when none is set.
    eng::GameObject* main = MainPanel.get();
    IHubPanel* hub = main ? main->GetComponent<IHubPanel>() : IHubPanel::Live();
    if (hub) hub->HideGetGun();
}

// ---- the spin ----

bool GetGunManager::HasPrizes(bool isAd) const {
    // A prize needs both an id and a button for the highlight to land on, so the shorter list
    // counts: 8 buttons with 6 ids give 6 prizes.
    const size_t n = isAd ? std::min(AdGunBtns.size(), AdGunID.size())
                          : std::min(DiamondGunBtns.size(), DiamondGunID.size());
    if (n == 0) eng::Log::Error("GetGunManager: the tab has no guns to spin");
    return n > 0;
}

void GetGunManager::GetGun(bool isAd) {
    if (!HasPrizes(isAd)) return;
    const std::vector<int>& ids = isAd ? AdGunID : DiamondGunID;
    const int n = static_cast<int>(std::min(ids.size(), (isAd ? AdGunBtns : DiamondGunBtns).size()));
    // The prize is won and saved with the payment the caller has just taken;
    // the spin only shows it, so leaving the game mid-spin loses nothing.
    const int at = eng::Random::Range(0, n);
    // Range leaves out its upper bound, so at runs from 0 to n − 1 and fits both the ids and the
    // buttons.
    const int id = ids[static_cast<size_t>(at)];
    RewardGrant::Gun(Save(), id);
    // Saved after the grant, so the payment and the gun reach the save together.
    SaveManangr::Get()->ManualSave();
    lastGun_ = id;
    Show(Mask, true);
    StartRoutine(Spin(isAd, at));
}

eng::Routine GetGunManager::Spin(bool isAd, int prizeAt) {
    const std::vector<eng::Ref<eng::Button>>& list = isAd ? AdGunBtns : DiamondGunBtns;
    const int n = static_cast<int>(std::min(list.size(), (isAd ? AdGunID : DiamondGunID).size()));
    eng::Image* select = Image_Select.get();
    auto fade = [select](float to, float d) {
        if (select) eng::UiTweens::Fade(*select, to, d);
    };
    for (int hop = 0; hop < kHops; ++hop) {
        // Every hop but the last picks a random gun, possibly the same one twice running; the last
        // goes to prizeAt, so the highlight stops on the gun already granted.
        const int r = hop + 1 < kHops ? eng::Random::Range(0, n) : prizeAt;
        if (eng::Button* b = list[static_cast<size_t>(r)].get(); select && b) {
            select->transform().SetPosition(b->transform().position());
        }
        fade(1, 0.05f);
        PlaySoundMove();
        // The two waits make a hop last about 0.15 seconds: 0.05 to fade in and 0.1 to fade out.
        co_await eng::Wait::Seconds(0.05);
        fade(0, 0.1f);
        co_await eng::Wait::Seconds(0.1);
    }
    const int id = lastGun_;
    PlaySoundChoose();
    // The highlight blinks on the chosen gun; the fades are not waited for.
    for (double hold : {0.1, 0.1, 0.3}) {
        // The holds of 0.1, 0.1 and 0.3 seconds keep the last blink lit longest. Each fade-out
        // gets a single frame before the routine moves on.
        fade(1, 0.1f);
        co_await eng::Wait::NextFrame();
        co_await eng::Wait::Seconds(hold);
        fade(0, 0.1f);
        co_await eng::Wait::NextFrame();
    }
    // The pop-up may call back after this component is gone, so the callback holds a Ref and
    // checks it instead of capturing this.
    eng::Ref<GetGunManager> self(this);
    const bool shown = IRewardPopup::OfferGranted(ClassEnum::eRewardType::Gun, id, false, [self] {
        if (GetGunManager* g = self.get()) g->CallBack();
    });
    // Without the pop-up (already logged) the roulette does not stay locked.
    if (!shown) CallBack();
}

void GetGunManager::CallBack() {
    // The record has held the new gun since before the spin; redrawing only now keeps the tabs
    // from giving the prize away early.
    FreshInfo();
    Show(Mask, false);
}

void GetGunManager::PlaySoundMove() {
    Play(DBMusic::RandomGun);
}

void GetGunManager::PlaySoundChoose() {
    Play(DBMusic::RandomGunChoose);
}
