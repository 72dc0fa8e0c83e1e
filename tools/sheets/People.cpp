// The sheets of the cast: who they are, how they look when they feel something, and what they can wear.
#include "content/characters/Character.h"
#include "content/characters/Choices.h"
#include "content/characters/Roster.h"
#include "content/clips/Controllers.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "sheets/Sheet.h"

namespace sheets {
namespace {

using namespace content;

constexpr float kThreeSides[] = {15, 90, 180};

// The returned character belongs to the scene staged here, which the next Pose replaces, so take
// every picture of one person before posing another.
Character Pose(Sheet& sheet, const CharacterLook& look) {
  Character character;
  sheet.Stage([&](Scene& scene) {
    character = BuildCharacter(scene.Create("Model"), look);
    character.animator->SetController(ActorController());
  });
  sheet.driver.Wait(0.3);
  return character;
}

// The model turns and the camera stays, so that every side gets the same light.
void SnapTurned(Sheet& sheet, const Character& character, float degrees, float height, float metres) {
  // The half turn makes the model face the camera at 0 degrees, so 90 is a profile and 180 the
  // back.
  character.root->SetRotation(Euler(0, 180 + degrees, 0));
  // Raising the eye by a twentieth of its distance keeps the downward tilt the same at every
  // range: 0.25 at 5 metres, 0.085 at 1.7.
  sheet.Snap({0, height + metres / 20, -metres}, {0, height, 0}, 20);
}

void SnapFigure(Sheet& sheet, const Character& character, float degrees) {
  SnapTurned(sheet, character, degrees, 0.82f, 5);
}
void SnapHead(Sheet& sheet, const Character& character, float degrees) {
  SnapTurned(sheet, character, degrees, 1.39f, 1.7f);
}

void WriteFromThreeSides(Sheet& sheet, const std::vector<Person>& people) {
  for (const Person& person : people) {
    const Character character = Pose(sheet, person.look);
    for (const float degrees : kThreeSides) SnapFigure(sheet, character, degrees);
  }
  sheet.Save();
}

}  // namespace

void WriteCast(const std::string& path) {
  using namespace roster;
  // Four people to a row at three pictures each, so these eight fill two rows.
  Sheet sheet{path, 200, 520, 12};
  WriteFromThreeSides(sheet,
                      {Roviz(), Haruto(), Sakura(), Dav(), Arisu(), Rina(), FemaleSenpai(), CustomRival()});
}

void WriteCrowd(const std::string& path) {
  std::vector<Person> people;
  for (const auto group : {roster::Classmates(), roster::Townsfolk(), roster::PoliceOfficers()}) {
    people.insert(people.end(), group.begin(), group.end());
  }
  // Six people to a row; a column count that is not a multiple of three would split a person
  // between rows.
  Sheet sheet{path, 120, 300, 18};
  WriteFromThreeSides(sheet, people);
}

void WriteFaces(const std::string& path) {
  Sheet sheet{path, 230, 280, 1 + kFaceShapeCount};
  for (const Person& person : {roster::Roviz(), roster::Haruto(), roster::Dav(), roster::Arisu()}) {
    const Character character = Pose(sheet, person.look);
    // At -1 no shape matches, so the first picture has every weight at 0. Each pass writes all the
    // weights, which clears the shape shown before.
    for (int shown = -1; shown < kFaceShapeCount; ++shown) {
      for (int shape = 0; shape < kFaceShapeCount; ++shape)
        character.face->SetBlendShapeWeight(shape, shape == shown ? 100 : 0);
      SnapTurned(sheet, character, 8, 1.41f, 1);
    }
  }
  sheet.Save();
}

void WriteHairs(const std::string& path) {
  Sheet sheet{path, 200, 240, 10};
  for (CharacterLook look : {roster::Sakura().look, roster::Haruto().look}) {
    for (const HairStyle style : choices::Hairs(look)) {
      look.hair = style;
      const Character character = Pose(sheet, look);
      for (const float degrees : {25.0f, 140.0f}) SnapHead(sheet, character, degrees);
    }
  }
  CharacterLook look = roster::Roviz().look;
  // Hats get one picture each and follow straight on from the last hair, wherever in a row that
  // falls.
  for (const Hat hat : choices::kHats) {
    look.hat = hat;
    SnapHead(sheet, Pose(sheet, look), 25);
  }
  sheet.Save();
}

void WriteOutfits(const std::string& path) {
  Sheet sheet{path, 160, 400, 14};
  // Walks the enumerators by number, so only outfits declared between kSailor and kLocked are
  // drawn.
  for (int index = static_cast<int>(Outfit::kSailor); index <= static_cast<int>(Outfit::kLocked); ++index) {
    const auto outfit = static_cast<Outfit>(index);
    // Goes by declaration order as well: the outfits from kHighCollar to kBoysVest must stay
    // together.
    const bool boys = outfit >= Outfit::kHighCollar && outfit <= Outfit::kBoysVest;
    CharacterLook look = (boys ? roster::Haruto() : roster::Rina()).look;
    look.outfit = outfit;
    const Character character = Pose(sheet, look);
    for (const float degrees : {15.0f, 160.0f}) SnapFigure(sheet, character, degrees);
  }
  const Character roviz = Pose(sheet, roster::Roviz().look);
  roviz.faceMaterial->mainTexture = BloodyFaces(roster::Roviz().look).back();
  // Starts at 1, passing over the first entry. The face keeps its last texture throughout while
  // body and hair change together.
  for (std::size_t level = 1; level < BloodStains().size(); ++level) {
    roviz.bodyMaterial->mainTexture = roviz.hairMaterial->mainTexture = BloodStains()[level];
    SnapFigure(sheet, roviz, 15);
  }
  sheet.Save();
}

}  // namespace sheets
