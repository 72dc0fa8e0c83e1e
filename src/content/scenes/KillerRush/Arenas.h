// The three maps of Killer Rush, and the marks that are moved to whichever is chosen.
#pragma once

#include <array>
#include <string_view>

#include "content/Content.h"
#include "content/campus/Spots.h"

namespace game {
class KillerRushManager;
}

namespace content {

struct RushMap {
  std::string_view name;
  std::string_view icon;
  const spots::Arena* arena;
  // Where the camera shows it from while it is being chosen.
  Vec3 preview;
  // Where she poses at the end, and which way she faces.
  Spot podium;
};

inline constexpr std::array<RushMap, 3> kRushMaps{{
    {"Rooftop",
     "sun",
     &spots::kRooftopArena,
     {-8, plan::kRoofLevel + 3.6f, -6},
     {{6, plan::kRoofLevel, 0}, -90}},
    {"Gym", "trophy", &spots::kGymArena, {10, 3.6f, 16}, {{22, 0, 22}, -90}},
    {"Entrance", "door", &spots::kEntranceArena, {-4, 4, -29}, {{-4, 0, -18}, 180}},
}};

// Adds the school with each map fenced in, and gives the match its start points and closing marks.
void AddArenas(Scene& scene, game::KillerRushManager& match);
// Moves the camera, the closing marks and the centre of the students' wandering to a map.
void StageMap(game::KillerRushManager& match, Object& wanderCentre, const RushMap& map);
// Makes that map, and nothing beyond it, walkable for the students.
void OpenMap(Scene& scene, const RushMap& map);

}  // namespace content
