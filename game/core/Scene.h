#pragma once
#include "engine/core/ComponentTypes.h"
#include "game/core/LoadScene.h"

// The start-up loading page of the boot scene: it brings up the hub scene
// "StartScene" behind the same progress bar, with no hint and no skip button.
class Scene : public LoadScene {
public:
    eng::Ref<eng::GameObject> btn_Click;
    eng::Ref<eng::Text> text_EnterGame;
    eng::Ref<eng::Image> newicon;
    bool isAndroid = false;

    static void Fields(eng::FieldList<Scene>& f) {
        LoadSceneFields(f);
        EW_FIELDS(f, Scene, btn_Click, text_EnterGame, newicon);
    }

    void OnStart() override;
};
