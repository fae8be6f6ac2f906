#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The loading page of "LoadScene": it loads the level's battle scene in the
// background behind a progress bar and a random hint, and lets it start once
// the bar has counted to 100 %.
class LoadScene : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> _skip_button;
    eng::Ref<eng::Slider> PercentSlider;  // 0..1
    eng::Ref<eng::Text> text_Percent;
    eng::Ref<eng::Image> image_Scene;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> _describleText;

    template <class T>
    static void LoadSceneFields(eng::FieldList<T>& f) {
        EW_FIELDS(f, LoadScene, _skip_button, PercentSlider, text_Percent, image_Scene, icon, _describleText);
    }
    static void Fields(eng::FieldList<LoadScene>& f) { LoadSceneFields(f); }

    // Starts a battle: new battle statistics, then the scene at once.
    static void CutScene(const std::string& Scenename);
    // Loads the scene at once and keeps the statistics (the Hero chain).
    static void NotClearDataCutScene(const std::string& SceneName);

    void OnStart() override;
    // Counts the bar with the real load to 90 %, then a percent a frame to 100 %.
    eng::Routine AsyLoadScene(std::string sceneName);
    // The skip button: reports the click and opens the game's store page.
    void SkipStore();

    int LoadProgress = 0;
    int ExitProgress = 0;
    // What the bar and its text show now.
    float barValue() const { return barValue_; }
    const std::string& percentText() const { return percentText_; }

protected:
    void StartLoading(const std::string& sceneName);
    // An image at its picture's size, a little enlarged.
    static void SizeIcon(eng::Image* image);

private:
    void Show(float value, const std::string& text);
    float barValue_ = 0;
    std::string percentText_;
};
