#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Tween.h"

// Tween settings the whole game shares, and a per-enemy list of running tweens.
// An enemy is any engine object (the battle's NpcBasic); entries of enemies that
// are gone are dropped on the next call, so the registry never holds a dead key.
class TweenHelp {
public:
    // The tween releases itself when done and eases linearly.
    static eng::Tween* AddTweenKillEase(eng::Tween* tween);
    // Remembers a running tween of an enemy; a missing tween gives null and stores nothing.
    static eng::Tween* AddTween(eng::Tween* tween, const eng::Object* npc);
    // Kills the enemy's tweens without completing them and forgets the enemy.
    static void StopTween(const eng::Object* npc);
    static void DoToScale(const eng::Object* npc) { StopTween(npc); }
    // Number of tweens kept for an enemy (0 for an unknown one).
    static int Count(const eng::Object* npc);
    static void Clear();
};
