#pragma once
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Routine.h"
#include "game/battle/BattleSeams.h"
#include "game/battle/level/Wave.h"
#include "game/core/TableRows.h"

class NpcBasic;

// The level's waves: reads them at battle start, hands out the special roles,
// opens the next wave when the running player passes a flagged post, counts
// the enemies left, and ends the battle with a victory after the last wave.
class WaveMnanger : public eng::Behaviour, public IWaveControl {
public:
    static eng::Ref<WaveMnanger> _instance;

    std::map<int, eng::Ref<Wave>> waves;
    std::vector<eng::Ref<eng::GameObject>> targetList;
    std::vector<eng::Ref<eng::GameObject>> viewtargetList;
    int index = 1;
    const ::SceneData* SceneData = nullptr;
    bool IsOpen = false;
    int _MaxenemyCount = 0;
    int _enemyCount = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OpenNextWave();
    void StopWave() override;
    void ResetEnemyCountShow(int count);
    void AddTrgetObj(eng::GameObject* obj);
    void RemoveTrgetObj(eng::GameObject* obj);
    void AddTrgetObjviewtargetList(eng::GameObject* obj);
    void RemoveViewList(eng::GameObject* obj);
    eng::GameObject* GetTargetObj();
    bool IsExitGame();
    void GameOver();
    void WaveOver();
    void CurrentWaveExit();
    // Switches on the wave objects numbered 0 up to the number of waves less one; the argument is unused.
    void Active(int);
    // Opens the first wave at once and each timed wave after its own wait, one after another.
    eng::Routine StartWave();
    void RandomSnipe();
    // The hand-out draws 0 up to this many snipers.
    static constexpr int kMostSnipers = 2;
    // The most picks the hand-out of a level's row can take: with fewer
    // enemies than this the level's own kind (drones, gold) may never come.
    static int MostRolePicks(const ::SceneData& row) {
        return (row.GrenadeProbability == 1 ? 1 : 0) + kMostSnipers + row.HuoJianPao + row.DunPai + row.UAV;
    }

    // The victory has been handed to the game manager.
    bool battleWon() const { return won_; }

private:
    NpcBasic* GetSpecialWeapon(std::vector<NpcBasic*>& list);
    bool won_ = false;
};
