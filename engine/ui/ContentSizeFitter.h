#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"

namespace eng {

class Transform;

// Resizes its object to the preferred size of the layout group on it, so a
// scroll view's content grows with its rows; without a group, to the size of
// the text on it.
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit to this object's rect.
    void Fit();

    void OnCreate() override;
    void OnDestroy() override;
    static void Fields(FieldList<ContentSizeFitter>& f);
};

NLOHMANN_JSON_SERIALIZE_ENUM(ContentSizeFitter::FitMode,
                             {{ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
                              {ContentSizeFitter::FitMode::MinSize, "MinSize"},
                              {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"}})

}  // namespace eng
