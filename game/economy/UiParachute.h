#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "game/core/services/HubPieceLinks.h"

// The airdrop crate of the hub: drifts across the screen on its parachute for
// a minute. A tap pauses it and opens the offer (UiParadropPanel); a declined
// offer lets it drift on, an opened crate ends the flight and the next crate
// comes 10 s later.
class UiParachute : public eng::Behaviour, public IAirdropCrate {
public:
    static constexpr float kLifetime = 60;
    static constexpr float kLeg = 20;
    static constexpr float kTop = 604;
    static constexpr float kReturn = 10;

    static eng::Ref<UiParachute> _instance;

    eng::Ref<eng::GameObject> _con;
    eng::Ref<eng::GameObject> _get_button;
    float _Tip_X = -667;
    eng::Vec3 Lpos{-667, 500, 0};
    eng::Vec3 Rpos{667, 500, 0};
    static void Fields(eng::FieldList<UiParachute>& f);

    bool _IsL = false;
    eng::Ref<eng::Tween> MoveTime, roTween, moveTween;
    float _Time = 0;
    bool Isopen = false;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Starts a flight unless one is under way.
    void Info() override;
    // The crate's tap.
    void Get();
    // false pauses the flight, true resumes it.
    void StopMove(bool ismove);
    // Ends the flight after an opened crate and schedules the next one.
    void CloseMove();
    eng::Routine OpenShowParachute();
    void Ro();
    void StartTMoveR();
    void StartRMove();

private:
    void Leg(const eng::Vec3& to, bool towardsRight);
    void KillFlight();
};
