/*
 * Tracks the escort's health bar and, in bomb levels, a countdown stepped by the fixed update.
 * Info loads the level's data and resets the clock, SetHp fills the bar, and Damage lowers it and
 * drops a number. An empty bar and an expired clock both end in Exit, which tells the player's
 * body once. After that, or once the battle is over, hits and clock steps are ignored.
 */
#include "game/battle/special/SpecificWaveMananger.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/body/PlayerMove.h"
#include "game/battle/display/UICon.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"

EW_COMPONENT(SpecificWaveMananger);

eng::Ref<SpecificWaveMananger> SpecificWaveMananger::_instance;

namespace {
// Float steps summed to one second land a hair either side of 1; without the
// slack a second of 50 steps of 0.02 takes 51.
constexpr float kSecondSlack = 1e-4f;

// Without a game manager the battle counts as still running.
bool BattleOver() {
    GameMananger* gm = GameMananger::_instance.get();
    return gm && gm->battleOver();
}
}  // namespace

void SpecificWaveMananger::OnCreate() {
    Info();
}

void SpecificWaveMananger::OnDestroy() {
    // Clears the shared reference only if it is this object's, so a successor that has already
    // registered stays reachable.
    if (_instance.get() == this) _instance = nullptr;
}

bool SpecificWaveMananger::bombLevel() const {
    return SceneData && SceneData->Type == ClassEnum::Type::ChaiDan;
}

void SpecificWaveMananger::Info() {
    _instance = this;
    GameMananger* gm = GameMananger::_instance.get();
    SceneData = Data::GetSceneData(gm ? gm->SceneIndex : 0);
    const bool bomb = bombLevel();
    if (eng::Image* icon = _icon.get()) icon->sprite = bomb ? _caidan : _zhiliao;
    if (!bomb) {
        if (eng::Text* t = _time_Text.get()) t->gameObject()->SetActive(false);
        if (eng::Image* f = _timeImage.get()) f->gameObject()->SetActive(false);
    }
    // WaveTime counts minutes. A value of 2 shows 02:00, the first step turns it into 1 minute and
    // 60 seconds, and the clock runs out 120 seconds later.
    _Time = SceneData ? SceneData->WaveTime : 0;
    _sec = 0;
    _sunsec = 0;
    // The clock shows its full time while the level's description holds the battle.
    if (bomb) ShowTime();
}

void SpecificWaveMananger::SetHp(float h) {
    _Maxhp = _hp = h;
    if (eng::Image* bar = _slider.get()) bar->SetFillAmount(1);
}

void SpecificWaveMananger::Damage(float d) {
    if (_hp <= 0 || failed_ || BattleOver()) return;
    // Finishing the old tween first lets the bar start from the previous hit's true value.
    if (eng::Tween* running = _hpTween.get()) running->Complete();
    _hp = std::clamp(_hp - d, 0.0f, _Maxhp);
    if (eng::Image* bar = _slider.get()) {
        eng::Tween* t = eng::UiTweens::FillAmount(*bar, _Maxhp > 0 ? _hp / _Maxhp : 0, 0.5f);
        if (t) t->SetTarget(this);
        _hpTween = t;
    }
    // Shows the full hit, not the health lost: 50 against the last 10 still reads 50.
    ShowDamage(d);
    if (_hp <= 0) Exit();
}

void SpecificWaveMananger::ShowDamage(float d) {
    TextMoveSpacal* tpl = _textTemplate.get();
    if (!tpl) return;
    eng::GameObject* copy = eng::Instantiate(tpl->gameObject(), gameObject());
    if (!copy) return;
    copy->transform().SetLocalPosition(tpl->transform().localPosition());
    copy->transform().SetLocalScale(eng::Vec3(2.3f));
    copy->SetActive(true);
    if (auto* number = copy->GetComponent<TextMoveSpacal>()) number->Info(d);
}

void SpecificWaveMananger::Exit() {
    if (failed_) return;
    // Set before the call, so a further Exit from inside it does nothing.
    failed_ = true;
    if (PlayerMove* body = PlayerMove::playerMove.get()) body->SpecialWaveExit();
}

void SpecificWaveMananger::OnFixedUpdate() {
    if (!bombLevel() || _Time < 0 || failed_ || BattleOver()) return;
    _sunsec += eng::Time::fixedDeltaTime();
    if (_sunsec >= 1 - kSecondSlack) {
        _sec -= 1;
        _sunsec = std::max(_sunsec - 1, 0.0f);  // keep the remainder so seconds do not stretch
    }
    // True on every step of the last ten seconds, so the call repeats.
    if (_Time <= 0 && _sec <= 10) {
        if (UICon* ui = UICon::Instance()) ui->HitSpnieShow2();
    }
    if (_sec < 1) {
        if (_Time == 0) {
            if (eng::Text* t = _time_Text.get()) t->text = "00:00";
            // Minus one marks the clock as finished, and the guard at the top then skips later
            // steps.
            _Time = -1;
            Exit();
            return;
        }
        _Time -= 1;
        _sec = 60;
    }
    ShowTime();
}

void SpecificWaveMananger::ShowTime() {
    eng::Text* t = _time_Text.get();
    if (!t) return;
    // The second after a minute rolls over holds 60 in the counter; it shows as 59.
    const int m = _Time;
    const int s = std::min(_sec, 59);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", std::max(m, 0), std::max(s, 0));
    t->text = buf;
}
