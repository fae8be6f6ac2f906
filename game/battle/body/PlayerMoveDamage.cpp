// The enemies' hits on the player's body, its death and the hero revive.
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "game/battle/body/PlayerMove.h"
#include "game/battle/display/UICon.h"
#include "game/battle/hero/HeroBattleDisplay.h"
#include "game/battle/level/WaveMnanger.h"
#include "game/battle/player/PlayerCon.h"
#include "game/battle/special/SpecificWaveMananger.h"
#include "game/core/AudioMananger.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/UiMananger.h"

namespace {
float Talent(const ::PlayerInfo* p, size_t i) {
    return p && p->TalentLevelList.size() > i ? static_cast<float>(p->TalentLevelList[i]) : 0;
}
}  // namespace

// Takes a hit through a fixed order: low-health tip, hero dodge, talent dodge, equipment
// reduction, then either the escort's bar or the body's own health. Reaching zero hands over to
// Die.
void PlayerMove::damage(float d) {
    UICon* display = UICon::Instance();
    const float half = m_hp / 2;
    // Uses the health from before this hit. With a maximum of 100 and 25 left, the tip gets (50 -
    // 25) / 50 + 0.3 = 0.8. The check on half prevents a division by zero.
    if (hp <= half && half > 0 && display) display->ShowHpTip((half - hp) / half + 0.3f);
    // Hits on a body already at zero stop here, so Die is not started again by the next bullet.
    if (hp <= 0) return;
    GameMananger* gm = GameMananger::_instance.get();
    // An invincible body still goes through the rest with zero damage, so the hit event is still
    // broadcast.
    const float b = (gm && gm->_IsInvincible) || IsResurrectionCd ? 0 : d;
    ran = eng::Random::Range(0.0f, 100.0f);
    // Unlike a talent dodge, a hero dodge leaves at once: no event is sent and the escort's bar is
    // not touched.
    if (HeroData && HeroData->Dodge > static_cast<float>(eng::Random::Range(0, 10))) return;
    // Each level adds half a percent, capped at 50. Level 20 gives 10, so a roll below 10 out of
    // 100 dodges.
    const float dodge = std::min(std::max(Talent(playerInfo, 5) * 0.5f, 0.0f), 50.0f);
    float effective = ran < dodge ? 0 : b;
    // Despite its name this is a share taken off the damage, not a chance: 0.2 turns a hit of 50
    // into 40.
    effective *= 1 - (gm ? gm->dodgeEquipAdd : 0);
    // In an escort level the hit, dodged and reduced as any other, lands on the escorted figure's bar.
    SpecificWaveMananger* escort = SpecificWaveMananger::_instance.get();
    if (escort && SceneData && SceneData->Type != ClassEnum::Type::One) {
        escort->Damage(effective);
        EventManager::Broadcast(UIButtonEvent::PlayerHit);
        return;
    }
    hp = std::max(hp - effective, 0.0f);
    // isdie marks that the low-health loop has been started, not that the player is dead; while it
    // is set, later hits do not start the sound again.
    if (hp <= half && !isdie) {
        isdie = true;
        AudioMananger::GetAudioMananger()->PlayLoopAudio(static_cast<int>(DBMusic::Hp), nullptr, "Hp", 1);
    }
    EventManager::Broadcast(UIButtonEvent::PlayerHit);
    EventManager::Broadcast(UIButtonEvent::PlayerHp, hp, GetHpRo());
    if (hp > 0) return;
    EventManager::Broadcast(UIButtonEvent::PlayerHp, 0.0f, GetHpRo());
    Die();
}

// Chooses between a revive offer and the final death. Start mode offers its panel unless a revive
// was already used, Hero mode asks through its own display, and whatever cannot make an offer
// falls through to HandToDeath.
void PlayerMove::Die() {
    GameMananger* gm = GameMananger::_instance.get();
    const ClassEnum::GameType mode = gm ? gm->gameType : ClassEnum::GameType::Start;
    const bool revived = gm && gm->_IsResurgence;
    if (mode == ClassEnum::GameType::Start && !revived) {
        eng::Time::SetTimeScale(0);
        if (UiMananger* ui = UiMananger::Get()) {
            ui->OpenUi(ClassEnum::UIType::UiResurgencePanel);
            // Opening may fail to produce a panel, so its presence is checked before the frozen
            // game is left waiting for an answer.
            if (ui->GetUibasic(ClassEnum::UIType::UiResurgencePanel)) return;
        }
        // No revive panel to answer: the game must not stay frozen.
        eng::Time::SetTimeScale(1);
        HandToDeath();
        return;
    }
    if (mode == ClassEnum::GameType::Hero) {
        if (HeroBattleDisplay* hero = HeroBattleDisplay::Instance()) {
            // Offered at every death; each opening replaces the last one's answers.
            eng::Time::SetTimeScale(0);
            // The answer may come after the body is destroyed, so both callbacks check this
            // reference first.
            eng::Ref<PlayerMove> self = this;
            hero->GameResurrection(
                [self] {
                    if (PlayerMove* b = self.get()) b->HandToDeath();
                },
                [self] {
                    if (PlayerMove* b = self.get()) b->ResetResurrectionData();
                });
            return;
        }
    }
    HandToDeath();
}

void PlayerMove::HandToDeath() {
    // The escort's failure and the body's own death can both arrive: the death runs once.
    if (handedToDeath_) return;
    // Set before the calls below, so a call arriving back here through them cannot run the death
    // twice.
    handedToDeath_ = true;
    if (WaveMnanger* wm = WaveMnanger::_instance.get()) wm->StopWave();
    if (PlayerCon* gun = PlayerCon::Instance()) {
        gun->ToDead();
        return;
    }
    // No gun to run the death state: the body ends the battle itself, one second on.
    eng::Tweens::DelayedCall(1, [] {
        if (GameMananger* gm = GameMananger::_instance.get()) gm->GameOver(false);
    })->SetTarget(this);
}

// The effect exists only where MStart created it; other levels skip it but still wait the same
// second before the death.
void PlayerMove::SpecialWaveExit() {
    if (eng::ParticleSystem* fx = particleSystemHuojian.get()) {
        fx->Play();
        if (SceneData && SceneData->Type == ClassEnum::Type::ChaiDan)
            AudioMananger::GetAudioMananger()->PalyerEmenySoundPlay(static_cast<int>(DBMusic::HuoJianHit), 1,
                                                                    fx->gameObject());
    }
    eng::Tweens::DelayedCall(1, [this] { Exit(); })->SetTarget(this);
}

void PlayerMove::Exit() {
    HandToDeath();
}

void PlayerMove::ResetResurrectionData() {
    StartRoutine("PlayerResurgence", HeroRevive());
}

// Restores full health and makes sure there is ammunition, then waits a second before marking the
// hero data as resurrected.
eng::Routine PlayerMove::HeroRevive() {
    if (HeroData) {
        hp = HeroData->maxhp;
        EventManager::Broadcast(UIButtonEvent::PlayerHp, hp, GetHpRo());
        // At least 3 here means that the branch below, which spends one, still leaves 2: a count
        // of 1 becomes 3, then 2.
        if (HeroData->bulletcount <= 2) HeroData->bulletcount = 3;
        PlayerCon* gun = PlayerCon::Instance();
        // Zero stands for no gun or no gun row.
        const int held = gun && gun->_gundata ? gun->_gundata->ID : 0;
        if (playerInfo && held == playerInfo->HandA) {
            // The clip in hand is refilled; the shared table row is never written.
            gun->ShowGunbullet = gun->Gunbullet;
            if (UICon* ui = UICon::Instance()) ui->UpDataBulletCount(gun->ShowGunbullet, gun->Gunbullet);
        } else {
            HeroData->bulletcount -= 1;
            EventManager::Send("btn_SwappedGunsDown");
        }
    }
    co_await eng::Wait::Seconds(1);
    if (HeroData) HeroData->IsResurrection = true;
}
