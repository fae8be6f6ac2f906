#pragma once
#include <string>

// What the save moments need from the game manager. The game manager lives in
// its own scene object and registers itself (SaveManangr::SetGameLink).
class ISaveGameLink {
public:
    virtual ~ISaveGameLink() = default;
    virtual float awaredCount() const = 0;      // idle gold held now
    virtual int Offlineearnings() const = 0;    // offline gold held now
    virtual std::string& BackgroundTime() = 0;  // the moment the game went to the background
    virtual void SynBoxData() = 0;
    // A tip in front of the player, long enough to read (a save that failed, a save that cannot be read).
    virtual void ShowTips(const std::string& text) = 0;
};
