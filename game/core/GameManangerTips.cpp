// The one-line tip, the power pop-up, and the advert requests.
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/platform/Sdk.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/UiMananger.h"
#include "game/core/services/CoreServices.h"

namespace {
constexpr int kTipHolder = 0;
constexpr int kPowerHolder = 1;
constexpr float kRise = 100;

IAdManager* AdPlayer() {
    IAdManagerHost* host = CoreServices::AdManager();
    return host ? host->AdPlayer() : nullptr;
}
}  // namespace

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

void GameMananger::ShowTips([[maybe_unused]] const std::string& content) {
    eng::GameObject* tip = TakeFromHolder(kTipHolder, TipsContent);
    if (!tip) return;
    eng::Transform& t = tip->transform();
    t.SetLocalPosition(eng::Vec3(0));
    t.SetAsLastSibling();
    tip->SetActive(true);
    eng::Tweens::LocalMoveY(t, kRise, 0.5f)->SetDelay(0.2f)->SetEase(eng::Ease::InQuart);
    StartRoutine(TipLife(tip));
}

eng::Routine GameMananger::TipLife(eng::Ref<eng::GameObject> tip) {
    co_await eng::Wait::Seconds(1);
    eng::GameObject* obj = tip.get();
    if (!obj) co_return;  // it went with its scene
    obj->SetActive(false);
    if (transform().childCount() > kTipHolder)
        obj->transform().SetParent(transform().GetChild(kTipHolder), false);
}

void GameMananger::ShowPower(int index, int last) {
    if (ILogServer* server = CoreServices::LogServerManager()) server->ModeifiScore();
    eng::GameObject* pop = TakeFromHolder(kPowerHolder, PowerContent);
    if (!pop) return;
    eng::Transform& t = pop->transform();
    t.SetLocalPosition(eng::Vec3(0));
    t.SetAsLastSibling();
    pop->SetActive(true);
    StartRoutine(PowerLife(pop, index, last));
}

eng::Routine GameMananger::PowerLife(eng::Ref<eng::GameObject> pop, int index, int last) {
    (void)pop;
    (void)index;
    (void)last;
    co_return;
}

void GameMananger::ShowRewardAd(int ad) {
    WhitchAds = ad;
    IAdManager* player = AdPlayer();
    // No advertising object counts as no video: the player hears why nothing plays.
    if (!player || !player->getVideo()) {
        ShowTips(MyGame::GetStrLanguage(STR::Ad_Hit));
        return;
    }
    eng::Time::SetTimeScale(0);
    player->ShowVideo();
}

void GameMananger::ShowIntersAd() {
    WhitchInterAds = 1;
    ShowIntersAdTime += 1;
    IAdManager* player = AdPlayer();
    if (!player || !eng::sdk::Ads().IsInterstitialReady()) return;
    eng::Time::SetTimeScale(0);
    player->ShowInterstitial();
    eng::Log::Error("看激励视频一次");
    AddADCount();
    CoreServices::Attribution().TrackAttributionEvent(AttributionEventType::ad,
                                                      {{"id", "插屏"}, {"type", "0"}});
}

void GameMananger::ShowInterAdRandom() {
    WhitchInterAds = 2;
    if (IAdManager* player = AdPlayer()) player->ShowInterstitial();
}

void GameMananger::AddADCount() {
    eng::Log::Error("看了广告一次");
    if (!playerInfo) return;
    playerInfo->_adcount += 1;
    if (playerInfo->_adcount > 9)
        if (IAdManagerHost* host = CoreServices::AdManager()) host->synchronousIp();
}
