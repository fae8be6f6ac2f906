#pragma once

// The merge of two bag items: what the dragged item and the item it lands on
// become. A pure calculation; the draws come from a source the caller hands
// in, so a seed (or a scripted source in tests) replays a merge exactly.
class EquipMerge {
public:
    struct Item {
        int id = 0;
        int level = 0;
    };
    // The draws a merge makes, in the order it makes them.
    class Dice {
    public:
        virtual ~Dice() = default;
        // A whole number in [min, max): the upper bound is excluded.
        virtual int Range(int min, int max) = 0;
        // A real number in [0, 100], both ends included.
        virtual float Percent() = 0;
    };
    // The game's seeded random source.
    static Dice& GameDice();

    struct Result {
        Item item;
        // The tier rose on a same-tier merge: its sound plays at the drop, not
        // at the reveal.
        bool tierUpSoundAtDrop = false;
    };

    // A tier-4 item at level 100 is final: it never merges, it only swaps.
    static bool IsFinal(Item item);
    // dragged lands on target; neither may be final (callers swap those).
    static Result Compute(Item dragged, Item target, Dice& dice);

private:
    static Result SameTier(Item a, Item b, Dice& dice);
    static Result DifferentTiers(Item a, Item b, Dice& dice);
};
