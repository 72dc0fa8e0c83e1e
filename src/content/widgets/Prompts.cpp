/*
 * Builds the prompts, markers and icons as templates: functions that make a fresh object in
 * whatever scene they are given. The two prompt templates share one builder and differ only in
 * their Place.
 */
#include "content/widgets/Prompts.h"

#include "game/Tags.h"
#include "game/frame/CheckPromptButton.h"

namespace content::ui {
namespace {

constexpr Vec2 kPromptSize{290, 58};
constexpr float kPictureSize = 44;

Object& MakeRoot(Scene& scene, std::string name, const Place& place) {
  Object& root = scene.Create(std::move(name));
  root.Add<Rect>(place);
  return root;
}

Object& MakePrompt(Scene& scene, const std::string& text, const std::string& input, const Place& place) {
  Object& root = MakeRoot(scene, "Prompt", place);
  root.Add<Image>().shape = {
      .fill = Faded(kNight, 0.78f), .radius = kRound, .outline = kBlush, .outlineWidth = 2};

  // The pill itself fills up while the button is held.
  auto& bar = root.Add<Slider>();
  bar.isMeter = true;
  bar.navigable = false;
  // The track lies 4 units inside the pill, so the fill stays clear of the 2-unit outline. It is
  // added before the label and the picture, which are therefore drawn over it.
  bar.fill = AddShape(AddGroup(root, "Track", Fill(4)), Fill(), {kPink, kRose, kRound}).Require<Rect>();

  // The picture takes up 11 to 55 from the left edge, and the text starts at 44 + 18 = 62.
  AddLabel(root, text, Inset(kPictureSize + 18, 5, 18, 5), Resized(kCaption, 22));
  AddInputPicture(root, input, At(anchor::kLeft, {11, 0}, Vec2{kPictureSize}));
  return root;
}

}  // namespace

Template PromptTemplate(std::string text, std::string input) {
  // Captured by copy, since the template may run long after the arguments are gone.
  return [=](Scene& scene) -> Object& {
    return MakePrompt(scene, text, input, Sized(kPromptSize.x, kPromptSize.y));
  };
}

Template FixedPromptTemplate(std::string text, std::string input) {
  return [=](Scene& scene) -> Object& {
    return MakePrompt(scene, text, input, At(anchor::kBottom, {0, 190}, kPromptSize));
  };
}

Template MarkerTemplate() {
  return [](Scene& scene) -> Object& {
    Object& root = MakeRoot(scene, "Marker", Sized(26, 26));
    root.Add<Image>().sprite = Icon("marker");
    return root;
  };
}

Template IconTemplate(Sprite icon, Color tint) {
  return [=](Scene& scene) -> Object& {
    Object& root = MakeRoot(scene, "Icon", Sized(54, 54));
    root.Add<Image>().shape = {kPink, kRose, kRound, kWhite, 2.5f, 5};
    AddImage(root, icon, Fill(11), tint);
    return root;
  };
}

Image& AddInputPicture(Object& parent, std::string input, const Place& place) {
  // No sprite yet: the component added below is given the input's name to go by.
  Image& picture = AddImage(parent, {}, place);
  picture.Owner().SetTag(game::tag::kPromptBackground);
  picture.Owner().Add<game::CheckPromptButton>()._inputButtonName = std::move(input);
  return picture;
}

}  // namespace content::ui
