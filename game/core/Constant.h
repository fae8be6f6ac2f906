#pragma once
#include <string>

// Fixed names, paths and messages of the game.
class Constant {
public:
    // The save cipher's key string (8 characters). It is a setting whose default
    // is the build's value; it is never logged or shown.
    static std::string DussecretKey();
    static constexpr const char* DataName = "/VzData";
    // The persistent data folder (the storage setting, so tests can move it).
    static std::string SavePaht();

    static constexpr const char* LoadSceneName = "LoadScene";
    static constexpr const char* StartSceneName = "StartScene";
    static constexpr const char* BalanceSceneName = "BalanceScene";
    static constexpr const char* HeadColliderPath =
        "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head/Cube";
    // The names follow the rigs as they were built: LeftPath is the right hand's bone.
    static constexpr const char* LeftPath =
        "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 R Clavicle/Bip001 R "
        "UpperArm/Bip001 R "
        "Forearm/Bip001 R Hand/Bone001";
    static constexpr const char* RPath =
        "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 L Clavicle/Bip001 L "
        "UpperArm/Bip001 L "
        "Forearm/Bip001 L Hand";
    static constexpr const char* LoadWavePath = "Wave/";
    static constexpr const char* LoadPalyerPath = "Player/";
    static constexpr const char* LoadUIPanelPath = "UIPanel/";
    static constexpr const char* LoadWeaponIconPath = "WeaponIcon/";
    static constexpr const char* LoadWeaponPrefab = "Weapon/";
    static constexpr const char* LoadShowWeaponObj = "3DShowWeapon/";
    static constexpr const char* LoadSceneSprite = "SceneSprite/";
    static constexpr const char* LoadParShopSprite = "ParShopSprite/";
    static constexpr const char* LoadEquipSprite = "Equip/";
    static constexpr const char* BulletPath = "Bone001/FIRESPOT";
    static constexpr const char* MoneyNotEnough = "Sorry!Your money is not enough!";
    static constexpr const char* DiamondNotEnough = "Sorry!Your diamond is not enough!";
    static constexpr const char* LevelMax = "Your level has reached the highest level!";
    static constexpr const char* Locked = "Feature not unlocked!";
    static constexpr const char* TalentMax = "Talent level has reached full level!";
    static constexpr const char* CheckNet = "Please check the network connection!";
    static constexpr const char* EquipIsFull = "Your equipment grids are full!";
    static constexpr float BullteNpcSpeedTime = 0.05f;
    static constexpr float BulltePlayerSpeedTime = 0.1f;
    static constexpr float Dps = 1.0f;
    static constexpr int NpcGold = 60;
    static constexpr float ChaiDanTime = 10.0f;
};
