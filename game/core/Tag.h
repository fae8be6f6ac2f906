#pragma once

// Object tag names the scenes use.
struct Tag {
    static constexpr const char* Npc = "NPC";
    static constexpr const char* Head = "Head";
    static constexpr const char* Canvas = "Canvas";
    static constexpr const char* Weapon = "Weapon";
    static constexpr const char* Nov = "Nov";
};
