#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The holder of the game's small enums and records. It is a namespace so that
// each subsystem can add its own members in its own headers.
namespace ClassEnum {

// Game mode of a battle.
enum class GameType : int { Start = 0, Hero = 1, True = 2, Hard = 3 };

// Enemy movement kinds (the key of the animation-speed table).
enum class MoveType : int { Walk = 0, Run = 1, Jump = 2, Idel = 3, squat = 4, One = 5 };
// Kind of special level.
enum class Type : int { ChaiDan = 0, ZhiLiao = 1, One = 2 };
// Kind of level (gold or drone picture).
enum class GameNpcType : int { Gold = 0, Helicopter = 1, One = 2 };
enum class NoviceRectType : int { Rect = 0, Circle = 1 };
enum class PurchasinType : int { Box = 0, Dia = 1 };
enum class AwaredType : int { Weapon = 0, Equip = 1, Diamond = 2, Gold = 3 };

enum class IdelType : int { squat = 0, Jump = 1, Idel = 2, sideswayRun = 3, sideswayWalk = 4, One = 5 };
enum class JumpType : int {
    Jumpxh_L = 0,
    Jumpxh_R = 1,
    Run_R = 2,
    Run_L = 3,
    Walk_L = 4,
    Walk_R = 5,
    One = 6
};
enum class JumpAttackType : int { JumpAttack = 0, ContinueAttack = 1, JumpExitAttck = 2, One = 3 };
enum class PlayerIdelType : int { Idel = 0, sideswayRun = 1, One = 2 };
enum class PlayerRunType : int { Walk = 0, squat = 1, Jump = 2, One = 3 };
// Stage of a cooldown badge's cycle; One is at rest, ready to show again.
enum class State : int { Start = 0, Update = 1, Exit = 2, One = 3 };

// ---- saved items (members of PlayerInfo) ----

// An owned gun.
struct WeaponData {
    int id = 0;
    int lv = 0;
    int count = 0;  // fragments towards the next level
    int grade = 0;
    WeaponData() = default;
    WeaponData(int id_, int lv_, int grade_) : id(id_), lv(lv_), count(0), grade(grade_) {}
};

// A chest slot; Id 0 is an empty slot.
struct Box {
    int Id = 0;
    float Min = 0;
    float SecondsTime = 0;
    std::string nowTime;
    int index = 0;
};

// A timed hub reward: when it was last taken.
struct MianBoxDate {
    std::string exitTime;
};

// A novice-guide step.
struct NovData {
    int ID = 0;
    bool IsNov = false;
};

// A new-player level award.
struct NewWaveAwared {
    int ID = 0;
    bool IsGet = false;
};

// The prize wheel's state.
struct FrizeData {
    int LeftSpinTime = 20;
    int TodaySpinTime = 0;
    std::string LockedDate;
};

// ---- the ranking server's reply ----

struct mData {
    std::string device_id, avatar, name, score, rank;
};
struct PlayerRank {
    std::string device_id, avatar, name, score;
};
struct RankData {
    mData user_rank_data;
    std::vector<PlayerRank> rank_data;
};

// ---- run-time records ----

// Statistics of the running battle.
struct GameData {
    int headCount = 0;
    int killCount = 0;
};

// State of a Hero-mode run.
struct HeroData {
    float hp = 0, maxhp = 0, Damage = 0;
    int weaponId = 0, bulletcount = 0;
    float Dodge = 0, Gold = 0;
    bool IsResurrection = false;
    float CurrentHp = 0, WeaponBulletCount = 0;
};

// An enemy's attack values.
struct NPCData {
    float damage = 0;
    float firingrate = 0;
    NPCData() = default;
    NPCData(float damge, float speed) : damage(damge), firingrate(speed) {}
};

// ---- records filled from scene data ----

// One enemy waypoint.
struct NpcMoveData {
    MoveType movetype = MoveType::One;
    float elude = 0;
    bool IsAttack = false;
    float eluderange = 0;
};

struct Trandata {
    eng::Ref<eng::GameObject> pos;
    float angle = 0;
    bool ismomentrotate = false;
};
struct JumpData {
    std::vector<Trandata> jumpPos;
    int jumpCount = 0;
    ClassEnum::JumpType JumpType = ClassEnum::JumpType::Jumpxh_L;
    ClassEnum::JumpAttackType JumpAttackType = ClassEnum::JumpAttackType::JumpAttack;
    ClassEnum::IdelType jumpExitType = ClassEnum::IdelType::squat;
};
struct MovePosData {
    eng::Ref<eng::GameObject> pos;
    float angle = 0;
    bool ismomentrotate = false;
    MoveType movetype = MoveType::One;
    bool IsAttack = false;
    float attackTime = 0;
    ClassEnum::IdelType IdelType = ClassEnum::IdelType::One;
    ClassEnum::JumpData JumpData;
};
struct TranData {
    eng::Ref<eng::GameObject> pos;
    PlayerRunType playerrunIdel = PlayerRunType::Walk;
    float angle = 0;
    bool ismomentrotate = true;
    bool IsStop = false;
    float StopTime = 0;
    ClassEnum::PlayerIdelType PlayerIdelType = ClassEnum::PlayerIdelType::One;
};
struct PlayerData {
    bool IsForSingle = false;
    std::vector<TranData> MovetranDatas;
};
struct mPlayerInfo {
    int Wave = 0;

private:
    std::vector<PlayerData> playerDatas;
};
struct SquatData {
    float SquTime = 0;
};

}  // namespace ClassEnum
