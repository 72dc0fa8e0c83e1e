#include "content/scenes/wardrobe/ItemPictures.h"

#include <cmath>
#include <string>

#include "content/characters/Character.h"
#include "content/characters/Choices.h"
#include "content/characters/PlayerLook.h"
#include "content/characters/Roster.h"
#include "content/clips/Controllers.h"
#include "content/scenes/menus/MenuStage.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkirtCloth.h"
#include "engine/animation/SpringBones.h"
#include "engine/camera/Camera.h"
#include "engine/render/Texture.h"

namespace content::wardrobe {
namespace {

// Pixels on a side: twice what a button shows at 1280 by 720, so that the edges come out smooth.
constexpr int kPicturePixels = 224;
// So high above the roof that no camera of the wardrobe ever looks that way, and far enough apart that each
// picture holds one figure.
constexpr Vec3 kStudio = stage::kGathering + Vec3{0, 150, 0};
constexpr float kFigureSpacing = 6;
// Long enough for each figure to stand in her pose before she is held still.
constexpr float kSettleSeconds = 0.3f;
constexpr float kFieldOfView = 20;

// Where a picture's camera stands: degrees round from her front, how far from the point that it looks at, and
// that point's height.
struct Framing {
  float degrees;
  float metres;
  float height;
};
// Her figure down to her shins, for what she wears from the neck down and how she stands.
constexpr Framing kWholeFigure{24, 4.2f, 0.95f};
// Her head and shoulders, a little from the side to show a hair's shape.
constexpr Framing kHeadTurned{28, 1.75f, 1.38f};
// Her face, from in front.
constexpr Framing kFace{8, 1.15f, 1.42f};

// Holds every figure still once it has taken its pose, so that none of them costs anything from then on.
class Studio final : public Component {
 public:
  void Update() override {
    _waited += DeltaTime();
    if (_waited < kSettleSeconds) return;
    for (const Ref<Component>& motion : moving) motion->SetEnabled(false);
    SetEnabled(false);
  }

  // Her animator, her skirt's cloth and the springs of her hair.
  std::vector<Ref<Component>> moving;

 private:
  float _waited = 0;
};

// Lets its camera draw once the figure stands still and the picture is to be seen.
class DrawnWhenShown final : public Component {
 public:
  void Update() override {
    _waited += DeltaTime();
    if (_waited < kSettleSeconds || !shower || !shower->IsActive()) return;
    Require<Camera>().SetEnabled(true);
    SetEnabled(false);
  }

  Ref<Object> shower;

 private:
  float _waited = 0;
};

struct Sitting {
  CharacterLook look;
  ControllerPtr moves;
  Framing framing;
  // In the uniform that was chosen for school.
  bool schoolUniform = false;
  // Caught in her stride, where one way of moving shows best against another.
  bool walking = false;
};

ItemPicture Portray(Object& place, Studio& studio, const Sitting& sitting) {
  Object& figure = place.AddChild("Figure");
  const Character body = BuildCharacter(figure, sitting.look);
  if (sitting.schoolUniform) WearSchoolUniform(body, sitting.look);
  body.animator->SetController(sitting.moves);
  body.animator->SetBool("Walk", sitting.walking);
  studio.moving.emplace_back(*body.animator);
  if (body.skirt) studio.moving.emplace_back(*body.skirt);
  for (SpringBones* springs : figure.GetAllInChildren<SpringBones>()) studio.moving.emplace_back(*springs);

  const Framing& framing = sitting.framing;
  const float turn = glm::radians(framing.degrees);
  const Vec3 subject = place.Position() + Vec3{0, framing.height, 0};
  Object& eye = place.AddChild(
      "Eye", Vec3{std::sin(turn), 0, std::cos(turn)} * framing.metres + Vec3{0, framing.height, 0});
  eye.LookAt(subject);
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.farClip = framing.metres + 1.5f;
  camera.isMain = false;
  camera.target = Texture::FromPainter(kPicturePixels, kPicturePixels, [] {
    return Pixels{kPicturePixels, kPicturePixels};
  });
  camera.SetEnabled(false);
  return {{.texture = camera.target}, &eye};
}

}  // namespace

const std::vector<ItemPicture>& ItemPictures::Of(Kind kind) const {
  switch (kind) {
    case Kind::kHair:
      return hairs;
    case Kind::kHat:
      return hats;
    case Kind::kFace:
      return faces;
    case Kind::kMoves:
      return moves;
    default:
      return outfits;
  }
}

ItemPictures AddItemPictures(Scene& scene) {
  Object& root = scene.Create("ItemPictures", kStudio);
  auto& studio = root.Add<Studio>();
  const CharacterLook her = roster::Roviz().look;
  const ControllerPtr standing = PlayerPacks().front();
  float placed = 0;
  const auto portray = [&](const Sitting& sitting) {
    Object& place =
        root.AddChild("Sitting" + std::to_string(static_cast<int>(placed)), {kFigureSpacing * placed, 0, 0});
    ++placed;
    return Portray(place, studio, sitting);
  };

  ItemPictures pictures;
  pictures.outfits.push_back(portray({her, standing, kWholeFigure, true}));
  for (const Outfit outfit : choices::kShopOutfits) {
    CharacterLook look = her;
    look.outfit = outfit;
    pictures.outfits.push_back(portray({look, standing, kWholeFigure}));
  }
  for (const HairStyle hair : choices::Hairs(her)) {
    CharacterLook look = her;
    look.hair = hair;
    pictures.hairs.push_back(portray({look, standing, kHeadTurned}));
  }
  for (const Hat hat : choices::kHats) {
    CharacterLook look = her;
    look.hat = hat;
    pictures.hats.push_back(portray({look, standing, kHeadTurned}));
  }
  for (const FaceLook& face : choices::Faces(her)) {
    CharacterLook look = her;
    look.face = face;
    pictures.faces.push_back(portray({look, standing, kFace}));
  }
  for (const ControllerPtr& moves : PlayerPacks())
    pictures.moves.push_back(portray({her, moves, kWholeFigure, false, true}));
  return pictures;
}

void DrawWhenShown(const ItemPicture& picture, Object& shower) {
  picture.eye->Add<DrawnWhenShown>().shower = shower;
}

}  // namespace content::wardrobe
