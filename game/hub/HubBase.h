#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerInfo.h"
#include "game/core/ScreenRecords.h"
#include "game/core/UiBasic.h"
#include "game/core/services/HubLinks.h"
#include "game/hub/EquipCompnent.h"
#include "game/hub/WeaponShowObj.h"

// What the two hub classes have in common: they sit in the hub scene, set
// themselves up before their first frame and register as the live panel of
// type UiMainPanel; they show the gold and diamond counters, play the hub
// music, fly in the gold of the last battle, and answer the screens that
// reach the hub through IHubPanel.
class HubBase : public UiBasic, public IHubPanel {
public:
    // ---- scene fields ----
    eng::Ref<eng::Text> gold;
    eng::Ref<eng::Text> Diamond;
    eng::Ref<eng::GameObject> middleRoot;
    // Landing places of flying reward cards, one per reward kind (Weapon, Equip, Diamond, Gold).
    std::array<ClassEnum::AwardRoot, 4> awardRoot{};

    template <class T>
    static void HubBaseFields(eng::FieldList<T>& f) {
        EW_FIELDS(f, HubBase, gold, Diamond, middleRoot);
        f.Add("awardRootWeapon", &HubBase::awardWeapon_)
            .Add("awardRootEquip", &HubBase::awardEquip_)
            .Add("awardRootDiamond", &HubBase::awardDiamond_)
            .Add("awardRootGold", &HubBase::awardGold_);
    }

    // ---- code fields ----
    ::PlayerInfo* PlayerInfo = nullptr;  // the save record, set before the first frame
    eng::Ref<eng::AudioSource> bg;       // the hub's looping music

    // Gold and diamonds in the short form (K, M, B).
    void InfoComponent() override;
    // Events FreshMainGold and FreshMainDiamond: the counters in full digits.
    void FreshGold();
    void FreshDiamond();
    // Event GoldAndDiamond: both counters count up over 0.3 s and show the
    // short form when they arrive; here from 0, the second hub from what they
    // show. The argument is not used.
    virtual void AddGoldAndDiamond(bool);
    // The fly-in of the last battle's gold (GameMananger.balanceMoney), if any.
    void BalanceAwared();
    // Loads the loading page of the chosen battle.
    void CutGame();
    // The panel buttons both hubs share: settings, the prize wheel, the daily
    // tasks, the sign-in and the gun-effect shop (which clears its badge flag).
    void Setting();
    void PrizePanel();
    void MissionPanel();
    void SignInPanel();
    void ParShopPanel();

    // ---- the gun list (the second hub shows one; this hub keeps its rules) ----
    using GunItem = std::shared_ptr<ClassEnum::EquipCompnent>;
    GunItem CurrEquipCompnent;               // the selected gun of the list
    ClassEnum::WeaponShowObj weaponShowObj;  // the selected gun's detail card
    eng::Ref<eng::Tween> weaponShowPanelTween;
    // Builds the item of one list entry on its object: a tap selects (and takes
    // in hand) its gun, its upgrade button raises it.
    GunItem GetEuipCompent(ClassEnum::EquipType equipType, eng::GameObject* InstanceObj);
    void SetDefaultGunObj(const GunItem& item);
    void SelectWeapon(const GunItem& item);
    virtual void CutWeaponShow(const GunItem& item);
    // One level for gold and fragments; a refusal says why and may offer gold.
    virtual void UpgradeWeapon(const GunItem& item);
    virtual void ShowWeaponData(const GunItem& item, const ClassEnum::WeaponData& w);

    // ---- a selected object's pulse and turn, the corner gun model ----
    eng::Transform* scale = nullptr;   // pulses while its object is selected
    eng::Transform* Rotate = nullptr;  // turns each frame while IsOpen
    float currLevelSpeed = 0;          // degrees per frame
    bool IsOpen = false;
    std::map<std::string, eng::Ref<eng::GameObject>> ShowWeaponDic;  // gun models by hero name
    eng::Ref<eng::GameObject> LastShowObj;                           // the model last shown
    // Takes the object's "Scale" and "Rotate" children: the one pulses, the other turns.
    void SelectObjEffect(eng::GameObject* go);
    // The per-frame turn of Rotate.
    void TurnSelected();
    // (Re)starts the model's sway.
    void SetShowWeaponRotate(eng::GameObject* go);
    eng::Routine waitToSetShowRotate(eng::Ref<eng::GameObject> go);
    // The sway's next step after a turn reached `yAngle` (any range): back down
    // from 30 degrees, up again from −30, else `step` as it is.
    static float SwayStep(float yAngle, float step);
    // The local x at which a sliding banner lies just past the canvas's left
    // (side < 0) or right edge, wherever its parent sits and however wide the
    // canvas is; its current x when there is no canvas to measure.
    static float OffCanvasX(eng::Transform& banner, int side);

    // ---- the gold upgrades of both hubs' upgrade panes ----
    // One clip (i == 1) or damage (any other i) level of gun `gunId` for gold,
    // with `fx` played; a refusal shows its tip. True when the level was bought.
    bool BuyStatLevel(int i, int gunId, eng::ParticleSystem* fx);
    // One helmet (1) or body-armour (2) level for gold, with `fx` played; other
    // numbers and the last level do nothing. The price is the armour table's,
    // the figure the row shows. True when the level was bought.
    bool BuyArmourLevel(int i, eng::ParticleSystem* fx);
    // Every upgrade lowers the difficulty factor a step, down to its floor.
    void ReduceDiff();
    // The stamina plus button: the stamina offer while the stamina is not full.
    void AddTiLi();
    // The section plate's width for a digit.
    static void SetJiSize(eng::Transform& rectTransform, const std::string& index);

    // ---- IHubPanel ----
    eng::Transform* MiddleRoot() override;
    eng::Transform* GetAwaredRoot(ClassEnum::AwaredType kind) override;
    void CutBox(eng::Behaviour* slot) override;
    void HideGetGun() override;
    void HideUpgrade() override;
    void CutStoreToggle() override {}

protected:
    // The store's limits, the same in both hubs, read by their store badges.
    static constexpr int _maxAdDiamondTimes = 6, _diamondAddInternal = 1800;
    static constexpr int _boxAddInternal = 3600, _maxAdBoxCount = 3;
    static constexpr int _maxFreeDiamondNum = 1, _FreeDiamondInvernal = 10800, _maxFreeGoldNum = 2;
    // Whether some store offer is still to be had now, under the limits above.
    bool StoreOffersLeftNow() const;
    // The creation step of both hubs: the game runs, and no panel holds the start button.
    void HubCreated();
    // The hub music (DBMusic.UIBg) from the sound manager, started when there is one.
    void StartMusic();
    eng::Routine waitToFlyMoney();
    // The chest slot selected on the hub (BoxObj), cleared by a tap on the background.
    eng::Ref<eng::Behaviour> selectedBox_;

private:
    eng::Ref<eng::GameObject> awardWeapon_, awardEquip_, awardDiamond_, awardGold_;
    void BindAwardRoots();
    bool rootsBound_ = false;
};
