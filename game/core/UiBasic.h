#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "game/core/UIType.h"

// The base of every panel. The panel manager creates a panel once from the
// prefab named after its type and opens it with Active, which pops it in;
// panels close themselves with Close. Subclasses wire their buttons and bus
// handlers in AddEeve and remove their bus keys in RemoveEeve.
class UiBasic : public eng::Behaviour {
public:
    using Callback = std::function<void()>;

    // Shows the panel on top of the others with a short pop-in on unscaled
    // time (so it plays while the game is paused); WaitInfo runs when it ends.
    virtual void Active();
    // Hides the panel, lets the hubs start battles again and runs the
    // after-close callbacks once.
    virtual void Close();
    virtual void Info() {}
    virtual void InfoComponent() {}
    virtual void AddEeve() {}
    virtual void RemoveEeve() {}
    virtual void WaitInfo() {}
    // The destroy hook: unregisters the panel, then RemoveEeve. Overrides
    // call the base.
    void OnDestroy() override;

    // The after-close callbacks; adding one appends it.
    const std::vector<Callback>& GetcloseInserEvent() const { return closeInserEvent; }
    void GetcloseInserEvent(Callback f);
    // Runs the after-close callbacks once. Callbacks added while they run are
    // kept for the next close.
    void InsertEventClose();
    void SetPrameter(ClassEnum::UIType uIType, eng::GameObject* canvas);
    // The click sound of the panels' buttons.
    void PlayClik();

    // Whether the pop-in is running (for tests and panels that wait on it).
    bool PoppingIn() const;

    ClassEnum::UIType UIType = ClassEnum::UIType::UiMainPanel;
    eng::Ref<eng::GameObject> can;

private:
    eng::Ref<eng::Tween> tween;
    eng::Ref<eng::Tween> tweenClose;
    std::vector<Callback> closeInserEvent;
};
