/*
 * Drives the battle display: health, ammunition, crosshair, enemy health bar and screen flashes.
 * OnCreate must run before OnStart, which reads the player info taken there, fills the first
 * values and subscribes to events; those events and direct calls then start tweens on the bound
 * widgets. Tween handles kept in fields let a new call stop, finish or respect an effect still
 * running. RemoveEeve ends the subscriptions.
 */
#include "game/battle/display/UICon.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/display/CdTime.h"
#include "game/battle/display/GridPanel.h"
#include "game/battle/display/TextMove.h"
#include "game/battle/display/WorldToDisplay.h"
#include "game/battle/hero/HeroBattleDisplay.h"
#include "game/battle/player/PlayerCon.h"
#include "game/core/AudioMananger.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PlayerInfo.h"
#include "game/core/Saturating.h"
#include "game/core/SaveManangr.h"
#include "game/core/UIEventListener.h"
#include "game/core/UiMananger.h"
#include "game/core/services/CoreServices.h"

eng::Ref<UICon> UICon::instance;

void UICon::Fields(eng::FieldList<UICon>& f) {
    EW_FIELDS(f, UICon, btn_Huandan, btn_SwappedGuns, medalShow, _GoldWaveTran, HeroExitPanel, skillConObj,
              skillButonConObj, setting, sightBeadImage, _SightHitNpc_image, _SightKillNpc_image, deadImage,
              headGoldShow_Image, _wavehitImage, _enemyCountSlider, hitSpnie, shanguang, image_Sniper,
              playerHitImage, _HpzTip_image, HitEffects, HpSlider, GrayHpSlider, playerHpSlider,
              playerHpSlider2, HpCanvasGroup, pointoIamge, rect, ShootRect, _headcount_text, bulletcount,
              gorldCountText, _enemyCountText, enemy_text, text_MoveText, HpText, tex_BulletCount,
              _waveHit_Text, _TipBg, ResurrectionPanel, _waveHit_Tran, _headcounttext_con, buttoncon,
              skillIconCon, levelsliderCon, WordPool, uiCamera, _GoldWaveText, hpshowPre, gridPanel,
              SpinCdTime, HuoJianTime, color_Red);
}
EW_COMPONENT(UICon);

namespace {
// False while no GameMananger exists, so the display then takes the ordinary, non-Hero path.
bool HeroMode() {
    GameMananger* gm = GameMananger::_instance.get();
    return gm && gm->gameType == ClassEnum::GameType::Hero;
}
}  // namespace

// ---------------------------------------------------------------- life cycle

void UICon::OnCreate() {
    instance = this;
    // A pointer to the save manager's own PlayerInfo, not a copy. OnStart dereferences it without
    // a test.
    playerInfo = &SaveManangr::Get()->PlayerInfo();
    if (eng::GameObject* l = levelsliderCon.get()) {
        if (eng::Transform* t = l->transform().Find("Text"))
            heroSliderText = t->gameObject()->GetComponent<eng::Text>();
        // Cleared before collecting, so the list holds just the sliders found under the present
        // container.
        HeroSlider.clear();
        for (eng::Slider* s : l->GetComponentsInChildren<eng::Slider>(true)) HeroSlider.push_back(s);
    }
    if (eng::GameObject* b = btn_SwappedGuns.get()) b->SetActive(false);
    if (eng::Text* t = enemy_text.get()) t->text = MyGame::GetStrLanguage(STR::ENEMY);
    if (eng::Transform* t = transform().Find("WaveDes")) _specailWaveg_obj = t->gameObject();
    if (HeroMode())
        if (eng::GameObject* tip = _TipBg.get())
            tip->transform().SetLocalPosition(tip->transform().localPosition() - eng::Vec3(0, 100, 0));
    PopPanel();
}

void UICon::OnStart() {
    if (HeroMode()) {
        heroData = CoreServices::HeroChain().HeroData();
        if (eng::GameObject* s = skillConObj.get()) s->SetActive(true);
    }
    UIType = ClassEnum::UIType::UICon;
    if (AudioMananger* a = AudioMananger::GetAudioMananger()) a->SoundPlay(DBMusic::GameStart);
    if (UiMananger* m = UiMananger::Get()) m->SetCurretnType(ClassEnum::UIType::UICon);
    if (eng::GameObject* medals = medalShow.get()) {
        if (eng::Transform* t = medals->transform().Find("Gold Medal"))
            headShotImage = t->gameObject()->GetComponent<eng::Image>();
        if (eng::Transform* t = medals->transform().Find("Silver Medal"))
            notHeadShotImage = t->gameObject()->GetComponent<eng::Image>();
        // A quarter turn about the vertical axis sets both medals edge-on to the view, so they are
        // not seen until something turns them back.
        for (eng::Image* img : {headShotImage.get(), notHeadShotImage.get()})
            if (img) img->transform().SetLocalEulerAngles(eng::Vec3(0, 90, 0));
    }
    if (eng::GameObject* p = pointoIamge.get()) pointToIamge = p->GetComponent<eng::Image>();
    // Must precede the health sum below, which multiplies by the hpEquipAdd set here.
    GetEquipInfo();
    if (HeroMode()) {
        HeroResetUiShow();
        HeroBattleDisplay::Attach(*this);
    } else {
        // The first talent adds 2% a level, and equipment multiplies on top. Level 10 with an
        // equipment bonus of 0.5 gives 100 * 1.2 * 1.5 = 180. An empty talent list counts as level
        // 0.
        const std::vector<int>& talents = playerInfo->TalentLevelList;
        const float t0 = talents.empty() ? 0.0f : static_cast<float>(talents[0]);
        const int maxHp = SaturatingInt(std::round(100 * (1 + 0.02f * t0) * (1 + hpEquipAdd)));
        if (eng::Text* t = HpText.get()) t->text = std::to_string(maxHp);
        // The later damage numbers are differences from showHp, so it must match the health first
        // shown.
        showHp = maxHp;
    }
    WireButtons();
    EventManager::Register("sightBeadBig", this, &UICon::SightBeadBig);
    EventManager::Register("TouchUp", this, &UICon::TouchUp);
    EventManager::Register("touchDown", this, &UICon::TouchDown);
    EventManager::AddEvent<>(UIButtonEvent::PlayerHit, this, [this] { PlayerHit(); });
    EventManager::AddEvent<float, float>(UIButtonEvent::PlayerHp, this,
                                         [this](float hp, float r) { ShowPalyerHp(hp, r); });
    EventManager::AddEvent<bool>(UIButtonEvent::ShowSniperImage, this,
                                 [this](bool b) { ShowSniperImage(b); });
    EventManager::AddEvent<int>(UIButtonEvent::ShowMoveDamage, this, [this](int d) { ShowReduceText(d); });
    RegisterLevelEvents();
    textMoves.clear();
    // The badges' charge times in seconds. The badge's ring is scaled to 5 s regardless, so the 3
    // s one starts at 3 / 5 = 0.6 full and the 5 s one starts full.
    if (CdTime* b = SpinCdTime.get()) b->cd = 3;
    if (CdTime* b = HuoJianTime.get()) b->cd = 5;
}

// The event handlers registered in OnStart hold a bare this, so they have to be removed before the
// display is destroyed. Removemag takes only the event key, while UnRegister is given the same
// object and method as Register.
void UICon::RemoveEeve() {
    for (UIButtonEvent k :
         {UIButtonEvent::PlayerHit, UIButtonEvent::PlayerHp, UIButtonEvent::IsHead,
          UIButtonEvent::EnemyCountUiShow, UIButtonEvent::ShowSniperImage, UIButtonEvent::ShowMoveDamage,
          UIButtonEvent::ShowShotAward, UIButtonEvent::HeroResurrection})
        EventManager::Removemag(k);
    EventManager::UnRegister("sightBeadBig", this, &UICon::SightBeadBig);
    EventManager::UnRegister("TouchUp", this, &UICon::TouchUp);
    EventManager::UnRegister("touchDown", this, &UICon::TouchDown);
    // Cleared only if it still names this display; a newer one that has taken the place in
    // OnCreate keeps it.
    if (instance.get() == this) instance = nullptr;
}

// Reload and weapon swap act on press, settings on a full click. The reload press is dropped while
// _isClickHuanDan is set. The flag is read at each press, not when the handler is added.
void UICon::WireButtons() {
    eng::Ref<UICon> self(this);
    if (eng::GameObject* b = btn_Huandan.get())
        UIEventListener::Get(b)->OnMouseDown += [self](eng::GameObject*) {
            if (self && !self->_isClickHuanDan) EventManager::Send("btn_HuandanDown");
        };
    if (eng::GameObject* b = btn_SwappedGuns.get())
        UIEventListener::Get(b)->OnMouseDown +=
            [](eng::GameObject*) { EventManager::Send("btn_SwappedGunsDown"); };
    if (eng::GameObject* b = setting.get())
        UIEventListener::Get(b)->OnClick += [](eng::GameObject*) {
            if (UiMananger* m = UiMananger::Get()) m->OpenUi(ClassEnum::UIType::UISettingPanel);
        };
}

// ---------------------------------------------------------------- health

void UICon::GetEquipInfo() {
    constexpr int kHealthKind = 0;  // the health items, ids 1..4
    hpEquipAdd = CoreServices::Arsenal().EquipKindTotal(kHealthKind);
}

// Shows the hero chain's health. It fetches heroData itself if it is not set yet, and leaves the
// display alone if there is none. Health is rounded up for the text, while the bars use the exact
// ratio, or 0 when maxhp is not positive.
void UICon::HeroResetUiShow() {
    if (!heroData) heroData = CoreServices::HeroChain().HeroData();
    if (!heroData) return;
    const int shown = SaturatingInt(std::ceil(heroData->CurrentHp));
    if (eng::Text* t = HpText.get()) t->text = std::to_string(shown);
    showHp = shown;
    const float ratio = heroData->maxhp > 0 ? heroData->CurrentHp / heroData->maxhp : 0;
    eng::Ref<UICon> self(this);
    // Both bars slide for half a second; the first one's completion then sets both to the exact
    // ratio, so they finish level.
    if (eng::Slider* s = playerHpSlider.get())
        eng::UiTweens::Value(*s, ratio, 0.5f)->SetEase(eng::Ease::Linear)->OnComplete([self, ratio] {
            if (!self) return;
            if (eng::Slider* a = self->playerHpSlider.get()) a->SetValue(ratio);
            if (eng::Slider* b = self->playerHpSlider2.get()) b->SetValue(ratio);
        });
    if (eng::Slider* s = playerHpSlider2.get()) eng::UiTweens::Value(*s, ratio, 0.5f);
}

// Takes the new health and its ratio. From showHp = 100, an hp of 64.5 pops up 100 - 64 = 36 as
// "-36" and sets the counter to 65. The popup must come before showHp is overwritten, because it
// needs the old value.
void UICon::ShowPalyerHp(float hp, float ration) {
    // Finishes the previous slide first, so two sequences do not pull the same bars towards
    // different values.
    if (eng::Tween* t = Sequence.get()) t->Complete();
    eng::Sequence* seq = eng::Tweens::NewSequence();
    seq->SetTarget(this);
    seq->SetUpdate(true);
    eng::Ref<UICon> self(this);
    if (eng::Slider* s = playerHpSlider.get()) seq->Append(eng::UiTweens::Value(*s, ration, 0.4f));
    // Appended after the front bar's slide, so the second bar holds the old health for 0.4 s and
    // then takes the front bar's value.
    seq->Append(eng::Tweens::Function(0.4f, nullptr, [self](float, float) {
        if (!self) return;
        if (self->playerHpSlider && self->playerHpSlider2)
            self->playerHpSlider2->SetValue(self->playerHpSlider->value());
    }));
    // Ends on the ratio the player's body has now, which may differ from the one this event
    // carried. Without a player or a body the bars stay where the slide left them.
    seq->OnComplete([self] {
        if (!self) return;
        PlayerCon* con = PlayerCon::Instance();
        IPlayerBody* body = con ? con->Body() : nullptr;
        if (!body) return;
        const float r = body->GetHpRo();
        if (eng::Slider* a = self->playerHpSlider.get()) a->SetValue(r);
        if (eng::Slider* b = self->playerHpSlider2.get()) b->SetValue(r);
    });
    Sequence = seq;
    // Health far past the int range (a hostile save, a skill stacked without end) still shows a number.
    ShowReduceText(SaturatingInt(static_cast<double>(showHp) - std::trunc(hp)));
    // Rounded up, so a player left with 0.4 health reads 1 and not 0.
    if (eng::Text* t = HpText.get()) t->text = std::to_string(SaturatingInt(std::ceil(hp)));
    showHp = SaturatingInt(hp);
}

// Reuses the first switched-off text in MoveTexts and makes a new one only when all are busy, so
// the pool grows to the largest number shown at once. Zero reads "MISS" in green. A rise in health
// arrives as negative damage, so -20 reads "20", still in red.
void UICon::ShowReduceText(int damage) {
    eng::Text* text = nullptr;
    for (auto& t : MoveTexts)
        if (t && !t->gameObject()->activeSelf()) {
            text = t.get();
            break;
        }
    if (!text) {
        text = NewMoveText(damage);
        if (!text) return;
    }
    text->text = damage == 0 ? "MISS" : std::to_string(-damage);
    text->color = damage == 0 ? color_Green : color_Red;
    // The last use faded this text to 0, so its alpha is set back to full before it is shown
    // again.
    text->color.a = 1;
    text->transform().SetAsLastSibling();
    text->transform().SetLocalPosition(eng::Vec3(0));
    text->gameObject()->SetActive(true);
    eng::Tweens::LocalMoveY(text->transform(), 60, 1.0f)->SetDelay(0.4f)->SetEase(eng::Ease::OutQuart);
    eng::Ref<eng::Text> ref(text);
    // Switching the text off at the end of the fade, 1.4 s after the call, is what marks it free
    // for the search above.
    eng::UiTweens::Fade(*text, 0, 1.0f)->SetDelay(0.4f)->OnComplete([ref] {
        if (ref) ref->gameObject()->SetActive(false);
    });
}

// Copies go under WordPool, or under the display itself if there is none. Null is returned without
// a template or a Text on the copy; otherwise the new text joins MoveTexts for later reuse.
eng::Text* UICon::NewMoveText(int damage) {
    eng::Text* tmpl = text_MoveText.get();
    if (!tmpl) return nullptr;
    eng::GameObject* parent = WordPool ? WordPool.get() : gameObject();
    eng::GameObject* copy = eng::Instantiate(tmpl->gameObject(), parent);
    eng::Text* t = copy ? copy->GetComponent<eng::Text>() : nullptr;
    if (!t) return nullptr;
    t->text = damage == 0 ? "MISS" : std::to_string(-damage);
    t->color = damage == 0 ? color_Green : color_Red;
    MoveTexts.push_back(t);
    return t;
}

// Fades the red picture in over 0.2 s, holds it 0.3 s and fades it out over 0.2 s. The handle
// passes from the first fade to the second, so a new hit stops whichever is running and rises
// again from the alpha reached.
void UICon::PlayerHit() {
    if (eng::Tween* t = playerHitTween.get()) t->Kill();
    eng::Image* img = playerHitImage.get();
    if (!img) return;
    eng::Ref<UICon> self(this);
    eng::Ref<eng::Image> ref(img);
    playerHitTween = eng::UiTweens::Fade(*img, 1, 0.2f)->OnComplete([self, ref] {
        if (self && ref) self->playerHitTween = eng::UiTweens::Fade(*ref, 0, 0.2f)->SetDelay(0.3f);
    });
}

void UICon::ShowHpTip(float a) {
    if (eng::Image* img = _HpzTip_image.get()) img->color = {1, 1, 1, a};
}

// ---------------------------------------------------------------- ammunition and crosshair

std::string UICon::BulletText(int remine, int all) {
    // The dashes need both counts to be zero: an empty magazine with 30 in reserve still reads
    // "0/30".
    if (remine == 0 && all == 0) return "--/--";
    return std::to_string(remine) + "/" + std::to_string(all);
}

void UICon::UpDataBulletCount(int remine, int all) {
    if (eng::Text* t = tex_BulletCount.get()) t->text = BulletText(remine, all);
}

// Kicks the crosshair out to 1.6 and lets it settle at 1.3, the same size TouchUp returns it to;
// TouchDown draws it in to 1.0.
void UICon::SightBeadBig(const std::any&) {
    eng::Image* img = sightBeadImage.get();
    if (!img) return;
    eng::Sequence* seq = eng::Tweens::NewSequence();
    seq->SetTarget(img);
    seq->Append(eng::Tweens::Scale(img->transform(), 1.6f, 0.1f));
    seq->Append(eng::Tweens::Scale(img->transform(), 1.3f, 0.05f));
}

void UICon::TouchUp(const std::any&) {
    if (eng::Image* img = sightBeadImage.get()) eng::Tweens::Scale(img->transform(), 1.3f, 0.3f);
}

void UICon::TouchDown(const std::any&) {
    if (eng::Image* img = sightBeadImage.get()) eng::Tweens::Scale(img->transform(), 1.0f, 0.3f);
}

void UICon::OpenHitNpcSinght(bool isopen) {
    // The dot and its four arms are one crosshair: they turn red together.
    if (eng::Image* img = sightBeadImage.get())
        for (eng::Image* part : img->gameObject()->GetComponentsInChildren<eng::Image>(true))
            part->color = isopen ? eng::Color{1, 0, 0, 1} : eng::Color{1, 1, 1, 1};
    // Turning the crosshair white also drops the hit marker at once. Turning it red leaves the
    // marker alone; the overload without arguments is what shows it.
    if (!isopen) CloseHitNpcSinght();
}

// Sets the hit marker to full size, holds it for 0.08 s and shrinks it away in 0.05 s. Killing the
// earlier tween first keeps an old shrink from cutting a new hit short.
void UICon::OpenHitNpcSinght() {
    if (eng::Tween* t = _SightHitNpcTween.get()) t->Kill();
    eng::Image* img = _SightHitNpc_image.get();
    if (!img) return;
    img->transform().SetLocalScale(eng::Vec3(1));
    _SightHitNpcTween = eng::Tweens::Scale(img->transform(), 0.0f, 0.05f)->SetDelay(0.08f);
}

void UICon::KillNpcImageCutRed(bool isRed) {
    if (eng::Image* img = _SightHitNpc_image.get())
        img->color = isRed ? eng::Color{1, 0, 0, 1} : eng::Color{1, 1, 1, 1};
}

void UICon::CloseHitNpcSinght() {
    if (eng::Tween* t = _SightHitNpcTween.get()) t->Kill();
    if (eng::Image* img = _SightHitNpc_image.get()) img->transform().SetLocalScale(eng::Vec3(0));
}

void UICon::CloseHitNpcKillNpc() {
    if (eng::Image* hitImg = _SightHitNpc_image.get()) eng::Tweens::Scale(hitImg->transform(), 0.0f, 0.1f);
    eng::Image* kill = _SightKillNpc_image.get();
    if (!kill) return;
    kill->transform().SetLocalScale(eng::Vec3(1));
    eng::Ref<UICon> self(this);
    eng::Tweens::Scale(kill->transform(), 0.0f, 0.1f)->SetDelay(0.1f)->OnComplete([self] {
        if (self) self->OpenHitNpcSinght(false);
    });
}

// ---------------------------------------------------------------- enemy health bar

float UICon::BarScale(float dir) {
    const float s = dir > 0 ? 9 / dir : 1;
    return std::clamp(s, 0.5f, 1.0f);
}

INpcTarget* UICon::BarEnemy() const {
    return BattleSeams::NpcOn(npcBasic.get());
}

// Has two paths. With IsShow set and the bar hidden, it shows the bar for 0.1 s. Otherwise it
// treats the call as a health change: the main bar jumps, the gray one follows, and the bar hides
// when that ends. A null enemy only clears the remembered one.
void UICon::HpShow(INpcTarget* enemy, float dir, bool Islower, bool IsShow) {
    npcBasic = enemy ? enemy->NpcObject() : nullptr;
    eng::CanvasGroup* group = HpCanvasGroup.get();
    const float alpha = group ? group->alpha : 0;
    eng::GameObject* bar = group ? group->gameObject() : nullptr;
    if (IsShow && alpha == 0 && enemy) {
        SliderUpdateReset(enemy, bar, Islower, 2);
        const float r = enemy->GetHp();
        // Both bars start level here, so a newly shown bar has no gray remainder from the enemy
        // before.
        if (eng::Slider* s = HpSlider.get()) s->SetValue(r);
        if (eng::Slider* s = GrayHpSlider.get()) s->SetValue(r);
        if (group) group->alpha = 1;
        if (bar) bar->transform().SetLocalScale(eng::Vec3(BarScale(dir)));
        if (!Tween) {
            eng::Ref<UICon> self(this);
            // The number itself is not displayed; running it from 0.1 to 0 is a timer whose end
            // hides the bar. Clearing Tween there lets the next showing start a new one.
            value = 0.1f;
            Tween = eng::Tweens::To([self] { return self ? self->value : 0.0f; },
                                    [self](const float& v) {
                                        if (self) self->value = v;
                                    },
                                    0.0f, 0.1f)
                        ->SetTarget(this)
                        ->OnComplete([self] {
                            if (!self) return;
                            self->Tween = nullptr;
                            if (eng::CanvasGroup* g = self->HpCanvasGroup.get()) g->alpha = 0;
                        });
        }
        return;
    }
    if (!enemy) return;
    // The short display timer is stopped first, or it would hide the bar in the middle of the
    // health change.
    if (eng::Tween* t = Tween.get()) t->Kill();
    Tween = nullptr;
    const float r = enemy->GetHp();
    eng::Tween* running = npcSequence.get();
    // While a gray slide is playing and the enemy still has health, that slide and its closing
    // hide are kept and only the main bar moves. At zero health a new sequence starts, so the gray
    // bar runs down to empty.
    const bool keep = running && running->IsPlaying() && r > 0;
    SliderUpdateReset(enemy, bar, Islower, 2);
    if (group) group->alpha = 1;
    if (eng::Slider* s = HpSlider.get()) s->SetValue(r);
    if (keep) return;
    eng::Ref<UICon> self(this);
    eng::Ref<eng::GameObject> barRef(bar);
    eng::Sequence* seq = eng::Tweens::NewSequence();
    seq->SetTarget(this);
    if (eng::Slider* gray = GrayHpSlider.get()) seq->Append(eng::UiTweens::Value(*gray, r, 0.2f));
    // Keeps the bar over a moving enemy while the gray part slides. The enemy is looked up again
    // from npcBasic each time instead of holding an INpcTarget pointer in the callback.
    seq->OnUpdate([self, barRef, Islower] {
        if (!self) return;
        if (INpcTarget* e = self->BarEnemy()) self->SliderUpdateReset(e, barRef.get(), Islower, 2);
    });
    seq->OnComplete([self] {
        if (!self) return;
        if (eng::CanvasGroup* g = self->HpCanvasGroup.get()) g->alpha = 0;
        self->npcSequence = nullptr;
        self->Tween = nullptr;
    });
    npcSequence = seq;
}

// Places target over the enemy and returns the display position. The enemy remembered in npcBasic
// takes precedence over the argument, except for drones. The height is Y, or half of it for a low
// target: 2 becomes 1. On failure it returns zero and leaves the bar where it was.
eng::Vec3 UICon::SliderUpdateReset(INpcTarget* enemy, eng::GameObject* target, bool Islower, float Y) {
    INpcTarget* anchor = enemy;
    eng::GameObject* obj = enemy ? enemy->NpcObject() : nullptr;
    if (obj && obj->name.find("wurenji") != std::string::npos) {
        // A drone's bar hangs over the enemy that flies it.
        eng::Transform* parent = obj->transform().parent();
        anchor = parent ? BattleSeams::NpcOn(parent->gameObject()) : nullptr;
        if (!anchor) return eng::Vec3(0);
    } else if (INpcTarget* remembered = BarEnemy()) {
        anchor = remembered;
    }
    eng::GameObject* a = anchor ? anchor->NpcObject() : nullptr;
    if (!a || !target) return eng::Vec3(0);
    const eng::Vec3 world = a->transform().position() + eng::Vec3(0, Islower ? Y * 0.5f : Y, 0);
    eng::Vec3 p(0);
    if (!WorldToDisplay(world, rect.get(), p)) return eng::Vec3(0);
    target->transform().SetLocalPosition(p);
    return p;
}

// ---------------------------------------------------------------- screen flashes

void UICon::Openflicker() {
    if (AudioMananger* a = AudioMananger::GetAudioMananger()) a->SoundPlay(DBMusic::FlashBomb);
    eng::Image* img = shanguang.get();
    if (!img) return;
    // Jumps to full white-out strength without a fade-in, then clears evenly over 3 s.
    img->color.a = 1;
    eng::UiTweens::Fade(*img, 0, 3.0f)->SetEase(eng::Ease::Linear);
}

// The short flash: 0.2 s in, 0.2 s out. It gives way to the longer one from HitSpnieShow2, since
// both fade the same picture. An earlier short flash still running is completed before the new one
// begins.
void UICon::HitSpnieShow() {
    if (HitSpnieTween2) return;
    if (eng::Tween* t = HitSpnieTween.get()) t->Complete();
    eng::Image* img = hitSpnie.get();
    if (!img) return;
    eng::Ref<UICon> self(this);
    eng::Ref<eng::Image> ref(img);
    HitSpnieTween = eng::UiTweens::Fade(*img, 1, 0.2f)->SetEase(eng::Ease::OutCubic)->OnComplete([self, ref] {
        if (self && ref) self->HitSpnieTween = eng::UiTweens::Fade(*ref, 0, 0.2f)->SetEase(eng::Ease::Linear);
    });
}

void UICon::HitSpnieShow2() {
    if (HitSpnieTween2) return;
    eng::Image* img = hitSpnie.get();
    if (!img) return;
    eng::Ref<UICon> self(this);
    eng::Sequence* seq = eng::Tweens::NewSequence();
    seq->SetTarget(this);
    seq->Append(eng::UiTweens::Fade(*img, 1, 0.5f)->SetEase(eng::Ease::OutCubic));
    seq->Append(eng::UiTweens::Fade(*img, 0, 0.5f)->SetEase(eng::Ease::Linear));
    // Clearing the handle reopens both flash methods, which return early while it is set.
    seq->OnComplete([self] {
        if (self) self->HitSpnieTween2 = nullptr;
    });
    HitSpnieTween2 = seq;
}

// Switches by alpha alone, without a fade; the image object stays active and keeps its colour.
void UICon::ShowSniperImage(bool isOpen) {
    if (eng::Image* img = image_Sniper.get()) img->color.a = isOpen ? 1.0f : 0.0f;
}
