/*
 * Runs the won-chest panel as a chain of tweens: WaitInfo settles the level and grows the picture,
 * AfterGrow turns and fades the light, and AfterFade either flies the chest to a free slot or
 * scales up the offer dialog. GameMananger.boxID is the state shared with the slot row: 0 means no
 * chest is waiting, otherwise it holds the chest's level. The flight leaves boxID set for whoever
 * stores the chest, while OnNo and OpenBox zero it themselves.
 */
#include "game/economy/BoxShow.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/PanelKit.h"
#include "game/core/RegistrySprites.h"
#include "game/core/Resource.h"
#include "game/core/UIEventListener.h"
#include "game/core/services/ChestLinks.h"
#include "game/core/services/CoreServices.h"
#include "game/economy/BoxObj.h"

EW_COMPONENT(BoxShow);

namespace {
using kit::Of;
using kit::Show;
// Takes null, so OnDisable can pass it references that may be unset.
void StopTweens(eng::GameObject* o) {
    if (o) eng::Tweens::Kill(o);
}
}  // namespace

void BoxShow::Fields(eng::FieldList<BoxShow>& f) {
    f.Add("box", &BoxShow::box)
        .Add("m_box", &BoxShow::m_box)
        .Add("light", &BoxShow::light)
        .Add("openboxPanel", &BoxShow::openboxPanel)
        .Add("diacount", &BoxShow::diacount)
        .Add("OpenText", &BoxShow::OpenText)
        .Add("No", &BoxShow::No)
        .Add("Yes", &BoxShow::Yes)
        .Add("AD", &BoxShow::AD)
        .Add("DIM", &BoxShow::DIM);
}

// Both bounds are inclusive: over draws 0..99, level 3 gets 11 values (0..10), level 2 gets 20
// (11..30) and level 1 the remaining 69.
int BoxShow::LevelOf(int a) {
    if (a <= 10) return 3;
    if (a <= 30) return 2;
    return 1;
}

void BoxShow::OnCreate() {
    UIType = ClassEnum::UIType::Box;
    Show(DIM, false);
    Show(AD, false);
    kit::Wire(No, this, kit::Tap::Leaves, [this] { OnNo(); });
    kit::Wire(Yes, this, kit::Tap::Guarded, [this] { OnYes(); });
    // Kept until the panel goes, so the pay-out reaches it while it is hidden.
    EventManager::AddEvent<>(UIButtonEvent::VideoOpen, this, [this] { OpenBox(); });
}

// Puts back the starting state for each showing: AfterFade shrinks or hides the box and may leave
// the dialog open, and WaitInfo's tweens must grow from scale 0.
void BoxShow::OnEnable() {
    for (eng::GameObject* o : {Of(box), Of(light)})
        if (o) o->transform().SetLocalScale(eng::Vec3(0));
    Show(box, true);
    Show(light, true);
    Show(openboxPanel, false);
}

void BoxShow::OnDisable() {
    // The light's turn has no end of its own.
    StopTweens(Of(light));
    StopTweens(Of(box));
}

// Counterpart of the AddEvent in OnCreate.
void BoxShow::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::VideoOpen);
}

void BoxShow::WaitInfo() {
    kit::Play(DBMusic::obtaiBox);
    const int level = LevelOf(eng::Random::Range(0, 100));
    GameMananger* gm = GameMananger::_instance.get();
    // With boxID 0, a draw of 25 stores level 2. If boxID already holds 3, the draw is dropped and
    // ThisId becomes 3.
    if (gm && gm->boxID == 0) gm->boxID = level;
    // The chest shown is the chest stored: one already waiting keeps its level.
    ThisId = gm ? gm->boxID : level;
    Resource* r = Resource::Get();
    static const std::vector<std::string> none;
    // Levels count from 1 and the sprite list from 0, so level 3 reads entry 2.
    const std::string picture = RegistrySprites::At(r ? r->boxSprite : none, ThisId - 1, "boxSprite");
    RegistrySprites::Put(box.get(), picture);
    RegistrySprites::Put(m_box.get(), picture);
    eng::GameObject* b = Of(box);
    eng::GameObject* l = Of(light);
    if (l)
        eng::Tweens::Scale(l->transform(), 2.5f, 0.4f)
            ->SetEase(eng::Ease::InQuad)
            ->SetUpdate(true)
            ->SetTarget(l);
    // Without a picture there is no tween to wait for, so the chain moves on directly; otherwise
    // the panel would stay open with nothing happening.
    if (!b) {
        AfterGrow();
        return;
    }
    // Only the box's tween carries the chain on; the light grows beside it for the same 0.4 s.
    eng::Tweens::Scale(b->transform(), 1.44f, 0.4f)
        ->SetEase(eng::Ease::InQuad)
        ->SetUpdate(true)
        ->SetTarget(b)
        ->OnComplete([this] { AfterGrow(); });
}

void BoxShow::AfterGrow() {
    eng::Image* l = light.get();
    if (!l) {
        AfterFade();
        return;
    }
    // Each loop adds 40 degrees in 0.2 s and the count of -1 never runs out, so the turn goes on
    // after the fade until OnDisable kills it.
    eng::Tweens::LocalRotateBy(l->transform(), eng::Vec3(0, 0, 40), 0.2f)
        ->SetEase(eng::Ease::Linear)
        ->SetLoops(-1, eng::LoopType::Incremental)
        ->SetTarget(l->gameObject());
    eng::UiTweens::Fade(*l, 0, 0.2f)->OnComplete([this] { AfterFade(); });
}

// A slot is free when its ID is 0. Entries that are null or not a BoxObj fail the cast and are
// skipped.
BoxObj* BoxShow::FreeSlot() const {
    GameMananger* gm = GameMananger::_instance.get();
    if (!gm) return nullptr;
    for (const auto& s : gm->boxobjs)
        if (auto* slot = dynamic_cast<BoxObj*>(s.get()); slot && slot->ID == 0) return slot;
    return nullptr;
}

void BoxShow::AfterFade() {
    BoxObj* slot = FreeSlot();
    eng::GameObject* b = Of(box);
    // Both are needed for the flight: without a box picture the offer is shown even if a slot is
    // free.
    if (slot && b) {
        eng::GameObject* target = slot->obj.get() ? slot->obj.get() : slot->gameObject();
        eng::Tweens::Scale(b->transform(), 0.0f, 0.25f)->SetEase(eng::Ease::Linear)->SetTarget(b);
        eng::Tweens::Jump(b->transform(), target->transform().position(), 10, 1, 0.2f)
            ->SetEase(eng::Ease::Linear)
            ->SetUpdate(true)
            ->SetTarget(b)
            ->OnComplete([this] {
                // boxID is not cleared here, because the listener of UiMainShowBox reads it to
                // store the chest and then zeroes it.
                Close();
                EventManager::Broadcast(UIButtonEvent::UiMainShowBox);
            });
        return;
    }
    Show(box, false);
    Show(light, false);
    eng::GameObject* dialog = openboxPanel.get();
    // With no dialog there are no buttons to leave by, so this counts as declining, which also
    // clears boxID.
    if (!dialog) {
        eng::Log::Error("BoxShow: no offer dialog");
        OnNo();
        return;
    }
    dialog->SetActive(true);
    dialog->transform().SetLocalScale(eng::Vec3(0));
    const int level = ThisId;
    eng::Tweens::Scale(dialog->transform(), 1.0f, 0.1f)
        ->SetEase(eng::Ease::OutBack)
        ->SetUpdate(true)
        ->SetTarget(dialog)
        ->OnComplete([this, level] { OpenBoxInfo(level); });
}

void BoxShow::OpenBoxInfo(int) {
    if (eng::Text* t = diacount.get()) {
        t->text = "";
        t->gameObject()->SetActive(false);
    }
    Show(DIM, false);
    Show(AD, true);
    Show(OpenText, true);
}

void BoxShow::OnNo() {
    kit::Click();
    eng::Time::SetTimeScale(1);
    // A declined chest is gone; it must not slip into the next free slot.
    if (GameMananger* gm = GameMananger::_instance.get()) gm->boxID = 0;
    open_.Forget();
    Close();
}

// Only asks for the video; the chest opens in OpenBox, when VideoOpen arrives.
void BoxShow::OnYes() {
    open_.Ask();
}

void BoxShow::OpenBox() {
    // VideoOpen alone is not enough: unless this panel's own offer yields a pay-out, the waiting
    // chest and the panel stay untouched.
    if (!open_.TakePayOut()) return;
    eng::Time::SetTimeScale(1);
    // Opened here, so it is no longer waiting for a slot.
    if (GameMananger* gm = GameMananger::_instance.get()) gm->boxID = 0;
    // Copied before Close, so the reveal does not depend on what closing does to the panel.
    const int chest = ThisId;
    Close();
    IChestReveal::OpenChest(chest, 1);
}
