#include "game/hub/HubPlacer.h"

#include "engine/core/Assets.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "game/core/GameSettings.h"

EW_COMPONENT(HubPlacer);

void HubPlacer::OnCreate() {
    eng::GameObject* canvas = eng::GameObject::Find("Canvas");
    if (!canvas) {
        eng::Log::Error("HubPlacer: the hub scene has no Canvas; no hub is placed");
        return;
    }
    const std::string prefab = GameSettings::HubPrefab();
    // A missing prefab is reported by the loader; the scene stays without a hub.
    eng::GameObject* hub = eng::Instantiate(eng::Assets::LoadPrefab(prefab), canvas);
    // The guide and the console are the canvas's own children and draw over the hub.
    if (hub) hub->transform().SetAsFirstSibling();
}
