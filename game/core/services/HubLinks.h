#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/core/ClassEnum.h"

namespace ClassEnum {
// Reward kinds of the shared reward pop-up.
enum class eRewardType : int {
    Gold = 0,
    Diamond = 1,
    Wheel = 2,
    Dice = 3,
    AdTicket = 4,
    DiamondTicket = 5,
    Gun = 6
};
}  // namespace ClassEnum

// The live hub as the other screens reach it, whichever of the two hub classes
// the hub scene carries: chest slots, card reveals and the store call these,
// never a concrete hub class.
class IHubPanel {
public:
    virtual ~IHubPanel() = default;
    // The point in the middle of the hub that a chest flies to before it opens; null without one.
    virtual eng::Transform* MiddleRoot() = 0;
    // Where a flying reward card of this kind lands; null when the hub has no such target.
    virtual eng::Transform* GetAwaredRoot(ClassEnum::AwaredType kind) = 0;
    // Selects a chest slot and deselects the one selected before; null only deselects.
    virtual void CutBox(eng::Behaviour* slot) = 0;
    // The close buttons of the gun roulette and the talent sub-panels.
    virtual void HideGetGun() = 0;
    virtual void HideUpgrade() = 0;
    // The daily pop-up chain's switch to the store tab (a hub without tabs ignores it).
    virtual void CutStoreToggle() = 0;

    // The hub registered as the live panel of type UiMainPanel; null when none is up.
    static IHubPanel* Live();
};

// A sub-panel that slides in over the hub (the gun roulette, the talents). The
// arsenal builds them; the hub finds them on its layout by this interface and
// redraws one from the save before it slides in.
class IHubSubPanel {
public:
    virtual ~IHubSubPanel() = default;
    virtual void FreshInfo() = 0;
};

// The shared reward pop-up (UIRewardPanel) as the hub hands it a reward.
class IRewardPopup {
public:
    virtual ~IRewardPopup() = default;
    // Shows `count` of `type`; the pop-up grants it when the player collects it,
    // doubled by a video when `canDouble` and the player asks; `onClose` runs
    // once the reward is granted and the pop-up closes.
    virtual void InitReward(ClassEnum::eRewardType type, int count, bool canDouble,
                            std::function<void()> onClose) = 0;
    // Shows `count` of `type` (for a gun: gun `count`) that the caller has
    // already granted and saved; collecting grants nothing more. With
    // `canDouble` (amounts only) the video offer stays, and its video adds
    // `count` once more. `onClose` runs when the pop-up closes.
    virtual void ShowGranted(ClassEnum::eRewardType type, int count, bool canDouble,
                             std::function<void()> onClose) = 0;

    // Opens the pop-up panel, fetches it and hands it the reward; false, with
    // the panel manager's log line, when no pop-up can be had.
    static bool Offer(ClassEnum::eRewardType type, int count, bool canDouble, std::function<void()> onClose);
    // The same for a reward already granted.
    static bool OfferGranted(ClassEnum::eRewardType type, int count, bool canDouble,
                             std::function<void()> onClose);
};

// What the settings panel needs of a running battle. The battle builds on the
// core and installs its own; without one (or with no battle running) the
// defaults below apply.
class ISettingsBattleLink {
public:
    virtual ~ISettingsBattleLink() = default;
    // PlayerCon.SetLimit: the aiming limit follows the saved sensitivity.
    virtual void SetLimit() = 0;
    // UICon.OpenHeroExitHitPanel: asks the player to confirm leaving a Hero run;
    // `confirm` runs when they do.
    virtual void OpenHeroExitHitPanel(std::function<void()> confirm) = 0;
};

class HubServices {
public:
    // The default does nothing for SetLimit, and with no dialog to ask in it
    // confirms at once, so the player is never left in a paused battle.
    static ISettingsBattleLink& SettingsBattle();
    static void Install(ISettingsBattleLink* link);  // not owned; nullptr goes back to the default
    static bool HasSettingsBattle();                 // one is installed (the default is not)
};
