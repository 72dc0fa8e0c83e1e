/*
 * Lays out the ground for a Killer Rush match: the campus with its doors shut, an unseen fence
 * round each map, and bare marker objects that the match keeps as start points and closing marks.
 * AddArenas makes all of it once, for the three maps together. StageMap only moves the shared
 * marks and the camera, so it needs AddArenas first and can be called again at each choice.
 * OpenMap bakes the navigation mesh for a single map, once the choice is settled.
 */
#include "content/scenes/KillerRush/Arenas.h"

#include "content/Palette.h"
#include "content/campus/Campus.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/KillerRush/KillerRushManager.h"
#include "game/Tags.h"

namespace content {
namespace {

// Metres. The unseen fence is higher than the pan can throw anyone.
constexpr float kFenceHeight = 5;
constexpr float kFenceThickness = 0.5f;
constexpr float kBuntingSpan = 2.5f;
constexpr int kFlagsPerSpan = 6;

// In her own frame as she poses. The camera looks past her, to leave room for the score.
constexpr Vec3 kPodiumCamera{0.3f, 1.15f, 2.7f};
constexpr Vec3 kPodiumFocus{-0.75f, 1.05f, 0};

void AddFence(Scene& scene, const spots::Arena& arena) {
  // The walls are centred on the grown edge, so their inner faces stand on the arena's own edge
  // and take no room from it.
  const Area area = arena.area.Grown(kFenceThickness / 2);
  Object& fence = scene.Create("ArenaFence", area.Centre(arena.playerStart.position.y + kFenceHeight / 2));
  fence.SetLayer(game::layer::kBarrier);
  for (const float side : {-0.5f, 0.5f}) {
    fence.Add<BoxCollider>(Vec3{kFenceThickness, kFenceHeight, area.Depth()}, kRight * side * area.Width());
    fence.Add<BoxCollider>(Vec3{area.Width(), kFenceHeight, kFenceThickness}, kForward * side * area.Depth());
  }
}

// Draws the post at `from` and the flags that hang between it and `to`. The line sags most at the
// middle, where along * (1 - along) is 0.25: 0.7 * 0.25 = 0.175 m, which leaves it 0.925 m above
// the posts' feet. Equal ends give a post without flags.
void DrawBuntingSpan(MeshBuilder& mesh, const Vec3& from, const Vec3& to) {
  constexpr Color kFlagColors[] = {palette::kPink, palette::kLemon, palette::kSkyBlue};
  constexpr float kPostHeight = 1.15f, kSag = 0.7f, kFlagLength = 0.3f;
  mesh.Paint(palette::kSnow).Cylinder(from, 0.035f, kPostHeight, 6).Cone(from, 0.16f, 0.04f, 0.12f, 6);
  mesh.Paint(palette::kGold).Sphere(from + kUp * kPostHeight, 0.06f, 6, 4);
  const auto onLine = [&](int flag) {
    const float along = static_cast<float>(flag) / kFlagsPerSpan;
    return Lerp(from, to, along) + kUp * (kPostHeight - 0.05f - kSag * along * (1 - along));
  };
  for (int flag = 0; flag < kFlagsPerSpan && from != to; ++flag) {
    const Vec3 left = onLine(flag), right = onLine(flag + 1), tip = (left + right) / 2.f - kUp * kFlagLength;
    // Wound both ways, so that a flag shows from either side.
    mesh.Paint(kFlagColors[flag % std::size(kFlagColors)])
        .Triangle(left, right, tip)
        .Triangle(right, left, tip);
  }
}

// The front yard has no walls at its sides, so bunting shows where the map ends.
void AddBunting(Scene& scene, const Area& area) {
  const MeshPtr bunting = MeshBuilder::Lazy([area](MeshBuilder& mesh) {
    // Rounded down, then the posts are spread evenly: a depth of 31 m gives 12 spans of 30 / 12 =
    // 2.5 m. The depth must be at least kBuntingSpan, since `spans` is a divisor below.
    const int spans = static_cast<int>(area.Depth() / kBuntingSpan);
    for (const float x : {area.west, area.east}) {
      const auto post = [&](int index) {
        return Vec3{x, 0, Lerp(area.south + 0.5f, area.north - 0.5f, static_cast<float>(index) / spans)};
      };
      for (int index = 0; index <= spans; ++index) DrawBuntingSpan(mesh, post(index), post(index + 1));
    }
  });
  scene.Create("Bunting").Add<MeshRenderer>(bunting);
}

void ShutDoors(const CampusFittings& fittings) {
  for (const SwingDoor& door : fittings.doors) door.leaf->SetLocalRotation(Euler(door.closedAngles));
}

// Replaces `player` but appends to `students`, so a second call for the same map would double its
// start points.
void AddStartPoints(Scene& scene, const spots::Arena& arena, Ref<Object>& player,
                    std::vector<Ref<Object>>& students) {
  player = scene.Create("PlayerSpawnPoint", arena.playerStart.position);
  player->SetRotation(Euler(0, arena.playerStart.yaw, 0));
  for (const Vec3& point : arena.spawns) students.emplace_back(scene.Create("SpawnPoint", point));
}

}  // namespace

void AddArenas(Scene& scene, game::KillerRushManager& match) {
  ShutDoors(AddCampus(scene));
  for (const RushMap& map : kRushMaps) AddFence(scene, *map.arena);
  AddBunting(scene, spots::kEntranceArena.area);

  AddStartPoints(scene, spots::kRooftopArena, match.PlayerSpawnPointRooftop, match.rooftopSpawnPoints);
  AddStartPoints(scene, spots::kGymArena, match.PlayerSpawnPointGym, match.GymSpawnPoints);
  AddStartPoints(scene, spots::kEntranceArena, match.PlayerSpawnPointEntrance, match.EntranceSpawnPoints);
  match.PlayerWinPosition = scene.Create("PlayerWinPosition");
  match.PlayerWinLookAt = scene.Create("PlayerWinLookAt");
  match.CameraWinPosition = scene.Create("CameraWinPosition");
  match.CameraWinLookAt = scene.Create("CameraWinLookAt");
}

void StageMap(game::KillerRushManager& match, Object& wanderCentre, const RushMap& map) {
  // Moved before the camera, which is aimed at its new position.
  wanderCentre.SetPosition(map.arena->area.Centre(map.podium.position.y));
  match.Camera->SetPosition(map.preview);
  match.Camera->LookAt(wanderCentre.Position() + kUp * 1.5f);
  match.PlayerWinPosition->SetPosition(map.podium.position);
  match.PlayerWinLookAt->SetPosition(map.podium.At(kForward));
  // Turned from her frame into the world's: at the Entrance, where she faces 180 degrees, the
  // camera goes to {-4.3, 1.15, -20.7}.
  match.CameraWinPosition->SetPosition(map.podium.At(kPodiumCamera));
  match.CameraWinLookAt->SetPosition(map.podium.At(kPodiumFocus));
}

void OpenMap(Scene& scene, const RushMap& map) {
  constexpr float kBelowFloor = 1, kHeadroom = 2.5f;
  const Area& area = map.arena->area;
  // The podium has to stand on the map's floor, since the height of the baked box is measured from
  // it. On the roof this leaves out whatever lies more than a metre below.
  const float floor = map.podium.position.y;
  scene.Use<NavMesh>().Bake({area.west, floor - kBelowFloor, area.south},
                            {area.east, floor + kHeadroom, area.north});
}

}  // namespace content
