#include "game/core/LoadScene.h"

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"
#include "game/core/LoadPlayerWaveAb.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(LoadScene);

namespace {
constexpr const char* kStorePackage = "com.emberWatch.shooting.sniper";

// The level models come from the bundles: a battle scene may not start before they are open.
bool BundlesReady() {
    LoadPlayerWaveAb* l = LoadPlayerWaveAb::Get();
    return !l->playerLoader || l->BundlesDone();
}
}  // namespace

void LoadScene::CutScene(const std::string& Scenename) {
    if (GameMananger* gm = GameMananger::_instance.get()) gm->InstanceGameData();
    eng::World::Get().LoadScene(Scenename);
}

void LoadScene::NotClearDataCutScene(const std::string& SceneName) {
    if (GameMananger* gm = GameMananger::_instance.get()) gm->ContinueBattle();
    eng::World::Get().LoadScene(SceneName);
}

void LoadScene::OnStart() {
    Show(0, "0%");
    GameMananger* gm = GameMananger::_instance.get();
    const int index = gm ? gm->SceneIndex : 0;
    if (const SceneData* row = Data::GetSceneData(index)) {
        StartLoading(row->SceneName);
    } else {
        // Without its row the level cannot be built; the player goes back to the hub.
        eng::Log::Error("LoadScene: no scene row for level " + std::to_string(index) + "; back to the hub");
        eng::World::Get().LoadScene(Constant::StartSceneName);
    }
    SizeIcon(icon.get());
    // The hints run from Hita to Hito; Hitp is never drawn.
    const int hint = eng::Random::Range(static_cast<int>(STR::Hita), static_cast<int>(STR::Hito) + 1);
    if (eng::Text* t = _describleText.get()) t->text = MyGame::GetStrLanguage(static_cast<STR>(hint));
    if (gm) gm->_IsResurgence = false;
    // The store page opens once for a double tap.
    kit::Wire(_skip_button, this, kit::Tap::Guarded, [this] { SkipStore(); });
}

void LoadScene::StartLoading(const std::string& sceneName) {
    StartRoutine("AsyLoadScene", AsyLoadScene(sceneName));
}

eng::Routine LoadScene::AsyLoadScene(std::string sceneName) {
    std::shared_ptr<eng::AsyncOperation> op = eng::World::Get().LoadSceneAsync(sceneName);
    if (op->failed) {
        // Already logged by the world. A level that will not load sends the player
        // back to the hub; a hub that will not load leaves nothing to go to.
        if (sceneName != Constant::StartSceneName) eng::World::Get().LoadScene(Constant::StartSceneName);
        co_return;
    }
    op->allowSceneActivation = false;
    while (op->progress < 0.9f) {
        LoadProgress += 1;
        Show(op->progress, std::to_string(static_cast<int>(std::lround(op->progress * 100))) + "%");
        co_await eng::Wait::EndOfFrame();
    }
    ExitProgress = 100;
    for (;;) {
        if (LoadProgress >= ExitProgress) {
            if (BundlesReady()) break;
        } else {
            LoadProgress += 1;
            Show(static_cast<float>(LoadProgress) / 100, std::to_string(LoadProgress) + "%");
        }
        co_await eng::Wait::EndOfFrame();
    }
    op->allowSceneActivation = true;
    if (GameMananger* gm = GameMananger::_instance.get()) {
        gm->IsSetting = false;
        gm->WaveDataReset();
    }
}

void LoadScene::SkipStore() {
    if (ILogServer* server = CoreServices::LogServerManager()) server->Promote();
    const std::string store = eng::Settings::GetString("store_url");
    const char joint = store.find('?') == std::string::npos ? '?' : '&';
    eng::Platform::OpenUrl(store + joint + "id=" + kStorePackage);
}

void LoadScene::SizeIcon(eng::Image* image) {
    if (!image) return;
    image->SetNativeSize();
    image->transform().SetLocalScale(eng::Vec3(1.2f));
}

void LoadScene::Show(float value, const std::string& text) {
    barValue_ = value;
    percentText_ = text;
    if (eng::Slider* bar = PercentSlider.get()) bar->SetValue(value);
    if (eng::Text* t = text_Percent.get()) t->text = text;
}
