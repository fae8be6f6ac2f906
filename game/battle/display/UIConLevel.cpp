// The parts of the battle display that follow the level rather than the
// player: the opening banner, the enemy counter and pointer, the gold and
// award counters, the medals, the floating numbers, the kill feed and the
// elites' cooldown badges.
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/body/PlayerMove.h"
#include "game/battle/display/CdTime.h"
#include "game/battle/display/GridPanel.h"
#include "game/battle/display/TextMove.h"
#include "game/battle/display/UICon.h"
#include "game/battle/display/WorldToDisplay.h"
#include "game/battle/level/WaveMnanger.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/Resource.h"
#include "game/core/UiMananger.h"

namespace {
constexpr float kRadToDeg = 57.29578f;

void SetTextInt(const eng::Ref<eng::Text>& t, int v) {
    if (eng::Text* x = t.get()) x->text = std::to_string(v);
}

// A counter's starting number: the whole number its scene text shows, else 0.
int ShownNumber(const eng::Ref<eng::Text>& t) {
    if (!t) return 0;
    const std::string& s = t->text;
    // Nine digits at most keep the value within an int, and the digit check below also refuses a
    // sign or a blank, so std::stoi cannot throw here. A text such as "x12" gives 0.
    if (s.empty() || s.size() > 9) return 0;
    for (char c : s)
        if (c < '0' || c > '9') return 0;
    return std::stoi(s);
}
}  // namespace

// The three events drive the enemy counter, the award counter and the kill feed with its medal.
// The gold and award numbers are read from the texts here, so the first pay-out counts on from
// what the scene shows instead of from 0.
void UICon::RegisterLevelEvents() {
    EventManager::AddEvent<int, int>(UIButtonEvent::EnemyCountUiShow, this,
                                     [this](int max, int min) { SetEmemyText(max, min); });
    EventManager::AddEvent<>(UIButtonEvent::ShowShotAward, this, [this] { ResetAward(); });
    EventManager::AddEvent<bool>(UIButtonEvent::IsHead, this, [this](bool h) { TestShowKillMsg(h); });
    goldShown_ = goldDisplayed_ = ShownNumber(_GoldWaveText);
    awardShown_ = ShownNumber(gorldCountText);
}

// ---------------------------------------------------------------- opening

void UICon::PopPanel() {
    GameMananger* gm = GameMananger::_instance.get();
    scenadata = gm ? Data::GetSceneData(gm->SceneIndex) : nullptr;
    // scenadata is left null when there is no game manager or no row for the scene, and the
    // display stays as it was.
    if (!scenadata) return;
    if (scenadata->SceneType == 1) {
        eng::Time::SetTimeScale(0);
        if (UiMananger* m = UiMananger::Get()) m->OpenUi(ClassEnum::UIType::UISceneDesPanel);
    }
    const ClassEnum::GameNpcType kind = scenadata->GameType;
    if (kind != ClassEnum::GameNpcType::One) {
        // Gold has its own picture; every other kind that gets here shares _wurenjiBg. WaveBanner
        // splits its text the same way.
        if (eng::Image* img = _wavehitImage.get())
            if (Resource* r = Resource::Get())
                img->sprite = kind == ClassEnum::GameNpcType::Gold ? r->_goldjiBg : r->_wurenjiBg;
        StartRoutine("WaveBanner", WaveBanner(kind));
    }
    // With type One the note is hidden and its text left alone. ChaiDan has its own text, and each
    // remaining type gets the ZhiLiao one.
    if (eng::GameObject* o = _specailWaveg_obj.get()) {
        const ClassEnum::Type type = scenadata->Type;
        o->SetActive(type != ClassEnum::Type::One);
        // The note says whom the player covers: the sapper at the bomb or the medic with the wounded.
        if (eng::Transform* t = o->transform().Find("Text"); t && type != ClassEnum::Type::One)
            if (eng::Text* note = t->gameObject()->GetComponent<eng::Text>())
                note->text = MyGame::GetStrLanguage(type == ClassEnum::Type::ChaiDan ? STR::WaveDes_ChaiDan
                                                                                     : STR::WaveDes_ZhiLiao);
    }
    if (eng::GameObject* o = _GoldWaveTran.get()) o->SetActive(kind == ClassEnum::GameNpcType::Gold);
}

eng::Routine UICon::WaveBanner(ClassEnum::GameNpcType kind) {
    // Game time: with a description open the banner waits until it is closed.
    co_await eng::Wait::Seconds(1);
    // Fetched after the wait, so that no raw pointer is held while the routine is suspended.
    eng::GameObject* banner = _waveHit_Tran.get();
    if (!banner) co_return;
    if (eng::Text* t = _waveHit_Text.get()) {
        std::string s =
            MyGame::GetStrLanguage(kind == ClassEnum::GameNpcType::Gold ? STR::Wave_Gold : STR::Wave_UAV);
        if (kind == ClassEnum::GameNpcType::Gold)
            for (char& c : s)
                if (c == '*') c = '\n';
        t->text = s;
    }
    // It comes in from beyond the canvas's left edge and leaves past its
    // right one, whatever the canvas's width.
    eng::Transform& bt = banner->transform();
    // Placing the banner before it is made active keeps it from showing for a frame at its old
    // position.
    bt.SetLocalPosition(eng::Vec3(BannerOffCanvasX(bt, false), bt.localPosition().y, bt.localPosition().z));
    banner->SetActive(true);
    // The callback runs after this routine has ended, so it holds its own Ref and tests it instead
    // of using the local bt. The banner takes 0.3 s to come in, rests 2 s and takes 0.3 s to
    // leave, 2.6 s in all; it stays active past the edge.
    eng::Ref<eng::GameObject> ref(banner);
    eng::Tweens::LocalMoveX(bt, 0, 0.3f)->SetEase(eng::Ease::Linear)->OnComplete([ref] {
        if (!ref) return;
        const float out = BannerOffCanvasX(ref->transform(), true);
        eng::Tweens::LocalMoveX(ref->transform(), out, 0.3f)->SetEase(eng::Ease::Linear)->SetDelay(2);
    });
}

float UICon::BannerOffCanvasX(const eng::Transform& banner, bool right) {
    // The banner is placed from its parent's centre: half the canvas, then
    // the banner's own width on the far side of its pivot, is just out of view.
    const eng::Transform* parent = banner.parent();
    const float canvas = parent ? eng::RectLayout::Size(*parent).x : 0.0f;
    const float width = eng::RectLayout::Size(banner).x;
    const float pivot = banner.rect() ? banner.rect()->pivot.x : 0.5f;
    // With a canvas 1000 wide and a banner 400 wide with pivot 0.25, the right side gives 500 +
    // 100 = 600, which puts the banner's left edge at 500. The left side gives 500 + 300 = 800,
    // returned as -800, which puts its right edge at -500.
    const float x = canvas * 0.5f + width * (right ? pivot : 1 - pivot);
    return right ? x : -x;
}

// ---------------------------------------------------------------- enemy counter and pointer

void UICon::SetEmemyText(int max, int min) {
    // Finishing the running fill first makes the new one start from the previous count's final
    // value, not from a point halfway.
    if (_enemyCountTween) _enemyCountTween->Complete();
    if (eng::Image* bar = _enemyCountSlider.get()) {
        // In spite of its name, min is the number over max: 5 of 20 fills the bar to 0.25 and
        // reads "5/20". The casts avoid whole-number division, and a max of 0 empties the bar
        // instead of dividing by zero.
        const float to = max > 0 ? static_cast<float>(min) / static_cast<float>(max) : 0.0f;
        _enemyCountTween = eng::UiTweens::FillAmount(*bar, to, 0.2f)->SetEase(eng::Ease::Linear);
    }
    if (eng::Text* t = _enemyCountText.get()) t->text = std::to_string(min) + "/" + std::to_string(max);
}

float UICon::PointerAngle(float px, float py, float x0, float y0) {
    const float num = px - x0, den = y0 - py;
    float e;
    if (den == 0) {
        // Straight to the side: the limit of the arctangent, never NaN.
        e = num == 0 ? 0.0f : (num > 0 ? 90.0f : -90.0f);
    } else {
        e = std::atan(num / den) * kRadToDeg;
    }
    // The arctangent covers just -90 to 90 degrees, so targets at or below the centre line are
    // turned by half a circle. From an arrow at (0, 0), a target at (100, 100) gives -45, and one
    // at (100, -100) gives 45, then -135. A target straight to the right, at (100, 0), gives 90,
    // then -90.
    if (py <= 0) e = e > 0 ? e - 180 : 180 + e;
    return e;
}

void UICon::OnFixedUpdate() {
    NpcPointTo();
}

void UICon::NpcPointTo() {
    eng::Image* arrow = pointToIamge.get();
    eng::GameObject* arrowObj = pointoIamge.get();
    eng::GameObject* r = rect.get();
    if (!arrow || !arrowObj || !r) return;
    WaveMnanger* wm = WaveMnanger::_instance.get();
    eng::GameObject* target = wm ? wm->GetTargetObj() : nullptr;
    PlayerMove* body = PlayerMove::playerMove.get();
    auto fadeTo = [this, arrow](float to, float d) {
        // One fade at a time towards the same end; restarting it every step would never finish.
        if (pointerFade_ && pointerFade_->IsActive() && pointerFadeTo_ == to) return;
        if (pointerFade_) pointerFade_->Kill();
        pointerFadeTo_ = to;
        pointerFade_ = eng::UiTweens::Fade(*arrow, to, d);
    };
    // Without a target or a living player the arrow fades out where it stands; its position and
    // angle are not touched.
    if (!target || !body || body->Hp() <= 0) {
        if (arrow->color.a != 0) fadeTo(0, 0.1f);
        return;
    }
    arrowObj->SetActive(true);
    // The fade-in starts from an alpha of exactly 0. A target that returns during a fade-out
    // therefore waits until the arrow is fully gone.
    if (arrow->color.a == 0) fadeTo(1, 0.3f);
    const eng::Vec3 p0 = arrowObj->transform().localPosition();
    eng::Vec3 local(0);
    // When the position cannot be converted, the arrow keeps its last place and angle. Note that
    // p0 was read before the move below, so the angle is measured from where the previous step
    // left the arrow.
    if (!WorldToDisplay(target->transform().position(), r, local)) return;
    // The arrow keeps to the display's sides, measured on the canvas itself:
    // screen pixels are canvas units only on a canvas of scale 1.
    const float w =
        eng::RectLayout::Size(r->transform()).x * 0.5f - eng::RectLayout::Size(arrowObj->transform()).x;
    // On a display 1000 wide with an arrow 60 wide, w is 500 - 60 = 440. A target at exactly x 0
    // counts as left.
    arrowObj->transform().SetLocalPosition(eng::Vec3(local.x > 0 ? w : -w, 0, 0));
    arrowObj->transform().SetLocalEulerAngles(eng::Vec3(0, 0, PointerAngle(local.x, local.y, p0.x, p0.y)));
}

// ---------------------------------------------------------------- gold and award counters

void UICon::ShowGoldWaveAwared(int count) {
    // A kill while the count runs goes on from the number shown, but ends at
    // the full total: restarting from the shown number alone would drop the
    // part of the first pay-out not yet counted.
    const int start = goldDisplayed_;
    goldShown_ += count;
    const int end = goldShown_;
    // Killed rather than completed, so the number does not jump. If 30 of 100 is on the counter
    // and another 100 is paid, the new count runs from 30 to 200.
    if (goldTween_) goldTween_->Kill();
    eng::Ref<UICon> self(this);
    goldTween_ = eng::Tweens::To([self, start] { return self ? self->goldDisplayed_ : start; },
                                 [self](const int& v) {
                                     if (!self) return;
                                     self->goldDisplayed_ = v;
                                     SetTextInt(self->_GoldWaveText, v);
                                 },
                                 end, 1.0f)
                     ->SetTarget(this)
                     ->OnComplete([self, end] {
                         if (!self) return;
                         self->goldDisplayed_ = end;
                         SetTextInt(self->_GoldWaveText, end);
                     });
}

int UICon::AwardSum(const ClassEnum::GameData& d, bool goldSkill) {
    // The 30 % is folded into the factor, 13 for 10, so no rounding is needed: 5 kills and 2 head
    // shots give 70, or 91 with the skill.
    return (d.headCount + d.killCount) * (goldSkill ? 13 : 10);
}

void UICon::ResetAward() {
    // Completing the old count writes its final sum into the text, which is the number awardShown_
    // holds and the new count starts from.
    if (ResetAwardTween) ResetAwardTween->Complete();
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm) return;
    const int start = awardShown_;
    // The sum is worked out afresh from the level's totals, not added to the last one, so a
    // repeated event leaves the number as it is. start has to be read before awardShown_ is
    // overwritten below.
    const int sum = AwardSum(gm->headCount, heroData && heroData->Gold == 1);
    awardShown_ = sum;
    eng::Ref<UICon> self(this);
    // The tween's running number lives in a shared int because awardShown_ already holds the end
    // value; both callbacks keep it alive after this method returns.
    auto shown = std::make_shared<int>(start);
    ResetAwardTween = eng::Tweens::To([shown] { return *shown; },
                                      [self, shown](const int& v) {
                                          *shown = v;
                                          if (self) SetTextInt(self->gorldCountText, v);
                                      },
                                      sum, 0.2f)
                          ->SetEase(eng::Ease::Linear)
                          ->SetTarget(this)
                          ->OnComplete([self, sum] {
                              if (self) SetTextInt(self->gorldCountText, sum);
                          });
}

// ---------------------------------------------------------------- medals

void UICon::MedalSequenceTween(bool isHeadShot) {
    // Both kinds of medal share the glow, so the previous sequence is brought to its end before
    // anything is reset; otherwise two sequences would work on the same images.
    if (sequence) sequence->Complete();
    eng::Sequence* seq = eng::Tweens::NewSequence();
    seq->SetTarget(this);
    sequence = seq;
    eng::Image* glow = headGoldShow_Image.get();
    eng::GameObject* counter = _headcounttext_con.get();
    eng::Image* medal = isHeadShot ? headShotImage.get() : notHeadShotImage.get();
    if (!medal) return;
    // The last run left this medal transparent and at scale 0, so colour and scale are set again
    // each time.
    medal->color = eng::Color{1, 1, 1, 1};
    medal->transform().SetLocalEulerAngles(eng::Vec3(0));
    medal->transform().SetLocalScale(eng::Vec3(0));
    if (isHeadShot) {
        GameMananger* gm = GameMananger::_instance.get();
        if (eng::Text* t = _headcount_text.get())
            t->text = "X" + std::to_string(gm ? gm->headCount.headCount : 0);
        if (eng::ParticleSystem* fx = HitEffects.get()) fx->Play();
        if (glow) {
            glow->color = eng::Color{1, 1, 1, 1};
            glow->transform().SetLocalScale(eng::Vec3(1.44f));
        }
        if (counter) counter->transform().SetLocalScale(eng::Vec3(1.44f, 0.1f, 1.44f));
        // With glow and counter present, the appended steps run one after another: medal to 0.1 s,
        // glow to 0.2 s, counter to 0.3 s. The inserted steps have fixed times: medal and counter
        // go at 1 s, the glow at 1.5 s.
        seq->Append(eng::Tweens::Scale(medal->transform(), 1.0f, 0.1f)->SetEase(eng::Ease::OutCubic));
        if (glow)
            seq->Append(eng::Tweens::Scale(glow->transform(), 1.44f, 0.1f)->SetEase(eng::Ease::OutCubic));
        if (counter)
            seq->Append(eng::Tweens::ScaleY(counter->transform(), 1.44f, 0.1f)->SetEase(eng::Ease::OutCubic));
        seq->Insert(1, eng::UiTweens::Fade(*medal, 0, 0.1f));
        if (counter) seq->Insert(1, eng::Tweens::ScaleY(counter->transform(), 0, 0.1f));
        if (glow) seq->Insert(1.5f, eng::UiTweens::Fade(*glow, 0, 0.1f));
    } else {
        // A plain kill has no glow, so it is made transparent at once.
        if (glow) glow->color = eng::Color{0, 0, 0, 0};
        seq->Append(eng::Tweens::Scale(medal->transform(), 1.0f, 0.1f)->SetEase(eng::Ease::OutCubic));
        seq->Insert(1, eng::UiTweens::Fade(*medal, 0, 0.1f));
    }
    seq->Insert(1, eng::Tweens::Scale(medal->transform(), 0.0f, 0.1f)->SetEase(eng::Ease::OutCubic));
}

// ---------------------------------------------------------------- floating numbers, kill feed, badges

void UICon::HpMove(float damage, eng::Vec3 pos, bool isGold, bool ishead) {
    TextMove* free = nullptr;
    for (auto& t : textMoves)
        if (t && t->IsOpen) {
            // IsOpen marks an entry that can be used again. A new copy is made when none is free,
            // so the pool grows to the largest number in flight together and does not shrink.
            free = t.get();
            break;
        }
    if (!free) {
        eng::GameObject* templ = hpshowPre.get();
        if (!templ) return;
        eng::GameObject* copy = eng::Instantiate(templ, gameObject());
        if (!copy) return;
        copy->SetActive(true);
        free = copy->GetComponent<TextMove>();
        if (!free) return;
        // The camera and rect are handed over before MStart, so they are already set when it runs.
        free->UiCamera = uiCamera;
        free->Rect = rect;
        free->MStart();
        textMoves.push_back(free);
    }
    free->Move(damage, pos, isGold, ishead);
}

void UICon::TestShowKillMsg(bool isHead) {
    ShowKillMsg("You", Data::GetNpcName(), isHead);
}

void UICon::ShowKillMsg(const std::string& playerName, const std::string& enemyName, bool isHeadShot) {
    // The medal plays even when there is no feed panel.
    if (GridPanel* g = gridPanel.get()) g->ShowKillMsg(playerName, enemyName, isHeadShot);
    MedalSequenceTween(isHeadShot);
}

void UICon::SpineTime(float time, eng::Vec3 vector3) {
    if (CdTime* b = SpinCdTime.get()) b->Snipe(time, vector3);
}

void UICon::HuoJianPaoTime(float time, eng::Vec3 vector3) {
    if (CdTime* b = HuoJianTime.get()) b->Snipe(time, vector3);
}

void UICon::CloseTime() {
    // The caller need not know which badge was in use; both are closed.
    for (CdTime* b : {SpinCdTime.get(), HuoJianTime.get()})
        if (b) b->Close();
}
