#include "game/hub/HubPlacer.h"

#include "engine/core/Assets.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Settings.h"

EW_COMPONENT(HubPlacer);

std::string HubPlacer::PrefabOf(const std::string& hubSetting) {
    return hubSetting == "UiMainPanel_Copy" ? "Hub/UiMainPanel_Copy" : "Hub/UiMainPanel";
}

void HubPlacer::OnCreate() {
    eng::GameObject* canvas = eng::GameObject::Find("Canvas");
    if (!canvas) {
        eng::Log::Error("HubPlacer: the hub scene has no Canvas; no hub is placed");
        return;
    }
    const std::string prefab = PrefabOf(eng::Settings::GetString("hub"));
    // A missing prefab is reported by the loader; the scene stays without a hub.
    eng::Instantiate(eng::Assets::LoadPrefab(prefab), canvas);
}
