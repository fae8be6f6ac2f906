/*
 * Builds the battle's table of numbered waves, hands special roles to the enemies, and moves the
 * level from wave to wave until it is won. OnCreate resets the state and fetches the level's row;
 * OnStart relies on that when it fills the table, counts the enemies and runs the hand-out. The
 * index member holds the number of the next wave to open, so an index above the table's size means
 * no wave is left and leads to GameOver. Beside the waves it keeps two target lists, and the view
 * list decides whether GetTargetObj gives out a target at all.
 */
#include "game/battle/level/WaveMnanger.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "game/battle/body/PlayerAuxiliary.h"
#include "game/battle/body/PlayerMove.h"
#include "game/battle/enemy/Npc.h"
#include "game/core/AudioMananger.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GameMananger.h"
#include "game/core/Resource.h"

EW_COMPONENT(WaveMnanger);

eng::Ref<WaveMnanger> WaveMnanger::_instance;

namespace {
bool Holds(const std::vector<eng::Ref<eng::GameObject>>& list, eng::GameObject* obj) {
    return std::any_of(list.begin(), list.end(),
                       [obj](const eng::Ref<eng::GameObject>& r) { return r.get() == obj; });
}
// Expired references are swept out as well, so a list can shrink by more than the one object.
void Drop(std::vector<eng::Ref<eng::GameObject>>& list, eng::GameObject* obj) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [obj](const eng::Ref<eng::GameObject>& r) { return !r || r.get() == obj; }),
               list.end());
}
}  // namespace

void WaveMnanger::OnCreate() {
    _instance = this;
    BattleSeams::PublishWaves(this, this);
    waves.clear();
    targetList.clear();
    viewtargetList.clear();
    AudioMananger::GetAudioMananger()->SoundPlay(DBMusic::GameStart, 1, nullptr, 1);
    GameMananger* gm = GameMananger::_instance.get();
    // Without a game manager the row of scene 0 is asked for. The row can be null, so its readers
    // test it first.
    SceneData = Data::GetSceneData(gm ? gm->SceneIndex : 0);
    IsOpen = false;
    index = 1;
}

void WaveMnanger::OnStart() {
    for (Wave* w : gameObject()->GetComponentsInChildren<Wave>()) {
        // This has to run before the lines below, because it fills in the wave's number and its
        // list of enemies.
        w->m_OnEnable();
        // The first object found with a number keeps the entry; a later one with the same number
        // does not replace it.
        if (!waves.count(w->m_Wave)) waves[w->m_Wave] = w;
        _enemyCount += static_cast<int>(w->npcBasics.size());
    }
    _MaxenemyCount = _enemyCount;
    RandomSnipe();
    EventManager::Broadcast(UIButtonEvent::EnemyCountUiShow, _MaxenemyCount, _enemyCount);
}

void WaveMnanger::OnDestroy() {
    // The shared pointer is cleared only while it still names this object, so a manager created in
    // the meantime keeps its place.
    if (_instance.get() == this) _instance = nullptr;
    targetList.clear();
    waves.clear();
}

// Draws one candidate at random and takes it off the list, so one hand-out cannot pick the same
// enemy twice. With three candidates the index drawn is 0, 1 or 2.
NpcBasic* WaveMnanger::GetSpecialWeapon(std::vector<NpcBasic*>& list) {
    if (list.empty()) return nullptr;
    const int i = eng::Random::Range(0, static_cast<int>(list.size()));
    NpcBasic* n = list[static_cast<size_t>(i)];
    list.erase(list.begin() + i);
    return n;
}

// Deals the roles from one shared list of all waves' enemies, in a fixed order: grenade, snipers,
// HuoJianPao, DunPai, UAV. Earlier roles are therefore served first when enemies are few. With
// four candidates, no grenade, two snipers drawn and three HuoJianPao asked for, two of the three
// are dealt and the method returns.
void WaveMnanger::RandomSnipe() {
    std::vector<NpcBasic*> list;
    for (auto& [number, w] : waves)
        if (Wave* wave = w.get())
            for (const auto& r : wave->npcBasics)
                if (NpcBasic* n = r.get()) list.push_back(n);
    const ::SceneData* row = SceneData;
    if (!row) return;
    // Each pick takes a candidate away; when none is left the hand-out ends there.
    if (row->GrenadeProbability == 1) {
        NpcBasic* n = GetSpecialWeapon(list);
        if (!n) return;
        n->IsfragOut = true;
    }
    const int snipers = eng::Random::Range(0, kMostSnipers + 1);
    for (int i = 0; i < snipers; ++i) {
        NpcBasic* n = GetSpecialWeapon(list);
        if (!n) return;
        n->NpcType = ClassEnum::NpcType::Elite;
    }
    for (int i = 0; i < row->HuoJianPao; ++i) {
        NpcBasic* n = GetSpecialWeapon(list);
        if (!n) return;
        n->NpcType = ClassEnum::NpcType::Elite;
        n->weaponType = ClassEnum::WeaponType::Huojian;
        n->BulletType = ClassEnum::BulletType::HuoJian;
    }
    for (int i = 0; i < row->DunPai; ++i) {
        NpcBasic* n = GetSpecialWeapon(list);
        if (!n) return;
        n->weaponType = ClassEnum::WeaponType::DunPai;
    }
    for (int i = 0; i < row->UAV; ++i) {
        NpcBasic* n = GetSpecialWeapon(list);
        if (!n) return;
        n->weaponType = ClassEnum::WeaponType::UAV;
    }
    Resource* registry = Resource::Get();
    for (auto& [number, w] : waves) {
        Wave* wave = w.get();
        if (!wave) continue;
        for (const auto& r : wave->npcBasics) {
            NpcBasic* n = r.get();
            if (!n) continue;
            // The level's own kind is applied last, so in a helicopter level it overwrites the
            // weapon, bullet and type dealt above.
            if (row->GameType == ClassEnum::GameNpcType::Helicopter) {
                n->weaponType = ClassEnum::WeaponType::UAV;
                n->BulletType = ClassEnum::BulletType::Bullet;
                n->NpcType = ClassEnum::NpcType::Common;
            } else if (row->GameType == ClassEnum::GameNpcType::Gold && registry &&
                       registry->goldBigGore.valid()) {
                if (eng::GameObject* fx = eng::Instantiate(registry->goldBigGore, n->gameObject())) {
                    fx->transform().SetLocalPosition(eng::Vec3(0, 1.5f, 0));
                    fx->transform().SetLocalScale(eng::Vec3(0.03f));
                    n->_par = fx->GetComponent<eng::ParticleSystem>();
                }
            }
        }
    }
}

// Opens the wave at index only when it is of the Wave type; a timed or absent one leaves index
// where it is. With three such waves the first three calls open them and the fourth ends the
// battle.
void WaveMnanger::OpenNextWave() {
    if (index > static_cast<int>(waves.size())) {
        eng::Log::Info("游戏结束");
        GameOver();
        return;
    }
    auto it = waves.find(index);
    Wave* w = it == waves.end() ? nullptr : it->second.get();
    if (w && w->ActiveType == ::ActiveType::Wave) {
        w->ActiveWave();
        ++index;
    }
}

void WaveMnanger::StopWave() {
    for (int i = 1; i <= index; ++i) {
        auto it = waves.find(i);
        if (it != waves.end())
            if (Wave* w = it->second.get()) w->Stop();
    }
}

void WaveMnanger::ResetEnemyCountShow(int count) {
    _enemyCount -= count;
    // The escorted character is told to exit when exactly two enemies remain, and only in levels
    // of SceneType 1.
    if (_enemyCount == 2 && SceneData && SceneData->SceneType == 1)
        if (PlayerAuxiliary* aux = PlayerAuxiliary::_instance.get()) aux->Exit();
    EventManager::Broadcast(UIButtonEvent::EnemyCountUiShow, _MaxenemyCount, _enemyCount);
    EventManager::Broadcast(UIButtonEvent::EnemyCountUiShow, _MaxenemyCount, _enemyCount);
}

void WaveMnanger::AddTrgetObj(eng::GameObject* obj) {
    if (obj && !Holds(targetList, obj)) targetList.push_back(obj);
}

void WaveMnanger::RemoveTrgetObj(eng::GameObject* obj) {
    if (!obj || !Holds(targetList, obj)) return;
    Drop(targetList, obj);
    RemoveViewList(obj);
}

void WaveMnanger::AddTrgetObjviewtargetList(eng::GameObject* obj) {
    if (!obj || Holds(viewtargetList, obj)) return;
    viewtargetList.push_back(obj);
    // An object in the view list shuts off GetTargetObj until RemoveViewList finds that list empty
    // again.
    IsOpen = false;
}

void WaveMnanger::RemoveViewList(eng::GameObject* obj) {
    if (obj && Holds(viewtargetList, obj)) Drop(viewtargetList, obj);
    // The check runs even when obj is null or was not listed, so a call on an empty view list also
    // opens targeting.
    if (viewtargetList.empty()) IsOpen = true;
}

eng::GameObject* WaveMnanger::GetTargetObj() {
    if (!IsOpen) return nullptr;
    // Expired references must go first, because the sort below dereferences each entry.
    targetList.erase(std::remove_if(targetList.begin(), targetList.end(), [](const auto& r) { return !r; }),
                     targetList.end());
    if (targetList.empty()) return nullptr;
    if (targetList.size() == 1) return targetList.front().get();
    PlayerMove* body = PlayerMove::playerMove.get();
    if (!body) return targetList.front().get();
    const eng::Vec3 me = body->transform().localPosition();
    std::sort(targetList.begin(), targetList.end(), [me](const auto& a, const auto& b) {
        return glm::length(a->transform().localPosition() - me) <
               glm::length(b->transform().localPosition() - me);
    });
    return targetList.front().get();
}

// With three waves an index of 3 answers false, while 4 asks for the victory and answers true.
bool WaveMnanger::IsExitGame() {
    if (static_cast<int>(waves.size()) >= index) return false;
    GameOver();
    return true;
}

void WaveMnanger::GameOver() {
    // The last wave's end and a run past the last flagged post can both get
    // here: the level is won once.
    if (won_) return;
    // A player already down has lost; the clearing of the wave comes too late.
    if (PlayerMove* body = PlayerMove::playerMove.get(); body && body->hp <= 0) return;
    // Set before the calls below, so a path from them back into this method returns at once.
    won_ = true;
    // index is already one past the wave last opened: at 4 this stops wave 3. Before the first
    // opening it stays at 1.
    auto it = waves.find(index > 1 ? index - 1 : 1);
    if (it != waves.end())
        if (Wave* w = it->second.get()) w->Stop();
    if (GameMananger* gm = GameMananger::_instance.get()) gm->GameOver(true);
}

void WaveMnanger::WaveOver() {
    if (index > static_cast<int>(waves.size())) {
        GameOver();
        return;
    }
    if (PlayerMove* body = PlayerMove::playerMove.get()) body->OnActive();
}

void WaveMnanger::CurrentWaveExit() {
    eng::Log::Info("当前波已经结束");
}

void WaveMnanger::Active(int) {
    for (int i = 0; i < static_cast<int>(waves.size()); ++i)
        if (auto it = waves.find(i); it != waves.end())
            if (Wave* w = it->second.get()) w->gameObject()->SetActive(true);
}

// Handles one wave per run and then starts itself again for the next. A Wave type opens here only
// as number 1; a later one ends the chain and is left to OpenNextWave. If wave 1 is of the Wave
// type, wave 2 is timed at 5 s and wave 3 is of the Wave type, 1 opens at once, 2 after 5 s, and
// the chain stops at 3.
eng::Routine WaveMnanger::StartWave() {
    if (index > static_cast<int>(waves.size())) co_return;
    auto it = waves.find(index);
    Wave* w = it == waves.end() ? nullptr : it->second.get();
    if (!w) co_return;
    if (w->ActiveType == ::ActiveType::Wave && index == 1) {
        w->ActiveWave();
    } else if (w->ActiveType == ::ActiveType::Time) {
        // The wave may be destroyed during the wait, so it is held by a reference that can be
        // tested afterwards.
        eng::Ref<Wave> keep(w);
        co_await eng::Wait::Seconds(w->WaveTime);
        if (!keep) co_return;
        keep->ActiveWave();
    } else {
        co_return;
    }
    ++index;
    StartRoutine("StartWave", StartWave());
}
