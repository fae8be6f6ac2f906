/*
 * Opens, hides and looks up UI panels through UIDic, one map from type to live panel. OpenUi takes
 * the panel from the map, or has IntancePanel copy its prefab under the canvas and enter it, then
 * activates it and raises the stop-activity flag; ClosePanel hides it and lowers the flag. Panels
 * can also enter and leave the map through AddPanel and RemovePanel. The flag's setter is kept
 * outside the manager, so it can be bound and called before a manager exists.
 */
#include "game/core/UiMananger.h"

#include <algorithm>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "game/core/ResourceMananger.h"

EW_COMPONENT(UiMananger);

namespace {
eng::Ref<UiMananger> g_instance;

struct StopActivityBinding {
    bool bound = false;
    eng::Ref<const eng::Object> owner;
    std::function<void(bool)> set;
};
StopActivityBinding& Binding() {
    static StopActivityBinding b;
    return b;
}
}  // namespace

UiMananger* UiMananger::Get() {
    if (UiMananger* m = g_instance.get()) return m;
    auto* obj = eng::GameObject::Create("UIMananger");
    auto* m = obj->AddComponent<UiMananger>();
    g_instance = m;
    return m;
}

UiMananger* UiMananger::_instance() {
    return g_instance.get();
}

void UiMananger::BindStopGameActivity(const eng::Object* owner, std::function<void(bool)> set) {
    StopActivityBinding& b = Binding();
    // A null owner or an empty function unbinds. The test has to come before the move, which
    // leaves set in an unspecified state.
    b.bound = owner != nullptr && set != nullptr;
    b.owner = owner;
    b.set = std::move(set);
}

void UiMananger::SetStopGameActivity(bool stop) {
    StopActivityBinding& b = Binding();
    if (b.bound && b.owner) b.set(stop);
}

void UiMananger::onStart() {
    UIDic.emplace();
    eng::DontDestroyOnLoad(gameObject());
}

void UiMananger::OpenUi(ClassEnum::UIType uIType) {
    if (!UIDic) UIDic.emplace();
    // The key alone decides whether a panel is created, so a destroyed panel must leave the map
    // before the next open can make a new one. A failed creation adds no key, so the next open
    // tries again.
    if (!UIDic->count(uIType)) IntancePanel(uIType);
    auto it = UIDic->find(uIType);
    if (it == UIDic->end()) return;  // no prefab, or no panel on it: already logged
    if (UiBasic* panel = it->second.get()) {
        panel->Active();
        SetStopGameActivity(true);
    } else {
        eng::Log::Error(std::string("获取面板失败  面板====>") + ClassEnum::UITypeName(uIType));
    }
}

void UiMananger::IntancePanel(ClassEnum::UIType uIType) {
    eng::Prefab prefab = ResourceMananger::GetUIObj(uIType);
    if (!prefab.valid()) return;
    eng::GameObject* canvas = GetCan();
    if (!canvas) {
        eng::Log::Error(std::string("UiMananger: no object tagged Canvas to open ") +
                        ClassEnum::UITypeName(uIType) + " under");
        return;
    }
    eng::GameObject* copy = eng::Instantiate(prefab, canvas);
    if (!copy) return;
    UiBasic* panel = copy->GetComponent<UiBasic>();
    if (!panel) {
        // Left alone it would stay visible and another would be made at each open.
        eng::Log::Error(std::string("UiMananger: the prefab ") + ClassEnum::UITypeName(uIType) +
                        " carries no panel class");
        eng::Destroy(copy);
        return;
    }
    panel->SetPrameter(uIType, canvas);
    // The assignment below replaces an entry already there, unlike AddPanel, so the copy just made
    // becomes the live panel.
    if (!UIDic) UIDic.emplace();
    (*UIDic)[uIType] = panel;
}

UiBasic* UiMananger::GetUibasic(ClassEnum::UIType uIType) const {
    if (!UIDic) return nullptr;
    auto it = UIDic->find(uIType);
    return it == UIDic->end() ? nullptr : it->second.get();
}

// With UiMainPanel and CardShowPanel both active, PopUpShown() is true, but
// PopUpShown({CardShowPanel}) is false.
bool UiMananger::PopUpShown(std::initializer_list<ClassEnum::UIType> besides) const {
    if (!UIDic) return false;
    for (const auto& [type, panel] : *UIDic) {
        if (type == ClassEnum::UIType::UiMainPanel || type == ClassEnum::UIType::UIStorePanel) continue;
        if (std::find(besides.begin(), besides.end(), type) != besides.end()) continue;
        // The map keeps hidden panels and may hold references to destroyed ones; neither counts as
        // shown.
        if (const UiBasic* p = panel.get(); p && p->gameObject()->activeInHierarchy()) return true;
    }
    return false;
}

void UiMananger::ClosePanel(ClassEnum::UIType uIType) {
    if (UiBasic* panel = GetUibasic(uIType)) {
        panel->gameObject()->SetActive(false);
        SetStopGameActivity(false);
    }
}

void UiMananger::AddPanel(ClassEnum::UIType uIType, UiBasic* uiBasic) {
    if (!uiBasic) return;
    if (!UIDic) UIDic.emplace();
    auto it = UIDic->find(uIType);
    // An entry whose panel is gone does not block the newcomer; it is overwritten below.
    if (it != UIDic->end() && it->second) return;
    (*UIDic)[uIType] = uiBasic;
}

void UiMananger::RemovePanel(ClassEnum::UIType uIType) {
    if (UIDic) UIDic->erase(uIType);
}

void UiMananger::RemovePanel(ClassEnum::UIType uIType, const UiBasic* panel) {
    if (!UIDic) return;
    auto it = UIDic->find(uIType);
    if (it == UIDic->end()) return;
    UiBasic* registered = it->second.get();
    if (!registered || registered == panel) UIDic->erase(it);
}

eng::GameObject* UiMananger::GetCan() {
    if (!can) can = eng::GameObject::FindWithTag("Canvas");
    return can.get();
}

void UiMananger::CutScene(const std::string& scene) {
    eng::World::Get().LoadScene(scene);
}
