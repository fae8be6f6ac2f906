#pragma once

class IHubPanel;

// The pieces the second hub places on its layout, as the hub reaches them
// without knowing the subsystem that builds them.

// The row of three chest slots (BoxSlotRow).
class IChestSlotRow {
public:
    virtual ~IChestSlotRow() = default;
    // Binds the slots to `hub` and refills them from the save.
    virtual void BuildSlots(IHubPanel* hub) = 0;
    // Stores the waiting won chest in the first free slot.
    virtual void ShowBox() = 0;
    // After a won battle: the won-chest panel.
    virtual void UnfoldBox() = 0;
};

// The three timed advert rewards of the hub (MainBoxMananger).
class IHubTimedRewards {
public:
    virtual ~IHubTimedRewards() = default;
    virtual void MStart() = 0;
};

// The floating airdrop crate (UiParachute): floats over the hub unless it is already up.
class IAirdropCrate {
public:
    virtual ~IAirdropCrate() = default;
    virtual void Info() = 0;
};

// The daily pop-up chain on the hub's object (DailyWin).
class IDailyChain {
public:
    virtual ~IDailyChain() = default;
    virtual void MStart() = 0;
};

// A new Hero run (Skill.SkillMananger.OnEnable: an empty skill list and a
// fresh run record), as the hub starts one. The battle installs it; without
// one a start has no run to reset.
class HeroRunStart {
public:
    using Fn = void (*)();
    static void Install(Fn start);
    static void Start();
};
