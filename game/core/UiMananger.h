#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/UIType.h"
#include "game/core/UiBasic.h"

// Keeps one live panel per type, creates it under the canvas from the prefab
// named after the type the first time it is opened, and opens it.
class UiMananger : public eng::Behaviour {
public:
    // The single manager, made on a persistent object "UIMananger" on first use.
    static UiMananger* Get();
    // The manager if one exists; never makes one (destroy hooks use this).
    static UiMananger* _instance();

    // The game manager owns the stop-activity flag that keeps the hubs from
    // starting a battle while a panel is up; it binds its setter here. A
    // binding whose owner is gone is ignored.
    static void BindStopGameActivity(const eng::Object* owner, std::function<void(bool)> set);
    static void SetStopGameActivity(bool stop);

    // A new empty panel map; the manager's object survives scene loads.
    void onStart();
    // Opens the panel of the type, creating it first if needed; a type without
    // a prefab (or whose prefab has no panel class) logs and does nothing.
    void OpenUi(ClassEnum::UIType uIType);
    void IntancePanel(ClassEnum::UIType uIType);
    UiBasic* GetUibasic(ClassEnum::UIType uIType) const;
    // A pop-up is on screen: any panel but the hub itself, its store page and those named.
    bool PopUpShown(std::initializer_list<ClassEnum::UIType> besides = {}) const;
    template <class T>
    T* GetUibasic(ClassEnum::UIType uIType) const {
        return dynamic_cast<T*>(GetUibasic(uIType));
    }
    // Hides the panel without running its Close or its callbacks, and lets the
    // hubs start battles again (no button may stay dead behind a hidden panel).
    void ClosePanel(ClassEnum::UIType uIType);
    // Registers a panel placed in a scene; the first registration stays.
    void AddPanel(ClassEnum::UIType uIType, UiBasic* uiBasic);
    void RemovePanel(ClassEnum::UIType uIType);
    // Unregisters the type only while it is this panel (or a destroyed one),
    // so a duplicate going away cannot unregister the live panel.
    void RemovePanel(ClassEnum::UIType uIType, const UiBasic* panel);
    // The canvas (the object tagged "Canvas"), found again once the cached one is gone.
    eng::GameObject* GetCan();
    // Loads the scene at once.
    void CutScene(const std::string& scene);

    ClassEnum::UIType SetCurretnType() const { return CurrntUIType; }
    void SetCurretnType(ClassEnum::UIType t) { CurrntUIType = t; }

    ClassEnum::UIType CurrntUIType = ClassEnum::UIType::UiMainPanel;
    std::optional<std::map<ClassEnum::UIType, eng::Ref<UiBasic>>> UIDic;
    eng::Ref<eng::GameObject> can;
};
