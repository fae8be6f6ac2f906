/*
 * Runs the crate's flight with three tweens: a lifetime clock (MoveTime), an endless swing
 * (roTween) and the current crossing (moveTween). Info starts them, and they are paused, resumed
 * and killed together. Isopen marks a flight under way and must be false before Info can start
 * another. A tap passes through Get to the offer panel, whose answer comes back as StopMove or
 * CloseMove.
 */
#include "game/economy/UiParachute.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/TweenManager.h"
#include "game/core/PanelKit.h"
#include "game/core/UIEventListener.h"
#include "game/core/UiMananger.h"
#include "game/economy/UiParadropPanel.h"

EW_COMPONENT(UiParachute);

eng::Ref<UiParachute> UiParachute::_instance;

void UiParachute::Fields(eng::FieldList<UiParachute>& f) {
    f.Add("_con", &UiParachute::_con)
        .Add("_get_button", &UiParachute::_get_button)
        .Add("_Tip_X", &UiParachute::_Tip_X)
        .Add("Lpos", &UiParachute::Lpos)
        .Add("Rpos", &UiParachute::Rpos);
}

void UiParachute::OnCreate() {
    if (eng::GameObject* c = _con.get()) c->SetActive(false);
}

void UiParachute::OnStart() {
    _instance = this;
    kit::Wire(_get_button, this, kit::Tap::Guarded, [this] { Get(); });
}

void UiParachute::OnDestroy() {
    // Cleared only if it still points here, so a newer crate that has registered itself is kept.
    if (_instance.get() == this) _instance = nullptr;
}

void UiParachute::Info() {
    if (Isopen) return;
    eng::GameObject* con = _con.get();
    if (!con) return;
    con->SetActive(true);
    Isopen = true;
    _Time = kLifetime;
    // Counts _Time from 60 down to 0 and ends the flight. The swing and the crossings would
    // otherwise go on without end. This ending does not schedule another crate; CloseMove does
    // that.
    eng::Tween* life =
        eng::Tweens::To([this] { return _Time; }, [this](const float& v) { _Time = v; }, 0.0f, kLifetime);
    life->SetEase(eng::Ease::Linear)->SetTarget(this)->OnComplete([this] {
        if (eng::GameObject* c = _con.get()) c->SetActive(false);
        Isopen = false;
        KillFlight();
    });
    MoveTime = life;
    const int r = eng::Random::Range(0, 2);
    // With the default _Tip_X of -667, an r of 1 gives 667 > 0, so the crate starts at x = -667
    // and flies right. Otherwise it starts at 667 and flies left.
    _IsL = (r == 1 ? std::fabs(_Tip_X) : _Tip_X) > 0;
    con->transform().SetLocalPosition(eng::Vec3(_IsL ? _Tip_X : std::fabs(_Tip_X), kTop, 0));
    Ro();
    if (_IsL)
        StartTMoveR();
    else
        StartRMove();
}

void UiParachute::Ro() {
    eng::GameObject* con = _con.get();
    if (!con) return;
    eng::Transform& t = con->transform();
    eng::Sequence* swing = eng::Tweens::NewSequence();
    swing->Append(eng::Tweens::LocalRotate(t, eng::Vec3(0, 0, 9), 2)->SetEase(eng::Ease::InOutSine));
    swing->Append(eng::Tweens::LocalRotate(t, eng::Vec3(0, 0, -9), 2)->SetEase(eng::Ease::InOutSine));
    swing->SetLoops(-1, eng::LoopType::Restart)->SetTarget(con);
    roTween = swing;
}

// Each leg ends by snapping back up to the top and crossing back.
void UiParachute::Leg(const eng::Vec3& to, bool towardsRight) {
    eng::GameObject* con = _con.get();
    if (!con) return;
    // A crossing takes 20 s and sinks from y = 604 to 500 with the default end points, so a flight
    // of 60 s has room for three.
    eng::Tween* leg = eng::Tweens::LocalMove(con->transform(), to, kLeg);
    leg->SetEase(eng::Ease::Linear)->SetTarget(con)->OnComplete([this, towardsRight] {
        eng::GameObject* c = _con.get();
        // Stops the chain of crossings once the flight has ended.
        if (!c || !Isopen) return;
        eng::Vec3 p = c->transform().localPosition();
        c->transform().SetLocalPosition(eng::Vec3(p.x, kTop, p.z));
        if (towardsRight)
            StartRMove();
        else
            StartTMoveR();
    });
    moveTween = leg;
}

void UiParachute::StartTMoveR() {
    Leg(Rpos, true);
}

void UiParachute::StartRMove() {
    Leg(Lpos, false);
}

void UiParachute::StopMove(bool ismove) {
    // No clock means no flight, so a late answer from the panel does nothing.
    if (!MoveTime.get()) return;
    // The clock pauses along with the movement, so time spent on the offer is not taken from the
    // flight.
    for (const eng::Ref<eng::Tween>* r : {&MoveTime, &roTween, &moveTween})
        if (eng::Tween* t = r->get()) ismove ? t->Play() : t->Pause();
}

void UiParachute::Get() {
    StopMove(false);
    UiMananger* ui = UiMananger::Get();
    ui->OpenUi(ClassEnum::UIType::UiParadropPanel);
    UiParadropPanel* panel = ui->GetUibasic<UiParadropPanel>(ClassEnum::UIType::UiParadropPanel);
    if (!panel) {
        StopMove(true);  // no offer to make: the crate drifts on
        return;
    }
    // The panel keeps these actions and may outlive the crate, so they go through a Ref that is
    // tested when called.
    eng::Ref<UiParachute> self(this);
    panel->MInfo(
        [self] {
            if (UiParachute* p = self.get()) p->StopMove(true);
        },
        [self] {
            if (UiParachute* p = self.get()) p->CloseMove();
        });
}

void UiParachute::KillFlight() {
    for (eng::Ref<eng::Tween>* r : {&MoveTime, &roTween, &moveTween}) {
        // Clearing the references as well makes a later StopMove return early.
        if (eng::Tween* t = r->get()) t->Kill();
        *r = nullptr;
    }
}

void UiParachute::CloseMove() {
    // Must be false by the time the routine below calls Info, or the next flight would be refused.
    Isopen = false;
    KillFlight();
    StartRoutine("OpenShowParachute", OpenShowParachute());
    if (eng::GameObject* c = _con.get()) c->SetActive(false);
}

eng::Routine UiParachute::OpenShowParachute() {
    co_await eng::Wait::Seconds(kReturn);
    Info();
}
