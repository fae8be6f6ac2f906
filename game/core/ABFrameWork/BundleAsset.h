#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Prefab.h"

namespace ABFrameWork {

// One asset read from a bundle: a model (kind "prefab") or a sound clip
// (kind "clip"). Empty when nothing was found.
struct BundleAsset {
    enum class Kind { None, Model, Clip };
    Kind kind = Kind::None;
    std::string name;
    eng::Prefab model;
    std::shared_ptr<eng::AudioClip> clip;

    bool valid() const { return kind != Kind::None; }
    bool operator==(const BundleAsset& o) const {
        return kind == o.kind && name == o.name && model.spec == o.model.spec && clip == o.clip;
    }
};

}  // namespace ABFrameWork
