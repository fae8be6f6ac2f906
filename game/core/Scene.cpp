#include "game/core/Scene.h"

#include "engine/core/Assets.h"
#include "engine/render/SpritePrefetch.h"
#include "game/core/AudioMananger.h"
#include "game/core/Constant.h"
#include "game/core/GameSettings.h"

EW_COMPONENT(Scene);

namespace {
// The hub's pictures and music are made ready while the bar fills, so the frame the hub
// first shows on does not decode them all. From the second frame: the first is the launch's.
eng::Routine PrepareHub() {
    co_await eng::Wait::NextFrame();
    AudioMananger::Prepare(DBMusic::UIBg);
    // Nothing draws without a renderer: the names are not even looked for.
    if (!eng::SpritePrefetch::Enabled()) co_return;
    std::vector<std::string> sprites = eng::SpritePrefetch::NamedInScene(Constant::StartSceneName);
    if (auto hub = eng::Assets::LoadResourceJson(GameSettings::HubPrefab())) {
        std::vector<std::string> more = eng::SpritePrefetch::NamedIn(*hub);
        sprites.insert(sprites.end(), more.begin(), more.end());
    }
    eng::SpritePrefetch::Start(sprites);
}
}  // namespace

void Scene::OnStart() {
    isAndroid = true;
    if (eng::Slider* bar = PercentSlider.get()) bar->gameObject()->SetActive(true);
    StartLoading(Constant::StartSceneName);
    StartRoutine(PrepareHub());
    SizeIcon(newicon.get());
}
