#include "game/core/Scene.h"

#include "game/core/Constant.h"

EW_COMPONENT(Scene);

void Scene::OnStart() {
    isAndroid = true;
    if (eng::Slider* bar = PercentSlider.get()) bar->gameObject()->SetActive(true);
    StartLoading(Constant::StartSceneName);
    SizeIcon(newicon.get());
}
