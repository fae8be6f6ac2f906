/*
 * Runs one reward from its display to its grant. InitReward or ShowGranted stores the reward and
 * starts the timed ShowReward routine, which uncovers the picture and then the buttons. The
 * collect button and the paid video both end in GetReward, which grants what is still owed, flies
 * the picture to its counter and closes. Two flags carry the state: onShow_ lets only the first of
 * these through, and granted_ tells whether the base amount has already been given. The equip
 * button skips GetReward, because a gun is granted before it is shown.
 */
#include "game/economy/UIRewardPanel.h"

#include "engine/core/Log.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/core/AttributionEventType.h"
#include "game/core/AudioMananger.h"
#include "game/core/DailyRules.h"
#include "game/core/Data.h"
#include "game/core/DateText.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/GunType.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/Resource.h"
#include "game/core/ResourceManifest.h"
#include "game/core/RewardGrant.h"
#include "game/core/Saturating.h"
#include "game/core/SaveManangr.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(UIRewardPanel);

namespace {
using kit::AdPlayer;
using kit::Play;
using kit::Show;
using kit::Tip;
using eRewardType = ClassEnum::eRewardType;
// With 180 degrees per loop this gives 60 degrees a second.
constexpr float kRayTurn = 3;  // seconds per half turn of the rays

// The event row reported for a doubled grant of the kind.
AttributionEventType DoubleRow(eRewardType tp) {
    switch (tp) {
        case eRewardType::Gold:
            return AttributionEventType::Ad_GetDoubleReward_Gold;
        case eRewardType::Diamond:
            return AttributionEventType::Ad_GetDoubleReward_Diamond;
        case eRewardType::Wheel:
            return AttributionEventType::Ad_GetDoubleReward_wheel;
        case eRewardType::Dice:
            return AttributionEventType::Ad_GetDoubleReward_dice;
        default:  // both ticket kinds share a row
            return AttributionEventType::Ad_GetDoubleReward_Adticket;
    }
}
std::string DesOf(AttributionEventType id) {
    if (const EventData* row = Data::GetEventData(id)) return row->Des;
    eng::Log::Error("UIRewardPanel: no event row " + std::to_string(static_cast<int>(id)));
    return "";
}
// The gun picture of the registry's gun icons named after the gun model.
std::string GunSprite(const std::string& model) {
    if (Resource* r = Resource::Get())
        if (const std::string* s = ResourceManifest::Named(r->WeaponSprites, model)) return *s;
    return "";
}
}  // namespace

void UIRewardPanel::Fields(eng::FieldList<UIRewardPanel>& f) {
    EW_FIELDS(f, UIRewardPanel, Root, GoReward, GoGun, ImageReward, txt_RewardCount, ImageGun, txt_GunName,
              txt_GunLv, RewardImage, Pos_Ori, Pos_Wheel, Pos_Dice, Pos_Ticket, Gold, Diamond, Wheel, Dice,
              AdTicket, DiamondTicket, Btn_Get, Btn_GetSingle, Btn_Double, Btn_Equipped, ImageA, ImageB);
}

void UIRewardPanel::OnCreate() {
    UIType = ClassEnum::UIType::UIRewardPanel;
    kit::Wire(Btn_Get, this, kit::Tap::Guarded, [this] { OnGetClick(); });
    kit::Wire(Btn_GetSingle, this, kit::Tap::Guarded, [this] { OnGetClick(); });
    kit::Wire(Btn_Double, this, kit::Tap::Guarded, [this] { OnDoubleClick(); });
    kit::Wire(Btn_Equipped, this, kit::Tap::Guarded, [this] { OnEquipClick(); });
    // Read before any reward is shown, since ShowGun overwrites this sprite.
    if (eng::Image* i = ImageGun.get()) gunFallback_ = i->sprite;
    // Kept from creation to destruction, so a pay-out reaches it while hidden.
    AddEeve();
    HideParts();
}

void UIRewardPanel::AddEeve() {
    EventManager::AddEvent<>(UIButtonEvent::GetDoubleReward, this, [this] { DoubleCallBack(); });
}

void UIRewardPanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::GetDoubleReward);
}

void UIRewardPanel::OnEnable() {
    StartRays();
}

void UIRewardPanel::OnDisable() {
    StopRays();
}

void UIRewardPanel::StartRays() {
    for (const auto* ray : {&ImageA, &ImageB}) {
        eng::GameObject* o = ray->get();
        if (!o) continue;
        // The old tween goes first, so enabling the panel again does not stack a second rotation
        // on the same ray.
        eng::Tweens::Kill(o);
        o->transform().SetLocalEulerAngles(eng::Vec3(0));
        // The two rays turn in opposite directions. Each loop restarts from angle 0 after half a
        // turn, so the motion looks unbroken only with a picture that repeats every 180 degrees.
        const float turn = ray == &ImageA ? 180.0f : -180.0f;
        eng::Tweens::LocalRotateBy(o->transform(), eng::Vec3(0, 0, turn), kRayTurn)
            ->SetEase(eng::Ease::Linear)
            ->SetLoops(-1, eng::LoopType::Restart)
            ->SetTarget(o);
    }
}

void UIRewardPanel::StopRays() {
    for (const auto* ray : {&ImageA, &ImageB})
        if (eng::GameObject* o = ray->get()) eng::Tweens::Kill(o);
}

void UIRewardPanel::Active() {
    UiBasic::Active();
    Play(DBMusic::level3card);
    // GetReward hides Root while the picture flies, so each opening has to bring it back.
    Show(Root.get(), true);
    Show(RewardImage, false);
}

void UIRewardPanel::HideParts() {
    // Everything starts hidden because ShowReward only ever switches parts on; a part left visible
    // would appear before its turn in the next reveal.
    Show(GoReward.get(), false);
    Show(GoGun.get(), false);
    for (const auto* b : {&Btn_Double, &Btn_Get, &Btn_GetSingle, &Btn_Equipped}) Show(*b, false);
}

std::string UIRewardPanel::KindSprite(eRewardType tp) const {
    switch (tp) {
        case eRewardType::Gold:
            return Gold;
        case eRewardType::Diamond:
            return Diamond;
        case eRewardType::Wheel:
            return Wheel;
        case eRewardType::Dice:
            return Dice;
        case eRewardType::AdTicket:
            return AdTicket;
        case eRewardType::DiamondTicket:
            return DiamondTicket;
        case eRewardType::Gun:
            break;
    }
    return "";
}

// The two kinds of reward part here. A gun is granted at once and continues through ShowGranted
// with no video offer; an amount is only stored and shown, and is granted later in GetReward. For
// a gun, count is its id and not a quantity.
void UIRewardPanel::InitReward(eRewardType tp, int count, bool canDouble, std::function<void()> callBack) {
    if (tp == eRewardType::Gun) {
        GameMananger* gm = GameMananger::_instance.get();
        ::PlayerInfo& p = gm && gm->playerInfo ? *gm->playerInfo : SaveManangr::Get()->PlayerInfo();
        // Callers pass only guns of the table; an unknown id grants nothing and shows nothing.
        if (!RewardGrant::Gun(p, count)) return;
        ShowGranted(tp, count, false, std::move(callBack));
        return;
    }
    _callBack = std::move(callBack);
    _canDouble = canDouble;
    // Leaves the base amount owed, so GetReward will pay it on collect.
    granted_ = false;
    ShowAmount(tp, count);
}

void UIRewardPanel::ShowGranted(eRewardType tp, int count, bool canDouble, std::function<void()> callBack) {
    _callBack = std::move(callBack);
    // A gun cannot be doubled, whatever the caller asks for: its count is an id, and multiplying
    // it would name another gun.
    _canDouble = canDouble && tp != eRewardType::Gun;
    granted_ = true;  // the caller granted it; collecting grants nothing more
    if (tp == eRewardType::Gun)
        ShowGun(count);
    else
        ShowAmount(tp, count);
}

void UIRewardPanel::ShowAmount(eRewardType tp, int count) {
    _rewardType = tp;
    _rewardCount = count;
    double_.Forget();
    onShow_ = true;
    // Stops a reveal still waiting for the previous reward, which would otherwise uncover that
    // reward's parts over this one.
    StopRoutine("ShowReward");
    const std::string sprite = KindSprite(tp);
    for (const auto* img : {&ImageReward, &RewardImage})
        if (eng::Image* i = img->get()) {
            // The flying copy gets the same picture now, so it is ready when GetReward needs it.
            // The native size is set after the sprite because it depends on it.
            i->sprite = sprite;
            i->SetNativeSize();
        }
    if (eng::Text* t = txt_RewardCount.get()) t->text = "+" + std::to_string(count);
    StartRoutine("ShowReward", ShowReward(GoReward.get(), false));
}

void UIRewardPanel::ShowGun(int gunId) {
    _rewardType = eRewardType::Gun;
    _rewardCount = gunId;
    double_.Forget();
    onShow_ = true;
    StopRoutine("ShowReward");
    GameMananger* gm = GameMananger::_instance.get();
    const ::PlayerInfo& p = gm && gm->playerInfo ? *gm->playerInfo : SaveManangr::Get()->PlayerInfo();
    // Stays 0 when the player's weapon list has no entry with this id.
    int lv = 0;
    for (const auto& w : p.weaponDatas)
        if (w.id == gunId) lv = w.lv;
    auto row = Data::GetGunData(gunId);
    const std::string model = row ? GunTypeName(row->gunType) : "";
    if (eng::Text* t = txt_GunName.get()) t->text = model;
    if (eng::Text* t = txt_GunLv.get()) t->text = "Lv:" + std::to_string(lv);
    if (eng::Image* i = ImageGun.get()) {
        // A gun without its own picture keeps the screen's stand-in silhouette.
        const std::string sprite = GunSprite(model);
        i->sprite = sprite.empty() ? gunFallback_ : sprite;
    }
    StartRoutine("ShowReward", ShowReward(GoGun.get(), true));
}

// Times the reveal: the reward appears after 0.3 s and the collect button at 0.6 s. With a video
// offer the double button takes the 0.6 s place and the collect button follows at 2.6 s. The
// routine runs under the name "ShowReward", by which the other methods stop it.
eng::Routine UIRewardPanel::ShowReward(eng::GameObject* go, bool isGun) {
    // Held as a Ref and resolved again after the wait, since the object may be gone by then.
    eng::Ref<eng::GameObject> shown(go);
    co_await eng::Wait::Seconds(0.3);
    Show(shown.get(), true);
    co_await eng::Wait::Seconds(0.3);
    if (_canDouble) {
        Show(Btn_Double, true);
        co_await eng::Wait::Seconds(2);
    }
    // Btn_Get is the collect button used beside the double button, Btn_GetSingle the one that
    // stands alone; both lead to OnGetClick.
    Show(_canDouble ? Btn_Get : Btn_GetSingle, true);
    if (isGun) Show(Btn_Equipped, true);
}

void UIRewardPanel::OnGetClick() {
    Play(DBMusic::Clik);
    StartRoutine(GetReward(false));
}

void UIRewardPanel::OnDoubleClick() {
    Play(DBMusic::Clik);
    if (!onShow_) return;
    // Only asks for the video. Nothing is granted here; the reward stays on show until
    // DoubleCallBack or a collect tap ends it.
    double_.Ask();
}

void UIRewardPanel::DoubleCallBack() {
    // Only for the reward on show: a new reward forgets the video asked before it.
    if (!onShow_ || !double_.TakePayOut()) return;
    StartRoutine(GetReward(true));
}

// Pays m shares of the stored amount. A count of 50 with m = 2 gives 100, and the saturating
// product keeps a very large count from overflowing int. Guns must not come here, as their count
// is an id.
void UIRewardPanel::Grant(int m) {
    GameMananger* gm = GameMananger::_instance.get();
    ::PlayerInfo& p = gm && gm->playerInfo ? *gm->playerInfo : SaveManangr::Get()->PlayerInfo();
    const int amount = SaturatingMul(_rewardCount, m);
    // Gold and diamonds go through the game manager, which flies them to the counters.
    if (_rewardType == eRewardType::Gold) {
        if (gm) gm->AddGold(amount, 0);
    } else if (_rewardType == eRewardType::Diamond) {
        if (gm) gm->AddDiamond(amount);
    } else {
        // Spins, dice and tickets are written straight into the player record, so the save has to
        // be requested here.
        RewardGrant::Amount(p, _rewardType, amount);
        SaveManangr::SaveSoon();
    }
}

eng::GameObject* UIRewardPanel::FlyTarget(eRewardType tp) const {
    switch (tp) {
        case eRewardType::Wheel:
            return Pos_Wheel.get();
        case eRewardType::Dice:
            return Pos_Dice.get();
        case eRewardType::AdTicket:
        case eRewardType::DiamondTicket:
            return Pos_Ticket.get();
        default:
            // Gold, diamonds and guns have no target, which makes GetReward close without a
            // flight.
            return nullptr;
    }
}

eng::Routine UIRewardPanel::GetReward(bool isDouble) {
    // A second tap, or a pay-out arriving after a collect, ends here.
    if (!onShow_) co_return;
    onShow_ = false;  // from here on no button or pay-out grants again
    // Without this a late step of the reveal could show buttons again while the picture is flying.
    StopRoutine("ShowReward");
    const int m = isDouble ? 2 : 1;
    if (isDouble)
        CoreServices::Attribution().TrackAttributionEvent(
            AttributionEventType::ad, {{"id", DesOf(DoubleRow(_rewardType))}, {"type", "1"}});
    if (!granted_) {
        // An amount from InitReward is paid in full here: 50 gold gives 50 on collect and 100
        // after the video. One from ShowGranted already gave its 50, so the video branch below
        // adds 50 more and also reaches 100.
        granted_ = true;
        Grant(m);
    } else if (isDouble) {
        Grant(1);  // granted before it was shown: the video adds the second share
    } else if (_rewardType != eRewardType::Gun) {
        // Granted before it was shown, without a fly-in of its own: the hub redraws its counters.
        EventManager::Broadcast(UIButtonEvent::GoldAndDiamond, true);
    }
    eng::GameObject* target = _rewardType == eRewardType::Gun ? nullptr : FlyTarget(_rewardType);
    eng::Image* flying = RewardImage.get();
    if (!target || !flying) {
        Finish();
        co_return;
    }
    eng::Transform& t = flying->transform();
    // Position, scale and alpha are reset before the copy becomes active, because the previous
    // flight left it small and at its target.
    if (eng::GameObject* ori = Pos_Ori.get()) t.SetPosition(ori->transform().position());
    t.SetLocalScale(eng::Vec3(0));
    flying->SetAlpha(0);
    flying->gameObject()->SetActive(true);
    eng::Tweens::Scale(t, 1.46f, 0.35f)->SetTarget(flying->gameObject());
    eng::UiTweens::Fade(*flying, 1, 0.3f);
    Show(Root.get(), false);
    eng::Ref<eng::GameObject> goal(target);
    // Longer than the 0.35 s growth and the 0.3 s fade, so both are over before the move begins.
    // The next wait matches the 0.4 s of the move and the shrink, and the panel closes about 0.9 s
    // after the collect.
    co_await eng::Wait::Seconds(0.5);
    // If the target has gone during the wait, the picture stays in place and the panel still
    // closes on time.
    if (eng::GameObject* g = goal.get()) {
        eng::Tweens::Move(t, g->transform().position(), 0.4f)
            ->SetEase(eng::Ease::Linear)
            ->SetTarget(flying->gameObject());
        eng::Tweens::Scale(t, 0.3f, 0.4f)->SetTarget(flying->gameObject());
    }
    co_await eng::Wait::Seconds(0.4);
    Finish();
}

void UIRewardPanel::Finish() {
    if (eng::Image* i = RewardImage.get()) {
        i->gameObject()->SetActive(false);
        // Leaves the copy white and fully transparent, so it does not flash when it is next
        // activated.
        i->color = eng::Color{1, 1, 1, 0};
    }
    Close();
}

void UIRewardPanel::OnEquipClick() {
    GameMananger* gm = GameMananger::_instance.get();
    ::PlayerInfo& p = gm && gm->playerInfo ? *gm->playerInfo : SaveManangr::Get()->PlayerInfo();
    // For a gun _rewardCount holds its id, so this puts the new gun in hand. It is set before the
    // broadcast so that listeners read the new value.
    p.HandA = _rewardCount;
    EventManager::Broadcast(UIButtonEvent::FreshMainSceneGunInfo);
    Play(DBMusic::Clik);
    onShow_ = false;
    StopRoutine("ShowReward");
    Finish();
}

void UIRewardPanel::Close() {
    UiBasic::Close();
    // The state is cleared before the callback, so code run from there finds no reward on show and
    // no video pending.
    onShow_ = false;
    double_.Forget();
    if (_callBack) _callBack();
    HideParts();
}
