#pragma once

namespace ClassEnum {

// What a bundle asset is for; Audio assets are never cached.
enum class ResourceType : int { player = 0, Wave = 1, Audio = 2, One = 3 };

}  // namespace ClassEnum
