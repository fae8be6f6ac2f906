/*
 * Plays the flight of five coloured bursts and then removes the panel. Info clones one burst per
 * kind from a template and starts the move routine, which sends them off through Fly, waits,
 * broadcasts the two effect events and calls Close. The lists link the two halves: Clone fills
 * them and Fly reads them by round number. The pack's code is not used, so the show is the same
 * for each purchase.
 */
#include "game/economy/PurchasingShowPanel.h"

#include "engine/core/Prefab.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/RectLayout.h"
#include "game/core/EventManager.h"
#include "game/core/PanelKit.h"
#include "game/core/services/HubLinks.h"

EW_COMPONENT(PurchasingShowPanel);

void PurchasingShowPanel::Fields(eng::FieldList<PurchasingShowPanel>& f) {
    EW_FIELDS(f, PurchasingShowPanel, _parsys_template, _opne_par, _Gold_pos, _Dia_pos, _Box_pos, _Weapon_pos,
              _Euqip_pos, _light);
}

void PurchasingShowPanel::OnCreate() {
    UIType = ClassEnum::UIType::PurchasingShowPanel;
}

void PurchasingShowPanel::Clone(List& list, float x, eng::Color colour) {
    eng::ParticleSystem* tpl = _parsys_template.get();
    if (!tpl) return;
    eng::GameObject* parent = tpl->transform().parent() ? tpl->transform().parent()->gameObject() : nullptr;
    eng::GameObject* copy = eng::Instantiate(tpl->gameObject(), parent, false);
    // A fresh copy takes its rect place on its first layout pass: in step first, so its row place holds.
    eng::RectLayout::Sync(copy->transform());
    copy->transform().SetLocalPosition(eng::Vec3(x, 0, 0));
    copy->transform().SetLocalScale(eng::Vec3(10));
    auto* ps = copy->GetComponent<eng::ParticleSystem>();
    if (ps) ps->startColor = colour;
    // The glow the player sees is the burst's picture: it takes the kind's colour too.
    if (auto* glow = copy->GetComponent<eng::Image>()) glow->color = colour;
    copy->SetActive(true);
    // A copy without a particle system leaves an empty entry, which Fly skips.
    list.emplace_back(ps);
}

void PurchasingShowPanel::Info(const std::string& /*id*/) {
    for (List* l : {&goldlist, &Dialist, &Boxlist, &Weaponlist, &Euqip_list}) l->clear();
    // Across the panel the row reads gold, weapon, equipment, diamonds, chest, from x = -400 to
    // 400 in steps of 200.
    Clone(Dialist, 200, dia);
    Clone(Boxlist, 400, box);
    Clone(goldlist, -400, gold);
    Clone(Euqip_list, 0, euqip);
    Clone(Weaponlist, -200, weapon);
    StartRoutine("move", move());
}

void PurchasingShowPanel::WaitInfo() {
    UiBasic::WaitInfo();
    if (eng::ParticleSystem* p = _opne_par.get()) p->Play();
}

eng::Transform* PurchasingShowPanel::HubTarget(ClassEnum::AwaredType kind) {
    IHubPanel* hub = IHubPanel::Live();
    // Null without a live hub, which makes Fly use the place on the panel.
    return hub ? hub->GetAwaredRoot(kind) : nullptr;
}

void PurchasingShowPanel::Fly(List& list, size_t i, eng::Transform* hubTarget,
                              const eng::Ref<eng::GameObject>& place, bool keepZ) {
    if (i >= list.size()) return;
    eng::ParticleSystem* ps = list[i].get();
    if (!ps) return;
    eng::GameObject* obj = ps->gameObject();
    // The landing runs later than this call, so it holds a Ref and tests it in case the burst is
    // gone by then.
    eng::Ref<eng::GameObject> self(obj);
    auto arrive = [self] {
        if (eng::GameObject* o = self.get()) o->SetActive(false);
        kit::Play(DBMusic::Buy);
    };
    if (hubTarget) {
        // Into the hub's own counter (or button) for the kind, wherever the hub has it.
        obj->SetActive(true);
        ps->Play();
        // A world-space move, since the hub's target lies outside this panel's hierarchy. The
        // target's position is read once, at launch.
        eng::Tweens::Move(obj->transform(), hubTarget->position(), kFlight)
            ->SetEase(eng::Ease::Linear)
            ->SetTarget(obj)
            ->OnComplete(arrive);
        return;
    }
    eng::GameObject* to = place.get();
    if (!to) return;
    obj->SetActive(true);
    ps->Play();
    eng::RectLayout::Sync(to->transform());  // a target no layout pass has placed yet reads its rect place
    eng::Vec3 end = to->transform().localPosition();
    // Flattened to the panel's plane except for equipment, which keeps the z of its place.
    if (!keepZ) end.z = 0;
    eng::Tweens::LocalMove(obj->transform(), end, kFlight)
        ->SetEase(eng::Ease::Linear)
        ->SetTarget(obj)
        ->OnComplete(arrive);
}

eng::Routine PurchasingShowPanel::move() {
    kit::Show(_light, false);
    // Each list holds one burst, so round 0 launches them all and later rounds find i past the
    // end. The ten pauses of 0.1 s still matter: together they last 1 s, the length of the flight.
    // With the two end pauses of 0.2 s the panel closes after about 1.4 s.
    for (size_t i = 0; i < static_cast<size_t>(kRounds); ++i) {
        using K = ClassEnum::AwaredType;
        Fly(goldlist, i, HubTarget(K::Gold), _Gold_pos, false);
        Fly(Dialist, i, HubTarget(K::Diamond), _Dia_pos, false);
        Fly(Boxlist, i, nullptr, _Box_pos, false);  // the hub keeps no counter of crates
        Fly(Weaponlist, i, HubTarget(K::Weapon), _Weapon_pos, false);
        Fly(Euqip_list, i, HubTarget(K::Equip), _Euqip_pos, true);
        co_await eng::Wait::Seconds(kRoundPause);
    }
    co_await eng::Wait::Seconds(kEndPause);
    EventManager::Broadcast(UIButtonEvent::ShowGetPar_Equip);
    EventManager::Broadcast(UIButtonEvent::ShowGetPar_Gun);
    co_await eng::Wait::Seconds(kEndPause);
    Close();
}

void PurchasingShowPanel::Close() {
    UiBasic::Close();
    // Destroyed as well as closed, so no old bursts or lists are left for the next purchase.
    eng::Destroy(gameObject());
}
