// The one-line tip, the power pop-up, and the advert requests.
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/platform/Sdk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Constant.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/Saturating.h"
#include "game/core/SaveManangr.h"
#include "game/core/UiMananger.h"
#include "game/core/services/CoreServices.h"

namespace {
// Holder numbers are child positions under the manager's own transform, so the order of those
// children matters.
constexpr int kTipHolder = 0;
constexpr int kPowerHolder = 1;
constexpr float kRise = 100;

}  // namespace

// A small pool: an idle copy parked under the holder is reused, otherwise a new one is made from
// the prefab. TipLife and PowerLife park the copies again. Null means there is no canvas or no
// template, and callers then show nothing.
eng::GameObject* GameMananger::TakeFromHolder(int holder, const std::string& prefab) {
    eng::GameObject* canvas = UiMananger::Get()->GetCan();
    if (!canvas) {
        eng::Log::Error("GameMananger: no object tagged Canvas to show a tip on");
        return nullptr;
    }
    eng::Transform& self = transform();
    if (holder < self.childCount()) {
        eng::Transform& h = *self.GetChild(holder);
        if (h.childCount() > 0) {
            eng::GameObject* reused = h.GetChild(0)->gameObject();
            // Moving the copy to the canvas also takes it out of the pool, so a second tip shown
            // meanwhile gets a copy of its own.
            reused->transform().SetParent(&canvas->transform(), false);
            return reused;
        }
    }
    eng::Prefab model = eng::Assets::LoadPrefab(prefab);
    if (!model.valid()) {
        eng::Log::Error("GameMananger: no tip template at '" + prefab + "'");
        return nullptr;
    }
    return eng::Instantiate(model, canvas);
}

namespace {
constexpr float kFadeDelayTip = 0.2f;
constexpr float kFadeDelayPower = 1.0f;
constexpr float kFade = 0.5f;
const eng::Color kWhite{1, 1, 1, 1};

template <class T>
T* ChildComponent(eng::GameObject* obj, const char* path) {
    // Null covers both a missing child and a child without the component, so each part of a
    // template is optional and callers check before use.
    eng::Transform* t = obj->transform().Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// The closing look of a tip or pop-up: rise to height 100 and fade out.
void RiseAndFade(eng::Transform& t, const std::vector<eng::Graphic*>& graphics, float delay) {
    eng::Tweens::LocalMoveY(t, kRise, kFade)->SetDelay(delay)->SetEase(eng::Ease::InQuart);
    for (eng::Graphic* g : graphics)
        if (g) eng::UiTweens::Fade(*g, 0, kFade)->SetDelay(delay)->SetEase(eng::Ease::InQuart);
}

// A reused copy comes back with the alpha of 0 that RiseAndFade left, so its colour must be
// restored before it is shown.
void White(eng::Graphic* g) {
    if (g) g->color = kWhite;
}
}  // namespace

void GameMananger::ShowTips(const std::string& content) {
    eng::GameObject* tip = TakeFromHolder(kTipHolder, TipsContent);
    if (!tip) return;
    eng::Transform& t = tip->transform();
    // The last use left the copy raised to height 100; without this reset a reused tip would start
    // there.
    t.SetLocalPosition(eng::Vec3(0));
    t.SetAsLastSibling();
    auto* image = tip->GetComponent<eng::Image>();
    auto* text = ChildComponent<eng::Text>(tip, "Text");
    White(image);
    White(text);
    if (text) text->text = content;
    tip->SetActive(true);
    RiseAndFade(t, {image, text}, kFadeDelayTip);
    StartRoutine(TipLife(tip));
}

eng::Routine GameMananger::TipLife(eng::Ref<eng::GameObject> tip) {
    // One second outlasts the closing look of a tip, which is over after 0.2 + 0.5 = 0.7 s.
    co_await eng::Wait::Seconds(1);
    // The object is looked up only after the wait, since a raw pointer taken before it could
    // dangle.
    eng::GameObject* obj = tip.get();
    if (!obj) co_return;  // it went with its scene
    obj->SetActive(false);
    // Parking the copy under its holder is what lets TakeFromHolder find it again. Without that
    // holder it stays on the canvas, inactive.
    if (transform().childCount() > kTipHolder)
        obj->transform().SetParent(transform().GetChild(kTipHolder), false);
}

// Counts the shown number from index to last within a second. The score call comes first, so it
// happens even when no pop-up can be made.
void GameMananger::ShowPower(int index, int last) {
    if (ILogServer* server = CoreServices::LogServerManager()) server->ModeifiScore();
    eng::GameObject* pop = TakeFromHolder(kPowerHolder, PowerContent);
    if (!pop) return;
    eng::Transform& t = pop->transform();
    t.SetLocalPosition(eng::Vec3(0));
    t.SetAsLastSibling();
    auto* image = pop->GetComponent<eng::Image>();
    auto* text = ChildComponent<eng::Text>(pop, "Text");
    auto* power = ChildComponent<eng::Text>(pop, "Power");
    auto* arrow = ChildComponent<eng::Image>(pop, "Power/Image");
    for (eng::Graphic* g : std::initializer_list<eng::Graphic*>{image, text, power, arrow}) White(g);
    if (text) text->text = std::to_string(index);
    pop->SetActive(true);
    RiseAndFade(t, {image, text, power, arrow}, kFadeDelayPower);
    // The arrow points up for a rise and turns over for a fall.
    if (arrow) arrow->transform().SetLocalEulerAngles(index < last ? eng::Vec3(0) : daoVector);
    // The number is shared by the tween, which writes it, and PowerLife, which reads it. Shared
    // ownership keeps it alive until both have let go, whichever ends first.
    auto shown = std::make_shared<int>(index);
    eng::Tweens::To([shown] { return *shown; }, [shown](const int& v) { *shown = v; }, last, 1.0f)
        ->SetTarget(pop);
    StartRoutine(PowerLife(pop, shown, last));
}

eng::Routine GameMananger::PowerLife(eng::Ref<eng::GameObject> pop, std::shared_ptr<int> shown, int last) {
    for (;;) {
        // Looked up again on each pass, because the pop-up may be destroyed between two frames.
        eng::GameObject* obj = pop.get();
        if (!obj) co_return;
        if (auto* text = ChildComponent<eng::Text>(obj, "Text")) text->text = std::to_string(*shown);
        // Tested after the text is written, so the final number is on screen before the loop ends.
        if (*shown == last) break;
        co_await eng::Wait::NextFrame();
    }
    // After the one-second count this half second covers the fade, which starts at 1.0 s and lasts
    // 0.5 s.
    co_await eng::Wait::Seconds(0.5);
    eng::GameObject* obj = pop.get();
    if (!obj) co_return;
    obj->SetActive(false);
    if (transform().childCount() > kPowerHolder)
        obj->transform().SetParent(transform().GetChild(kPowerHolder), false);
}

void GameMananger::ShowRewardAd(int ad) {
    WhitchAds = ad;
    // The serial grows with each request, so two requests for the same ad can be told apart. It is
    // recorded before the availability check and so counts refused requests too.
    videoRequest = {ad, videoRequest.serial + 1};
    IAdManager* player = kit::AdPlayer();
    // No advertising object counts as no video: the player hears why nothing plays.
    if (!player || !player->getVideo()) {
        ShowTips(MyGame::GetStrLanguage(STR::Ad_Hit));
        return;
    }
    // Game time stops only once a video is available; the refusal above leaves it running.
    eng::Time::SetTimeScale(0);
    player->ShowVideo();
}

void GameMananger::ShowIntersAd() {
    ShowInterstitial(true);
}

void GameMananger::ShowInterstitial(bool stopTime) {
    WhitchInterAds = 1;
    // Counts attempts, as it rises before the readiness check. AddADCount below is reached only
    // when the ad was ready.
    ShowIntersAdTime += 1;
    IAdManager* player = kit::AdPlayer();
    if (!player || !eng::sdk::Ads().IsInterstitialReady()) return;
    if (stopTime) eng::Time::SetTimeScale(0);
    player->ShowInterstitial();
    eng::Log::Info("看激励视频一次");
    AddADCount();
    CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::ad,
                                                      {{"id", "插屏"}, {"type", "0"}});
}

void GameMananger::ShowIntersAdInHub() {
    // Only notes the wish and restarts the idle count; WaitToShowInterAd does the showing.
    interAdDue_ = true;
    interAdIdle_ = 0;
}

void GameMananger::WaitToShowInterAd() {
    // Half a second with nothing on the hub: the next pop-up of its chain would already be up.
    constexpr double kSettle = 0.5;
    UiMananger* ui = UiMananger::_instance();
    const bool idle =
        eng::World::Get().activeSceneName() == Constant::StartSceneName && (!ui || !ui->PopUpShown());
    // The idle time must be unbroken: 0.3 s of quiet followed by a pop-up starts again from 0.
    // Unscaled time is used, so a stopped game clock does not hold it up. Each call adds a frame's
    // time, so it belongs in a once-per-frame update while the ad is due.
    interAdIdle_ = idle ? interAdIdle_ + eng::Time::unscaledDeltaTime() : 0;
    if (interAdIdle_ < kSettle) return;
    // Cleared before the attempt, so a request is used up even if no ad is ready.
    interAdDue_ = false;
    // Game time runs on under it: no hub creation follows to give it back.
    ShowInterstitial(false);
}

void GameMananger::ShowInterAdRandom() {
    // Kind 2 marks this path apart from the 1 set by ShowInterstitial. It neither stops time nor
    // touches the ad counters.
    WhitchInterAds = 2;
    if (IAdManager* player = kit::AdPlayer()) player->ShowInterstitial();
}

void GameMananger::AddWatchedVideo() {
    if (!playerInfo) return;
    // This is the counter behind the WATCHAD task, which FreshMission sets back to 0 on a new day.
    playerInfo->WatchAdTime = SaturatingAdd(playerInfo->WatchAdTime, 1);
    ::SaveManangr::SaveSoon();
}

void GameMananger::AddADCount() {
    eng::Log::Info("看了广告一次");
    if (!playerInfo) return;
    playerInfo->_adcount = SaturatingAdd(playerInfo->_adcount, 1);
    // The first nine ads pass quietly. The tenth makes the count 10 and triggers the call, and so
    // does each later one while the count stays above 9.
    if (playerInfo->_adcount > 9)
        if (IAdManagerHost* host = CoreServices::AdManager()) host->synchronousIp();
}
