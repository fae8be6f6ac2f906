/*
 * Runs the Hero additions to the battle display: stage progress, the choice of a skill, the revive
 * dialog and the exit dialog. Attach stores the UICon, fills the captions and runs SkillInfo,
 * which either starts the body at once or opens an offer that Pick closes before starting it. A
 * death goes through GameResurrection, and both answers to its dialog end in CloseRevive. The
 * offer and the revive dialog stop game time, and picking_ and reviveOpen_ record that one of them
 * is still waiting for an answer.
 */
#include "game/battle/hero/HeroBattleDisplay.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/body/PlayerMove.h"
#include "game/battle/display/UICon.h"
#include "game/battle/hero/SkillMananger.h"
#include "game/core/AudioMananger.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/MyGame.h"
#include "game/core/PanelKit.h"
#include "game/core/Resource.h"
#include "game/core/services/CoreServices.h"

EW_COMPONENT(HeroBattleDisplay);

namespace {
using kit::Click;
// Set in OnCreate and cleared in OnDestroy; it lets UICon::ResetSkillUiShow reach the Hero part
// without holding a pointer to it.
eng::Ref<HeroBattleDisplay> g_instance;

// Each skill's value name (what its owned-skill icon is named) and the
// string-table key of its caption on a pick button.
struct SkillWords {
    ::SkillType type;
    const char* name;
    STR caption;
};
constexpr SkillWords kSkillWords[] = {
    {::SkillType::Hp, "Hp", STR::Skill_Hp},
    {::SkillType::AddHp, "AddHp", STR::Skill_AddHp},
    {::SkillType::AddDamage, "AddDamage", STR::Skill_AddDamage},
    {::SkillType::Gold, "Gold", STR::Skill_Gold},
    {::SkillType::Bullet, "Bullet", STR::Skill_Bullet},
    {::SkillType::Dodge, "Dodge", STR::Skill_Dodge},
    {::SkillType::Seckill, "Seckill", STR::Skill_Seckill},
};

const SkillWords& WordsOf(::SkillType t) {
    for (const SkillWords& w : kSkillWords)
        if (w.type == t) return w;
    // A type missing from the table gets the Hp words, so the returned reference is valid for any
    // input.
    return kSkillWords[0];
}

const char* TypeName(::SkillType t) {
    return WordsOf(t).name;
}

STR Caption(::SkillType t) {
    return WordsOf(t).caption;
}

void SetCaption(eng::GameObject* parent, const char* path, STR key) {
    if (eng::GameObject* o = kit::Object(parent, path))
        if (eng::Text* t = o->GetComponent<eng::Text>()) t->text = MyGame::GetStrLanguage(key);
}

void FadeTo(eng::Image* img, float to, float d, eng::Ease ease, eng::Object* owner) {
    if (!img) return;
    // SetUpdate(true) lets the fade run while the time scale is 0, as it is when the revive dialog
    // opens.
    if (eng::Tween* t = eng::UiTweens::Fade(*img, to, d)) t->SetEase(ease)->SetUpdate(true)->SetTarget(owner);
}

void SetAlpha(eng::Image* img, float a) {
    if (img) img->color.a = a;
}
}  // namespace

HeroBattleDisplay* HeroBattleDisplay::Instance() {
    return g_instance.get();
}

HeroBattleDisplay* HeroBattleDisplay::Attach(UICon& display) {
    // A repeated call reuses the component but still reruns SkillInfo, which draws new offers.
    // display_ has to be set first, since Captions and SkillInfo return at once without it.
    HeroBattleDisplay* hero = display.gameObject()->GetComponent<HeroBattleDisplay>();
    if (!hero) hero = display.gameObject()->AddComponent<HeroBattleDisplay>();
    hero->display_ = &display;
    hero->Captions();
    hero->SkillInfo();
    return hero;
}

void HeroBattleDisplay::OnCreate() {
    g_instance = this;
}

void HeroBattleDisplay::OnDestroy() {
    // Another instance may have registered itself since, so the pointer is cleared only by the one
    // it still names.
    if (g_instance.get() == this) g_instance = nullptr;
    // A dialog or pick that dies with the scene must not leave the game frozen.
    if (picking_ || reviveOpen_) eng::Time::SetTimeScale(1);
}

int HeroBattleDisplay::Stage(int sceneIndex) {
    // Level 11 gives 1 block and stage 11; level 12 gives 2 blocks and stage 12 - 22 + 11 = 1.
    // Level 0 gives 0 blocks and so stage 11.
    const int blocks = (sceneIndex + 10) / 11;  // ceil(SceneIndex / 11) for SceneIndex >= 0
    return sceneIndex - 11 * blocks + 11;
}

bool HeroBattleDisplay::PickStage(int stage) {
    // Within a block the picks fall on stages 1, 3, 6 and 9.
    return stage == 1 || stage % 3 == 0;
}

void HeroBattleDisplay::Captions() {
    UICon* ui = display_.get();
    if (!ui) return;
    eng::GameObject* revive = ui->ResurrectionPanel.get();
    SetCaption(revive, "Title", STR::Hero_ReviveTitle);
    SetCaption(revive, "Resurrection/Text", STR::Resurgence);
    SetCaption(revive, "ButtonExit/Text", STR::GiveUp);
    eng::GameObject* exit = ui->HeroExitPanel.get();
    SetCaption(exit, "Title", STR::Hero_ExitTitle);
    SetCaption(exit, "ButtonExit/Text", STR::Hero_Leave);
    SetCaption(exit, "ButtonCancel/Text", STR::Cancel);
}

// ---------------------------------------------------------------- stage and pick

void HeroBattleDisplay::SkillInfo() {
    UICon* ui = display_.get();
    GameMananger* gm = GameMananger::_instance.get();
    if (!ui || !gm) return;
    SkillInfoReset();
    // The types are drawn before the stage is checked, so offered is filled on stages without a
    // pick too. Pick ignores the buttons there as long as picking_ is false.
    offered.clear();
    if (eng::GameObject* row = ui->buttoncon.get()) {
        for (int i = 0; i < row->transform().childCount() && i < 3; ++i) {
            const ::SkillType type = GetSKillType();
            offered.push_back(type);
            eng::GameObject* b = row->transform().GetChild(i)->gameObject();
            if (eng::Image* img = b->GetComponent<eng::Image>()) {
                if (Resource* res = Resource::Get()) {
                    const std::string sprite = res->GetSkillSprite(type);
                    if (!sprite.empty()) {
                        img->sprite = sprite;
                        img->color = eng::Color(1, 1, 1, 1);  // the badge shows its own colours
                        img->SetNativeSize();
                    }
                }
            }
            if (eng::GameObject* t = kit::Object(b, "Text"))
                if (eng::Text* text = t->GetComponent<eng::Text>()) {
                    text->text = MyGame::GetStrLanguage(Caption(type));
                    text->fontSize = 20;
                }
            if (eng::Button* button = b->GetComponent<eng::Button>()) {
                // SkillInfo can run more than once on the same buttons; without this a click would
                // also deliver the type of an earlier offer.
                button->onClick.RemoveAllListeners();
                kit::Wire(button, this, kit::Tap::Guarded, [this, type] { Pick(type); });
            }
        }
    }
    const int stage = Stage(gm->SceneIndex);
    const int r = stage % 3;
    // With no choice to wait for, this branch does at once what Pick does after one: it sets the
    // camera flag, runs InfoData, starts the body and redraws the row.
    if (!PickStage(stage)) {
        gm->IsOpenCamearRo = true;
        Skill::SkillMananger::InfoData();
        if (PlayerMove* body = PlayerMove::playerMove.get()) body->MStart();
        SkillInfoReset();
    } else if (eng::GameObject* overlay = ui->skillButonConObj.get()) {
        picking_ = true;
        eng::Image* img = overlay->GetComponent<eng::Image>();
        const float alpha = 0.5f;
        SetAlpha(img, 0);
        overlay->transform().SetLocalScale(eng::Vec3(0));
        overlay->SetActive(true);
        if (img)
            if (eng::Tween* t = eng::UiTweens::Fade(*img, alpha, 0.2f))
                t->SetEase(eng::Ease::InSine)->SetTarget(this);
        eng::Tween* s = eng::Tweens::Scale(overlay->transform(), 1.0f, 0.2f);
        if (s)
            s->SetEase(eng::Ease::InSine)->SetUpdate(true)->SetTarget(this)->OnComplete([this] {
                // Time stops only once the overlay is fully open. A button pressed during those
                // 0.2 seconds has already cleared picking_, and without the check this callback
                // could freeze the game after the choice was made.
                if (picking_) eng::Time::SetTimeScale(0);
            });
    }
    if (eng::Text* t = ui->heroSliderText.get()) t->text = std::to_string(stage) + "/11";
    // The three sliders show the place within a group of three stages: stage 5 has r = 2 and fills
    // two, stage 6 has r = 0 and fills all three.
    const int n = r == 0 ? 3 : r;
    for (size_t i = 0; i < ui->HeroSlider.size() && i < 3; ++i)
        if (eng::Slider* s = ui->HeroSlider[i].get()) s->SetValue(static_cast<int>(i) < n ? 1.0f : 0.0f);
}

::SkillType HeroBattleDisplay::GetSKillType() {
    // The list is built on the first draw. Gold is left out when the run already owns it, which
    // leaves six types to draw from instead of seven.
    if (!idlistBuilt_) {
        idlistBuilt_ = true;
        for (::SkillType t : {::SkillType::Hp, ::SkillType::AddHp, ::SkillType::AddDamage, ::SkillType::Gold,
                              ::SkillType::Bullet, ::SkillType::Dodge, ::SkillType::Seckill})
            if (t != ::SkillType::Gold || !Skill::SkillMananger::GetSkillobj(::SkillType::Gold))
                idlist.push_back(t);
    }
    // Never refilled: an empty list offers Hp rather than reading past the end.
    if (idlist.empty()) return ::SkillType::Hp;
    const int i = eng::Random::Range(0, static_cast<int>(idlist.size()));
    const ::SkillType t = idlist[static_cast<size_t>(i)];
    // Erasing the drawn type means the buttons of one offer differ for as long as the list lasts.
    idlist.erase(idlist.begin() + i);
    return t;
}

void HeroBattleDisplay::Pick(::SkillType type) {
    if (!picking_) return;  // one pick per offer, however fast the clicks
    picking_ = false;
    if (GameMananger* gm = GameMananger::_instance.get()) gm->IsOpenCamearRo = true;
    Click();
    // Comes first, so that InfoData, MStart and the icon row below run after the new skill has
    // been added.
    Skill::SkillMananger::AddState(type);
    UICon* ui = display_.get();
    eng::GameObject* overlay = ui ? ui->skillButonConObj.get() : nullptr;
    if (overlay) {
        eng::Ref<eng::GameObject> o = overlay;
        eng::Tween* s = eng::Tweens::Scale(overlay->transform(), 0.0f, 0.1f);
        if (s)
            s->SetEase(eng::Ease::OutBack)->SetUpdate(true)->SetTarget(this)->OnComplete([o] {
                if (eng::GameObject* g = o.get()) g->SetActive(false);
                // Time starts again only when the overlay has gone. The two branches without an
                // animation restore it directly, so each way out of a pick ends with the time
                // scale at 1.
                eng::Time::SetTimeScale(1);
            });
        else
            eng::Time::SetTimeScale(1);
    } else {
        eng::Time::SetTimeScale(1);
    }
    Skill::SkillMananger::InfoData();
    if (PlayerMove* body = PlayerMove::playerMove.get()) body->MStart();
    SkillInfoReset();
}

void HeroBattleDisplay::SkillInfoReset() {
    UICon* ui = display_.get();
    if (!ui) return;
    const ClassEnum::HeroData* run = Skill::SkillMananger::GetHero();
    if (eng::Text* t = ui->gorldCountText.get()) {
        GameMananger* gm = GameMananger::_instance.get();
        const ClassEnum::GameData d = gm ? gm->GetGameData() : ClassEnum::GameData{};
        // The same sum the award counter and the settlement use.
        t->text = std::to_string(UICon::AwardSum(d, run && run->Gold == 1));
    }
    ResetSkillUiShow();
    eng::GameObject* icons = ui->skillIconCon.get();
    if (!icons) return;
    const auto& owned = Skill::SkillMananger::GetskillObjs();
    const int count = static_cast<int>(owned.size());
    int k = 0;
    for (int i = 0; i < icons->transform().childCount() && i < 4; ++i) {
        eng::GameObject* icon = icons->transform().GetChild(i)->gameObject();
        if (i >= count) {
            icon->SetActive(false);
            continue;
        }
        // Bullet gets no icon, as ResetSkillUiShow shows its magazines as a number; k shifts the
        // reading position past it. With Hp, Bullet and Dodge owned, icon 0 shows Hp; icon 1 meets
        // Bullet, raises k to 1 and shows entry 2, Dodge; at i = 2 the sum is 3 and the loop ends.
        if (owned[static_cast<size_t>(i)].skillType == ::SkillType::Bullet) k += 1;
        if (i + k >= count) break;
        const ::SkillType shown = owned[static_cast<size_t>(i + k)].skillType;
        if (eng::Image* img = icon->GetComponent<eng::Image>()) {
            if (Resource* res = Resource::Get()) img->sprite = res->GetSkillSprite(shown);
            img->SetNativeSize();
        }
        icon->name = TypeName(shown);
        icon->transform().SetLocalScale(eng::Vec3(0.4f));
        icon->SetActive(true);
    }
}

void HeroBattleDisplay::ResetSkillUiShow() {
    UICon* ui = display_.get();
    const ClassEnum::HeroData* run = Skill::SkillMananger::GetHero();
    if (ui && run)
        if (eng::Text* t = ui->bulletcount.get()) t->text = "x" + std::to_string(run->bulletcount);
}

// ---------------------------------------------------------------- revive and exit

void HeroBattleDisplay::GameResurrection(std::function<void()> Close, std::function<void()> Resurrection) {
    UICon* ui = display_.get();
    eng::GameObject* panel = ui ? ui->ResurrectionPanel.get() : nullptr;
    if (!panel) {
        // No dialog to answer: the game must not stay frozen.
        eng::Time::SetTimeScale(1);
        // A missing dialog counts as giving up, so Resurrection is not called.
        if (Close) Close();
        return;
    }
    close_ = std::move(Close);
    resurrection_ = std::move(Resurrection);
    reviveOpen_ = true;
    // Each opening gets its own number, and the revive and decline callbacks below keep theirs.
    // While opening 2 is up, a late answer to opening 1 fails the comparison and does nothing.
    const int serial = ++reviveSerial_;
    eng::Image* bg = panel->GetComponent<eng::Image>();
    SetAlpha(bg, 0);
    eng::Time::SetTimeScale(0);
    panel->transform().SetLocalScale(eng::Vec3(0));
    panel->SetActive(true);
    FadeTo(bg, 0.5f, 0.1f, eng::Ease::Linear, this);
    if (eng::Tween* t = eng::Tweens::Scale(panel->transform(), 1.0f, 0.1f))
        t->SetEase(eng::Ease::Linear)->SetUpdate(true)->SetTarget(this);
    if (eng::GameObject* exit = kit::Object(panel, "ButtonExit"))
        if (eng::Button* b = exit->GetComponent<eng::Button>()) {
            b->onClick.RemoveAllListeners();
            kit::Wire(b, this, kit::Tap::Leaves, [this] { PressGiveUp(); });
        }
    // Key 33 holds exactly this opening's revive.
    EventManager::Removemag(UIButtonEvent::HeroResurrection);
    revive_.Forget();
    EventManager::AddEvent<>(UIButtonEvent::HeroResurrection, this, [this, serial] {
        // TakePayOut is tested last, so it is not even called for an earlier opening or a dialog
        // that is already closed.
        if (serial == reviveSerial_ && reviveOpen_ && revive_.TakePayOut()) FUHUO(resurrection_);
    });
    // A video closed without paying is a refusal: the run ends instead of waiting for a reward that never
    // comes.
    if (IAdManagerHost* ads = CoreServices::AdManager())
        ads->ListenDeclined(kReviveAd, this, [this, serial] {
            if (serial == reviveSerial_ && reviveOpen_) PressGiveUp();
        });
    if (eng::GameObject* rev = kit::Object(panel, "Resurrection"))
        if (eng::Button* b = rev->GetComponent<eng::Button>()) {
            b->onClick.RemoveAllListeners();
            kit::Wire(b, this, kit::Tap::Guarded, [this] { PressRevive(); });
        }
}

void HeroBattleDisplay::PressRevive() {
    if (!reviveOpen_) return;
    Click();
    // This only asks: the dialog stays open and the game stopped until the HeroResurrection event
    // leads to FUHUO or a decline leads to PressGiveUp.
    revive_.Ask();
}

void HeroBattleDisplay::PressGiveUp() {
    // Reached from the exit button and from a declined video; the check lets only the first of
    // them close the dialog.
    if (!reviveOpen_) return;
    Click();
    CloseRevive(false);
}

void HeroBattleDisplay::CloseRevive(bool revived) {
    // Cleared before the 0.1 second closing animation starts, so a second press or a late event
    // during it is ignored.
    reviveOpen_ = false;
    EventManager::Removemag(UIButtonEvent::HeroResurrection);
    UICon* ui = display_.get();
    eng::GameObject* panel = ui ? ui->ResurrectionPanel.get() : nullptr;
    // Copied now, so the callback run after the animation belongs to this opening even if the
    // fields are reassigned in the meantime.
    std::function<void()> then = revived ? resurrection_ : close_;
    auto finish = [this, revived, then] {
        if (UICon* u = display_.get())
            if (eng::GameObject* p = u->ResurrectionPanel.get()) p->SetActive(false);
        // On a revive the body's callback runs while time is still stopped, then ResetEvent copies
        // the resulting health and restarts time. On giving up, time restarts first, so the close
        // callback begins with the time scale at 1.
        if (revived) {
            if (then) then();
            ResetEvent();
        } else {
            eng::Time::SetTimeScale(1);
            if (then) then();
        }
    };
    if (!panel) {
        finish();
        return;
    }
    FadeTo(panel->GetComponent<eng::Image>(), 0, revived ? 0.07f : 0.1f,
           revived ? eng::Ease::Linear : eng::Ease::OutQuart, this);
    eng::Tween* t = eng::Tweens::Scale(panel->transform(), 0.0f, 0.1f);
    if (t)
        t->SetEase(eng::Ease::OutQuart)->SetUpdate(true)->SetTarget(this)->OnComplete(finish);
    else
        finish();
}

void HeroBattleDisplay::FUHUO(std::function<void()> Resurrection) {
    // The parameter is a copy, so the event callback can pass resurrection_ itself and have it
    // moved back into the same field.
    resurrection_ = std::move(Resurrection);
    CloseRevive(true);
}

void HeroBattleDisplay::ResetEvent() {
    PlayerMove* body = PlayerMove::playerMove.get();
    // The record follows the revive, so the health shown is the health the body has.
    if (ClassEnum::HeroData* run = Skill::SkillMananger::GetHero(); run && body) run->CurrentHp = body->hp;
    if (UICon* ui = display_.get()) {
        ui->HeroResetUiShow();
        ui->ShowHpTip(0);  // back at full health: the low-health warning goes
    }
    ResetSkillUiShow();
    eng::Time::SetTimeScale(1);
    // Five seconds of cover after coming back, so the revive is not spent on the shots already in flight.
    if (body) {
        body->IsResurrectionCd = true;
        // Held as a Ref because the body may be gone by the time the five seconds are over.
        eng::Ref<PlayerMove> b = body;
        eng::Tweens::DelayedCall(5, [b] {
            if (PlayerMove* p = b.get()) p->IsResurrectionCd = false;
        })->SetTarget(this);
    }
}

void HeroBattleDisplay::OpenHeroExitHitPanel(std::function<void()> unityAction) {
    UICon* ui = display_.get();
    eng::GameObject* panel = ui ? ui->HeroExitPanel.get() : nullptr;
    if (!panel) {
        // Without a panel there is no question to ask, so the exit goes ahead at once.
        if (unityAction) unityAction();
        return;
    }
    panel->transform().SetLocalScale(eng::Vec3(0));
    eng::GameObject* bgObj = kit::Object(panel, "Bg");
    eng::Image* bg = bgObj ? bgObj->GetComponent<eng::Image>() : nullptr;
    SetAlpha(bg, 0);
    panel->SetActive(true);
    FadeTo(bg, 1, 0.1f, eng::Ease::Linear, this);
    if (eng::Tween* t = eng::Tweens::Scale(panel->transform(), 1.0f, 0.1f))
        t->SetEase(eng::Ease::OutSine)->SetUpdate(true)->SetTarget(this);
    if (eng::GameObject* exit = kit::Object(panel, "ButtonExit"))
        if (eng::Button* b = exit->GetComponent<eng::Button>()) {
            b->onClick.RemoveAllListeners();
            kit::Wire(b, this, kit::Tap::Leaves, [unityAction] {
                Click();
                if (GameMananger* gm = GameMananger::_instance.get()) gm->IsGameOverExit = false;
                // This path neither hides the panel nor changes the time scale; whatever follows
                // is up to unityAction.
                if (unityAction) unityAction();
            });
        }
    if (eng::GameObject* cancel = kit::Object(panel, "ButtonCancel"))
        if (eng::Button* b = cancel->GetComponent<eng::Button>()) {
            b->onClick.RemoveAllListeners();
            eng::Ref<eng::GameObject> p = panel;
            b->onClick.AddListener(this, [this, p, bg] {
                Click();
                eng::GameObject* dialog = p.get();
                if (!dialog) return;
                FadeTo(bg, 0.5f, 0.07f, eng::Ease::Linear, this);
                // Opening this dialog does not stop time or set IsSetting, yet cancelling ends
                // both states for a caller that paused first. It happens only after the panel has
                // shrunk, or at once if there is no tween.
                auto done = [p] {
                    if (eng::GameObject* d = p.get()) d->SetActive(false);
                    if (GameMananger* gm = GameMananger::_instance.get()) gm->IsSetting = false;
                    eng::Time::SetTimeScale(1);
                };
                if (eng::Tween* t = eng::Tweens::Scale(dialog->transform(), 0.0f, 0.1f))
                    t->SetEase(eng::Ease::Linear)->SetUpdate(true)->SetTarget(this)->OnComplete(done);
                else
                    done();
            });
        }
}

// The gun asks the display; the count belongs to the Hero part.
void UICon::ResetSkillUiShow() {
    // Without an attached Hero part there is no instance, and the call does nothing.
    if (HeroBattleDisplay* hero = HeroBattleDisplay::Instance()) hero->ResetSkillUiShow();
}
