#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/core/PlayerInfo.h"
#include "game/core/services/ArsenalLinks.h"

// Turns a gun's table row, the player's progress and the equipped items into
// the two figures the battle fires with: the clip size and the damage of one
// bullet. It also times the trial-gun offer. It keeps no saved state: every
// request recomputes the bonuses from the save record.
//
// One instance per run, on the persistent object "WeaponDataMnanger", made by
// the first Get. The game core reaches it through IArsenalLink, which this
// module installs when the program starts.
class WeaponDataMnanger : public eng::Behaviour {
public:
    using GetGunData = IArsenalLink::GetGunData;

    // The trial gun and a gun the player does not own are both rated at this level.
    static constexpr int kTrialLevel = 50;
    // Minutes between two trial offers.
    static constexpr float kTrialGapMinutes = 2;
    // Battles counted towards the next offer.
    static constexpr int kTrialBattles = 5;

    static eng::Ref<WeaponDataMnanger> instance;
    // The live manager, made first if there is none.
    static WeaponDataMnanger* Get();
    // Makes this module the core's arsenal again (tests that reset the core's
    // services call it; the program does it once at start).
    static void InstallLink();

    float bulletEquipAdd = 0;  // clip bonus of the equipped items, a fraction
    float damageEquipAdd = 0;  // damage bonus of the equipped power items
    float critEquipAdd = 0;    // crit-damage bonus of the equipped crit items
    float ParAddPower = 0;     // damage bonus of the equipped gun-fire effect
    ::PlayerInfo* _PlayerInfo = nullptr;
    std::string _trialWeaponTime;  // moment of the last offer (a saved-date text)
    int _addUpWave = 0;            // battles counted towards the next offer, 0..5
    int _trialWeaponId = 0;

    float GetbulletEquipAdd() const { return bulletEquipAdd; }
    float GetdamageEquipAdd() const { return damageEquipAdd; }
    float GetcritEquipAdd() const { return critEquipAdd; }
    float GetParAddPower() const { return ParAddPower; }
    int GetTrialWeaponId() const { return _trialWeaponId; }
    void GetTrialWeaponId(int id) { _trialWeaponId = id; }

    void OnStart() override;
    void OnDestroy() override;

    // Recomputes the health and dodge totals (on the game manager) and this
    // class's clip, damage, crit and effect bonuses.
    void GetEquipInfo();
    // Clip size and bullet damage of gun id; a trial gun counts at level 50.
    // An id without a table row reads zero.
    GetGunData M_GetGunData(int id, bool IsTryOut);
    // Counts one finished battle towards the trial offer.
    void AddUpWave();
    // Minutes from stcurr to stnow (negative when stcurr is later). A text that
    // does not read as a date counts as long ago.
    float GetDateTime(const std::string& stnow, const std::string& stcurr) const;
    // Opens the trial offer when it is due.
    void TrialWeapon(bool Isvictory);
    // A trial gun paid for between battles waits on disk for the next battle,
    // so leaving the game first does not lose it; a new game clears it.
    static void HoldTrialGun(int gun);
    static int PendingTrialGun();
    // The held trial gun, now spent (0 when none is held).
    static int TakePendingTrialGun();
    // The gun to offer: one of the grade the table maps the gun in hand to,
    // never the starting gun 13; 0 when the table has none.
    int GetWepaonId();

private:
    // The save record: the cached one once started, the save manager's before.
    ::PlayerInfo* Info();
};
