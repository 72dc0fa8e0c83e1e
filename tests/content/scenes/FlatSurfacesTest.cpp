// No two surfaces of a scene lie over each other in one plane, where they would flicker in grey stripes as
// the camera moves: first the finder on a few surfaces made for it, then every scene of the game as built.
#include <gmock/gmock.h>

#include <functional>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "playtest/Driver.h"
#include "support/FlatOverlaps.h"
#include "support/Scenes.h"
#include "support/Stage.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using support::FindFlatOverlaps;
using testing::IsEmpty;

// A paving slab's top, two metres square, level at the height of the kerb, and the colours of the slab and
// of what is laid beside it.
constexpr float kKerb = 0.12f;
constexpr Color kSlabGrey{0.8f, 0.78f, 0.75f, 1};
constexpr Color kRed{0.9f, 0.2f, 0.2f, 1};

// The name goes to both the object and its mesh, and the paint is set before `draw` so that it
// colours whatever `draw` adds. The renderer is handed back so that a case can still change its
// materials or distances, or switch its owner off.
MeshRenderer& AddScenery(Scene& scene, const std::string& name, const std::function<void(MeshBuilder&)>& draw,
                         const Color& color = kRed) {
  MeshBuilder mesh;
  mesh.Paint(color);
  draw(mesh);
  MeshRenderer& renderer = AddMesh(scene.Create(name), name, mesh.Build());
  renderer.isStatic = true;
  return renderer;
}

// `what` also becomes the test's name through NameOf, so no two cases may have the same letters
// and digits in the same order.
struct Case {
  const char* what;
  // Adds a second surface beside the slab.
  std::function<void(Scene&)> add;
  // Where true, the test expects exactly one overlap, of two square metres at the kerb's height,
  // so a new flickering case must be laid out to give those numbers.
  bool flickers;
};

// Unless a case says otherwise its surface is red on the grey slab, so that a matching colour
// can't be what keeps it from being reported.
const Case kCases[] = {
    {"a box whose top is level with it",
     [](Scene& scene) {
       // The box is centred at half its height, so its top is at 0.06 + 0.06 = 0.12, the kerb. It
       // runs from x = 0 to 2 and the slab from -1 to 1: they share 1 by 2 metres.
       AddScenery(scene, "Box", [](MeshBuilder& m) { m.Box({1, kKerb / 2, 0}, {2, kKerb, 2}); });
     },
     true},
    {"a box of its own colour whose top is level with it",
     [](Scene& scene) {
       AddScenery(
           scene, "Box",
           [](MeshBuilder& m) {
             m.Box({1, kKerb / 2, 0}, {2, kKerb, 2});
           },
           kSlabGrey);
     },
     false},
    {"a floor a centimetre above it",
     [](Scene& scene) {
       AddScenery(scene, "Floor", [](MeshBuilder& m) { m.Floor({0.5f, kKerb + 0.01f, 0}, {2, 2}); });
     },
     false},
    {"a floor that only meets its edge",
     [](Scene& scene) { AddScenery(scene, "Floor", [](MeshBuilder& m) {
                          // Centred at x = 2 and two metres wide, it starts at x = 1, just where
                          // the slab ends, so the shared area is zero.
                          m.Floor({2, kKerb, 0}, {2, 2});
                        }); },
     false},
    {"a ceiling back to back with it",
     [](Scene& scene) {
       AddScenery(scene, "Ceiling", [](MeshBuilder& m) {
         // Only the underside is drawn, at 1.12 - 1 = 0.12: in the slab's plane, but facing down
         // while the slab faces up.
         m.Box({1, kKerb + 1, 0}, {2, 2, 2}, side::kBottom);
       });
     },
     false},
    {"a two-sided sheet back to back with it",
     [](Scene& scene) {
       AddScenery(scene, "Sheet", [](MeshBuilder& m) {
         // The same underside as the ceiling's, but its material shows it from above too, where it
         // competes with the slab.
         m.Box({1, kKerb + 1, 0}, {2, 2, 2}, side::kBottom);
       }).materials = {Material::Make({.doubleSided = true})};
     },
     true},
    {"a painted line made to lie on it",
     [](Scene& scene) {
       AddScenery(scene, "Line", [](MeshBuilder& m) {
         m.Floor({0, kKerb, 0}, {2, 0.1f});
       }).materials = {Material::Make({.onSurface = true})};
     },
     false},
    {"a far stand-in that takes its place",
     [](Scene& scene) {
       AddScenery(scene, "StandIn", [](MeshBuilder& m) {
         m.Floor({0, kKerb, 0}, {2, 2});
       }).standInDistance = 30;
     },
     false},
    {"a second slab over it, switched off",
     [](Scene& scene) {
       AddScenery(scene, "Off",
                  [](MeshBuilder& m) {
                    m.Floor({0, kKerb, 0}, {2, 2});
                  })
           .Owner()
           .SetActive(false);
     },
     false},
};

class FlatOverlapFinder : public testing::TestWithParam<Case> {};

TEST_P(FlatOverlapFinder, FindsTheSurfacesThatWouldFlicker) {
  support::Stage stage{[](Scene& scene) {
    AddScenery(
        scene, "Slab",
        [](MeshBuilder& m) {
          m.Floor({0, kKerb, 0}, {2, 2});
        },
        kSlabGrey)
        .drawDistance = 30;
    GetParam().add(scene);
  }};
  const auto found = FindFlatOverlaps(stage.GetScene());
  if (!GetParam().flickers) {
    EXPECT_THAT(found, IsEmpty()) << (found.empty() ? "" : Describe(found.front()));
    return;
  }
  // Stops the test here on any other count, as the lines below read the first element.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].first, "Slab/Slab");
  EXPECT_NEAR(found[0].area, 2, 0.01f);
  EXPECT_NEAR(found[0].at.y, kKerb, 0.001f);
}

// A test's name from its words: "a floor a centimetre above it" reads aFloorACentimetreAboveIt.
std::string NameOf(const std::string& words) {
  // GoogleTest takes only letters, digits and underscores in these names. Whatever isn't a letter
  // or digit is dropped and the next one raised, so "DEMO JAPAN" gives DEMOJAPAN.
  std::string name;
  bool capital = false;
  for (const char letter : words) {
    // The cast matters: std::isalnum and std::toupper are undefined for negative values, which a
    // plain char can hold.
    if (!std::isalnum(static_cast<unsigned char>(letter))) {
      capital = true;
      continue;
    }
    name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
    capital = false;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FlatOverlapFinder, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return NameOf(info.param.what); });

class FlatSurfaces : public testing::TestWithParam<const char*> {};

TEST_P(FlatSurfaces, NoTwoVisibleSurfacesOverlapInOnePlane) {
  // Declared before the driver, so it is destroyed after it and the data directory outlasts the
  // game.
  support::TempDir saves;
  playtest::Driver game{{.dataDir = saves.Path(), .scene = GetParam()}};
  // Without this, a different scene could be searched and pass under this one's name.
  ASSERT_EQ(game.SceneName(), GetParam());
  const auto found = FindFlatOverlaps(game.GetScene());
  // Gathers every pair, so that one failing run shows all that is wrong in the scene.
  std::string list;
  for (const support::FlatOverlap& overlap : found) list += "\n  " + Describe(overlap);
  EXPECT_TRUE(found.empty()) << found.size() << " pairs of surfaces in one plane:" << list;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, FlatSurfaces, testing::ValuesIn(support::kScenes),
                         [](const testing::TestParamInfo<const char*>& info) { return NameOf(info.param); });

}  // namespace
