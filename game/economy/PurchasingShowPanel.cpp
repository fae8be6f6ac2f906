#include "game/economy/PurchasingShowPanel.h"

#include "engine/core/Prefab.h"
#include "engine/core/TweenManager.h"
#include "engine/ui/RectLayout.h"
#include "game/core/EventManager.h"
#include "game/core/PanelKit.h"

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
    copy->SetActive(true);
    list.emplace_back(ps);
}

void PurchasingShowPanel::Info(const std::string& /*id*/) {
    for (List* l : {&goldlist, &Dialist, &Boxlist, &Weaponlist, &Euqip_list}) l->clear();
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

void PurchasingShowPanel::Fly(List& list, size_t i, const eng::Ref<eng::GameObject>& target, bool keepZ) {
    if (i >= list.size()) return;
    eng::ParticleSystem* ps = list[i].get();
    eng::GameObject* to = target.get();
    if (!ps || !to) return;
    eng::GameObject* obj = ps->gameObject();
    obj->SetActive(true);
    ps->Play();
    eng::RectLayout::Sync(to->transform());  // a target no layout pass has placed yet reads its rect place
    eng::Vec3 end = to->transform().localPosition();
    if (!keepZ) end.z = 0;
    eng::Ref<eng::GameObject> self(obj);
    eng::Tweens::LocalMove(obj->transform(), end, kFlight)
        ->SetEase(eng::Ease::Linear)
        ->SetTarget(obj)
        ->OnComplete([self] {
            if (eng::GameObject* o = self.get()) o->SetActive(false);
            kit::Play(DBMusic::Buy);
        });
}

eng::Routine PurchasingShowPanel::move() {
    kit::Show(_light, false);
    for (size_t i = 0; i < static_cast<size_t>(kRounds); ++i) {
        Fly(goldlist, i, _Gold_pos, false);
        Fly(Dialist, i, _Dia_pos, false);
        Fly(Boxlist, i, _Box_pos, false);
        Fly(Weaponlist, i, _Weapon_pos, false);
        Fly(Euqip_list, i, _Euqip_pos, true);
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
    eng::Destroy(gameObject());
}
