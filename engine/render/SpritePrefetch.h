#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/JsonTypes.h"

namespace eng {

// Sprite pictures decoded on a worker thread ahead of their first draw: a screen about to
// come names its sprites while the one before it still shows, and the renderer uploads them
// a few at a time as they are ready, so the frame that first draws the new screen does not
// decode them all at once. Only where a renderer runs (Enable); elsewhere naming does nothing.
class SpritePrefetch {
public:
    struct Picture {
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;  // empty when the file is missing or will not decode
    };
    // The file a sprite name draws from, or "" when there is none.
    static std::string FileOf(const std::string& name);
    // Decodes a picture file at once (on the calling thread).
    static Picture Decode(const std::string& file);

    static void Enable(bool on);
    static bool Enabled();
    // Starts decoding these sprites on a worker; names already named are skipped.
    static void Start(const std::vector<std::string>& names);
    // The sprites an object spec names (an Image's "sprite"), its nested prefabs included.
    static std::vector<std::string> NamedIn(const Json& spec);
    // The sprites a scene file's objects name.
    static std::vector<std::string> NamedInScene(const std::string& scene);

    // A sprite that was named: its picture, waited for; nullopt when it was never named.
    static std::optional<Picture> Take(const std::string& name);
    // A picture that is ready, taken out; nullopt when none is ready yet.
    static std::optional<std::pair<std::string, Picture>> TakeReady();
    // Forgets everything named (waits for the worker).
    static void Clear();
};

}  // namespace eng
