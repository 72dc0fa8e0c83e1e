#include "content/scenes/city/City.h"

#include "content/city/Spots.h"
#include "content/effects/Effects.h"
#include "content/scenes/common/PauseAndPhone.h"
#include "content/sounds/Soundscape.h"
#include "content/widgets/Hud.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Atmosphere.h"
#include "game/frame/ChapterHelpCity.h"
#include "game/frame/GoToHome.h"
#include "game/frame/MoveTo.h"

namespace content {
namespace {

using namespace city;

// The navigation mesh covers the street from the shrine's wall to the train, and the yards off it.
constexpr float kBelowRoad = 1;
constexpr float kAbovePlatform = 3;

void BakeNavigation(Scene& scene) {
  scene.Use<NavMesh>().Bake({kShopFront - 1, -kBelowRoad, kShrineWall - 1},
                            {kSeawall + 0.5f, kPlatformLevel + kAbovePlatform, kPlatform.north + 0.5f});
}

// The sea is heard from the promenade, the town all along the street, and birds in the morning.
void AddSounds(Town& town) {
  Scene& scene = *town.scene;
  town.music = &AddMusic(scene, Track::kCity);
  AddAmbience(scene, Ambience::kCity, 0.18f);
  AddAmbienceAt(scene, Ambience::kSea, {kShoreLine, kSeaLevel, 0}, 70);
  AddAmbience(scene, town.hour.evening ? Ambience::kWind : Ambience::kBirds, 0.15f);
}

// The far hills and the islands fade into the haze of the hour.
void AddWeather(Scene& scene) {
  auto& air = scene.Create("Atmosphere").Add<Atmosphere>();
  air.hazeStart = 60;
  air.hazeEnd = 700;
}

// Blossom drifts down around her wherever she walks in the spring town, from above the lamps: a cloud of
// petals that keeps to her, while each petal, once loose, flies on its own.
constexpr Vec3 kPetalCloud{0, 5, 0};
constexpr Vec3 kPetalCloudSize{16, 1, 16};

void AddPetalsAroundHer(Town& town) {
  Object& cloud = town.scene->Create("PetalsAroundHer", town.player.root->Position());
  cloud.Add<game::MoveTo>().target = town.player.root;
  AddCherryPetals(cloud, kPetalCloud, kPetalCloudSize);
}

void AddInterface(Town& town) {
  Object& hud = ui::HudRoot(*town.canvas);
  Label& hint = ui::AddHintLine(hud);
  hint.Owner().Add<game::ChapterHelpCity>().Text = hint;
  ui::AddControlsHint(hud, ui::HintsFor::kTown);
  AddPauseAndPhone(town, *town.music, false);
  ui::AddFadeFromBlack(*town.canvas, 0.2f, 0.8f);
}

}  // namespace

SceneBuild BuildCity(Scene& scene) {
  Town town;
  town.hour.evening = game::GoToHome::GoHome;
  static_cast<Walkable&>(town) = AddWalkable(scene, spots::kLeavingHome, ui::TouchLayout::kStreet);
  co_yield 0.2f;

  AddTown(scene, town.hour);
  AddWeather(scene);
  AddPetalsAroundHer(town);
  co_yield 0.6f;
  BakeNavigation(scene);
  co_yield 0.8f;

  AddSounds(town);
  AddCommute(town);
  AddCornerShop(town);
  AddTownsfolk(town);
  AddInterface(town);
}

}  // namespace content
