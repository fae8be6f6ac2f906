#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"

namespace eng {

class Transform;

// Fades and switches off a whole subtree: alpha multiplies down the tree,
// interactable=false disables the selectables below, blocksRaycasts=false lets
// the pointer pass through everything below.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined state of all groups from t up to the canvas.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Combined(const Transform& t);
    // Folds one group into the state inherited from above.
    static State Apply(State inherited, const CanvasGroup& g);

    void OnCreate() override;
    void OnDestroy() override;
    static void Fields(FieldList<CanvasGroup>& f);
};

}  // namespace eng
