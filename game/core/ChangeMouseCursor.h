#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

// Draws its picture as the mouse cursor: a 10 x 10 pixel square whose top-left
// corner is at the mouse, over everything else. It is drawn on an overlay
// canvas of its own, which it makes under its object.
class ChangeMouseCursor : public eng::Behaviour {
public:
    std::string mouseTexture;  // a sprite name
    static void Fields(eng::FieldList<ChangeMouseCursor>& f) {
        EW_FIELDS(f, ChangeMouseCursor, mouseTexture);
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // The picture that follows the mouse (made when first enabled).
    eng::Image* cursor() const { return cursor_.get(); }

private:
    eng::Ref<eng::GameObject> overlay_;
    eng::Ref<eng::Image> cursor_;
};
