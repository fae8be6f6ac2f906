#pragma once
#include <ctime>
#include <functional>
#include <string>

#include "game/core/ClassEnum.h"
#include "game/core/GameLimits.h"
#include "game/core/PlayerInfo.h"

// The second hub's own rules, where it differs from the first: levels in
// sections of 11, a progress per mode, the Hero and True locks, the battle a
// start plays, the Hero bar and the stamina timer. Plain functions on the
// save record, so they are tested without a scene.
class HubCopyRules {
public:
    static constexpr int kLevelsPerSection = 11;
    static constexpr int kSecondsPerPoint = 300;
    static constexpr int kMaxStamina = GameLimits::kFullStamina;
    // Random integer from lo up to (not including) hi.
    using RandomSource = std::function<int(int lo, int hi)>;

    // The progress a mode keeps: the normal wave, the True wave, the Hero wave;
    // other modes keep none (0).
    static int Progress(const PlayerInfo& p, ClassEnum::GameType mode);
    // The section that holds a level of this progress: levels 1..11 are section 1. Never below 1.
    static int SectionOf(int progress);
    // The level on button i (0..10) of a section.
    static int LevelOfButton(int section, int i) { return kLevelsPerSection * section + i - 10; }
    // The normal wave a Hero or True section needs; 0 for other modes.
    static int UnlockWave(ClassEnum::GameType mode, int section);
    static bool SectionOpen(const PlayerInfo& p, ClassEnum::GameType mode, int section);
    // The scene row a start plays (GameMananger.SceneIndex): the chosen level
    // (0 for none) or the mode's progress, levels from 56 on by their WaveID,
    // and the first level of the Hero section reached (a random row 1..55 past 56).
    static int BattleIndex(const PlayerInfo& p, ClassEnum::GameType mode, int chosenLevel,
                           const RandomSource& random);
    // The Hero bar's count of levels done in a section.
    static int HeroShown(const PlayerInfo& p, int section, int maxSection);

    // The stamina at `now`: the points, the count-down text "(mm:ss)" to full
    // and whether it is full (then the text is empty).
    struct Stamina {
        int points = kMaxStamina;
        std::string timer;
        bool full = true;
    };
    static Stamina StaminaAt(std::time_t recoverAt, std::time_t now);
};
