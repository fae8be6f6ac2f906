/*
 * Maps a gun model to its name through a table in enum order.
 */
#include "game/core/GunType.h"

const char* GunTypeName(GunType t) {
    static const char* const kNames[] = {"AR_15", "AUG", "FNF2000", "AK47",  "M9",     "SCAR", "M10",
                                         "MG34",  "XM8", "G36",     "G362",  "Kar98K", "XDM",  "M4A1",
                                         "UMP9",  "AWM", "M249",    "M1216", "M870",   "M3S90"};
    // AWM is 100015, giving index 15; a new model needs its name at the same position and a larger
    // bound.
    const int i = static_cast<int>(t) - 100000;
    return i >= 0 && i < 20 ? kNames[i] : "";
}
