// The uniform screen: a girl and a boy of the school, up on the roof, show off what everyone will wear.
#include "content/characters/Character.h"
#include "content/characters/Roster.h"
#include "content/clips/Controllers.h"
#include "content/scenes/menus/MenuParts.h"
#include "content/scenes/menus/MenuStage.h"
#include "content/scenes/menus/Menus.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneLoader.h"
#include "game/customisation/ChooseUniform.h"

namespace content {
namespace {

using namespace ui;
using stage::kGathering;

constexpr float kFieldOfView = 30;
// The cards are 32 wider than this, so 432, and centred at -224 and 224, which leaves 16 between
// them.
constexpr float kStepperWidth = 400;
// In the order of the lists of uniforms that every character has.
constexpr const char* kGirlsUniforms[] = {"Sailor", "Blazer", "Vest"};
// These are keys for MenuText as well as a list by index. A uniform added to the characters needs
// an entry here at the same place.
constexpr const char* kBoysUniforms[] = {"High collar", "Blazer", "Vest"};

// Names the uniform that is being shown.
class UniformName final : public Component {
 public:
  // Reads the choice afresh on every update, so the label follows it without being told of a
  // change. The index is used unchecked and has to stay within the three names.
  void Update() override {
    const int index = forBoys ? game::ChooseUniform::BoyUniform : game::ChooseUniform::GirlUniform;
    Require<Label>().SetText(MenuText(forBoys ? kBoysUniforms[index] : kGirlsUniforms[index]));
  }

  bool forBoys = false;
};

// Returns the figure's uniforms, which the screen hands to ChooseUniform as the list for that sex.
std::vector<Ref<Object>> AddModel(Scene& scene, const Person& person, const Vec3& offset, float yaw,
                                  int pose) {
  Object& root = scene.Create(std::string{person.name}, kGathering + offset);
  root.SetRotation(Euler(0, yaw, 0));
  const Character body = BuildCharacter(root, person.look);
  body.animator->SetController(MenuController());
  // Set after the controller, since "Pose" is one of its parameters.
  body.animator->SetInteger("Pose", pose);
  return body.uniforms;
}

void AddUniformStepper(Object& canvas, bool forBoys, const Ref<game::ChooseUniform>& uniforms, float x) {
  Object& card = AddPanel(canvas, forBoys ? "BoysCard" : "GirlsCard",
                          At(anchor::kBottom, {x, 104}, {kStepperWidth + 32, 128}));
  AddLabel(card, MenuText(forBoys ? "Boys" : "Girls"), At(anchor::kTop, {0, -10}, {kStepperWidth, 40}),
           Resized(kHeading, 28));
  // The callback holds its own Ref and flag, as it is called long after this function has
  // returned. The label that comes back is the one UniformName rewrites.
  Label& name = AddStepper(
      card, MenuText(forBoys ? "BoysUniform" : "GirlsUniform"),
      [uniforms, forBoys](bool next) {
        if (forBoys) {
          uniforms->ChangeBoyUniform(next);
        } else {
          uniforms->ChangeGirlUniform(next);
        }
      },
      At(anchor::kBottom, {0, 16}, {kStepperWidth, kControlHeight}));
  name.Owner().Add<UniformName>().forBoys = forBoys;
}

}  // namespace

SceneBuild BuildChooseSchoolwears(Scene& scene) {
  stage::AddScenery(scene);
  co_yield 0.5f;

  Object& screen = scene.Create("UniformScreen");
  auto& uniforms = screen.Add<game::ChooseUniform>();
  // Each model is turned 8 degrees inward. The camera looks down -z, so +x is on the viewer's left
  // and the girl stands above the girls' card.
  uniforms.GirlUniforms = AddModel(scene, roster::Roviz(), {0.55f, 0, 0}, -8, 1);
  uniforms.BoyUniforms = AddModel(scene, roster::Haruto(), {-0.55f, 0, 0}, 8, 3);
  // Head to toe, above the cards.
  Object& eye = scene.Create("Main Camera", kGathering + Vec3{0, 0.95f, 6.1f});
  // Aimed at 0.56, below the middle of the body, which lifts the two in the picture and leaves its
  // lower part to the cards.
  eye.LookAt(kGathering + Vec3{0, 0.56f, 0});
  eye.Add<Camera>().fieldOfView = kFieldOfView;
  co_yield 0.9f;

  Object& canvas = AddMenuCanvas(scene);
  AddTitle(canvas, MenuText("School uniforms"));
  const Ref<game::ChooseUniform> choice{uniforms};
  AddUniformStepper(canvas, false, choice, -kStepperWidth / 2 - 24);
  AddUniformStepper(canvas, true, choice, kStepperWidth / 2 + 24);
  // The loader is captured by reference, bound to the scene's service and not to a local of this
  // coroutine, so it has to live as long as the button.
  AddBackButton(
      canvas, [&loader = scene.Use<SceneLoader>()] { loader.Load("MainMenu"); },
      At(anchor::kBottomLeft, {kMargin, kMargin}, {220, kControlHeight}));
  AddButton(
      canvas, MenuText("To school"), [choice] { choice->NextScene(); },
      At(anchor::kBottom, {0, kMargin}, {360, kControlHeight}), Look::kPrimary, Icon("train"));
}

}  // namespace content
