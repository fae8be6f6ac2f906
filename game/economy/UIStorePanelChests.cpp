// The store's chests: the legendary chest (free once a calendar day, else
// diamonds), the ad chest, the flight of a chest to the hub's middle before
// the card reveal, the pity texts and the legendary chest's shake.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TweenManager.h"
#include "game/core/AttributionEventType.h"
#include "game/core/DailyRules.h"
#include "game/core/DateText.h"
#include "game/core/GameMananger.h"
#include "game/core/PanelKit.h"
#include "game/core/services/ChestLinks.h"
#include "game/core/services/CoreServices.h"
#include "game/core/services/HubLinks.h"
#include "game/economy/UIStorePanel.h"

namespace {
constexpr float kFlight = 0.15f, kSwell = 0.05f, kPunch = 1, kReveal = 0.5f;
constexpr float kShake = 2, kShakeRest = 4;

void LogEvent(const std::string& label) {
    if (ILogServer* s = CoreServices::LogServerManager()) s->LogStringEvent(label, "");
}
}  // namespace

// ---- legendary chest ----

void UIStorePanel::SetBoxDiamond() {
    const bool free = !_playerInfo->HaveOpenBigBox;
    kit::Show(_Diamondtext, free);
    kit::Show(__DiamondtextCon, !free);
    kit::Show(_diamondIocn, !free);
    if (eng::Image* img = ADBox.get()) {
        img->SetMaterialFloat("_OpenLine", free ? 1.0f : 0.0f);
        img->sprite = free ? FREE : redBg;
    }
    if (free) kit::SetText(_BoxTimeText, "");
    kit::SetText(text_DiamondBoxPrice, free ? kit::Str(STR::FREE) : std::to_string(_diamondBoxPrice));
}

void UIStorePanel::CheckNewDay(std::time_t now) {
    kit::SetText(_BoxTimeText, DailyRules::TimeToMidnight(now) + kit::Str(STR::StoreBox_Time));
    if (!DailyRules::IsNewDay(_playerInfo->_StoreBoxDate, now)) return;
    _playerInfo->HaveOpenBigBox = false;
    _playerInfo->_StoreBoxDate = DateText::Format(now);
    SetBoxDiamond();
}

void UIStorePanel::GetBigBoxClick() {
    ::PlayerInfo& p = *_playerInfo;
    const bool paid = p.HaveOpenBigBox;
    if (paid && p.diamond < _diamondBoxPrice) {
        kit::Tip(STR::TiP_DiamondNotEnough);
        return;
    }
    Bounce(btn_DiamondBox);
    // One chest at a time on the way to the reveal, whichever offer sent it, so
    // no chest is dealt over another one's cards; nothing is paid meanwhile.
    if (_diamondBox || _isOpenBox) return;
    _diamondBox = true;
    OpenBigBox(paid);
}

void UIStorePanel::OpenBigBox(bool paid) {
    ::PlayerInfo& p = *_playerInfo;
    GameMananger* gm = kit::GM();
    // The pity counter counts this chest before its cards are drawn; the cards
    // are granted here, with the price, and the flight only shows them.
    p._Open3BoxCount = std::min(kPityMax, std::max(0, p._Open3BoxCount) + 1);
    GrantedChest chest = CoreServices::Arsenal().GrantChest(_bigBoxLevel, 1);
    if (chest.empty()) {
        p._Open3BoxCount = std::max(0, p._Open3BoxCount - 1);
        _diamondBox = false;
        return;
    }
    if (paid) {
        if (gm) gm->AddDiamond(-_diamondBoxPrice);
        LogEvent("传奇宝箱-钻石");
        CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::DiaOpenSeniorBox, {});
    } else {
        p.HaveOpenBigBox = true;
        p._StoreBoxDate = DateText::NowText();
        LogEvent("传奇宝箱-免费");
        CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::FreeSeniorBox, {});
    }
    SetBoxDiamond();
    OpenBox(image_BigBox.get(), std::move(chest), [this] {
        SetOthers();
        _diamondBox = false;
        SetBoxDiamond();
    });
}

// ---- ad chest ----

void UIStorePanel::GetSmallBoxClick() {
    if (_playerInfo->AdSmallBoxNum >= _maxCount) return;
    Bounce(btn_AdBox);
    adBox_.Ask();
}

void UIStorePanel::GetAdBox() {
    ::PlayerInfo& p = *_playerInfo;
    p.__ADBoxOpenCount = std::min(kPityMax, std::max(0, p.__ADBoxOpenCount) + 1);
    // The video has paid: the chest is granted and its use counted now.
    GrantedChest chest = CoreServices::Arsenal().GrantChest(_smallBoxLevel, 1);
    if (chest.empty()) return;
    CountUse(Offer::AdBox);
    SetSmallBoxTime();
    // A video paid while another chest flies shows its chest once that one is dealt.
    if (_isOpenBox) {
        pendingAdBoxes_.push_back(std::move(chest));
        return;
    }
    OpenBox(image_SmallBox.get(), std::move(chest), nullptr);
}

// ---- the flight ----

void UIStorePanel::OpenBox(eng::Image* image, GrantedChest chest, std::function<void()> done) {
    IHubPanel* hub = IHubPanel::Live();
    eng::Transform* middle = hub ? hub->MiddleRoot() : nullptr;
    if (!middle || !image) {
        // Nowhere to fly: the granted cards are shown at once.
        IChestReveal::Reveal(std::move(chest));
        if (done) done();
        return;
    }
    _isOpenBox = true;
    eng::GameObject* obj = image->gameObject();
    obj->SetActive(true);
    eng::Transform& t = obj->transform();
    const eng::Vec3 home = t.localPosition();
    eng::Ref<eng::Image> img(image);
    auto shown = std::make_shared<GrantedChest>(std::move(chest));
    eng::Tweens::Move(t, middle->position(), kFlight)
        ->SetEase(eng::Ease::Linear)
        ->SetTarget(obj)
        ->OnComplete([this, img, home, shown, done] { ChestArrived(img, home, shown, done); });
}

void UIStorePanel::ChestArrived(eng::Ref<eng::Image> image, eng::Vec3 home,
                                std::shared_ptr<GrantedChest> chest, std::function<void()> done) {
    if (eng::Image* img = image.get()) {
        eng::Transform& t = img->transform();
        eng::Tweens::Scale(t, 1.2f, kSwell)->SetEase(eng::Ease::Linear)->SetTarget(img->gameObject());
        eng::Tweens::PunchPosition(t, eng::Vec3(10, 10, 0), kPunch, 20, 1)
            ->SetEase(eng::Ease::Linear)
            ->SetTarget(img->gameObject());
    }
    // Timers, not routines: a page switched off mid-flight still deals its chest.
    eng::Tweens::DelayedCall(kReveal, [this, image, home, chest, done] {
        ChestRevealed(image, home, chest, done);
    })->SetTarget(this);
}

void UIStorePanel::ChestRevealed(eng::Ref<eng::Image> image, eng::Vec3 home,
                                 std::shared_ptr<GrantedChest> chest, std::function<void()> done) {
    if (eng::Image* img = image.get()) {
        // The punch is still swinging: stopped first, so the image goes home, not to the middle.
        eng::Tweens::Kill(img->gameObject());
        img->gameObject()->SetActive(false);
    }
    IChestReveal::Reveal(std::move(*chest));
    if (eng::Image* img = image.get()) {
        img->transform().SetLocalPosition(home);
        img->transform().SetLocalScale(eng::Vec3(1));
    }
    if (done) done();
    eng::Tweens::DelayedCall(0, [this] { ChestSettled(); })->SetTarget(this);
}

void UIStorePanel::ChestSettled() {
    _isOpenBox = false;
    ResetOpenBoxCunt();
    if (!pendingAdBoxes_.empty() && !_diamondBox) {
        GrantedChest next = std::move(pendingAdBoxes_.front());
        pendingAdBoxes_.pop_front();
        OpenBox(image_SmallBox.get(), std::move(next), nullptr);
    }
}

// ---- pity texts and the shake ----

std::string UIStorePanel::PityText(int counter) const {
    const int left = 5 - counter;
    if (left <= 0) return kit::Str(STR::Open_BoxGun);
    std::string format = kit::Str(STR::Open3_BoxCount);
    for (char& c : format)
        if (c == '*') c = '\n';
    const std::string::size_type at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, std::to_string(left));
    return format;
}

void UIStorePanel::ResetOpenBoxCunt() {
    kit::SetText(_Open3BoxShow, PityText(_playerInfo->_Open3BoxCount));
    NewMethod();
}

void UIStorePanel::NewMethod() {
    kit::SetText(_ADBoxOpenCount_Text, PityText(_playerInfo->__ADBoxOpenCount));
}

void UIStorePanel::BoxShade() {
    eng::GameObject* box = _dimaondBox.get();
    if (!box) return;
    if (eng::Tween* old = Tween2.get()) old->Kill();
    eng::Tween* shake = eng::Tweens::PunchPosition(box->transform(), eng::Vec3(10, 2, 0), kShake, 20, 1);
    shake->SetEase(eng::Ease::Linear)->SetTarget(box)->OnComplete([this] {
        // The rest between shakes is a value running down from 4 to 0.
        auto rest = std::make_shared<float>(kShakeRest);
        eng::Tween* wait = eng::Tweens::To([rest] { return *rest; }, [rest](const float& v) { *rest = v; },
                                           0.0f, kShakeRest);
        wait->SetTarget(this)->OnComplete([this] { BoxShade(); });
        Tween2 = wait;
    });
    Tween2 = shake;
}
