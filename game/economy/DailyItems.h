#pragma once

// Where the daily screens hand out what they do not grant themselves: the
// sign-in's gun and gun-fire effect go through the new-item award, the task
// chest through the card reveal.
class DailyItems {
public:
    // Announces and grants a gun (isGun) or a gun-fire effect; false when no award panel can be had.
    static bool Award(int id, bool isGun);
    // Deals chest `id` through the card reveal, every amount times rate; false when no reveal can be had.
    static bool OpenChest(int id, int rate);
};
