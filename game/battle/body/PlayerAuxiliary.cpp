/*
 * Picks which escort figures are visible and which animation they play, from the level's type.
 * Info does the work and runs once, whether the figures' own start or an outside caller gets there
 * first; the other call then finds shown_ set and leaves.
 */
#include "game/battle/body/PlayerAuxiliary.h"

#include "engine/anim/Animator.h"
#include "game/core/Data.h"
#include "game/core/GameMananger.h"

EW_COMPONENT(PlayerAuxiliary);

eng::Ref<PlayerAuxiliary> PlayerAuxiliary::_instance;

namespace {
void Trigger(eng::GameObject* o, const char* name) {
    if (auto* a = o ? o->GetComponent<eng::Animator>() : nullptr) a->SetTrigger(name);
}
void Hide(eng::GameObject* o) {
    if (o) o->SetActive(false);
}
}  // namespace

void PlayerAuxiliary::OnCreate() {
    _instance = this;
}

void PlayerAuxiliary::OnStart() {
    if (shown_) return;
    GameMananger* gm = GameMananger::_instance.get();
    const ::SceneData* row = Data::GetSceneData(gm ? gm->SceneIndex : 0);
    if (row && row->SceneType == 1) Info(row->Type);
}

void PlayerAuxiliary::OnDestroy() {
    // A newer instance may already have taken the pointer, so only the current one clears it.
    if (_instance.get() == this) _instance = nullptr;
}

void PlayerAuxiliary::Info(ClassEnum::Type t) {
    if (shown_) return;
    // Set before the type is examined, so a type with no branch below also uses up the single
    // showing.
    shown_ = true;
    type = t;
    if (t == ClassEnum::Type::ZhiLiao) {
        Hide(_caidan.get());
        Trigger(_player.get(), "jiuzhi");
        Trigger(_shangyuanAndZhadan.get(), "tangzhe");
    } else if (t == ClassEnum::Type::ChaiDan) {
        Hide(_player.get());
        Hide(_shangyuanAndZhadan.get());
        Trigger(_caidan.get(), "chaibao");
    }
}
