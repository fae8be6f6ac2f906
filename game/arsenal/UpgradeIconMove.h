#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Math.h"
#include "engine/core/Tween.h"

// An arrow that bobs up and down over what can be upgraded, for as long as
// its object is on.
class UpgradeIconMove : public eng::Behaviour {
public:
    // Where the bob starts, in the parent's space (the space it moves in).
    eng::Vec3 startpos{-37.3f, 75.3f, 0};
    static void Fields(eng::FieldList<UpgradeIconMove>& f);

    // The high and low points of the bob, and the time of each half.
    static constexpr float kTop = 84.6f, kBottom = 78.0f, kHalf = 1.0f / 3;

    void OnEnable() override;
    void OnDisable() override;
    bool Moving() const;

private:
    void Bob(float toY);
    eng::Ref<eng::Tween> Tween;
};
