#pragma once
// The real game booted to the hub, then taken into a level through the
// loading page, as the hub does it.
#include <string>

#include "bench/support/ScriptedAimer.h"
#include "game/battle/body/PlayerMove.h"
#include "game/battle/level/PathPosMananger.h"
#include "game/battle/level/WaveMnanger.h"
#include "tests/battle/support/ConfirmDescription.h"
#include "tests/game/flow/FlowFixture.h"

namespace battle_test {

template <class Base>
class PlayFixtureOn : public flow::FlowFixtureOn<Base> {
    using Flow = flow::FlowFixtureOn<Base>;

protected:
    using Flow::gm;
    using Flow::Step;
    using Flow::StepUntilScene;
    using Flow::world;
    void SetUp() override {
        Flow::SetUp();
        this->Boot();
    }
    // False when the level's battle scene never came up.
    bool Enter(ClassEnum::GameType type, int index) {
        this->StartBattle(type, index, index + 1, false);
        if (!StepUntilScene("LoadScene", 5)) return false;
        const ::SceneData* row = Data::GetSceneData(index);
        if (!row || !StepUntilScene(row->SceneName, 400)) return false;
        Step();  // the wave manager reads its waves on its first frame
        return true;
    }
    // Steps (aiming when an aimer is given) until the result screen loads or
    // the time runs out; false on time-out.
    bool PlayUntilResult(ScriptedAimer* aimer, double maxSeconds) {
        const int frames = static_cast<int>(maxSeconds * 60);
        for (int i = 0; i < frames; ++i) {
            if (world().activeSceneName() == "BalanceScene") return true;
            Step();
            if (aimer) aimer->Tick();
        }
        return world().activeSceneName() == "BalanceScene";
    }
    // Every enemy of the level that takes part in this battle.
    int Enemies() const {
        WaveMnanger* wm = WaveMnanger::_instance.get();
        return wm ? wm->_MaxenemyCount : 0;
    }
};

using PlayFixture = PlayFixtureOn<eng::test::WorldFixture>;

}  // namespace battle_test
