#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/arsenal/WeaponDataMnanger.h"
#include "game/core/Data.h"
#include "game/core/SaveManangr.h"
#include "tests/game/core/SaveFixture.h"

namespace arsenal_test {

// The save fixture's tables and fresh save, with the arsenal manager started.
// Gun 1 is rewritten to the figures the cases use, and the player starts with
// nothing equipped, no talents and no clip levels.
class ArsenalFixture : public savetest::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        if (HasFatalFailure()) return;
        WeaponDataMnanger::InstallLink();
        w = WeaponDataMnanger::Get();
        Step();  // its start caches the save record
        p = &SaveManangr::Get()->PlayerInfo();
        ASSERT_EQ(w->_PlayerInfo, p);
        GunData& g = Gun(1);
        g.BulletCount = 30;
        g.BulletAdd = 1.5f;
        g.Interval = 0.1f;
        g.ReloadTime = 2;
        g.Dps = 100;
        g.DamageAdd = 2;
        p->weaponDatas.clear();
        p->TalentLevelList.assign(6, 0);
        p->WeaponLevelBulletList.assign(20, 0);
        p->EquipList.assign(5, 0);
        p->EquipLevelList.assign(5, 0);
        p->ParticleIndex = 0;
    }
    // The world ends before the save fixture resets the tables under it.
    void TearDown() override {
        ShutDown();
        SaveFixture::TearDown();
    }
    static GunData& Gun(int id) {
        for (GunData& g : Data::SetGunData())
            if (g.ID == id) return g;
        throw std::runtime_error("no gun row " + std::to_string(id));
    }
    static EquipData& Equip(int id) {
        for (EquipData& e : Data::EquipData())
            if (e.ID == id) return e;
        throw std::runtime_error("no equipment row " + std::to_string(id));
    }
    // Puts item id at level lv into equipped slot `slot`, with the row's Add.
    void Wear(size_t slot, int id, int lv, float add) {
        p->EquipList[slot] = id;
        p->EquipLevelList[slot] = lv;
        if (id != 0) Equip(id).Add = add;
    }

    WeaponDataMnanger* w = nullptr;
    PlayerInfo* p = nullptr;
};

}  // namespace arsenal_test
