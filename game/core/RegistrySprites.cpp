#include "game/core/RegistrySprites.h"

#include "engine/core/Log.h"

namespace RegistrySprites {

std::string At(const std::vector<std::string>& list, int index, const char* listName) {
    if (index >= 0 && index < static_cast<int>(list.size()) && !list[static_cast<size_t>(index)].empty())
        return list[static_cast<size_t>(index)];
    eng::Log::Error(std::string("未包含此sprite => ") + listName + "[" + std::to_string(index) + "]");
    return "";
}

void Put(eng::Image* image, const std::string& sprite) {
    if (!image) return;
    image->sprite = sprite;
    // Clear rather than switched off, so a tap target keeps taking taps.
    if (sprite.empty())
        image->color.a = 0;
    else if (image->color.a == 0)
        image->color.a = 1;
}

}  // namespace RegistrySprites
