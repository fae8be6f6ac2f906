#pragma once
#include <string>
#include <string_view>

// The novice guide's steps, named as their rows of the guide table name them,
// so that code never leans on a bare row number a content change could move.
namespace GuideSteps {
inline constexpr std::string_view kStartFirstLevel = "start_first_level";
inline constexpr std::string_view kLookAtNewGun = "look_at_new_gun";
inline constexpr std::string_view kEquipNewGun = "equip_new_gun";
inline constexpr std::string_view kStartWithNewGun = "start_with_new_gun";
inline constexpr std::string_view kClaimTimedCrate = "claim_timed_crate";
inline constexpr std::string_view kOpenCrate = "open_crate";

// The id of the step row named `name`; 0 (logged) when the table has none.
int Id(std::string_view name);
// The tag of the object the step named `name` points at ("Nov" + its Tag column);
// "" when the table has no such step.
std::string TargetTag(std::string_view name);
// Whether step id `id` is the step named `name` (false for 0).
bool Is(int id, std::string_view name);
}  // namespace GuideSteps
