/*
 * Implements the show and hide cycle that panels share. SetPrameter supplies the type and canvas,
 * Active attaches the panel to that canvas and shows it, and Close hides it before the after-close
 * callbacks run.
 */
#include "game/core/UiBasic.h"

#include <string>

#include "engine/core/TweenManager.h"
#include "game/core/PanelKit.h"
#include "game/core/UiMananger.h"

namespace {
// Panels that appear at once, without the pop-in.
bool ShownAtOnce(const std::string& name) {
    // Matches part of the name, so "RankPanel(Clone)" counts too.
    for (const char* n : {"UIMoneyPanel", "UIEquipPanel", "UITutorialPanel", "RankPanel"})
        if (name.find(n) != std::string::npos) return true;
    return false;
}
}  // namespace

void UiBasic::Active() {
    if (eng::GameObject* c = can.get()) transform().SetParent(&c->transform(), false);
    if (ShownAtOnce(gameObject()->name)) {
        gameObject()->SetActive(true);
    } else {
        transform().SetLocalScale(eng::Vec3(0));
        // Ends a pop-in still running from an earlier Active, so two tweens never drive the scale
        // together.
        if (eng::Tween* t = tween.get()) t->Kill(false);
        gameObject()->SetActive(true);
        eng::Tween* t = eng::Tweens::Scale(transform(), 1.0f, 0.1f);
        // WaitInfo hangs on this tween, so panels shown at once do not get it from here.
        t->SetEase(eng::Ease::OutBack)->SetUpdate(true)->OnComplete([this] { WaitInfo(); });
        tween = t;
    }
    transform().SetAsLastSibling();
}

void UiBasic::Close() {
    gameObject()->SetActive(false);
    UiMananger::SetStopGameActivity(false);
    InsertEventClose();
}

void UiBasic::OnDestroy() {
    if (UiMananger* m = UiMananger::_instance()) m->RemovePanel(UIType, this);
    RemoveEeve();
}

void UiBasic::GetcloseInserEvent(Callback f) {
    if (f) closeInserEvent.push_back(std::move(f));
}

void UiBasic::InsertEventClose() {
    std::vector<Callback> run;
    // Emptying the member first means a callback that closes the panel again cannot rerun this
    // batch.
    run.swap(closeInserEvent);
    for (auto& f : run) f();
}

void UiBasic::SetPrameter(ClassEnum::UIType uIType, eng::GameObject* canvas) {
    UIType = uIType;
    can = canvas;
}

bool UiBasic::PoppingIn() const {
    const eng::Tween* t = tween.get();
    return t && t->IsPlaying();
}

void UiBasic::PlayClik() {
    kit::Click();
}
