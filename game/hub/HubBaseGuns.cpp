// The gun list of a hub: selecting a gun takes it in hand, and the upgrade
// button raises it by the shared upgrade rule; the pulse and turn of a selected
// object and the sway of the corner gun model.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TweenManager.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/UIEventListener.h"
#include "game/core/UiMananger.h"
#include "game/core/services/CoreServices.h"
#include "game/hub/HubBase.h"
#include "game/hub/HubRules.h"

namespace {
using ClassEnum::EquipCompnent;
using kit::Show;

// The wave from which a refused upgrade also opens the gold panel: at wave 4 the player gets the
// tip alone, at wave 5 both.
constexpr int kGoldOfferFromWave = 5;

// Only the alpha changes; the object stays active and keeps its place in the layout.
void Mark(const eng::Ref<eng::CanvasGroup>& g, bool on) {
    if (eng::CanvasGroup* c = g.get()) c->alpha = on ? 1.0f : 0.0f;
}
void LogEntry(const std::string& name) {
    if (ILogServer* server = CoreServices::LogServerManager()) server->LogStringEvent(name, "");
}
std::string NameOf(const EquipCompnent& item) {
    eng::Text* t = item.name.get();
    return t ? t->text : "";
}
// The upgrade button shows while the fragments for the next level are there.
void ShowUpgradeIfReady(const EquipCompnent& item, const ClassEnum::WeaponData& w) {
    // The need is that of the level to come: a gun at level 3 is measured against the fragments
    // for level 4.
    Show(item.upgrade, w.count >= HubRules::GetUpDebris(w.lv + 1));
}
}  // namespace

HubBase::GunItem HubBase::GetEuipCompent(ClassEnum::EquipType equipType, eng::GameObject* InstanceObj) {
    auto item = std::make_shared<EquipCompnent>(EquipCompnent::FromObject(InstanceObj));
    item->equipType = equipType;
    // The handlers hold the item weakly. A shared pointer in them would keep a dropped item alive
    // for as long as its views exist; with the weak one a late tap finds nothing and does nothing.
    std::weak_ptr<EquipCompnent> weak = item;
    kit::Wire(item->upgrade, this, kit::Tap::Guarded, [this, weak] {
        if (GunItem i = weak.lock()) UpgradeWeapon(i);
    });
    if (InstanceObj)
        UIEventListener::Get(InstanceObj)->OnClick += [this, weak](eng::GameObject*) {
            PlayClik();
            if (GunItem i = weak.lock()) CutWeaponShow(i);
        };
    return item;
}

// Settles one item of a freshly filled list. PlayerInfo must be set, as it is read without a test
// here and in the other gun methods.
void HubBase::SetDefaultGunObj(const GunItem& item) {
    if (item->id == PlayerInfo->HandA) CurrEquipCompnent = item;
    SelectWeapon(item);
    const ClassEnum::WeaponData* w = HubRules::OwnedGun(*PlayerInfo, item->id);
    const bool inHand = item->id == PlayerInfo->HandA;
    // Runs after SelectWeapon, which shows the button by fragments alone; this narrows it to the
    // gun in hand and hides it for a gun that is not owned.
    Show(item->upgrade, w && inHand && w->count >= HubRules::GetUpDebris(w->lv + 1));
}

void HubBase::SelectWeapon(const GunItem& item) {
    const bool inHand = item->id == PlayerInfo->HandA;
    item->Setseleimage(inHand);
    Mark(item->zhuanbei, inHand);
    if (const ClassEnum::WeaponData* w = HubRules::OwnedGun(*PlayerInfo, item->id))
        ShowUpgradeIfReady(*item, *w);
}

void HubBase::CutWeaponShow(const GunItem& item) {
    if (CurrEquipCompnent) {
        // Tapping the selected gun again changes nothing, so no sound or log entry repeats.
        if (CurrEquipCompnent == item) return;
        CurrEquipCompnent->Setseleimage(false);
        Show(CurrEquipCompnent->upgrade, false);
        Mark(CurrEquipCompnent->zhuanbei, false);
    }
    // An item without a gun, id 0, can be selected but is never taken in hand. HandA has to change
    // before SelectWeapon below, which compares the item with it to set the frame and the mark.
    if (item->id != 0 && item->id != PlayerInfo->HandA) {
        PlayerInfo->HandA = item->id;
        LogEntry("武器_切换武器");
        CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::CutWeapon, {});
        kit::Play(DBMusic::ChooseGun);
    }
    SelectWeapon(item);
    CurrEquipCompnent = item;
}

void HubBase::UpgradeWeapon(const GunItem& item) {
    PlayClik();
    // Points into the player's own record, not a copy, so after a successful upgrade the same
    // pointer gives the new level to the card and to the button test at the end.
    ClassEnum::WeaponData* w = HubRules::OwnedGun(*PlayerInfo, item->id);
    if (!w) {
        eng::Log::Error("HubBase: the gun " + std::to_string(item->id) + " of the list is not owned");
        return;
    }
    const HubRules::GunUpgradeRefusal why = HubRules::UpgradeGun(*PlayerInfo, *w);
    if (why == HubRules::GunUpgradeRefusal::None) {
        LogEntry("武器_升级武器成功");
        LogEntry("武器_升级武器" + std::to_string(item->id));
        CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::WeaponUpgradeSuccessfully,
                                                          {{"id", NameOf(*item)}});
        kit::Play(DBMusic::LevelUp);
        if (eng::ParticleSystem* fx = item->effects.get()) fx->Play();
        // The item, the card and the gold counter are redrawn by hand, since none of them follows
        // the record by itself.
        item->SetInfo(*PlayerInfo, item->id);
        ShowWeaponData(item, *w);
        FreshGold();
    } else {
        if (PlayerInfo->wave >= kGoldOfferFromWave)
            UiMananger::Get()->OpenUi(ClassEnum::UIType::UIGetGoldPanel);
        LogEntry("武器_升级武器失败");
        CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::WeaponUpgradeFailed,
                                                          {{"id", NameOf(*item)}});
        if (GameMananger* gm = GameMananger::_instance.get())
            gm->ShowTips(MyGame::GetStrLanguage(HubRules::RefusalTip(why)));
    }
    // Reached after success and refusal alike: an upgrade moves the gun to a new level with its
    // own fragment need, so the button is judged afresh.
    ShowUpgradeIfReady(*item, *w);
}

void HubBase::ShowWeaponData(const GunItem& item, const ClassEnum::WeaponData& w) {
    // A slide of the card still running from an earlier call is stopped before the card is filled
    // again.
    if (eng::Tween* t = weaponShowPanelTween.get()) t->Kill();
    weaponShowObj.Show(*item, w);
}

// ---- a selected object's pulse and turn, the corner gun model ----

void HubBase::SelectObjEffect(eng::GameObject* go) {
    // A null object keeps the children taken last time, so the call then restarts their pulse and
    // turn.
    if (go) {
        scale = go->transform().Find("Scale");
        Rotate = go->transform().Find("Rotate");
    }
    currLevelSpeed = 5;
    IsOpen = true;
    if (!scale) return;
    // The pulse loops without end, so one already running on this object must go first, or two
    // would drive the same scale.
    eng::Tweens::Kill(scale->gameObject());
    eng::Tweens::Scale(*scale, 1.2f, 1.2f)
        ->SetLoops(-1, eng::LoopType::Yoyo)
        ->SetEase(eng::Ease::Linear)
        ->SetTarget(scale->gameObject());
}

void HubBase::TurnSelected() {
    if (IsOpen && Rotate) Rotate->Rotate(eng::Vec3(0, 0, -currLevelSpeed));
}

void HubBase::SetShowWeaponRotate(eng::GameObject* go) {
    // Stopped by name so that a single sway runs at a time; a null model just ends the current
    // one.
    StopRoutine("waitToSetShowRotate");
    if (go) StartRoutine("waitToSetShowRotate", waitToSetShowRotate(eng::Ref<eng::GameObject>(go)));
}

float HubBase::SwayStep(float yAngle, float step) {
    // Brings the angle into 0 to 360 first: -31 becomes 329 and turns the sway upwards, 31 turns
    // it downwards, while 10 and -10 (350) lie between the limits and keep their step.
    float y = std::fmod(yAngle, 360.0f);
    if (y < 0) y += 360;
    if (y >= 30 && y < 150) return -0.05f;
    if (y > 150 && y <= 330) return 0.05f;
    return step;
}

eng::Routine HubBase::waitToSetShowRotate(eng::Ref<eng::GameObject> go) {
    if (!go) co_return;
    go->transform().SetLocalEulerAngles(eng::Vec3(0));
    // The first leg is slower than the rest: about 1000 frames from 0 to 30 degrees, then 0.05 a
    // frame, about 1200 frames from one limit to the other.
    float step = 0.03f;
    // The angle is kept here: read back from the rotation it would come out in another range.
    float y = 0;
    for (;;) {
        co_await eng::Wait::EndOfFrame();
        // The model may be destroyed during the wait, so it is tested again each frame before its
        // transform is used.
        if (!go) co_return;
        y += step;
        go->transform().SetLocalEulerAngles(eng::Vec3(0, y, 0));
        step = SwayStep(y, step);
    }
}
