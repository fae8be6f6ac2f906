#include "game/core/services/BalancePlaceholder.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Constant.h"
#include "game/core/GameMananger.h"

EW_COMPONENT(BalancePlaceholder);

void BalancePlaceholder::OnStart() {
    if (GameMananger* gm = GameMananger::_instance.get()) won_ = gm->IsFailure;
    eng::Log::Info(std::string("BalanceScene: the battle was ") + (won_ ? "won" : "lost"));
    StartRoutine(BackToHub(returnAfter));
}

eng::Routine BalancePlaceholder::BackToHub(float seconds) {
    // Real time: the result screen must move on even if a panel paused the game.
    co_await eng::Wait::RealSeconds(seconds);
    eng::World::Get().LoadScene(Constant::StartSceneName);
}
