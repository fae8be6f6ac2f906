#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ClassEnum.h"

// A countdown badge over an elite enemy charging its shot: a draining ring and
// the seconds left, then a warning picture that shrinks away after the shot.
// The display has one for snipers and one for rocket carriers; whichever
// elite called last places it.
//
// Cycle, one step a call: One (show) -> Start (count down until the charge
// timer reaches cd) -> Update (shrink until cd + 1) -> Exit -> One.
class CdTime : public eng::Behaviour {
public:
    static void Fields(eng::FieldList<CdTime>& f);
    void OnStart() override;

    // Advances the badge with the enemy's charge timer and places it over
    // the enemy at vector3.
    void Snipe(float time, eng::Vec3 vector3);
    // The display position of a point 2 units above woldPos.
    eng::Vec3 WorldPosRectPos(eng::Vec3 woldPos);
    // Hides the badge and puts it back at rest, so the next Snipe shows it.
    void Close();

    // The ring counts to 5 s whatever cd is; the text is capped there too.
    static constexpr float kRingSeconds = 5;
    // "2.4": seconds left, one decimal, halves away from zero.
    static std::string CdText(float left);

    ClassEnum::State SpnieState = ClassEnum::State::One;
    eng::Ref<eng::Text> cdText;
    eng::Ref<eng::Image> cdImage;
    eng::Ref<eng::Image> spnieImage;
    eng::Ref<eng::Camera> uicamear;
    eng::Ref<eng::GameObject> rect;
    float cd = 0;

private:
    void TakeParts();
    void ShowSprite(bool exit);
    bool started_ = false;
};
