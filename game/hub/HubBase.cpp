/*
 * Implements what both hubs share: counters fed from the save record, the hub music, the fly-in of
 * battle gold, the reward landing places and the selected chest slot. Counters are redrawn from
 * PlayerInfo when a method is called, so a change to the record shows only after one of them runs.
 * The battle gold travels through GameMananger's fields, which are filled before the money panel
 * is opened. Landing places are bound on the first lookup.
 */
#include "game/hub/HubBase.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/RectLayout.h"
#include "game/core/AudioMananger.h"
#include "game/core/DateText.h"
#include "game/core/GameMananger.h"
#include "game/core/GameStateHelp.h"
#include "game/core/LoadScene.h"
#include "game/core/PanelKit.h"
#include "game/core/Tag.h"
#include "game/core/UiMananger.h"
#include "game/core/services/ChestLinks.h"
#include "game/hub/HubRules.h"

namespace {
using kit::SetText;
}  // namespace

void HubBase::HubCreated() {
    // The time scale is global, so a hub entered while time was slowed or stopped would otherwise
    // stay that way.
    eng::Time::SetTimeScale(1);
    if (GameMananger* gm = GameMananger::_instance.get()) gm->_IsStopGameActivity = false;
}

void HubBase::StartMusic() {
    // The sound manager gives no source when the clip is missing or sound is off.
    eng::AudioSource* src =
        AudioMananger::GetAudioMananger()->PlayLoopAudio(static_cast<int>(DBMusic::UIBg), nullptr, "", 1);
    // Assigned even when null, so bg never keeps an earlier source after a failed start.
    bg = src;
    if (src) src->Play();
}

void HubBase::InfoComponent() {
    if (!PlayerInfo) return;
    SetText(gold, GameStateHelp::INTToK(PlayerInfo->gold));
    SetText(Diamond, GameStateHelp::INTToK(PlayerInfo->diamond));
}

void HubBase::FreshGold() {
    if (PlayerInfo) SetText(gold, std::to_string(PlayerInfo->gold));
}

void HubBase::FreshDiamond() {
    if (PlayerInfo) SetText(Diamond, std::to_string(PlayerInfo->diamond));
}

void HubBase::AddGoldAndDiamond(bool) {
    if (!PlayerInfo) return;
    // Each tween counts its own value from 0 and writes the counter only at the end.
    auto countUp = [this](const eng::Ref<eng::Text>& target, int to) {
        // The tween outlives this call, so its getter, setter and completion share the counted
        // value through a shared pointer instead of a local.
        auto value = std::make_shared<int>(0);
        eng::Tween* t =
            eng::Tweens::To([value] { return *value; }, [value](const int& v) { *value = v; }, to, 0.3f);
        t->SetEase(eng::Ease::Linear)->SetTarget(this);
        eng::Ref<eng::Text> text = target;
        t->OnComplete([text, value] { SetText(text, GameStateHelp::INTToK(*value)); });
    };
    countUp(gold, PlayerInfo->gold);
    countUp(Diamond, PlayerInfo->diamond);
}

void HubBase::BalanceAwared() {
    GameMananger* gm = GameMananger::_instance.get();
    if (gm && gm->balanceMoney >= 1) StartRoutine(waitToFlyMoney());
}

eng::Routine HubBase::waitToFlyMoney() {
    co_await eng::Wait::Seconds(0.02);
    // Fetched again after the wait, because the manager BalanceAwared saw may be gone by now.
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm) co_return;
    // Both fields are set before OpenUi, so the panel finds them filled from the moment it opens.
    gm->NeedShowMoney = gm->balanceMoney;
    gm->WhitchRewardShow = 1;
    UiMananger::Get()->OpenUi(ClassEnum::UIType::UIMoneyPanel);
    kit::Play(DBMusic::GetMoney);
}

void HubBase::CutGame() {
    LoadScene::CutScene("LoadScene");
}

eng::Transform* HubBase::MiddleRoot() {
    eng::GameObject* g = middleRoot.get();
    return g ? &g->transform() : nullptr;
}

void HubBase::BindAwardRoots() {
    if (rootsBound_) return;
    rootsBound_ = true;
    // The order must follow the AwaredType values, since the index is cast to the kind below;
    // swapping two entries would send cards to the wrong place.
    const eng::Ref<eng::GameObject>* roots[4] = {&awardWeapon_, &awardEquip_, &awardDiamond_, &awardGold_};
    for (int i = 0; i < 4; ++i) {
        awardRoot[static_cast<size_t>(i)].Root = *roots[i];
        awardRoot[static_cast<size_t>(i)].awaredType = static_cast<ClassEnum::AwaredType>(i);
    }
}

eng::Transform* HubBase::GetAwaredRoot(ClassEnum::AwaredType kind) {
    BindAwardRoots();
    for (const ClassEnum::AwardRoot& r : awardRoot)
        if (r.awaredType == kind)
            if (eng::GameObject* g = r.Root.get()) return &g->transform();
    return nullptr;
}

void HubBase::CutBox(eng::Behaviour* slot) {
    // The old slot is cleared before the new one is marked, so choosing the same slot again leaves
    // it selected. A null slot only clears the selection.
    if (auto* before = dynamic_cast<IChestSlot*>(selectedBox_.get())) before->CutBox(false);
    if (auto* now = dynamic_cast<IChestSlot*>(slot)) now->CutBox(true);
    selectedBox_ = slot;
}

// The base has no such view to hide, so a call that lands here leaves a log entry instead of
// passing silently.
void HubBase::HideGetGun() {
    eng::Log::Error("未包含此ui对象 GetGunManager");
}

void HubBase::HideUpgrade() {
    eng::Log::Error("未包含此ui对象 UpgradeManager");
}

bool HubBase::StoreOffersLeftNow() const {
    HubRules::StoreLimits limits;
    limits.maxFreeGold = _maxFreeGoldNum;
    limits.maxAdDiamond = _maxAdDiamondTimes;
    limits.adDiamondPeriod = _diamondAddInternal;
    limits.maxAdBox = _maxAdBoxCount;
    limits.adBoxPeriod = _boxAddInternal;
    limits.maxFreeDiamond = _maxFreeDiamondNum;
    limits.freeDiamondPeriod = _FreeDiamondInvernal;
    return PlayerInfo && HubRules::StoreOffersLeft(*PlayerInfo, limits, DateText::Now());
}

float HubBase::OffCanvasX(eng::Transform& banner, int side) {
    const float x = banner.localPosition().x;
    eng::GameObject* canvasObj = eng::GameObject::FindWithTag(Tag::Canvas);
    if (!canvasObj) return x;
    const eng::Rect canvas = eng::RectLayout::ScreenRect(canvasObj->transform());
    const eng::Rect now = eng::RectLayout::ScreenRect(banner);
    const float units = eng::RectLayout::Size(banner).x;
    // Guards the division below: a banner without width gives no scale to convert with and stays
    // where it is.
    if (units <= 0 || now.width <= 0) return x;
    const float perUnit = now.width / units;  // screen pixels per local unit
    // The shift is measured in screen pixels. With a canvas from 0 to 1000 and a banner at 300,
    // 200 pixels wide and 400 units across, a pixel is 2 units: left is -500 pixels or -1000
    // units, right is 700 pixels or 1400 units.
    const float shift = side < 0 ? canvas.x - (now.x + now.width) : canvas.x + canvas.width - now.x;
    return x + shift / perUnit;
}
