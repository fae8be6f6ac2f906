#pragma once
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Storage.h"
#include "game/arsenal/WeaponDataMnanger.h"
#include "game/core/Data.h"
#include "game/core/MyGame.h"
#include "game/core/SaveManangr.h"
#include "tests/support/WorldFixture.h"

namespace arsenal_test {

// The shipped tables and a fresh save on an empty data folder, with the
// arsenal manager started. Gun 1 is rewritten to the figures the cases use,
// and the player starts with nothing equipped, no talents and no clip levels.
class ArsenalFixture : public eng::test::WorldFixture {
protected:
    void SetUp() override {
        eng::Settings::ResetToDefaults();
        eng::Storage::SetDataDir(tempDir().string());
        eng::Prefs::Reload();
        eng::Assets::SetRoot(EW_ASSET_ROOT);
        eng::GameObject::Create("MyGame")->AddComponent<MyGame>();
        ASSERT_TRUE(MyGame::Loaded());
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
    void TearDown() override {
        ShutDown();
        eng::Storage::SetDataDir("");
        eng::Settings::ResetToDefaults();
        Data::Reset();
        MyGame::GameDB.reset();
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
