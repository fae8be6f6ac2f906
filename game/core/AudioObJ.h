#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/core/DBMusic.h"

// A sound id with its clip, as the registry lists them.
struct AudioObJ {
    DBMusic ID = DBMusic::Upgrade;
    std::shared_ptr<eng::AudioClip> audioClip;
    AudioObJ() = default;
    AudioObJ(DBMusic id, std::shared_ptr<eng::AudioClip> clip) : ID(id), audioClip(std::move(clip)) {}
};
