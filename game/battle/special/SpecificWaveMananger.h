#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/special/TextMoveSpacal.h"
#include "game/core/TableRows.h"

// The escort's bar and, in a bomb level, its countdown. Placed in the scenes
// of escort levels; the player's body feeds it the escort's health and every
// hit. The escort fails once: when the bar empties or the countdown runs out,
// whichever comes first, and never after the battle has ended.
class SpecificWaveMananger : public eng::Behaviour {
public:
    // The live component; reads null once it is gone.
    static eng::Ref<SpecificWaveMananger> _instance;

    eng::Ref<eng::Text> _time_Text;
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Image> _slider;
    const ::SceneData* SceneData = nullptr;
    std::string _caidan, _zhiliao;
    eng::Ref<eng::Image> _timeImage;
    float _Maxhp = 0, _hp = 0;
    int _Time = 0;
    int _sec = 0;
    float _sunsec = 0;
    // Copied for each hit; the template itself stays hidden.
    eng::Ref<TextMoveSpacal> _textTemplate;
    eng::Ref<eng::Tween> _hpTween;

    static void Fields(eng::FieldList<SpecificWaveMananger>& f) {
        EW_FIELDS(f, SpecificWaveMananger, _time_Text, _icon, _slider, _caidan, _zhiliao, _timeImage,
                  _textTemplate);
    }

    void OnCreate() override;
    void OnDestroy() override;
    void OnFixedUpdate() override;

    void Info();
    void SetHp(float h);
    void Damage(float d);
    void Exit();

    bool failed() const { return failed_; }
    bool bombLevel() const;

private:
    void ShowTime();
    void ShowDamage(float d);
    bool failed_ = false;
};
