#pragma once
#include <string>
#include <vector>

#include "engine/ui/Image.h"

// Pictures taken from the resource registry's lists by position, and put on
// screen so that a missing one is logged and draws nothing (rather than the
// plain rectangle an image without a sprite would draw).
namespace RegistrySprites {
// Entry `index` of a registry list; "" and the missing-sprite log line when absent.
std::string At(const std::vector<std::string>& list, int index, const char* listName);
// Sets the image's picture; with an empty name the image turns clear.
void Put(eng::Image* image, const std::string& sprite);
}  // namespace RegistrySprites
