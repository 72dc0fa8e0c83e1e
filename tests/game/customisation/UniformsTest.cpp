// The uniform screen's choice, saved at each change and worn by the whole school, and the player's look,
// loaded and saved every frame. A stored place outside its list, or of the wrong type, is the first item.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/storage/SavedValues.h"
#include "game/customisation/CharacterCustom.h"
#include "game/customisation/ChooseUniform.h"
#include "game/customisation/SetUniform.h"
#include "support/Stage.h"

namespace game {
namespace {

using support::Stage;

constexpr int kUniforms = 3;

// The items are left active as created. Until something picks one of them, Shown gives -2 for the
// whole list.
std::vector<Ref<Object>> MakeItems(Scene& scene, const std::string& name, int count) {
  std::vector<Ref<Object>> items;
  for (int index = 0; index < count; ++index) items.emplace_back(scene.Create(name + std::to_string(index)));
  return items;
}

// Gives the index of the single active item, -1 if none is active and -2 if more than one is. A
// screen that forgets to hide the previous item therefore fails instead of passing on the first
// match.
int Shown(const std::vector<Ref<Object>>& items) {
  int shown = -1;
  for (int index = 0; index < static_cast<int>(items.size()); ++index) {
    if (!items[index]->IsActiveSelf()) continue;
    if (shown >= 0) return -2;
    shown = index;
  }
  return shown;
}

TEST(UniformScreen, StartsOnTheStoredUniformsOrOnTheFirst) {
  using Store = std::function<void(SavedValues&)>;
  // With three uniforms the valid places are 0 to 2, so 3 is the first one beyond the list and -4
  // lies before it. The text "2" and the float 1 would be valid places if they were converted, but
  // they must count as nothing stored.
  const struct {
    const char* what;
    Store store;
    int girls;
    int boys;
  } cases[] = {
      {"nothing stored", [](SavedValues&) {}, 0, 0},
      {"both stored", [](SavedValues& s) { s.SetInt("GirlUniform", 2), s.SetInt("BoyUniform", 1); }, 2, 1},
      {"beyond the list", [](SavedValues& s) { s.SetInt("GirlUniform", 3), s.SetInt("BoyUniform", -4); }, 0,
       0},
      {"of the wrong type",
       [](SavedValues& s) { s.SetString("GirlUniform", "2"), s.SetFloat("BoyUniform", 1); }, 0, 0},
  };
  for (const auto& check : cases) {
    ChooseUniform* screen = nullptr;
    Stage stage{[&](Scene& scene) {
      // The store is filled before the screen is created, so the screen finds the values whenever
      // it first reads them.
      check.store(scene.Use<SavedValues>());
      screen = &scene.Create("Screen").Add<ChooseUniform>();
      screen->GirlUniforms = MakeItems(scene, "Girl", kUniforms);
      screen->BoyUniforms = MakeItems(scene, "Boy", kUniforms);
    }};
    EXPECT_EQ(ChooseUniform::GirlUniform, check.girls) << check.what;
    EXPECT_EQ(ChooseUniform::BoyUniform, check.boys) << check.what;
    EXPECT_EQ(Shown(screen->GirlUniforms), check.girls) << check.what;
    EXPECT_EQ(Shown(screen->BoyUniforms), check.boys) << check.what;
    // The corrected choice must be in the save too, not just on the screen. The fallback of -1
    // tells a missing key from a stored 0.
    EXPECT_EQ(stage.Use<SavedValues>().GetInt("GirlUniform", -1), check.girls) << check.what;
    EXPECT_EQ(stage.Use<SavedValues>().GetInt("BoyUniform", -1), check.boys) << check.what;
  }
}

TEST(UniformScreen, StepsWrapAtBothEndsAndAreSavedAtOnce) {
  ChooseUniform* screen = nullptr;
  Stage stage{[&](Scene& scene) {
    screen = &scene.Create("Screen").Add<ChooseUniform>();
    screen->GirlUniforms = MakeItems(scene, "Girl", kUniforms);
    screen->BoyUniforms = MakeItems(scene, "Boy", kUniforms);
  }};
  // The steps build on one another. The girls go from 0 back to 2, on to 0 and then 1; the boys go
  // 1, 2, 0 and back to 2. Changing one row shifts what the later rows of the same list expect.
  const struct {
    bool boys;
    bool next;
    int becomes;
  } steps[] = {{false, false, 2}, {false, true, 0}, {false, true, 1}, {true, true, 1},
               {true, true, 2},   {true, true, 0},  {true, false, 2}};
  for (const auto& step : steps) {
    if (step.boys) {
      screen->ChangeBoyUniform(step.next);
    } else {
      screen->ChangeGirlUniform(step.next);
    }
    const int index = step.boys ? ChooseUniform::BoyUniform : ChooseUniform::GirlUniform;
    EXPECT_EQ(index, step.becomes);
    EXPECT_EQ(Shown(step.boys ? screen->BoyUniforms : screen->GirlUniforms), step.becomes);
    // Read without running a frame, so the change itself has to do the saving.
    EXPECT_EQ(stage.Use<SavedValues>().GetInt(step.boys ? "BoyUniform" : "GirlUniform"), step.becomes);
  }
}

TEST(SchoolUniforms, EveryoneWearsTheChosenOneButAPlayerInHerOwnOutfit) {
  // The last number is the uniform expected, where 0 means that the list was left alone. That
  // works because no case chooses uniform 0: girls are given 1 and boys 2. The boy marked as the
  // player shows that an outfit of 3 counts for nothing when the wearer is a boy.
  const struct {
    const char* who;
    bool isBoy;
    bool isPlayer;
    int outfit;
    int wears;
  } cases[] = {
      {"a girl", false, false, 0, 1},
      {"a boy", true, false, 0, 2},
      {"a boy marked as the player", true, true, 3, 2},
      {"the player in the uniform", false, true, 0, 1},
      // She keeps whatever the scene gave her.
      {"the player in her own outfit", false, true, 2, 0},
  };
  for (const auto& check : cases) {
    std::vector<Ref<Object>> uniforms;
    Stage stage{[&](Scene& scene) {
      // Chosen earlier in this run of the app.
      ChooseUniform::GirlUniform = 1;
      ChooseUniform::BoyUniform = 2;
      CharacterCustom::OutfitId = check.outfit;
      uniforms = MakeItems(scene, "Uniform", kUniforms);
      auto& wearer = scene.Create("Student").Add<SetUniform>();
      wearer.isBoy = check.isBoy;
      wearer.isPlayer = check.isPlayer;
      wearer.Uniforms = uniforms;
    }};
    if (check.wears == 0) {
      // Nothing was picked or hidden, so all the items are still active as MakeItems left them.
      EXPECT_EQ(Shown(uniforms), -2) << check.who;
    } else {
      EXPECT_EQ(Shown(uniforms), check.wears) << check.who;
    }
  }
}

// The lists have different lengths, which decides what counts as a valid id: up to 3 for outfits,
// 4 for hair, 2 for hats and 1 for faces.
struct Look {
  CharacterCustom* custom = nullptr;

  void Build(Scene& scene) {
    custom = &scene.Create("Roviz").Add<CharacterCustom>();
    custom->PlayerFaceMaterial = Material::Make({});
    custom->Clothes = MakeItems(scene, "Outfit", 4);
    custom->Hairs = MakeItems(scene, "Hair", 5);
    custom->Hats = MakeItems(scene, "Hat", 3);
    // Two empty entries are enough to make the ids 0 and 1 valid. The tests check the face's id,
    // not what is drawn.
    custom->Faces = {nullptr, nullptr};
  }
};

TEST(PlayerLook, AFreshRunWearsTheFirstOfEachAndSavesIt) {
  Look look;
  Stage stage{[&](Scene& scene) { look.Build(scene); }};
  stage.Frame();
  for (const auto* items : {&look.custom->Clothes, &look.custom->Hairs, &look.custom->Hats}) {
    EXPECT_EQ(Shown(*items), 0);
  }
  for (const char* key : {"ClothesCustom", "HairCustom", "HatsCustom", "FacesCustom"}) {
    EXPECT_EQ(stage.Use<SavedValues>().GetInt(key, -1), 0) << key;
  }
}

TEST(PlayerLook, StoredChoicesAreWornAndThoseThatCannotBeReadAreNot) {
  Look look;
  Stage stage{[&](Scene& scene) {
    auto& saved = scene.Use<SavedValues>();
    saved.SetInt("HairCustom", 3);
    // There are four outfits, so 9 is out of range and falls back to 0, while hair 3 fits its list
    // of five and is kept. Each choice is judged by itself: one that is unreadable does not reset
    // the others.
    saved.SetInt("ClothesCustom", 9);
    saved.SetString("HatsCustom", "beret");
    saved.SetInt("FacesCustom", 1);
    look.Build(scene);
  }};
  stage.Frame();
  EXPECT_EQ(CharacterCustom::HairId, 3);
  EXPECT_EQ(Shown(look.custom->Hairs), 3);
  EXPECT_EQ(CharacterCustom::OutfitId, 0);
  EXPECT_EQ(Shown(look.custom->Clothes), 0);
  EXPECT_EQ(CharacterCustom::HatsId, 0);
  EXPECT_EQ(CharacterCustom::FaceId, 1);
  // Each frame writes the look back, so an id that another screen changes is saved straight away.
  CharacterCustom::HatsId = 2;
  stage.Frame();
  EXPECT_EQ(stage.Use<SavedValues>().GetInt("HatsCustom"), 2);
  // The 9 that was stored has been replaced by the outfit that is really worn.
  EXPECT_EQ(stage.Use<SavedValues>().GetInt("ClothesCustom"), 0);
  EXPECT_EQ(Shown(look.custom->Hats), 2);
}

}  // namespace
}  // namespace game
