#pragma once
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Math.h"

class NpcBasic;

enum class ActiveType : int { Time = 0, Wave = 1 };

// One numbered wave of a level; its enemies are the children of its object.
class Wave : public eng::Behaviour {
public:
    ::ActiveType ActiveType = ::ActiveType::Wave;
    int m_Wave = 0;
    float WaveTime = 0;
    std::vector<eng::Ref<NpcBasic>> npcBasics;
    eng::Ref<eng::GameObject> ByhItPar;

    static void Fields(eng::FieldList<Wave>& f) { EW_FIELDS(f, Wave, WaveTime); }

    void OnCreate() override;
    // Reads the wave's number from its name and sets up its enemies.
    void m_OnEnable();
    void ActiveWave();
    void Stop();
    // Counts a dead enemy off; the wave ends 0.8 s after its last enemy.
    void RemoveBasic(NpcBasic* npc);
    void PlayShotEffects(const eng::Vec3& point);
    bool GetIsExit() const { return npcBasics.empty(); }
    void OnAcWave();

    // The wave number of an object name: the piece after the first "e" ("Wave3" → 3); -1 when none.
    static int NumberOf(const std::string& name);
};
