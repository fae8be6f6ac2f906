#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/JsonTypes.h"

namespace eng {

// A sound: its name, its length in seconds at pitch 1, and the file the
// backend plays (empty for a clip known by its length only, as tests use).
struct AudioClip {
    std::string name;
    float length = 0;
    std::string path;  // absolute file path
    int frequency = 0;
    int channels = 0;

    static std::shared_ptr<AudioClip> Create(std::string name, float length, std::string path = {});
    // A sound file; the length is read from a WAV file's header. Null when unreadable.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path, std::string name = {});
    // A named resource: Resources/<path>.wav or .ogg, read once and kept.
    static std::shared_ptr<AudioClip> LoadResource(const std::string& resourcePath);
    // A clip entry of an asset bundle: {"kind": "clip", "length": 0.4, "file": "Sounds/click.wav"},
    // the file relative to the content folder.
    static std::shared_ptr<AudioClip> FromBundleEntry(const std::string& name, const Json& entry);

    struct WavInfo {
        int channels = 0;
        int frequency = 0;
        int bitsPerSample = 0;
        float length = 0;
    };
    // The format and length of a PCM WAV file; nullopt when it is no such file.
    static std::optional<WavInfo> ReadWavInfo(const std::string& path);
};

}  // namespace eng
