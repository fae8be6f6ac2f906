#pragma once
#include "game/core/DBMusic.h"

// The one-shot sounds the game manager plays (AudioMananger.SoundPlay). The
// sound manager installs itself through CoreServices::Install.
class ISoundLink {
public:
    virtual ~ISoundLink() = default;
    virtual void SoundPlay(DBMusic id, float volume, float pitch) = 0;
};
