#pragma once

// What the settings panel reaches of a running battle: the gun's aiming limit
// after a sensitivity change. Installed when a gun controller is created unless
// one is in place; it forwards to whichever controller is live, so a battle that
// has ended is never called.
class BattleSettingsLink {
public:
    static void Install();
};
