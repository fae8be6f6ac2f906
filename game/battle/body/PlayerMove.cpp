/*
 * Sets up the player's health and carries the body from post to post. MStart fills the health,
 * readies the gun and display, then calls OnActive, which takes a post, starts the turn and the
 * run, and opens the wave halfway there. On arrival a post without a wave leads straight into the
 * next OnActive; otherwise the body stops and the gun goes idle. Delayed work is tied to this
 * object as its tween target.
 */
#include "game/battle/body/PlayerMove.h"

#include <algorithm>

#include "engine/core/Prefab.h"
#include "engine/core/TweenManager.h"
#include "game/battle/display/UICon.h"
#include "game/battle/level/PathPosMananger.h"
#include "game/battle/level/WaveMnanger.h"
#include "game/battle/player/PlayerCon.h"
#include "game/battle/special/SpecificWaveMananger.h"
#include "game/core/AudioMananger.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"
#include "game/core/Resource.h"
#include "game/core/SaveManangr.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(PlayerMove);

eng::Ref<PlayerMove> PlayerMove::playerMove;

namespace {
// A missing save record or a talent list too short for the index counts as level 0.
float Talent(const ::PlayerInfo* p, size_t i) {
    return p && p->TalentLevelList.size() > i ? static_cast<float>(p->TalentLevelList[i]) : 0;
}
}  // namespace

void PlayerMove::OnCreate() {
    playerMove = this;
    GameMananger* gm = GameMananger::_instance.get();
    // A Hero body is left without health or a first run here, so MStart has to be called for it
    // separately. With no game manager the normal set-up runs at once.
    if (!gm || gm->gameType != ClassEnum::GameType::Hero) MStart();
}

void PlayerMove::OnStart() {
    // The escort's bar is as long as the player's own health. A Hero body is
    // not set up yet; its set-up sizes the bar.
    GameMananger* gm = GameMananger::_instance.get();
    if (gm && gm->gameType == ClassEnum::GameType::Hero) return;
    if (SpecificWaveMananger* escort = SpecificWaveMananger::_instance.get()) escort->SetHp(m_hp);
}

void PlayerMove::OnDestroy() {
    if (playerMove.get() == this) playerMove = nullptr;
}

void PlayerMove::MStart() {
    if (::SaveManangr* save = ::SaveManangr::Get()) playerInfo = &save->PlayerInfo();
    GameMananger* gm = GameMananger::_instance.get();
    SceneData = Data::GetSceneData(gm ? gm->SceneIndex : 0);
    Resource* registry = Resource::Get();
    if (SceneData && SceneData->Type == ClassEnum::Type::ChaiDan && registry &&
        registry->_huojianbaozha_par.valid() && transform().childCount() > 0) {
        eng::GameObject* first = transform().GetChild(0)->gameObject();
        if (eng::GameObject* fx = eng::Instantiate(registry->_huojianbaozha_par, first)) {
            fx->transform().SetLocalPosition(eng::Vec3(-0.29f, 0, 8));
            fx->transform().SetLocalScale(eng::Vec3(10));
            for (int i = 0; i < fx->transform().childCount(); ++i)
                fx->transform().GetChild(i)->SetLocalScale(eng::Vec3(10));
            if (auto* ps = fx->GetComponent<eng::ParticleSystem>()) {
                // The effect is prepared now but kept stopped; SpecialWaveExit plays it when the
                // escort fails.
                ps->Stop();
                particleSystemHuojian = ps;
            }
        }
    }
    PlayerCon* gun = PlayerCon::Instance();
    UICon* display = UICon::Instance();
    if (gm && gm->gameType == ClassEnum::GameType::Hero) {
        IsResurrectionCd = false;
        HeroData = CoreServices::HeroChain().HeroData();
        if (HeroData) {
            // Maximum and current health are separate in the hero data, so a Hero body can begin
            // already wounded.
            m_hp = HeroData->maxhp;
            hp = HeroData->CurrentHp;
        }
        if (gun) gun->HeroCurData();
        if (display) display->HeroResetUiShow();
        // Left at 0 the bar would swallow every hit and the escort could never fall.
        if (SpecificWaveMananger* escort = SpecificWaveMananger::_instance.get()) escort->SetHp(m_hp);
    } else {
        float equip = 0;
        if (gm) {
            gm->GetEquipInfo();
            equip = gm->hpEquipAdd;
        }
        // When a display exists, its health bonus replaces the game manager's; the two are not
        // added together.
        if (display) {
            display->GetEquipInfo();
            equip = display->hpEquipAdd;
        }
        // An equipment bonus of 0.2 and a talent level of 5 give 1.2 * 1.1 * 100 = 132. Without
        // either, health is 100.
        hp = m_hp = (1 + equip) * (1 + 0.02f * Talent(playerInfo, 0)) * 100;
    }
    // Comes last because the run calls the gun and can open a wave, which need the health set
    // first.
    OnActive();
}

void PlayerMove::OnActive() {
    PathPosMananger* holder = PathPosMananger::_instance.get();
    ::PathRedact* post = holder ? holder->GetPath() : nullptr;
    PathRedact = post;
    if (!post) return;  // the last post: the player stays
    // The distance divided by three serves as the run time in seconds: 6 units take 2 seconds.
    const float d = glm::length(post->transform().position() - transform().position()) / 3;
    PlayerCon* gun = PlayerCon::Instance();
    // isopen stays set while posts without a wave are passed, so the gun is told to run once per
    // stretch rather than at each post.
    if (d > 0 && !isopen) {
        isopen = true;
        post->IsNov = false;
        if (gun) gun->ToRun();
    }
    if (!runaudio) {
        runaudio = AudioMananger::GetAudioMananger()->PlayLoopAudio(static_cast<int>(DBMusic::Run),
                                                                    gameObject(), "Run", 1);
    } else {
        runaudio->Play();
    }
    ContinueRotaet(std::min(d, 0.7f));
    const eng::Vec3 p = post->transform().localPosition();
    // A jump post is approached at one and a half times its local height: a y of 2 gives a lift of
    // 1 and a target of 3.
    const float lift = post->PlayerRunType == ClassEnum::PlayerRunType::Jump ? p.y * 0.5f : 0;
    // The callbacks hold a checked reference because the post may be destroyed before they fire.
    eng::Ref<::PathRedact> ref(post);
    eng::Tweens::DelayedCall(d * 0.5f, [ref] {
        ::PathRedact* at = ref.get();
        if (at && at->ActiveWave)
            if (WaveMnanger* wm = WaveMnanger::_instance.get()) wm->OpenNextWave();
    })->SetTarget(this);
    eng::Tween* run = eng::Tweens::LocalMove(transform(), p + eng::Vec3(0, lift, 0), d)
                          ->SetEase(eng::Ease::Linear)
                          ->SetTarget(this);
    run->OnComplete([this, ref] {
        ::PathRedact* at = ref.get();
        // Only a live post without a wave continues the run; if the post is gone, the body stops
        // as it would at a wave.
        if (at && !at->ActiveWave) {
            OnActive();
            return;
        }
        if (runaudio) runaudio->Stop();
        isopen = false;
        if (PlayerCon* g = PlayerCon::Instance()) g->ToIdle();
    });
    RunTween = run;
}

void PlayerMove::ContinueRotaet(float t) {
    if (t == 0) return;
    // Two turns running together would both write the rotation, so the old one ends first.
    if (eng::Tween* old = RotateTween.get()) old->Kill();
    ::PathRedact* post = PathRedact.get();
    if (!post) return;
    if (post->ActiveWave)
        if (PlayerCon* gun = PlayerCon::Instance()) gun->CollocationRoData(t);
    const eng::Quat target = post->transform().rotation();
    auto r = std::make_shared<float>(t);
    eng::Tween* tw = eng::Tweens::To([r] { return *r; }, [r](const float& v) { *r = v; }, 0.0f, t)
                         ->SetEase(eng::Ease::Linear)
                         ->SetTarget(this);
    // With t = 0.7 the factor stays 0 until r falls to 0.49, about 0.21 seconds in, and reaches
    // only 0.7 at the end. Each update blends from the current rotation, not the starting one, so
    // the steps compound.
    tw->OnUpdate([this, r, t, target] {
        // t − r / t, not (t − r) / t: the turn waits while r ≥ t² and the
        // completion snaps the rest.
        const float f = std::clamp(t - *r / t, 0.0f, 1.0f);
        eng::Quat from = transform().rotation();
        // A quaternion and its negative are the same rotation; flipping the sign makes the blend
        // take the shorter way round.
        if (glm::dot(from, target) < 0) from = -from;
        transform().SetRotation(glm::normalize(from * (1 - f) + target * f));
    });
    tw->OnComplete([this, target] {
        transform().SetRotation(target);
        RotateTween = nullptr;
    });
    RotateTween = tw;
}

void PlayerMove::StopPlayerRotate() {
    if (eng::Tween* t = RotateTween.get()) t->Kill();
    RotateTween = nullptr;
}
